/*
 * Binds the addresses of a Modbus register image to data points of the tree and carries values
 * both ways. Construction sizes the server's tables, sets up the selectable sensor pages and loads
 * the generated tables; an entry whose data point resolves becomes a DataUnit, owned by
 * m_dataUnits and indexed by address. Values go out through encodeUnit and publish into the image.
 * A master's write comes in through dataWritten, which decodes it into the data point and, if it
 * is refused, puts the current value back. Float64 units have an address for each data format and
 * move when the format changes.
 */
#include "maps/next/NextStorage.h"

#include "data/enum/ModbusDataFormat.h"
#include "data/enum/UnitSystem.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/NodeParam.h"
#include "maps/next/DataUnit.h"
#include "maps/next/SourceRegistry.h"
#include "maps/next/UnitConnection.h"
#include "net/modbus/ModbusStorage.h"
#include "util/Logging.h"

#include <QModbusServer>

#include <algorithm>
#include <utility>

namespace Net::Modbus::Next {

namespace {

using Data::Tree::DataPoint;
using Data::Tree::DataType;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

// What a sensor page shows of a node of each class.
struct PageKind
{
    NodeClass::Id nodeClass;
    ParamClass::Id minimum;
    ParamClass::Id maximum;
    ParamClass::Id value;
    // One pair of scales serves the minimum, the maximum and the value alike. The pressure rows
    // have 100 for SI and 10 for IP; the other rows have the same scale for both.
    float scaleSi;
    float scaleIp;
};

// Each class appears once, because pageKind returns the first match. A node of a class that is not
// listed still gets its source and invert units in buildPage, but no minimum, maximum or value.
constexpr PageKind pageKinds[] = {
    { NodeClass::TempSensor, ParamClass::SensorTempMin, ParamClass::SensorTempMax, ParamClass::TempValue, 100.0f,
        100.0f },
    { NodeClass::PressSensor, ParamClass::SensorPressMin, ParamClass::SensorPressMax, ParamClass::PressValue, 100.0f,
        10.0f },
    { NodeClass::TempSpSignal, ParamClass::SignalTempSpMin, ParamClass::SignalTempSpMax, ParamClass::TempValue, 100.0f,
        100.0f },
    { NodeClass::PressSpSignal, ParamClass::SignalPressSpMin, ParamClass::SignalPressSpMax, ParamClass::PressValue,
        100.0f, 10.0f },
    { NodeClass::FanCvSignal, ParamClass::SignalFanCvMin, ParamClass::SignalFanCvMax, ParamClass::FanCv, 100.0f,
        100.0f },
    { NodeClass::TempSpOffsetSignal, ParamClass::SignalTempSpOffsetMin, ParamClass::SignalTempSpOffsetMax,
        ParamClass::RelTempValue, 100.0f, 100.0f },
    { NodeClass::PressSpOffsetSignal, ParamClass::SignalPressSpOffsetMin, ParamClass::SignalPressSpOffsetMax,
        ParamClass::PressValue, 100.0f, 10.0f },
    { NodeClass::HumiditySensor, ParamClass::SensorHumidityMin, ParamClass::SensorHumidityMax,
        ParamClass::HumidityValue, 100.0f, 100.0f },
    { NodeClass::ConductivitySensor, ParamClass::SensorConductivityMin, ParamClass::SensorConductivityMax,
        ParamClass::ConductivityValue, 1.0f, 1.0f },
};

const PageKind *pageKind(NodeClass::Id nodeClass)
{
    for (const PageKind &kind : pageKinds) {
        if (kind.nodeClass == nodeClass)
            return &kind;
    }
    return nullptr;
}

// The overloads size a unit by the type of its table entry: one register by default, one or two
// for Int64, the whole reserved text length for a string. Float64 and node entries do not come
// here, since loadTable handles them in branches of their own.
int registerCountOf(const RegisterEntry &)
{
    return 1;
}

int registerCountOf(const Int64RegisterEntry &entry)
{
    return entry.twoRegisters ? 2 : 1;
}

int registerCountOf(const StringRegisterEntry &entry)
{
    return entry.length;
}

// Of the entries that pass through here only Int64 ones have an unsigned option; Float64 entries
// hand theirs to addFloat64Unit directly.
int unsignedOf(const RegisterEntry &)
{
    return 0;
}

int unsignedOf(const Int64RegisterEntry &entry)
{
    return entry.unsignedValue;
}

int unsignedOf(const StringRegisterEntry &)
{
    return 0;
}

} // namespace

// The constructor takes the set as a parameter and reads it only while it runs, so a map can be
// built from other tables too.
NextStorage::TableSet NextStorage::generatedTables()
{
    TableSet tables;
    tables.coils = Coils;
    tables.discreteInputs = DiscreteInputs;
    tables.holdingRegistersDateType = HoldingRegistersDateType;
    tables.holdingRegistersEnumType = HoldingRegistersEnumType;
    tables.holdingRegistersFloat64Type = HoldingRegistersFloat64Type;
    tables.holdingRegistersInt64Type = HoldingRegistersInt64Type;
    tables.holdingRegistersNodeType = HoldingRegistersNodeType;
    tables.holdingRegistersStringType = HoldingRegistersStringType;
    tables.holdingRegistersTimeType = HoldingRegistersTimeType;
    tables.inputRegistersEnumType = InputRegistersEnumType;
    tables.inputRegistersFloat64Type = InputRegistersFloat64Type;
    tables.inputRegistersInt64Type = InputRegistersInt64Type;
    tables.inputRegistersStringType = InputRegistersStringType;
    tables.inputRegistersDateType = InputRegistersDateType;
    tables.inputRegistersTimeType = InputRegistersTimeType;
    return tables;
}

// Without a node or an image the map stays empty. Without a server the two settings are still
// bound, but no unit is created and dataWritten returns at once.
NextStorage::NextStorage(std::shared_ptr<Data::Tree::Node> mapNode, std::shared_ptr<QModbusServer> server,
    ModbusStorage *storage, const TableSet &tables)
    : m_mapNode(std::move(mapNode))
    , m_server(std::move(server))
    , m_storage(storage)
{
    if (!m_mapNode || !m_storage) {
        qCWarning(logCategoryNetModbus) << "The register map has no node or no register image";
        return;
    }
    if (const auto settings = m_mapNode->getNode(Data::Tree::Paths::communicationModbusStandardMode())) {
        m_dataFormat = settings->dataPoint<Data::Tree::EnumParam>(ParamClass::ModbusDataFormat);
        m_unitSystem = settings->dataPoint<Data::Tree::EnumParam>(ParamClass::UnitSystem);
    }
    if (!m_server) {
        qCWarning(logCategoryNetModbus) << "QModbusServer is not available";
        return;
    }
    // Read before any unit is added, because addFloat64Unit picks the address and the register
    // count by it. Afterwards only modbusDataFormatChanged alters it, so values are coded for the
    // layout the units really have, even when the data point already holds the new format.
    m_layoutIs32Bit = dataFormatIs32Bit();

    QModbusDataUnitMap map;
    for (const auto type : { QModbusDataUnit::HoldingRegisters, QModbusDataUnit::InputRegisters,
             QModbusDataUnit::DiscreteInputs, QModbusDataUnit::Coils })
        map.insert(type, QModbusDataUnit(type, 0, tableSize));
    m_server->setMap(map);

    if (m_unitSystem) {
        track(
            connect(m_unitSystem.get(), &Data::Tree::EnumParam::contentChanged, this, &NextStorage::unitSystemChanged));
    }
    setUpPages();
    loadTables(tables);
    // The lambda captures the position in m_pages, not the page number, because setUpPages skips
    // pages it cannot bind: if page 1 is missing, page 2 has index 1. The vector must therefore
    // keep its order once these connections exist.
    for (int i = 0; i < int(m_pages.size()); ++i) {
        track(connect(m_pages[i].pageSrc.get(), &Data::Tree::NodeParam::contentChanged, this,
            [this, i] { rebuildPage(i); }));
    }
    if (m_dataFormat) {
        track(connect(m_dataFormat.get(), &Data::Tree::EnumParam::contentChanged, this,
            &NextStorage::modbusDataFormatChanged));
    }
}

NextStorage::~NextStorage() = default;

// Frees nothing, because it can run inside the decode call of dataWritten, which still has a unit
// and members of this map in use. That method finds the flag set when decode returns, and stops.
void NextStorage::retire()
{
    m_retired = true;
    for (const QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    for (const auto &unit : m_dataUnits)
        disconnect(unit->connection());
}

bool NextStorage::isRetired() const
{
    return m_retired;
}

// A missing or empty unit system compares unequal to SiUnits, so values are then coded as non-SI.
// The width comes from the layout flag, not from the setting.
RegisterCoding::Format NextStorage::format() const
{
    RegisterCoding::Format format;
    const auto unitSystem = m_unitSystem ? m_unitSystem->content() : std::nullopt;
    format.is32Bit = m_layoutIs32Bit;
    format.isSi = unitSystem == int(Data::Enum::UnitSystem::SiUnits);
    return format;
}

// A missing or empty setting counts as the 16-bit format.
bool NextStorage::dataFormatIs32Bit() const
{
    return m_dataFormat && m_dataFormat->content() == int(Data::Enum::ModbusDataFormat::DataFormat32Bit);
}

DataUnit *NextStorage::findUnit(QModbusDataUnit::RegisterType type, int address) const
{
    return m_unitIndex.find(type, address);
}

void NextStorage::loadTables(const TableSet &tables)
{
    loadTable(QModbusDataUnit::Coils, tables.coils);
    loadTable(QModbusDataUnit::DiscreteInputs, tables.discreteInputs);
    loadTable(QModbusDataUnit::HoldingRegisters, tables.holdingRegistersDateType);
    loadTable(QModbusDataUnit::HoldingRegisters, tables.holdingRegistersEnumType);
    loadTable(QModbusDataUnit::HoldingRegisters, tables.holdingRegistersFloat64Type);
    loadTable(QModbusDataUnit::HoldingRegisters, tables.holdingRegistersInt64Type);
    loadTable(QModbusDataUnit::HoldingRegisters, tables.holdingRegistersNodeType);
    loadTable(QModbusDataUnit::HoldingRegisters, tables.holdingRegistersStringType);
    loadTable(QModbusDataUnit::HoldingRegisters, tables.holdingRegistersTimeType);
    loadTable(QModbusDataUnit::InputRegisters, tables.inputRegistersEnumType);
    loadTable(QModbusDataUnit::InputRegisters, tables.inputRegistersFloat64Type);
    loadTable(QModbusDataUnit::InputRegisters, tables.inputRegistersInt64Type);
    loadTable(QModbusDataUnit::InputRegisters, tables.inputRegistersStringType);
    loadTable(QModbusDataUnit::InputRegisters, tables.inputRegistersDateType);
    loadTable(QModbusDataUnit::InputRegisters, tables.inputRegistersTimeType);
}

template<typename Entry>
void NextStorage::loadTable(QModbusDataUnit::RegisterType type, const RegisterTable<Entry> &table)
{
    for (const Entry &entry : table) {
        // An entry that cannot be resolved is logged and skipped, and the rest of the table still
        // loads. Unless another unit covers them, its registers then behave as unbound ones in
        // dataWritten.
        auto dataPoint = resolve(entry.path, entry.pathLength, entry.paramClass);
        if (!dataPoint)
            continue;
        // The choice is made at compile time because the entry types have different fields: a
        // Float64 entry brings two addresses and two scales, the others a single address.
        if constexpr (std::is_same_v<Entry, Float64RegisterEntry>) {
            addFloat64Unit(type, std::move(dataPoint), entry.address32, entry.address16, entry.scaleSi, entry.scaleIp,
                entry.twoRegisters16, entry.unsignedValue);
        } else if constexpr (std::is_same_v<Entry, NodeRegisterEntry>) {
            addUnit(std::make_unique<DataUnit>(std::move(dataPoint), DataUnit::Run { type, entry.address, 1 },
                entry.registry ? entry.registry() : emptySourceRegistry()));
        } else {
            addUnit(std::make_unique<DataUnit>(std::move(dataPoint),
                DataUnit::Run { type, entry.address, registerCountOf(entry) }, unsignedOf(entry)));
        }
    }
}

// An entry's path starts below the Server node under the root, not at the map's own node, so the
// same tables serve any endpoint. Returns null if the node or the data point is not to be had.
std::shared_ptr<DataPoint> NextStorage::resolve(const Data::Tree::NodeKeyRow *path, int length,
    ParamClass::Id paramClass)
{
    std::shared_ptr<Data::Tree::Node> node;
    if (const auto root = m_mapNode->rootNode()) {
        if (const auto server = root->getChild(Data::Tree::NodeKey(NodeClass::Server, 0)))
            node = server->getNode(Data::Tree::extendedPath(Data::Tree::PurePath(), path, length));
    }
    if (!node) {
        qCWarning(logCategoryNetModbus) << "The node could not be created";
        return {};
    }
    return resolveOn(node, paramClass);
}

// The node must not be null. A missing data point is logged and returned as null, so a caller has
// to test the result before it makes a unit.
std::shared_ptr<DataPoint> NextStorage::resolveOn(const std::shared_ptr<Data::Tree::Node> &node,
    ParamClass::Id paramClass)
{
    auto dataPoint = node->dataPoint<DataPoint>(paramClass);
    if (!dataPoint) {
        qCWarning(logCategoryNetModbus) << "The data point could not be created"
                                        << "ParamClassId:" << paramClass;
    }
    return dataPoint;
}

// The unit keeps both addresses, so a later format change can move it without going back to the
// table. An entry with address32 1010 and address16 1009 starts at 1010 with two registers in the
// 32-bit layout, and at 1009 in the 16-bit layout, with one register unless twoRegisters16 is set.
void NextStorage::addFloat64Unit(QModbusDataUnit::RegisterType type, std::shared_ptr<DataPoint> dataPoint,
    int address32, int address16, float scaleSi, float scaleIp, int twoRegisters16, int unsignedValue)
{
    const bool is32Bit = format().is32Bit;
    const int count = is32Bit || twoRegisters16 ? 2 : 1;
    auto unit = std::make_unique<DataUnit>(std::move(dataPoint),
        DataUnit::Run { type, is32Bit ? address32 : address16, count }, unsignedValue, scaleSi, scaleIp,
        twoRegisters16);
    unit->setAddress32(address32);
    unit->setAddress16(address16);
    addUnit(std::move(unit));
}

// Takes ownership. The reference stays valid when the vector grows, because the unit itself lives
// on the heap. The first value is published here only if connect returns true.
void NextStorage::addUnit(std::unique_ptr<DataUnit> unit)
{
    m_dataUnits.push_back(std::move(unit));
    DataUnit &added = *m_dataUnits.back();
    m_unitIndex.add(added);
    // The callback receives the map as a plain QObject and casts it back unchecked, so the object
    // passed along with it must be a NextStorage.
    const auto encode = [](QObject *map, DataUnit &target) { static_cast<NextStorage *>(map)->encodeUnit(target); };
    if (UnitConnection::connect(added, this, encode))
        encodeUnit(added);
}

// Skips a page whose node is missing or whose PageSrc is not a NodeParam. The base address follows
// the page number and not the position in m_pages, so a skipped page leaves its range free and the
// later pages do not shift.
void NextStorage::setUpPages()
{
    for (int i = 0; i < pageCount; ++i) {
        const auto node = m_mapNode->getNode(Data::Tree::Paths::communicationModbusStandardModePage(i));
        if (!node)
            continue;
        std::shared_ptr<Data::Tree::NodeParam> pageSrc;
        if (const auto found = node->findDataPoint(ParamClass::PageSrc)) {
            pageSrc = std::dynamic_pointer_cast<Data::Tree::NodeParam>(found);
            if (!pageSrc)
                continue;
        } else {
            pageSrc = node->dataPoint<Data::Tree::NodeParam>(ParamClass::PageSrc);
            if (!pageSrc)
                continue;
        }
        m_pages.push_back({ pageSrc, pageBase + pageSize * i });
        // A selection that already exists is built here, since the change signals are connected
        // only later in the constructor.
        if (pageSrc->content())
            rebuildPage(int(m_pages.size()) - 1);
    }
}

// The index is a position in m_pages. The old units go first whatever the new selection is, so an
// emptied selection, or one whose node is not found, leaves the page without units.
void NextStorage::rebuildPage(int index)
{
    if (m_retired || index < 0 || index >= int(m_pages.size()))
        return;
    const RegisterPage page = m_pages[std::size_t(index)];
    removePage(page.baseAddress);
    if (const auto selected = page.pageSrc->content()) {
        if (const auto node = m_mapNode->findNodeByEntryId(*selected))
            buildPage(page, node);
        else
            qCWarning(logCategoryNetModbus) << "The node could not be created";
    }
}

// The source selector and the invert coil both lie at the base address without a clash, because
// holding registers and coils are separate tables. A data point that does not resolve only leaves
// out its own unit.
void NextStorage::buildPage(const RegisterPage &page, const std::shared_ptr<Data::Tree::Node> &node)
{
    const int base = page.baseAddress;
    if (auto source = resolveOn(node, ParamClass::AnalogInputSrc)) {
        addUnit(std::make_unique<DataUnit>(std::move(source),
            DataUnit::Run { QModbusDataUnit::HoldingRegisters, base, 1 }, analogInputSourceRegistry()));
    }
    if (auto invert = resolveOn(node, ParamClass::SignalInvert))
        addUnit(std::make_unique<DataUnit>(std::move(invert), DataUnit::Run { QModbusDataUnit::Coils, base, 1 }, 0));
    if (node->nodeClassId() == NodeClass::TempSensor) {
        if (auto element = resolveOn(node, ParamClass::ResistanceTempSensor)) {
            addUnit(std::make_unique<DataUnit>(std::move(element),
                DataUnit::Run { QModbusDataUnit::HoldingRegisters, base + 1, 1 }, 0));
        }
    }
    const PageKind *kind = pageKind(node->nodeClassId());
    if (!kind)
        return;
    // With base 1000, v is 1008. The 32-bit layout puts the minimum in 1008 and 1009 and the
    // maximum in 1010 and 1011; the 16-bit layout packs them into 1008 and 1009. The value can use
    // 1008 as well, since it is an input register.
    const int v = base + 8;
    if (auto minimum = resolveOn(node, kind->minimum))
        addFloat64Unit(QModbusDataUnit::HoldingRegisters, std::move(minimum), v, v, kind->scaleSi, kind->scaleIp, 0, 0);
    if (auto maximum = resolveOn(node, kind->maximum))
        addFloat64Unit(QModbusDataUnit::HoldingRegisters, std::move(maximum), v + 2, v + 1, kind->scaleSi,
            kind->scaleIp, 0, 0);
    if (auto value = resolveOn(node, kind->value))
        addFloat64Unit(QModbusDataUnit::InputRegisters, std::move(value), v, v, kind->scaleSi, kind->scaleIp, 0, 0);
}

// The list of register types must match the tables that buildPage fills; a page unit among the
// discrete inputs would need its type added here.
void NextStorage::removePage(int pageAddr)
{
    for (int address = pageAddr; address < pageAddr + pageSize; ++address) {
        for (const auto type :
            { QModbusDataUnit::HoldingRegisters, QModbusDataUnit::InputRegisters, QModbusDataUnit::Coils }) {
            if (DataUnit *unit = findUnit(type, address)) {
                const std::vector<quint16> zeros(std::size_t(unit->registerCount()), 0);
                // Disconnected before the zeros go out, so that a change of the data point cannot
                // publish over them or reach a destroyed unit. The zeros must number
                // registerCount(), which is how many values publish passes on.
                disconnect(unit->connection());
                publish(*unit, zeros.data());
            }
            // The index has to drop the unit before the vector destroys it, or findUnit could
            // return a dangling pointer.
            m_unitIndex.remove(type, address);
            m_dataUnits.erase(std::remove_if(m_dataUnits.begin(), m_dataUnits.end(),
                                  [type, address](const std::unique_ptr<DataUnit> &unit) {
                                      return unit->registerType() == type && unit->startAddress() == address;
                                  }),
                m_dataUnits.end());
        }
    }
}

void NextStorage::dataWritten(QModbusDataUnit::RegisterType type, int address, int size)
{
    if (m_retired || !m_server)
        return;
    // A copy: the image's last write may change while the setters run.
    const QModbusDataUnit written = m_storage->dataUnit();
    // The reported address may lie behind the start of the image's last write: with that write at
    // 100 and address 102, shift is 2 and offset 0 takes values.at(2). A negative shift or another
    // table means the last write is not the reported one, and nothing is applied.
    const int shift = address - written.startAddress();
    if (written.registerType() != type || shift < 0)
        return;
    const QVector<quint16> values = written.values();
    for (int i = 0; i < size && shift + i < values.size(); ++i) {
        // Looked up afresh at every offset: a setter may add, remove or move units.
        DataUnit *unit = findUnit(type, address + i);
        // This is also the way of the second register of a two-register value. The value was
        // decoded whole at its first offset, and keepUnbound drops the rest because a unit covers
        // it.
        if (!unit) {
            keepUnbound(type, address + i, values.at(shift + i));
            continue;
        }
        // Held by its own pointer, because the setter may destroy the unit; it also serves below
        // to recognise the same binding.
        const std::shared_ptr<DataPoint> dataPoint = unit->dataPoint();
        const auto result = RegisterCoding::decode(*unit, values.mid(shift + i), format(), *m_mapNode);
        // The setter may have replaced this map: nothing more of the request is applied.
        if (m_retired)
            return;
        if (result != RegisterCoding::Result::Refused)
            continue;
        // The refused number still stands in the image, so the current value is coded over it. The
        // address may belong to another unit by now, hence the new lookup and the comparison of
        // data points.
        DataUnit *again = findUnit(type, address + i);
        if (again && again->dataPoint() == dataPoint)
            encodeUnit(*again);
    }
}

// A register that no unit covers keeps what the master wrote, as any slave register does, until the
// map is rebuilt; a register inside a unit (a float's second register written alone) is not kept,
// so that no unit shows a number its data point does not hold.
void NextStorage::keepUnbound(QModbusDataUnit::RegisterType type, int address, quint16 value)
{
    if (!m_unitIndex.covering(type, address))
        m_storage->setData(type, quint16(address), value);
}

// Only Float64 units are built with separate SI and IP scales, so the others keep their registers.
// No address changes here.
void NextStorage::unitSystemChanged()
{
    if (m_retired)
        return;
    for (const auto &unit : m_dataUnits) {
        if (unit->dataPoint()->dataTypeId() == DataType::Float64Type)
            encodeUnit(*unit);
    }
}

void NextStorage::modbusDataFormatChanged()
{
    if (m_retired)
        return;
    const bool is32Bit = dataFormatIs32Bit();
    // Set before the units are coded again, because encodeUnit takes the width from this flag
    // through format().
    m_layoutIs32Bit = is32Bit;
    // First clear the registers that the Float64 units leave, then publish them at their new
    // place, so that no clearing falls on a register that another unit has just moved to.
    for (const auto &unit : m_dataUnits) {
        if (unit->dataPoint()->dataTypeId() != DataType::Float64Type)
            continue;
        const int start = unit->startAddress();
        const int newStart = is32Bit ? unit->address32() : unit->address16();
        const int newCount = is32Bit || unit->isTwoRegisters16() ? 2 : 1;
        // For a page at base 1000 going from 32 to 16 bits, the minimum keeps 1008 and clears
        // 1009, and the maximum clears 1010 and 1011. The second loop then publishes the maximum
        // at 1009.
        for (int address = start; address < start + unit->registerCount(); ++address) {
            const bool kept = newStart <= address && address < newStart + newCount;
            // A two-register unit at the last address of the table would reach past its end.
            if (!kept && address < tableSize)
                m_storage->setData(unit->registerType(), quint16(address), 0);
        }
    }
    for (const auto &unit : m_dataUnits) {
        if (unit->dataPoint()->dataTypeId() != DataType::Float64Type)
            continue;
        unit->setStartAddress(is32Bit ? unit->address32() : unit->address16());
        encodeUnit(*unit);
    }
    // The loop above changed start addresses, by which the index finds units; without this,
    // findUnit would still answer for the old layout.
    rebuildUnitIndex();
}

void NextStorage::rebuildUnitIndex()
{
    m_unitIndex.clear();
    for (const auto &unit : m_dataUnits)
        m_unitIndex.add(*unit);
}

// If encode yields nothing, the registers and the count stay as they were. Otherwise the count is
// set first, because publish takes from it how many values to pass on.
void NextStorage::encodeUnit(DataUnit &unit)
{
    if (m_retired)
        return;
    const auto registers = RegisterCoding::encode(unit, format(), *m_mapNode);
    if (!registers)
        return;
    unit.setRegisterCount(int(registers->size()));
    publish(unit, registers->constData());
}

// The array must hold at least registerCount() values.
void NextStorage::publish(const DataUnit &unit, const quint16 *values)
{
    if (m_storage)
        m_storage->setData(unit.registerType(), unit.startAddress(), values, unit.registerCount());
}

// Keeps the map's own connections; each unit holds the one to its data point, and retire() cuts
// both kinds.
void NextStorage::track(const QMetaObject::Connection &connection)
{
    m_connections.push_back(connection);
}

} // namespace Net::Modbus::Next
