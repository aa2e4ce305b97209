/*
 * Binds data points of the tree to the holding and input registers of a Modbus server. The
 * constructor declares the register ranges and builds the converters from address tables. The
 * input side is built again when the fan count changes, and its scaled analog values also when a
 * sensor's source or a coil setting changes. Writes enter through dataWritten, which finds the
 * holding converter by address. Values go to the shared ModbusStorage, except the watchdog's,
 * which has its own image if the server can override registers. After retire, neither writes nor
 * rebuilds take effect.
 */
#include "maps/old/Storage.h"

#include "data/enum/HeatExchanger.h"
#include "data/enum/Refrigerant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/node/NodeKey.h"
#include "data/tree/node/TreeBuildTransaction.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/point/DataPoint.h"
#include "data/tree/process/BoolProcessData.h"
#include "maps/old/ConvertAiFunction.h"
#include "maps/old/ConvertBit.h"
#include "maps/old/ConvertBitParam.h"
#include "maps/old/ConvertBool.h"
#include "maps/old/ConvertEcFanTemp.h"
#include "maps/old/ConvertEnum.h"
#include "maps/old/ConvertFanCv.h"
#include "maps/old/ConvertFloat64.h"
#include "maps/old/ConvertInt64.h"
#include "maps/old/ConvertNode.h"
#include "maps/old/ConvertRawAiSignal.h"
#include "maps/old/ConvertSetpoint.h"
#include "maps/old/ConvertThrDepend.h"
#include "maps/old/ConvertThrMode.h"
#include "maps/old/ConvertVrdAlarms.h"
#include "maps/old/ConvertVrdState.h"
#include "maps/old/DataStoreConverter.h"
#include "net/modbus/ModbusDataPoint.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/RegisterOverrides.h"

#include <QModbusServer>

#include <algorithm>
#include <set>

namespace Net::Modbus::Old {

namespace {

namespace Paths = Data::Tree::Paths;
using Data::Tree::DataType;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

using Input = ServerRegister::InputRegister;

// The scaled value of on-board analog input n.
constexpr quint16 scaledValueRegisters[] = { quint16(Input::ScaledValueAi1), quint16(Input::ScaledValueAi2),
    quint16(Input::ScaledValueAi3), quint16(Input::ScaledValueAi4) };

// Looked up, not created: most nodes below the sensors have no source.
std::shared_ptr<Data::Tree::NodeParam> analogInputSourceOf(const Data::Tree::Node &sensor)
{
    return std::dynamic_pointer_cast<Data::Tree::NodeParam>(sensor.findDataPoint(ParamClass::AnalogInputSrc));
}

// A type without a plain converter gives null, and the callers then leave the register unbound.
std::shared_ptr<ConvertStrategy> defaultStrategyOf(DataType::Id dataType)
{
    switch (dataType) {
    case DataType::BoolType:
        return std::make_shared<ConvertBool>();
    case DataType::EnumType:
        return std::make_shared<ConvertEnum>();
    case DataType::Float64Type:
        return std::make_shared<ConvertFloat64>();
    case DataType::Int64Type:
        return std::make_shared<ConvertInt64>();
    case DataType::NodeType:
        return std::make_shared<ConvertNode>();
    default:
        return nullptr;
    }
}

// The input registers with one data point take its value as it is.
std::shared_ptr<ConvertStrategy> inputStrategyOf(DataType::Id dataType)
{
    // An enum data point gets no converter on the input side, although the holding side has one
    // for it.
    return dataType == DataType::EnumType ? nullptr : defaultStrategyOf(dataType);
}

// The per-fan register families serve at most 16 fans; no count serves none.
int servedFanCount(const Data::Tree::Int64Param &fanCount)
{
    const auto count = fanCount.content();
    // Clamped as long long before the cast, so a count beyond the range of int gives 16 or 0 and
    // not a wrapped number.
    return count ? int(std::clamp<long long>(*count, 0, 16)) : 0;
}

} // namespace

Storage::Storage(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<QModbusServer> server,
    ModbusStorage *modbusStorage)
    : Data::Tree::TreeProcessor(std::move(node))
    , m_server(std::move(server))
    , m_modbusStorage(modbusStorage)
{
    // Without a node, a server or a storage the object stays empty: no map is declared and no
    // converter is built, so dataWritten finds nothing to write to.
    if (!this->node() || !m_modbusStorage || !m_server)
        return;
    // isCondenserWithRefrigerant reads these two parameters later without looking the coil up
    // again. Without a coil both stay null, and pressure sensors then show their pressure.
    const auto coil = this->node()->getNode(Paths::heatExchangerCoilsCoil(0));
    if (coil) {
        m_heatExchangerParam = coil->dataPoint<Data::Tree::EnumParam>(ParamClass::HeatExchanger);
        m_refrigerantParam = coil->dataPoint<Data::Tree::EnumParam>(ParamClass::Refrigerant);
    }
    // Registered by name so that queued connections can carry the register type as an argument.
    qRegisterMetaType<QModbusDataUnit::RegisterType>("QModbusDataUnit::RegisterType");

    QModbusDataUnitMap map;
    map.insert(QModbusDataUnit::HoldingRegisters, QModbusDataUnit(QModbusDataUnit::HoldingRegisters, 0, holdingCount));
    map.insert(QModbusDataUnit::InputRegisters,
        QModbusDataUnit(QModbusDataUnit::InputRegisters, inputStart, inputCount));
    m_server->setMap(map);

    // Comes before the holding registers, because the watchdog converter takes the image made
    // here. With that pointer still null it would publish into the shared storage.
    initEndpointRegisters();
    initHoldingRegisters();
    // Reads the fan count and then builds the input side for the first time, as the loops over the
    // fans need the count.
    initFanCount();
    initSoftwareVersionRegister();
    connectCoilSettings();
    // Comes after initFanCount, because building the input side clears the whole converter list
    // and would drop the scaled values bound here.
    initAnalogInputSrc();
    // Source data points are only looked up, so one that is not there yet cannot be connected now.
    // A change of an input's used flag repeats the search and picks up sources that have appeared
    // since.
    for (int input = 0; input < 4; ++input) {
        const auto analogInput = this->node()->getNode(Paths::envDevicesIocAnalogInput(input));
        const auto used
            = analogInput ? analogInput->dataPoint<Data::Tree::BoolProcessData>(ParamClass::AnalogInputUsed) : nullptr;
        if (used)
            track(
                connect(used.get(), &Data::Tree::BoolProcessData::contentChanged, this, &Storage::initAnalogInputSrc));
    }
}

Storage::~Storage() = default;

void Storage::retire()
{
    // Set first, so that a rebuild or a write set off during the steps below returns at once.
    m_retired = true;
    // The overrides live in the server and not in the converters, so stopping the converters would
    // not remove them.
    if (m_overridableServer)
        m_overridableServer->clearRegisterOverrides();
    for (const QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    // Stopped but not destroyed: retire can run inside writeRegister of one of these converters,
    // called from dataWritten, and erasing it would pull the object away under its own call.
    for (const auto &converter : m_holdingConverters)
        converter->stop();
    for (const auto &converter : m_inputConverters)
        converter->stop();
    // The function registers stay as they are; the converter that wrote them goes with its
    // connections.
    m_aiFunction.reset();
}

bool Storage::isRetired() const
{
    return m_retired;
}

void Storage::track(const QMetaObject::Connection &connection)
{
    // Holds the connections that retire has to cut. Handlers connected without it must check
    // m_retired themselves.
    m_connections.push_back(connection);
}

void Storage::addMetaDataPoint(Points &points, const Data::Tree::PurePath &path, ParamClass::Id paramClass)
{
    // A missing node or data point adds nothing, not even an empty entry, so a list can be shorter
    // than the sequence of calls that fills it and later points move up.
    const auto target = node() ? node()->getNode(path) : nullptr;
    if (auto dataPoint = target ? target->dataPoint<Data::Tree::DataPoint>(paramClass) : nullptr)
        points.emplace_back(std::move(dataPoint));
}

void Storage::addMetaDataPoint(Points &points, const Data::Tree::PurePath &path, ParamClass::Id paramClass,
    int bitIndex)
{
    // The call below may add nothing. back() would then be the point before, whose bit would be
    // overwritten, or no element at all in an empty list.
    const std::size_t before = points.size();
    addMetaDataPoint(points, path, paramClass);
    if (points.size() > before)
        points.back().setBitIndex(bitIndex);
}

void Storage::addHoldingConverter(const Points &points, std::shared_ptr<ConvertStrategy> strategy, quint16 address,
    ModbusStorage *image)
{
    // A null image selects the shared storage, which is the normal case; the watchdog register is
    // the one that passes its own.
    auto converter = std::make_shared<DataStoreConverter>(points, std::move(strategy),
        std::make_shared<ModbusDataPoint>(QModbusDataUnit::HoldingRegisters, address), image ? image : m_modbusStorage);
    // The index holds a bare pointer, and the shared pointer pushed next keeps the converter
    // alive. Removing a converter from the list therefore means removing its index entry too.
    m_holdingIndex.emplace(address, converter.get());
    m_holdingConverters.push_back(std::move(converter));
}

void Storage::initEndpointRegisters()
{
    // With a server that cannot override registers no separate image is made, and the watchdog
    // value goes to the shared storage like the other holding registers.
    m_overridableServer = dynamic_cast<OverridableServer *>(m_server.get());
    if (!m_overridableServer)
        return;
    m_endpointRegisters = std::make_unique<ModbusStorage>();
    // The image covers one register, the watchdog, at its real address, so the units it reports
    // carry the address that the override needs.
    m_endpointRegisters->setMap({ { QModbusDataUnit::HoldingRegisters,
        QModbusDataUnit(QModbusDataUnit::HoldingRegisters, ServerRegister::Watchdog, 1) } });
    track(connect(m_endpointRegisters.get(), &ModbusStorage::setNewData, this, [this](const QModbusDataUnit &unit) {
        // Value i of the unit belongs to the start address plus i.
        for (int i = 0; i < int(unit.valueCount()); ++i)
            m_overridableServer->setRegisterOverride(unit.registerType(), quint16(unit.startAddress() + i),
                unit.value(i));
    }));
}

void Storage::initFanCount()
{
    const auto fans = node()->getNode(Paths::heatExchangerFans());
    m_fanCountParam = fans ? fans->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount) : nullptr;
    if (!m_fanCountParam)
        return;
    // Set before the first build, since both addFanFamily methods loop up to m_fanCount.
    m_fanCount = servedFanCount(*m_fanCountParam);
    initInputRegisters();
    track(connect(m_fanCountParam.get(), &Data::Tree::Int64Param::contentChanged, this, &Storage::onFanCountChanged));
}

// The per-fan input registers follow the fan count. Rebuilding the input side drops the scaled
// analog-input values with the rest, so they are bound again afterwards.
void Storage::onFanCountChanged()
{
    m_fanCount = servedFanCount(*m_fanCountParam);
    // Fans new to the families create their data points: one commit for all of them.
    Data::Tree::TreeBuildTransaction transaction(node()->connection());
    initInputRegisters();
    initAnalogInputScaledValue();
}

// Builds the whole input side again. A register that no new converter serves (a fan above a
// lowered count) is cleared instead of showing its last value.
void Storage::initInputRegisters()
{
    // Remembers which addresses had a converter before the list is cleared. A set, because several
    // sensors can share one scaled-value register and clearing it once is enough.
    std::set<quint16> servedBefore;
    for (const auto &converter : m_inputConverters)
        servedBefore.insert(converter->registerAddress());
    m_inputConverters.clear();
    // The new function converter takes over before the old one goes.
    std::unique_ptr<ConvertAiFunction> previous = std::move(m_aiFunction);
    m_aiFunction = std::make_unique<ConvertAiFunction>(node(), m_modbusStorage);
    // Released here and not at the end of the method, so that two function converters do not exist
    // side by side during the whole loop below.
    previous.reset();

    // The table is keyed by register address. For a family of fan registers it holds the first
    // address, and the converters of the other fans are derived from it.
    for (const auto &[address, entry] : m_inputRegMap) {
        const auto &[paramClass, path] = entry;
        switch (Input(address)) {
        case Input::LoadUnitNumber:
        case Input::ManualModeStatus:
        case Input::ManualModeControlValue:
        case Input::EnergyConsumpAllFans:
        case Input::AirVolume:
        case Input::PositionValve1:
        case Input::PositionValve2: {
            // A missing node or data point is passed on as null, which addDefaultInputConverter
            // takes as a register to leave unbound.
            const auto target = node()->getNode(path);
            addDefaultInputConverter(target ? target->dataPoint<Data::Tree::DataPoint>(paramClass) : nullptr, address);
            break;
        }
        case Input::EnergyConsumpFan1:
        case Input::RpmFan1:
        case Input::RotationSpeedInPctFan1:
        case Input::OperatingHoursFan1:
            // With three fans served, fans 0, 1 and 2 take address, address + 1 and address + 2.
            addFanFamily(address, paramClass);
            break;
        case Input::TempFan1:
            // Two temperatures share one register per fan, so the points come from a function that
            // runs once for each fan.
            addFanFamily(
                address,
                [this](Points &points, int fan) {
                    addMetaDataPoint(points, Paths::envActuatorsEcFan(fan), ParamClass::EcFanMotorTemp);
                    addMetaDataPoint(points, Paths::envActuatorsEcFan(fan), ParamClass::EcFanElectronicTemp);
                },
                [] { return std::make_shared<ConvertEcFanTemp>(); });
            break;
        case Input::ErrorsFan1:
            addFanFamily(
                address, [this](Points &points, int fan) { addFanFailPoints(points, fan); },
                [] { return std::make_shared<ConvertBit>(); });
            break;
        case Input::RawValueAi1:
            // The input index is one below the number in the register's name, so RawValueAi4 reads
            // input 3.
            initRawAiSignal(0, quint16(address));
            break;
        case Input::RawValueAi2:
            initRawAiSignal(1, quint16(address));
            break;
        case Input::RawValueAi4:
            initRawAiSignal(3, quint16(address));
            break;
        case Input::DigitalInputsStatus:
        case Input::DigitalOutputsStatus: {
            // Both status words are built alike: input or output i lands on bit i, from 0 to 4.
            // One that is missing leaves its bit without a source and does not shift the others,
            // as the bit is stored with the point.
            Points points;
            for (int i = 0; i < 5; ++i) {
                addMetaDataPoint(points,
                    Input(address) == Input::DigitalInputsStatus ? Paths::envDevicesIocDigitalInput(i)
                                                                 : Paths::envDevicesIocDigitalOutput(i),
                    paramClass, i);
            }
            addInputConverter(points, std::make_shared<ConvertBit>(), address);
            break;
        }
        case Input::VrdAlarms: {
            // These points carry no bit index, unlike those for ConvertBit. They come in the order
            // of the inputs 0 to 3, followed by the alarm for all fans.
            Points points;
            for (int i = 0; i < 4; ++i)
                addMetaDataPoint(points, Paths::envDevicesIocAnalogInput(i), ParamClass::SignalMonitorStateAlarm);
            addMetaDataPoint(points, Paths::motorManagementFeaturesDiagnosis(), ParamClass::AllFansAlarmActive);
            addInputConverter(points, std::make_shared<ConvertVrdAlarms>(), address);
            break;
        }
        case Input::VrdStatusInformation:
            addInputConverter(controllerStatePoints(), std::make_shared<ConvertVrdState>(), address);
            break;
        case Input::AlarmStatusAi1:
        case Input::AlarmStatusAi2:
        case Input::AlarmStatusAi3:
        case Input::AlarmStatusAi4: {
            Points points;
            // One bit table serves all four inputs; the path from the register's own entry decides
            // which input is read.
            for (const auto &[bit, stateClass] : m_alarmState)
                addMetaDataPoint(points, path, stateClass, bit);
            addInputConverter(points, std::make_shared<ConvertBit>(), address);
            break;
        }
        case Input::SpreadAlarmStatus:
            addInputConverter(bitPathPoints(m_spreadAlarmState), std::make_shared<ConvertBit>(), address);
            break;
        case Input::TempAlarmStatus:
            addInputConverter(bitPathPoints(m_tempAlarmState), std::make_shared<ConvertBit>(), address);
            break;
        case Input::HeatRecoveryStatus1:
            addInputConverter(bitPathPoints(m_hrcSystemState1), std::make_shared<ConvertBit>(), address);
            break;
        case Input::HeatRecoveryStatus2:
            addInputConverter(bitPathPoints(m_hrcSystemState2), std::make_shared<ConvertBit>(), address);
            break;
        // An address without a case above gets no converter from this loop.
        default:
            break;
        }
    }

    // What remains in the set had a converter before and has none now. When the count drops from 6
    // to 4, the registers at first + 4 and first + 5 of each family are set to 0. The scaled
    // analog values are cleared here as well, which is why onFanCountChanged binds them again
    // afterwards.
    for (const auto &converter : m_inputConverters)
        servedBefore.erase(converter->registerAddress());
    for (const quint16 address : servedBefore)
        m_modbusStorage->setData(QModbusDataUnit::InputRegisters, address, 0);
}

// The raw measurement of an on-board analog input in the quantity its profile measures.
void Storage::initRawAiSignal(int input, quint16 address)
{
    Points points;
    const auto &path = Paths::envDevicesIocAnalogInput(input);
    // All three quantities are bound together with the profile. Binding just the one in use would
    // call for a rebuild whenever the profile changes.
    for (const ParamClass::Id paramClass : { ParamClass::AnalogInputProfile, ParamClass::AnalogInputCurrent,
             ParamClass::AnalogInputVoltage, ParamClass::AnalogInputResistance })
        addMetaDataPoint(points, path, paramClass);
    addInputConverter(points, std::make_shared<ConvertRawAiSignal>(), address);
}

void Storage::addInputConverter(const Points &points, std::shared_ptr<ConvertStrategy> strategy, quint16 address)
{
    // Input registers are read-only in Modbus, so there is no index for writes as on the holding
    // side. Later steps find these converters by their registerAddress.
    m_inputConverters.push_back(std::make_shared<DataStoreConverter>(points, std::move(strategy),
        std::make_shared<ModbusDataPoint>(QModbusDataUnit::InputRegisters, address), m_modbusStorage));
}

void Storage::addDefaultInputConverter(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint, quint16 address)
{
    // A null data point and a type without an input strategy both end here without a converter.
    if (auto strategy = dataPoint ? inputStrategyOf(dataPoint->dataTypeId()) : nullptr)
        addInputConverter({ MetaDataPoint(dataPoint) }, std::move(strategy), address);
}

// One register per fan below the served count, from the fan's data point of that class.
void Storage::addFanFamily(quint16 first, ParamClass::Id paramClass)
{
    // The address comes from the fan number and not from a running count, so a fan without the
    // data point leaves its own register unbound and does not shift those behind it.
    for (int fan = 0; fan < m_fanCount; ++fan) {
        const auto ecFan = node()->getNode(Paths::envActuatorsEcFan(fan));
        addDefaultInputConverter(ecFan ? ecFan->dataPoint<Data::Tree::DataPoint>(paramClass) : nullptr,
            quint16(first + fan));
    }
}

void Storage::addFanFamily(quint16 first, const std::function<void(Points &, int)> &addPoints,
    const std::function<std::shared_ptr<ConvertStrategy>()> &makeStrategy)
{
    // Points and strategy are made anew for each fan, so no two converters share a strategy
    // object. Unlike the method above, this one adds a converter even if a fan supplied no points.
    for (int fan = 0; fan < m_fanCount; ++fan) {
        Points points;
        addPoints(points, fan);
        addInputConverter(points, makeStrategy(), quint16(first + fan));
    }
}

// The alarm and warning bits of one fan, each from the node its node class names.
void Storage::addFanFailPoints(Points &points, int fan)
{
    // The table maps a bit to a node class and a parameter class. The node class picks the path,
    // and an entry of any other class is skipped, which leaves its bit without a source.
    for (const auto &[bit, entry] : m_fanFails) {
        const auto &[nodeClass, paramClass] = entry;
        switch (nodeClass) {
        case NodeClass::Alarms:
            addMetaDataPoint(points, Paths::envActuatorsEcFanAlarms(fan), paramClass, bit);
            break;
        case NodeClass::Warnings:
            addMetaDataPoint(points, Paths::envActuatorsEcFanWarnings(fan), paramClass, bit);
            break;
        case NodeClass::EcFan:
            addMetaDataPoint(points, Paths::envActuatorsEcFan(fan), paramClass, bit);
            break;
        default:
            break;
        }
    }
}

// The controller status word; the diagnosis entry stands for the three signal nodes below it.
Storage::Points Storage::controllerStatePoints()
{
    Points points;
    for (const auto &[paramClass, path] : m_controllerState) {
        // An entry of this one class expands into three points at its place in the table order;
        // the others give one point each. No bit index is set for any of them.
        if (paramClass != ParamClass::DigitalSignalValue) {
            addMetaDataPoint(points, path, paramClass);
            continue;
        }
        for (const NodeClass::Id signal :
            { NodeClass::AllReglAlarmActive, NodeClass::AllReglWarningActive, NodeClass::MotorReglOperationActive }) {
            // A fresh copy in each round: appending to one path throughout would stack the three
            // keys below each other, and the table's own path must stay unchanged.
            Data::Tree::PurePath signalPath = path;
            addMetaDataPoint(points, signalPath.append(Data::Tree::NodeKey(signal, 0)), paramClass);
        }
    }
    return points;
}

Storage::Points Storage::bitPathPoints(const BitPathMap &bits)
{
    Points points;
    // The path comes first in these entries, the reverse of the register tables, where the
    // parameter class does.
    for (const auto &[bit, entry] : bits)
        addMetaDataPoint(points, entry.first, entry.second, bit);
    return points;
}

void Storage::initHoldingRegisters()
{
    for (const auto &[address, entry] : m_holdingRegMap) {
        const auto target = node()->getNode(entry.second);
        const auto dataPoint = target ? target->dataPoint<Data::Tree::DataPoint>(entry.first) : nullptr;
        // specialRegister has the first say. If it returns true the register is settled; if it
        // returns false, also because the data point has another type than expected, the plain
        // converter for that type is used. An entry whose data point is missing is skipped before
        // that, special or not.
        if (!dataPoint || specialRegister(address, dataPoint))
            continue;
        MetaDataPoint record(dataPoint);
        // A function register finds its input or output by the register address.
        record.setRegisterAddress(address);
        if (auto strategy = defaultStrategyOf(dataPoint->dataTypeId()))
            addHoldingConverter({ record }, std::move(strategy), address);
    }
    // Runs after the loop, because it looks up the threshold-value converter that the loop
    // creates.
    initThresholdDependency();
}

// The first coil's heat-exchanger type and refrigerant, which several registers depend on.
Storage::Points Storage::coilTypePoints()
{
    Points points;
    // The callers append their own points behind these two.
    addMetaDataPoint(points, Paths::heatExchangerCoilsCoil(0), ParamClass::Refrigerant);
    addMetaDataPoint(points, Paths::heatExchangerCoilsCoil(0), ParamClass::HeatExchanger);
    return points;
}

// The threshold dependency comes last, from the five dependency switches, and the threshold value
// follows it: the value's strategy learns each dependency before the value is encoded again.
void Storage::initThresholdDependency()
{
    Points points = coilTypePoints();
    for (const auto *path : { &Paths::motorManagementFeaturesThresholdForCoilThresholdDependFanCv(0),
             &Paths::motorManagementFeaturesThresholdForCoilThresholdDependOutletTemp(0),
             &Paths::motorManagementFeaturesThresholdForCoilThresholdDependRefrigPress(0),
             &Paths::motorManagementFeaturesThresholdForCoilThresholdDependRefrigTemp(0),
             &Paths::motorManagementFeaturesThresholdForCoilThresholdDependAmbientTemp(0) })
        addMetaDataPoint(points, *path, ParamClass::ThresholdDependOn);
    // Kept in a local pointer, because its signals are connected below after the converter has
    // taken its share.
    const auto mode = std::make_shared<ConvertThrMode>();
    addHoldingConverter(points, mode, ServerRegister::ThresholdDependency);

    // The register may be unbound, or bound by a plain converter if its data point is not a float.
    // In both cases the cast below gives null and the two registers stay unlinked.
    const auto found = m_holdingIndex.find(ServerRegister::ThresholdValue);
    auto *value = found == m_holdingIndex.end() ? nullptr : found->second;
    auto *depend = value ? dynamic_cast<ConvertThrDepend *>(value->converter().get()) : nullptr;
    if (!depend)
        return;
    // Handed over directly for the first time, since the connections below do not exist yet and a
    // signal sent while the converter was built would have reached nobody.
    depend->thresholdDependChanged(mode->thresholdDepend());
    value->updateThresholdValue();
    // Qt calls the slots of a signal in the order of their connection. The strategy therefore
    // knows the new dependency before the register is encoded again; swapped, the register would
    // be encoded with the old one.
    connect(mode.get(), &ConvertThrMode::thresholdDependChanged, depend, &ConvertThrDepend::thresholdDependChanged);
    connect(mode.get(), &ConvertThrMode::thresholdDependChanged, value, &DataStoreConverter::updateThresholdValue);
}

// The registers whose converter draws on more than the entry's data point. Those whose further
// data points arrive with the input side stay unbound until then.
bool Storage::specialRegister(quint16 address, const std::shared_ptr<Data::Tree::DataPoint> &entryPoint)
{
    Points points;
    // True tells the caller that the register is dealt with, false that it should bind the plain
    // converter. Each case checks the type before it binds anything, so a register is not bound
    // twice.
    switch (address) {
    case ServerRegister::SpreadFunctionOn:
        if (entryPoint->dataTypeId() != DataType::BoolType)
            return false;
        // Both monitor switches share this register, each at the bit given by its SpreadMonitorIdx
        // value. The entry's own data point serves for the type check alone.
        addMetaDataPoint(points, Paths::motorManagementFeaturesMonitorsForCoilForSpreadInletTempOutletTemp(0),
            ParamClass::MonitorOn, int(ServerRegister::SpreadMonitorIdx::InOutTempMonitorOn));
        addMetaDataPoint(points, Paths::motorManagementFeaturesMonitorsForCoilForSpreadOutletTempAmbientTemp(0),
            ParamClass::MonitorOn, int(ServerRegister::SpreadMonitorIdx::OutAmbTempMonitorOn));
        addHoldingConverter(points, std::make_shared<ConvertBitParam>(), address);
        return true;
    case ServerRegister::ControlValue:
        if (entryPoint->dataTypeId() != DataType::Float64Type)
            return false;
        // The entry's own point stands in front. The other two are left out if the tree lacks
        // them, so the list has one to three points.
        points.emplace_back(entryPoint);
        addMetaDataPoint(points, Paths::motorManagementRegulationForCoilFanCv(0), ParamClass::FanCv);
        addMetaDataPoint(points, Paths::motorManagementRegulation(), ParamClass::OperatingMode);
        addHoldingConverter(points, std::make_shared<ConvertFanCv>(), address);
        return true;
    case ServerRegister::Watchdog:
        if (entryPoint->dataTypeId() != DataType::Int64Type)
            return false;
        // Each endpoint shows its own timeout; a TCP endpoint without one shows nothing.
        if (m_server->objectName() == QLatin1String("ModbusTcp"))
            addMetaDataPoint(points, Paths::communicationModbusModbusTcp(), ParamClass::ModbusWatchdogTimeout);
        else
            points.emplace_back(entryPoint);
        // The image is null when the server cannot override registers, and addHoldingConverter
        // then uses the shared storage.
        addHoldingConverter(points, std::make_shared<ConvertInt64>(), address, m_endpointRegisters.get());
        return true;
    case ServerRegister::Setpoint1:
        if (entryPoint->dataTypeId() != DataType::Float64Type)
            return false;
        // The table's one entry serves both set points of the first coil.
        for (int setpoint = 0; setpoint < 2; ++setpoint) {
            // Set point 0 goes to address and set point 1 to address + 1. Each needs its own list,
            // as it holds the pressure and temperature values of that set point alone.
            Points setpointPoints = coilTypePoints();
            addMetaDataPoint(setpointPoints, Paths::motorManagementRegulationForCoilSetpoint(0, setpoint),
                ParamClass::PressSp);
            addMetaDataPoint(setpointPoints, Paths::motorManagementRegulationForCoilSetpoint(0, setpoint),
                ParamClass::TempSp);
            addHoldingConverter(setpointPoints, std::make_shared<ConvertSetpoint>(), quint16(address + setpoint));
        }
        return true;
    case ServerRegister::FunctionDi1:
    case ServerRegister::FunctionDi2:
    case ServerRegister::FunctionDi3: {
        if (entryPoint->dataTypeId() != DataType::NodeType)
            return false;
        // The switches each input register can move its input to, the release first.
        std::vector<Data::Tree::PurePath> switches;
        const auto &modes = ConvertNode::digInputMode();
        const auto switchOf = [&modes](ServerRegister::DiFunctions code) { return modes.at(int(code)); };
        switches.push_back(switchOf(ServerRegister::DiFunctions::ExternalRelease));
        // FunctionDi1 gets the release and the pump alarm. FunctionDi2 gets the release, the
        // second set point, the speed limiter and manual mode, and FunctionDi3 gets the same four
        // plus HrcRequest.
        if (address == ServerRegister::FunctionDi1) {
            switches.push_back(switchOf(ServerRegister::DiFunctions::AlarmPump));
        } else {
            for (const auto code : { ServerRegister::DiFunctions::SecondSetpoint,
                     ServerRegister::DiFunctions::SpeedLimiter, ServerRegister::DiFunctions::ManualMode })
                switches.push_back(switchOf(code));
            if (address == ServerRegister::FunctionDi3)
                switches.push_back(switchOf(ServerRegister::DiFunctions::HrcRequest));
        }
        for (const auto &switchPath : switches)
            addMetaDataPoint(points, switchPath, ParamClass::DigitalInputSrc);
        // Set in a pass of its own, because addMetaDataPoint returns nothing and may skip a
        // switch. The address tells the strategy which input the register stands for, since all
        // three registers use ConvertNode.
        for (MetaDataPoint &point : points)
            point.setRegisterAddress(address);
        addHoldingConverter(points, std::make_shared<ConvertNode>(), address);
        return true;
    }
    case ServerRegister::ThresholdValue: {
        if (entryPoint->dataTypeId() != DataType::Float64Type)
            return false;
        // The list holds the limits of several dependencies at once. initThresholdDependency later
        // tells the strategy which dependency is in force, so a change of it needs no new
        // converter.
        Points thresholdPoints = coilTypePoints();
        addMetaDataPoint(thresholdPoints, Paths::motorManagementFeaturesThresholdForCoilThresholdDependFanCv(0),
            ParamClass::ThresholdCondiFanCvMax);
        addMetaDataPoint(thresholdPoints, Paths::motorManagementFeaturesThresholdForCoilThresholdDependOutletTemp(0),
            ParamClass::ThresholdCondiOutletTempMax);
        addMetaDataPoint(thresholdPoints, Paths::motorManagementFeaturesThresholdForCoilThresholdDependRefrigPress(0),
            ParamClass::ThresholdCondiRefrigPressMax);
        addMetaDataPoint(thresholdPoints, Paths::motorManagementFeaturesThresholdForCoilThresholdDependRefrigTemp(0),
            ParamClass::ThresholdCondiRefrigTempMax);
        addHoldingConverter(thresholdPoints, std::make_shared<ConvertThrDepend>(), address);
        return true;
    }
    default:
        return false;
    }
}

void Storage::dataWritten(QModbusDataUnit::RegisterType type, int address, int size)
{
    // A map that has been replaced ignores writes, as does this method for any register type but
    // holding registers, the only ones with an index.
    if (m_retired || type != QModbusDataUnit::HoldingRegisters || size <= 0 || !m_modbusStorage)
        return;
    // A copy: the writes below publish into the image.
    const QModbusDataUnit unit = m_modbusStorage->dataUnit();
    // Value i of the unit goes to register address + i: a write of two registers from 10 hands
    // value 0 to the converter of 10 and value 1 to that of 11. The second bound ends the loop if
    // the unit holds fewer values than size.
    for (int i = 0; i < size && i < int(unit.valueCount()); ++i) {
        const auto found = m_holdingIndex.find(quint16(address + i));
        // A register without a converter is passed over, and the rest of the block is still
        // applied.
        if (found == m_holdingIndex.end())
            continue;
        found->second->writeRegister(unit.value(i));
        // A new mapping retired this map inside the write: nothing more of it is applied.
        if (m_retired)
            return;
    }
}

void Storage::initSoftwareVersionRegister()
{
    // A constant without a converter. Rebuilding the input side clears just those registers that
    // had a converter, so writing it once is enough.
    m_modbusStorage->setData(QModbusDataUnit::InputRegisters, quint16(Input::KluSoftwVersion), 1);
}

void Storage::connectCoilSettings()
{
    // These two settings decide whether a pressure sensor's register shows a pressure or a
    // temperature, so a change of either binds the scaled values again. A parameter that is null
    // is skipped.
    for (const auto &param : { m_heatExchangerParam, m_refrigerantParam }) {
        if (param)
            track(connect(param.get(), &Data::Tree::EnumParam::contentChanged, this,
                &Storage::initAnalogInputScaledValue));
    }
}

bool Storage::isCondenserWithRefrigerant() const
{
    if (!m_refrigerantParam)
        return false;
    const auto heatExchanger = m_heatExchangerParam ? m_heatExchangerParam->content() : std::nullopt;
    const auto refrigerant = m_refrigerantParam->content();
    // A heat exchanger that is missing or empty counts as a condenser, while an empty or Unknown
    // refrigerant gives false. So an empty type with a known refrigerant gives true, and a
    // condenser with an Unknown refrigerant gives false.
    return (!heatExchanger || *heatExchanger == int(Data::Enum::HeatExchanger::Condenser)) && refrigerant
        && *refrigerant != int(Data::Enum::Refrigerant::Unknown);
}

void Storage::removeInputConverters(quint16 address)
{
    // Cleared whether or not a converter serves the address, so a sensor that has lost its input
    // does not leave its last value behind.
    m_modbusStorage->setData(QModbusDataUnit::InputRegisters, address, 0);
    auto &list = m_inputConverters;
    // Removes every converter of the address, as several sensors may point to the same input.
    list.erase(std::remove_if(list.begin(), list.end(),
                   [address](const auto &converter) { return converter->registerAddress() == address; }),
        list.end());
}

void Storage::initAnalogInputScaledValue()
{
    // The connections from the sensor sources are not among the tracked ones, so this slot can
    // still be called after retire.
    if (m_retired)
        return;
    // All four registers are emptied first, since addScaledValue only adds. A sensor moved from
    // input 0 to input 2 thus leaves 0 in the first register and its value in the third.
    for (const quint16 address : scaledValueRegisters)
        removeInputConverters(address);
    const auto sensors = node()->findNode(Paths::envSensors());
    if (!sensors)
        return;
    for (Data::Tree::Node &sensor : sensors->descendants()) {
        const auto source = analogInputSourceOf(sensor);
        const auto input = source ? source->targetNode() : nullptr;
        // A source without a target node means that the sensor is not assigned to an input. The
        // target's sub-index serves as the input number.
        if (input)
            addScaledValue(sensor, input->subidx());
    }
}

void Storage::addScaledValue(const Data::Tree::Node &sensor, int input)
{
    Points points;
    const Data::Tree::PurePath here = sensor.purePath();
    // The node class picks the value to show. Any other class leaves the list empty, and the check
    // below then returns without a converter.
    switch (sensor.nodeClassId()) {
    case NodeClass::TempSensor:
    case NodeClass::TempSpSignal:
        addMetaDataPoint(points, here, ParamClass::TempValue);
        break;
    case NodeClass::PressSensor:
    case NodeClass::PressSpSignal:
        // With a condenser and a known refrigerant the register shows the refrigerant temperature
        // of the first coil in place of the sensor's own pressure.
        if (isCondenserWithRefrigerant())
            addMetaDataPoint(points, Paths::heatExchangerCoilsCoilRefrigTemp(0), ParamClass::TempValue);
        else
            addMetaDataPoint(points, here, ParamClass::PressValue);
        break;
    case NodeClass::FanCvSignal:
        addMetaDataPoint(points, here, ParamClass::FanCv);
        break;
    default:
        break;
    }
    // The range check has to come before the array access below: scaledValueRegisters has four
    // entries, so an input of 4 would read past its end.
    if (points.empty() || input < 0 || input > 3)
        return;
    m_inputConverters.push_back(std::make_shared<DataStoreConverter>(points, std::make_shared<ConvertFloat64>(),
        std::make_shared<ModbusDataPoint>(QModbusDataUnit::InputRegisters, scaledValueRegisters[input]),
        m_modbusStorage));
}

void Storage::initAnalogInputSrc()
{
    if (m_retired)
        return;
    const auto sensors = node()->getNode(Paths::envSensors());
    if (!sensors)
        return;
    // Without an assigned source there is nothing to bind, and the scaled registers stay as they
    // are. A source that loses its target later reports that through its own contentChanged.
    bool anySource = false;
    for (Data::Tree::Node &sensor : sensors->descendants()) {
        const auto source = analogInputSourceOf(sensor);
        if (!source)
            continue;
        // Unique: repeated runs would otherwise rebuild the scaled values once per run.
        connect(source.get(), &Data::Tree::NodeParam::contentChanged, this, &Storage::initAnalogInputScaledValue,
            Qt::UniqueConnection);
        // A source without a target has been connected above all the same, as it may get one
        // later; the target only decides whether a rebuild is due now.
        anySource = anySource || source->targetNode();
    }
    // One rebuild covers every source.
    if (anySource)
        initAnalogInputScaledValue();
}

} // namespace Net::Modbus::Old
