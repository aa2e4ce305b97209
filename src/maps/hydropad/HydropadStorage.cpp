/*
 * Shows data points of the tree as holding and input registers and applies a master's writes to
 * them. Each table row whose data point is found becomes a unit in m_dataUnits; a change of its
 * data point runs through encodeUnit and publish into the register image. The other way,
 * dataWritten takes the image's last write, finds the units at the written addresses and decodes
 * the values into their data points. The unit system decides how Float64 values are shown, and
 * retire stops both directions for good.
 */
#include "maps/hydropad/HydropadStorage.h"

#include "data/enum/UnitSystem.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/point/BoolDataPoint.h"
#include "data/tree/point/Float64DataPoint.h"
#include "data/tree/point/Int64DataPoint.h"
#include "lib/units/UnitHelper.h"
#include "maps/hydropad/DataUnit.h"
#include "maps/next/UnitConnection.h"
#include "net/modbus/ModbusStorage.h"
#include "util/Logging.h"

#include <QModbusServer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Net::Modbus::Hydropad {

namespace {

using Data::Tree::DataPoint;
using Data::Tree::DataType;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;

// Water volume and flows shown to a master in IP units in cubic feet and US gallons per hour,
// which the shared IP partners of their units do not give.
constexpr double cubicFeetPerCubicMetre = 0.3531466672148861;
constexpr double gallonsPerLitre = 0.26417203728418465;
constexpr double secondsPerMonth = 2629746.0;
constexpr double hoursPerSecond = 0.0002777777777777778;

// The data types this map can code; addUnit connects no other type and dataWritten passes over it.
bool isCodedType(DataType::Id type)
{
    return type == DataType::BoolType || type == DataType::EnumType || type == DataType::Float64Type
        || type == DataType::Int64Type;
}

// The value of a Float64 data point in the bus unit when the map shows IP units.
double hydropadIpValue(const Data::Tree::Float64DataPoint &dataPoint)
{
    const std::optional<double> content = dataPoint.content();
    switch (dataPoint.paramClassId()) {
    case ParamClass::PadWaterMeterConsumptionAbs:
        if (content && dataPoint.unitTypeId() == UnitType::CubicMetre)
            return *content * cubicFeetPerCubicMetre;
        // A content in a unit other than the expected one is shown as it is, and an empty one as
        // 0.
        return content.value_or(0.0);
    case ParamClass::PadCurWaterFlowPv:
    case ParamClass::PadWaterFlowSpBase:
    case ParamClass::PadCurWaterFlowSp:
        if (content && dataPoint.unitTypeId() == UnitType::LitrePerHour)
            return *content * gallonsPerLitre;
        return content.value_or(0.0);
    default:
        // The empty content becomes 0 before the conversion, so an empty point in DegC gives 32
        // here.
        return Lib::Units::UnitHelper::toOtherSystem(content.value_or(0.0), dataPoint.unitTypeId());
    }
}

// Picks the two counters that encodeInt64 shows in whole hours; other Int64 points keep their own
// unit.
bool isElapsedWettingTime(ParamClass::Id id)
{
    return id == ParamClass::PadServiceMonitorWettingIntervalElapsed
        || id == ParamClass::PadServiceMonitorWettingIntervalElapsedAbs;
}

// A wetting time in whole hours, truncated; a time in an unknown unit is shown unchanged.
double wholeHours(qint64 value, UnitType::Id unit)
{
    double factor = 0.0;
    switch (unit) {
    case UnitType::Second:
        factor = 1.0;
        break;
    case UnitType::Minute:
        factor = 60.0;
        break;
    case UnitType::Hour:
        factor = 3600.0;
        break;
    case UnitType::Month:
        factor = secondsPerMonth;
        break;
    default:
        return double(value);
    }
    const double seconds = std::trunc(double(value) * factor);
    // Cuts off towards zero and does not round: 90 minutes are 5400 seconds or 1.5 hours and show
    // as 1, and one month shows as 730.
    return std::trunc(seconds * hoursPerSecond);
}

} // namespace

HydropadStorage::HydropadStorage(std::shared_ptr<Data::Tree::Node> mapNode, std::shared_ptr<QModbusServer> server,
    ModbusStorage *storage)
    : m_mapNode(std::move(mapNode))
    , m_server(std::move(server))
    , m_storage(storage)
{
    if (!m_mapNode || !m_storage) {
        qCWarning(logCategoryNetModbus) << "The register map has no node or no register image";
        return;
    }
    // The cast gives null if the data point is not an EnumParam, which is treated like a missing
    // one.
    if (const auto locale = m_mapNode->getNode(Data::Tree::Paths::locale()))
        m_unitSystem
            = std::dynamic_pointer_cast<Data::Tree::EnumParam>(locale->dataPoint<DataPoint>(ParamClass::UnitSystem));
    if (!m_server) {
        qCWarning(logCategoryNetModbus) << "QModbusServer is not available";
        return;
    }
    buildServerMap();
    if (m_unitSystem) {
        m_unitSystemConnection = connect(m_unitSystem.get(), &Data::Tree::EnumParam::contentChanged, this,
            &HydropadStorage::unitSystemChanged);
    }
    // Comes last because each unit is encoded as soon as it is added, and a Float64 unit needs
    // m_unitSystem for that.
    loadTables();
}

HydropadStorage::~HydropadStorage() = default;

void HydropadStorage::retire()
{
    // The flag is set as well as the connections cut, because retire can be called from within a
    // running dataWritten, which checks the flag after each decode. Disconnecting a connection
    // that was never made does nothing.
    m_retired = true;
    disconnect(m_unitSystemConnection);
    for (const auto &unit : m_dataUnits)
        disconnect(unit->connection());
}

bool HydropadStorage::isRetired() const
{
    return m_retired;
}

// Compares start addresses only, so the second register of a two-register unit finds nothing. If
// several units start at one address, the first one loaded is returned.
DataUnit *HydropadStorage::findUnit(QModbusDataUnit::RegisterType type, int address) const
{
    const auto found
        = std::find_if(m_dataUnits.begin(), m_dataUnits.end(), [type, address](const std::unique_ptr<DataUnit> &unit) {
              return unit->registerType() == type && unit->startAddress() == address;
          });
    return found == m_dataUnits.end() ? nullptr : found->get();
}

// Coils and discrete inputs are left out, so the server answers requests for them as for
// unmapped addresses.
void HydropadStorage::buildServerMap()
{
    // Both ranges run from 0 to tableSize - 1 whatever the tables hold, so the addresses between
    // units are mapped too.
    QModbusDataUnitMap map;
    for (const auto type : { QModbusDataUnit::HoldingRegisters, QModbusDataUnit::InputRegisters })
        map.insert(type, QModbusDataUnit(type, 0, tableSize));
    m_server->setMap(map);
}

// The order counts where rows share a start address, since findUnit returns the unit that was
// loaded first.
void HydropadStorage::loadTables()
{
    loadTable(QModbusDataUnit::HoldingRegisters, HoldingRegistersBoolType);
    loadTable(QModbusDataUnit::HoldingRegisters, HoldingRegistersEnumType);
    loadTable(QModbusDataUnit::HoldingRegisters, HoldingRegistersFloat64Type);
    loadTable(QModbusDataUnit::HoldingRegisters, HoldingRegistersInt64Type);
    loadTable(QModbusDataUnit::InputRegisters, InputRegistersBoolType);
    loadTable(QModbusDataUnit::InputRegisters, InputRegistersFloat64Type);
    loadTable(QModbusDataUnit::InputRegisters, InputRegistersInt64Type);
}

// The type of the row selects at compile time how its unit is built. A row whose data point cannot
// be had is skipped, and the rest of the table still loads.
template<typename Entry>
void HydropadStorage::loadTable(QModbusDataUnit::RegisterType type, const RegisterTable<Entry> &table)
{
    for (const Entry &entry : table) {
        auto dataPoint = createEntryDataPoint(entry.path, entry.pathLength, entry.paramClass);
        if (!dataPoint)
            continue;
        if constexpr (std::is_same_v<Entry, Float64RegisterEntry>) {
            auto unit = std::make_unique<DataUnit>(std::move(dataPoint),
                DataUnit::Run { type, entry.address16, entry.twoRegisters16 ? 2 : 1 }, entry.unsignedValue,
                entry.scaleSi, entry.scaleIp, entry.twoRegisters16);
            // Both addresses must be set before addUnit, which may publish the unit at once.
            unit->setAddress32(entry.address32);
            unit->setAddress16(entry.address16);
            addUnit(std::move(unit));
        } else if constexpr (std::is_same_v<Entry, Int64RegisterEntry>) {
            addUnit(std::make_unique<DataUnit>(std::move(dataPoint),
                DataUnit::Run { type, entry.address, entry.twoRegisters ? 2 : 1 }, entry.unsignedValue));
        } else if constexpr (std::is_same_v<Entry, BitRegisterEntry>) {
            // The mask keeps the bit within the 16 bits of the word, which encodeBit relies on
            // when it shifts: 15 stays 15, and 17 would become 1.
            addUnit(std::make_unique<DataUnit>(std::move(dataPoint), DataUnit::Run { type, entry.address, 1 }, 1,
                unsigned(entry.bit) & 0xF));
        } else {
            // A plain row takes one whole register and keeps bit 0, so a Boolean point shows as 0
            // or 1.
            addUnit(std::make_unique<DataUnit>(std::move(dataPoint), DataUnit::Run { type, entry.address, 1 }, 0));
        }
    }
}

// The paths in the tables are relative to the Server node under the root, not to the map's own
// node. Returns null after a warning if the node or the data point is missing.
std::shared_ptr<DataPoint> HydropadStorage::createEntryDataPoint(const Data::Tree::NodeKeyRow *path, int length,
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
    auto dataPoint = node->dataPoint<DataPoint>(paramClass);
    if (!dataPoint) {
        qCWarning(logCategoryNetModbus) << "The data point could not be created"
                                        << "ParamClassId:" << paramClass;
    }
    return dataPoint;
}

// A unit of another data type stays in the list unconnected: its registers stay 0 and writes to it
// are ignored.
void HydropadStorage::addUnit(std::unique_ptr<DataUnit> unit)
{
    // The unit joins the list before it is encoded, because encodeBit builds the word from the
    // list and would otherwise miss the new unit's bit. The reference below is to the unit itself,
    // which stays in place when the list grows.
    m_dataUnits.push_back(std::move(unit));
    DataUnit &added = *m_dataUnits.back();
    if (!isCodedType(added.dataPoint()->dataTypeId()))
        return;
    // The casts hold because the callback is connected only with this map and with units of this
    // class.
    const auto encode = [](QObject *map, Next::DataUnit &target) {
        static_cast<HydropadStorage *>(map)->encodeUnit(static_cast<DataUnit &>(target));
    };
    if (Next::UnitConnection::connect(added, this, encode))
        encodeUnit(added);
}

void HydropadStorage::dataWritten(QModbusDataUnit::RegisterType type, int address, int size)
{
    if (m_retired || !m_server)
        return;
    // A copy: the image's last write may change while the setters run.
    const QModbusDataUnit written = m_storage->dataUnit();
    // The offset of the reported range within the last write. If that write starts at 100 with
    // four values and the call names address 102 and size 2, the shift is 2 and the loop reads
    // values 2 and 3. A write of another register type or one that starts behind the address is
    // not the one reported.
    const int shift = address - written.startAddress();
    if (written.registerType() != type || shift < 0)
        return;
    const QVector<quint16> values = written.values();
    for (int i = 0; i < size && shift + i < values.size(); ++i) {
        DataUnit *unit = findUnit(type, address + i);
        if (!unit || !isCodedType(unit->dataPoint()->dataTypeId()))
            continue;
        // Decoding gets all values from this position on, so that a two-register unit finds its
        // second word too. The next pass then finds no unit starting at that second address and
        // moves on.
        const auto result = Next::RegisterCoding::decode(*unit, values.mid(shift + i), format(), *m_mapNode);
        // A write of the mapping has replaced this map: nothing more of the request is applied.
        if (m_retired)
            return;
        // Puts the data point's present value back into the registers after a refused write.
        if (result == Next::RegisterCoding::Result::Refused)
            encodeUnit(*unit);
    }
}

void HydropadStorage::unitSystemChanged()
{
    if (m_retired)
        return;
    // Only Float64 units are coded again; encodeBit and encodeInt64 do not depend on the unit
    // system.
    for (const auto &unit : m_dataUnits) {
        if (unit->dataPoint()->dataTypeId() == DataType::Float64Type)
            encodeUnit(*unit);
    }
}

// Codes the unit by the type of its data point and publishes the result. A Boolean goes its own
// way, since its register may belong to several units.
void HydropadStorage::encodeUnit(DataUnit &unit)
{
    if (m_retired)
        return;
    std::optional<Next::RegisterCoding::Registers> registers;
    switch (unit.dataPoint()->dataTypeId()) {
    case DataType::BoolType:
        encodeBit(unit);
        return;
    case DataType::EnumType:
        registers = Next::RegisterCoding::encode(unit, format(), *m_mapNode);
        break;
    case DataType::Float64Type:
        registers = encodeFloat64(unit);
        break;
    case DataType::Int64Type:
        registers = encodeInt64(unit);
        break;
    default:
        return;
    }
    // Without a result the registers keep what they last held.
    if (!registers)
        return;
    // The count has to be set before publish, which takes the number of registers to write from
    // the unit.
    unit.setRegisterCount(int(registers->size()));
    publish(unit, registers->constData());
}

// The word is rebuilt from every unit of the same register: a bit that two rows share shows
// whether any of their data points is true, so one flag going false does not hide the other.
void HydropadStorage::encodeBit(DataUnit &unit)
{
    // Starts from 0 on each call, so a bit whose flags have all gone false is cleared. With true
    // flags at bits 0 and 3 the word is 9; an empty flag counts as false.
    quint16 word = 0;
    for (const auto &other : m_dataUnits) {
        if (other->registerType() != unit.registerType() || other->startAddress() != unit.startAddress())
            continue;
        const auto *flag = dynamic_cast<const Data::Tree::BoolDataPoint *>(other->dataPoint().get());
        if (flag && flag->content().value_or(false))
            word |= quint16(1u << other->bit());
    }
    unit.setRegisterCount(1);
    publish(unit, &word);
}

std::optional<Next::RegisterCoding::Registers> HydropadStorage::encodeFloat64(const DataUnit &unit) const
{
    const auto *dataPoint = dynamic_cast<const Data::Tree::Float64DataPoint *>(unit.dataPoint().get());
    if (!dataPoint)
        return std::nullopt;
    double value = isSiUnitSystem() ? dataPoint->content().value_or(0.0) : hydropadIpValue(*dataPoint);
    // NaN and infinity are shown as 0, like an empty content, and never reach the scaling.
    if (!std::isfinite(value))
        value = 0.0;
    return Next::RegisterCoding::scaledRegisters(unit, value, format());
}

std::optional<Next::RegisterCoding::Registers> HydropadStorage::encodeInt64(const DataUnit &unit) const
{
    const auto *dataPoint = dynamic_cast<const Data::Tree::Int64DataPoint *>(unit.dataPoint().get());
    if (!dataPoint)
        return std::nullopt;
    const std::optional<qint64> content = dataPoint->content();
    double value = double(content.value_or(0));
    // Only a present content is turned into hours; an empty one stays 0.
    if (content && isElapsedWettingTime(dataPoint->paramClassId()))
        value = wholeHours(*content, dataPoint->unitTypeId());
    return Next::RegisterCoding::integerRegisters(unit, value);
}

// A unit system that is missing, empty or of an unknown value codes as IP.
bool HydropadStorage::isSiUnitSystem() const
{
    // An empty content compares unequal to the number, so it needs no test of its own.
    return m_unitSystem && m_unitSystem->content() == int(Data::Enum::UnitSystem::SiUnits);
}

// Made anew for each coding, so a change of the unit system takes effect with the next value read
// or written.
Next::RegisterCoding::Format HydropadStorage::format() const
{
    Next::RegisterCoding::Format format;
    format.isSi = isSiUnitSystem();
    return format;
}

// The array must hold at least registerCount() values; both callers set the count just before the
// call.
void HydropadStorage::publish(const DataUnit &unit, const quint16 *values)
{
    m_storage->setData(unit.registerType(), unit.startAddress(), values, unit.registerCount());
}

} // namespace Net::Modbus::Hydropad
