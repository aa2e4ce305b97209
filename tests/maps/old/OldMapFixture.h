#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/PurePath.h"
#include "net/modbus/ModbusStorage.h"
#include "support/UnitTree.h"

#include <QModbusDataUnit>

#include <functional>
#include <memory>
#include <optional>

namespace Data::Tree {
class Param;
}

namespace Net::Modbus {
class ModbusTcpServerImpl;
}

namespace Net::Modbus::Old {
class Storage;
}

namespace TestSupport {

// The compatibility map of one endpoint on the unit's tree, with the master's side of a write.
class OldMapFixture
{
public:
    using Prepare = std::function<void(const UnitTree &)>;

    // prepare shapes the tree before the map is built.
    explicit OldMapFixture(const QString &endpointName = QStringLiteral("ModbusTcp"), const Prepare &prepare = {});
    ~OldMapFixture();

    // What the endpoint's server does with a master's write: it hands the values to the map as the
    // last written unit; the image changes only when a data point takes a value.
    void write(quint16 address, const QVector<quint16> &values);

    // What a master reads: the shared image with the endpoint's own registers.
    std::optional<quint16> read(QModbusDataUnit::RegisterType type, quint16 address) const;
    std::optional<quint16> holding(quint16 address) const { return read(QModbusDataUnit::HoldingRegisters, address); }
    std::optional<quint16> input(quint16 address) const { return read(QModbusDataUnit::InputRegisters, address); }

    // Stored versions of a parameter in the working database.
    int versions(const Data::Tree::Param &param) const;

    template<typename T>
    std::shared_ptr<T> point(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id) const
    {
        return tree.point<T>(path, id);
    }

    UnitTree tree;
    Net::Modbus::ModbusStorage image;
    std::shared_ptr<Net::Modbus::ModbusTcpServerImpl> server;
    std::unique_ptr<Net::Modbus::Old::Storage> map;
};

} // namespace TestSupport
