/*
 * Sets up one endpoint's map over a tree, a register image and a server, then plays the master's
 * writes and reads against them.
 */
#include "OldMapFixture.h"

#include "data/tree/Paths.h"
#include "data/tree/param/Param.h"
#include "maps/old/Storage.h"
#include "net/modbus/ModbusTcpServerImpl.h"

namespace TestSupport {

// The server takes the image's address, which relies on the image being declared before it.
OldMapFixture::OldMapFixture(const QString &endpointName, const Prepare &prepare)
    : server(std::make_shared<Net::Modbus::ModbusTcpServerImpl>(&image))
{
    // The default is an empty function, and calling that would throw.
    if (prepare)
        prepare(tree);
    server->setObjectName(endpointName);
    namespace Paths = Data::Tree::Paths;
    // Any name other than ModbusTcp selects the RTU node.
    const auto &endpoint = endpointName == QLatin1String("ModbusTcp") ? Paths::communicationModbusModbusTcp()
                                                                      : Paths::communicationModbusModbusRtu();
    map = std::make_unique<Net::Modbus::Old::Storage>(tree.node(endpoint), server, &image);
}

// Defined here because the header only forward-declares the map's class, which the unique_ptr must
// see complete to delete.
OldMapFixture::~OldMapFixture() = default;

void OldMapFixture::write(quint16 address, const QVector<quint16> &values)
{
    const QModbusDataUnit unit(QModbusDataUnit::HoldingRegisters, address, values);
    image.setDataUnit(unit);
    // The map is given only the address and count, so the values are stored first.
    map->dataWritten(QModbusDataUnit::HoldingRegisters, address, values.size());
}

std::optional<quint16> OldMapFixture::read(QModbusDataUnit::RegisterType type, quint16 address) const
{
    quint16 value = 0;
    return server->data(type, address, &value) ? std::optional<quint16>(value) : std::nullopt;
}

int OldMapFixture::versions(const Data::Tree::Param &param) const
{
    return tree
        .queryValue(QStringLiteral("SELECT count(*) FROM param_object_versions WHERE param_objects_id = %1")
                        .arg(param.paramId()))
        .toInt();
}

} // namespace TestSupport
