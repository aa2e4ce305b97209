/*
 * Ties single registers to parameters in both directions. Construction installs the tables, binds
 * each data point to an address and publishes the current contents; from then on a content change
 * republishes its register, and dataWritten() carries a master's values back into the data points.
 * Once retire() has run, the map leaves the storage alone, so a successor can own the same image.
 */
#include "TestRegisterMap.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "net/modbus/ModbusStorage.h"

#include <QModbusServer>

namespace TestSupport {

using namespace Data::Tree;
using Net::Modbus::ModbusMapKind;

// Nothing is logged while this is null. A test that points it at a list must keep the list alive
// until the last map is gone, or reset the pointer.
QStringList *TestRegisterMap::destructionLog = nullptr;

namespace {

constexpr int fullSize = 65534;
constexpr int smallSize = 100;

template<typename Point>
quint16 registerValue(const Point &point)
{
    const auto content = point.content();
    // Empty content reads as 0, and wider values keep only their low 16 bits: 65537 becomes 1.
    return content ? quint16(*content) : 0;
}

} // namespace

TestRegisterMap::TestRegisterMap(std::shared_ptr<Node> endpointNode, std::shared_ptr<QModbusServer> server,
    Net::Modbus::ModbusStorage *storage, quint16 marker, bool smallLayout)
    : m_storage(storage)
    , m_marker(marker)
{
    const int size = smallLayout ? smallSize : fullSize;
    QModbusDataUnitMap tables;
    tables.insert(QModbusDataUnit::HoldingRegisters, { QModbusDataUnit::HoldingRegisters, 0, quint16(size) });
    tables.insert(QModbusDataUnit::InputRegisters, { QModbusDataUnit::InputRegisters, 0, quint16(size) });
    if (!smallLayout) {
        tables.insert(QModbusDataUnit::Coils, { QModbusDataUnit::Coils, 0, quint16(size) });
        tables.insert(QModbusDataUnit::DiscreteInputs, { QModbusDataUnit::DiscreteInputs, 0, quint16(size) });
    }
    server->setMap(tables);
    // No binding covers this address, so later publishing never overwrites the marker.
    m_storage->setData(QModbusDataUnit::InputRegisters, 0, marker);

    const auto modbusNode = endpointNode->parent();
    const bool rtu = endpointNode->nodeKey().nodeClassId() == NodeClass::ModbusRtu;
    bind(QModbusDataUnit::HoldingRegisters, 0, endpointNode->dataPoint<Int64Param>(ParamClass::ModbusWatchdogTimeout));
    bind(QModbusDataUnit::HoldingRegisters, 1, modbusNode->dataPoint<EnumParam>(ParamClass::ModbusWatchdogMode));
    bind(QModbusDataUnit::HoldingRegisters, 2, modbusNode->dataPoint<EnumParam>(ParamClass::ModbusMapping));
    if (!smallLayout) {
        // Both bindings follow one data point, so a change made through register 0 also
        // republishes register 3, and the reverse.
        bind(QModbusDataUnit::HoldingRegisters, 3,
            endpointNode->dataPoint<Int64Param>(ParamClass::ModbusWatchdogTimeout));
        bind(QModbusDataUnit::Coils, 0,
            endpointNode->dataPoint<BoolParam>(rtu ? ParamClass::ModbusRtuOn : ParamClass::ModbusTcpOn));
        bind(QModbusDataUnit::Coils, 1, endpointNode->dataPoint<BoolParam>(ParamClass::ModbusWatchdogOn));
    }
    for (const Binding &binding : qAsConst(m_bindings))
        publish(binding);
}

TestRegisterMap::~TestRegisterMap()
{
    if (destructionLog)
        destructionLog->append(QStringLiteral("map %1").arg(m_marker));
}

template<typename Point>
void TestRegisterMap::bind(QModbusDataUnit::RegisterType type, int address, const std::shared_ptr<Point> &point)
{
    // A parameter the node lacks is skipped: its register stays in the table, but is neither
    // published nor decoded.
    if (!point)
        return;
    Binding binding;
    binding.type = type;
    binding.address = address;
    binding.value = [point] { return registerValue(*point); };
    binding.set = [point](quint16 value) {
        using Content = typename Point::ContentType::value_type;
        return point->setContent(Content(value)) == DataPointError::None;
    };
    // The size before the append is this binding's position in the list. The slot captures that
    // index, not a reference, because the binding is still a local here and later appends may move
    // the elements.
    const int index = m_bindings.size();
    binding.connection
        = connect(point.get(), &Point::contentChanged, this, [this, index] { publish(m_bindings.at(index)); });
    m_bindings.append(binding);
}

void TestRegisterMap::publish(const Binding &binding)
{
    if (!m_retired)
        m_storage->setData(binding.type, quint16(binding.address), binding.value());
}

void TestRegisterMap::retire()
{
    // The flag is needed besides the disconnects: a retirement in the middle of dataWritten() must
    // also stop its loop and its direct publish() call.
    m_retired = true;
    for (const Binding &binding : qAsConst(m_bindings))
        disconnect(binding.connection);
}

void TestRegisterMap::dataWritten(QModbusDataUnit::RegisterType type, int address, int size)
{
    m_writes.append({ type, address, size });
    // Value i of this unit belongs to register address + i. For a write of four registers from
    // holding 0, i = 2 sets the mapping; if that retires the map, register 3 is not applied.
    const QModbusDataUnit unit = m_storage->dataUnit();
    for (int i = 0; i < size; ++i) {
        for (const Binding &binding : qAsConst(m_bindings)) {
            if (binding.type != type || binding.address != address + i)
                continue;
            // A refused value goes back into the image, so the master reads the real one.
            if (!binding.set(unit.value(i)))
                publish(binding);
            // Writing the mapping or the switch may have retired this map: stop here.
            if (m_retired)
                return;
        }
    }
}

Net::Modbus::ModbusMapFactory TestRegisterMap::factory(bool current, bool padSystem, bool compatibility)
{
    Net::Modbus::ModbusMapFactory factory;
    const auto add = [&factory](ModbusMapKind kind, quint16 marker, bool small) {
        // The creator is kept in the returned factory, so it captures marker and layout by value;
        // only the local helper refers to the factory by reference.
        factory.setCreator(kind,
            [marker, small](std::shared_ptr<Node> node, std::shared_ptr<QModbusServer> server,
                Net::Modbus::ModbusStorage *storage) -> std::unique_ptr<Net::Modbus::ModbusMap> {
                return std::make_unique<TestRegisterMap>(std::move(node), std::move(server), storage, marker, small);
            });
    };
    if (current)
        add(ModbusMapKind::Current, 1, false);
    if (padSystem)
        add(ModbusMapKind::PadSystem, 2, false);
    if (compatibility)
        add(ModbusMapKind::Compatibility, 3, true);
    return factory;
}

} // namespace TestSupport
