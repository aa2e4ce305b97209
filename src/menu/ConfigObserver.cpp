#include "menu/ConfigObserver.h"

#include "data/enum/FanDriveType.h"
#include "data/enum/FanLayout.h"
#include "data/enum/HeatExchanger.h"
#include "data/enum/HrcControlMode.h"
#include "data/enum/HrcSetpointMode.h"
#include "data/enum/MediumDimension.h"
#include "data/enum/OperatingMode.h"
#include "data/enum/PadSurgeWaterFlowMode.h"
#include "data/enum/Refrigerant.h"
#include "data/enum/TwinPumpConnectionType.h"
#include "data/enum/UioType1Profile.h"
#include "data/enum/UioType2Profile.h"
#include "data/tree/Paths.h"
#include "data/tree/link/NodeDataPointContentIs.h"
#include "data/tree/node/IsNodeClass.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "util/Logging.h"

#include <functional>

namespace Menu {

using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;
namespace Enum = Data::Enum;

namespace {

template<typename T>
auto configContent(const std::shared_ptr<T> &dataPoint) -> decltype(dataPoint->content())
{
    return dataPoint ? dataPoint->content() : std::nullopt;
}

template<typename T>
bool configHolds(const std::shared_ptr<T> &dataPoint, typename T::ContentType::value_type value)
{
    return configContent(dataPoint) == value;
}

int configCount(const std::shared_ptr<Data::Tree::Int64DataPoint> &dataPoint)
{
    return int(configContent(dataPoint).value_or(0));
}

ConfigObserver::EnumContent configEnum(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint)
{
    return configContent(std::dynamic_pointer_cast<Data::Tree::EnumDataPoint>(dataPoint));
}

std::optional<bool> configBool(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint)
{
    return configContent(std::dynamic_pointer_cast<Data::Tree::BoolDataPoint>(dataPoint));
}

ConfigObserver::EnumContent configProfile(const Data::Tree::Node &node, ParamClass::Id id)
{
    return configEnum(node.findDataPoint(id));
}

} // namespace

ConfigObserver::ConfigObserver(std::shared_ptr<Data::Tree::Node> node, QObject *parent)
    : QObject(parent)
    , TreeProcessor(std::move(node))
{
    linkDataPoints();
    connectRelays();
}

ConfigObserver::~ConfigObserver() = default;

void ConfigObserver::linkDataPoints()
{
    using namespace Data::Tree;
    const auto bound = node();
    m_coilCount = dataPointOf<Int64Param>(bound, Paths::heatExchangerCoils(), ParamClass::CoilCount);
    const PurePath &fans = Paths::heatExchangerFans();
    m_fanCount = dataPointOf<Int64Param>(bound, fans, ParamClass::FanCount);
    m_fanRowCount = dataPointOf<Int64Param>(bound, fans, ParamClass::FanRowCount);
    m_fanGroupCount = dataPointOf<Int64ProcessData>(bound, fans, ParamClass::FanGroupCount);
    m_fanLayout = dataPointOf<EnumParam>(bound, fans, ParamClass::FanLayout);
    m_fanCombination = dataPointOf<EnumParam>(bound, fans, ParamClass::FanCombination);
    m_curFanDriveType = dataPointOf<EnumProcessData>(bound, fans, ParamClass::CurFanDriveType);
    m_deviceType = dataPointOf<EnumProcessData>(bound, Paths::system(), ParamClass::TavoDeviceType);
    m_systemVariant = dataPointOf<EnumProcessData>(bound, Paths::system(), ParamClass::TavoSystemVariant);
    m_fanManualModeActive
        = dataPointOf<BoolProcessData>(bound, Paths::motorManagementFeaturesManualMode(), ParamClass::ManualModeActive);
    m_padManualModeActive
        = dataPointOf<BoolProcessData>(bound, Paths::hydroPadFeaturesManualMode(), ParamClass::PadManualModeActive);
    m_operatingMode = dataPointOf<EnumParam>(bound, Paths::motorManagementRegulation(), ParamClass::OperatingMode);
    m_motorManagementActive
        = dataPointOf<BoolProcessData>(bound, Paths::motorManagement(), ParamClass::MotorManagementActive);
    m_hydroPadActive = dataPointOf<BoolProcessData>(bound, Paths::hydroPad(), ParamClass::HydroPadActive);
    m_automaticPurgeEnabled
        = dataPointOf<BoolProcessData>(bound, Paths::automaticPurge(), ParamClass::AutomaticPurgeEnabled);
    m_motorManagementAvail
        = dataPointOf<BoolProcessData>(bound, Paths::motorManagement(), ParamClass::MotorManagementAvail);
    m_hydroPadAvail = dataPointOf<BoolProcessData>(bound, Paths::hydroPad(), ParamClass::HydroPadAvail);
    m_circulationPumpMonitorAvail = dataPointOf<BoolProcessData>(bound,
        Paths::motorManagementFeaturesCirculationPumpMonitor(), ParamClass::CirculationPumpMonitorAvail);
    m_noiseBalancerOn
        = dataPointOf<BoolParam>(bound, Paths::motorManagementFeaturesNoiseBalancer(), ParamClass::NoiseBalancerOn);
    m_padSurgeWaterFlowMode
        = dataPointOf<EnumParam>(bound, Paths::hydroPadFeaturesPadSurge(), ParamClass::PadSurgeWaterFlowMode);
    m_padSplitWettingOn
        = dataPointOf<BoolParam>(bound, Paths::hydroPadFeaturesPadSplitWetting(), ParamClass::PadSplitWettingOn);
}

namespace {

template<typename Source, typename Signal>
void configRelay(const std::shared_ptr<Source> &source, ConfigObserver *observer, Signal signal)
{
    if (source)
        QObject::connect(source.get(), &Source::contentChanged, observer, signal);
}

} // namespace

void ConfigObserver::connectRelays()
{
    configRelay(m_coilCount, this, &ConfigObserver::coilCountChanged);
    configRelay(m_fanCount, this, &ConfigObserver::fanCountChanged);
    configRelay(m_fanRowCount, this, &ConfigObserver::fanRowCountChanged);
    configRelay(m_fanGroupCount, this, &ConfigObserver::fanGroupCountChanged);
    if (m_fanCombination) {
        connect(m_fanCombination.get(), &Data::Tree::EnumParam::contentChanged, this,
            [this](const EnumContent &newContent, const EnumContent &oldContent) {
                emit fanCombinationChanged(newContent, oldContent ? Int64Content(*oldContent) : std::nullopt);
            });
    }
    configRelay(m_curFanDriveType, this, &ConfigObserver::fanDriveTypeChanged);
    configRelay(m_fanLayout, this, &ConfigObserver::fanLayoutChanged);
    configRelay(m_fanManualModeActive, this, &ConfigObserver::fanManualModeActiveChanged);
    configRelay(m_padManualModeActive, this, &ConfigObserver::padManualModeActiveChanged);
    configRelay(m_motorManagementActive, this, &ConfigObserver::motorManagementActiveChanged);
    configRelay(m_hydroPadActive, this, &ConfigObserver::hydroPadActiveChanged);
    configRelay(m_automaticPurgeEnabled, this, &ConfigObserver::automaticPurgeEnabledChanged);
}

int ConfigObserver::coilCount() const
{
    return configCount(m_coilCount);
}

int ConfigObserver::fanCount() const
{
    return configCount(m_fanCount);
}

int ConfigObserver::fanRowCount() const
{
    return configCount(m_fanRowCount);
}

int ConfigObserver::fanGroupCount() const
{
    return configCount(m_fanGroupCount);
}

ConfigObserver::EnumContent ConfigObserver::fanLayout() const
{
    return configContent(m_fanLayout);
}

bool ConfigObserver::fanLayoutAlongRow() const
{
    return configHolds(m_fanLayout, Enum::FanLayout::AlongRow);
}

ConfigObserver::EnumContent ConfigObserver::fanDriveType() const
{
    return configContent(m_curFanDriveType);
}

bool ConfigObserver::isEcFanDriveType() const
{
    return configHolds(m_curFanDriveType, Enum::FanDriveType::EcFan);
}

bool ConfigObserver::isAnalogFanDriveType() const
{
    return configHolds(m_curFanDriveType, Enum::FanDriveType::AnalogFanDrive);
}

bool ConfigObserver::isFrequencyDriveType() const
{
    return configHolds(m_curFanDriveType, Enum::FanDriveType::FrequencyDrive);
}

ConfigObserver::EnumContent ConfigObserver::deviceType() const
{
    return configContent(m_deviceType);
}

ConfigObserver::EnumContent ConfigObserver::systemVariant() const
{
    return configContent(m_systemVariant);
}

ConfigObserver::EnumContent ConfigObserver::operatingMode() const
{
    return configContent(m_operatingMode);
}

bool ConfigObserver::isAutoOperatingMode() const
{
    const EnumContent mode = operatingMode();
    return mode && *mode >= Enum::OperatingMode::AutoInternal && *mode <= Enum::OperatingMode::AutoExternalBus;
}

bool ConfigObserver::isSlaveOperatingMode() const
{
    const EnumContent mode = operatingMode();
    return mode && *mode >= Enum::OperatingMode::SlaveExternalAnalog && *mode <= Enum::OperatingMode::SlaveExternalBus;
}

bool ConfigObserver::isFanManualModeActive() const
{
    return configHolds(m_fanManualModeActive, true);
}

bool ConfigObserver::isPadManualModeActive() const
{
    return configHolds(m_padManualModeActive, true);
}

bool ConfigObserver::isMotorManagementActive() const
{
    return configHolds(m_motorManagementActive, true);
}

bool ConfigObserver::isHydroPadActive() const
{
    return configHolds(m_hydroPadActive, true);
}

bool ConfigObserver::isAutomaticPurgeEnabled() const
{
    return configHolds(m_automaticPurgeEnabled, true);
}

bool ConfigObserver::isMotorManagementAvail() const
{
    return configHolds(m_motorManagementAvail, true);
}

bool ConfigObserver::isHydroPadAvail() const
{
    return configHolds(m_hydroPadAvail, true);
}

bool ConfigObserver::isCirculationPumpMonitorAvail() const
{
    return configHolds(m_circulationPumpMonitorAvail, true);
}

bool ConfigObserver::isNoiseBalancerUsable() const
{
    return configHolds(m_noiseBalancerOn, true) && isMotorManagementActive() && !isAnalogFanDriveType();
}

bool ConfigObserver::isPadSurgeControlledWaterFlow() const
{
    return configHolds(m_padSurgeWaterFlowMode, Enum::PadSurgeWaterFlowMode::ControlledWaterFlow);
}

bool ConfigObserver::isPadSplitWettingOn() const
{
    return configHolds(m_padSplitWettingOn, true);
}

bool ConfigObserver::isCoilAvailable(int index) const
{
    return index >= 0 && index < coilCount();
}

std::shared_ptr<Data::Tree::DataPoint> ConfigObserver::lookUp(const Data::Tree::PurePath &path, ParamClass::Id id,
    Lookup lookup) const
{
    const auto bound = node();
    if (!bound)
        return nullptr;
    if (lookup == Lookup::Get)
        return Data::Tree::dataPointOf<Data::Tree::DataPoint>(bound, path, id);
    const auto found = bound->findNode(path);
    return found ? found->findDataPoint(id) : nullptr;
}

std::shared_ptr<Data::Tree::DataPoint> ConfigObserver::lookUpIndexed(const char *test, int index, int count,
    IndexedPath path, ParamClass::Id id, Lookup lookup) const
{
    if (index < 0 || index >= count) {
        qCWarning(logCategoryMenu).nospace() << test << ": index " << index << " lies outside the path catalogue";
        return nullptr;
    }
    return lookUp(path(index), id, lookup);
}

ConfigObserver::EnumContent ConfigObserver::coilEnum(const char *test, int coil, IndexedPath path, ParamClass::Id id,
    Lookup lookup) const
{
    return configEnum(lookUpIndexed(test, coil, Paths::coilCount, path, id, lookup));
}

bool ConfigObserver::coilSwitch(const char *test, int coil, IndexedPath path, ParamClass::Id id) const
{
    return configBool(lookUpIndexed(test, coil, Paths::coilCount, path, id, Lookup::Find)).value_or(false);
}

ConfigObserver::EnumContent ConfigObserver::coilHeatExchangerType(int coil) const
{
    return coilEnum("coilHeatExchangerType", coil, Paths::heatExchangerCoilsCoil, ParamClass::HeatExchanger,
        Lookup::Find);
}

bool ConfigObserver::isCoilCondenser(int index) const
{
    return coilHeatExchangerType(index) == Enum::HeatExchanger::Condenser;
}

bool ConfigObserver::isCoilDryCooler(int index) const
{
    return coilHeatExchangerType(index) == Enum::HeatExchanger::DryCooler;
}

ConfigObserver::EnumContent ConfigObserver::coilRefrigerant(int coil) const
{
    return coilEnum("coilRefrigerant", coil, Paths::heatExchangerCoilsCoil, ParamClass::Refrigerant, Lookup::Find);
}

bool ConfigObserver::isCoilCondenserWithUnknownRefrigerant(int coil) const
{
    return isCoilCondenser(coil) && coilRefrigerant(coil) == Enum::Refrigerant::Unknown;
}

// An empty refrigerant counts as known.
bool ConfigObserver::isCoilDryCoolerOrKnownRefrigerant(int coil) const
{
    if (isCoilDryCooler(coil))
        return true;
    return isCoilCondenser(coil) && coilRefrigerant(coil) != Enum::Refrigerant::Unknown;
}

ConfigObserver::EnumContent ConfigObserver::coilMediumDimension(int coil) const
{
    return coilEnum("coilMediumDimension", coil, Paths::heatExchangerCoilsCoil, ParamClass::MediumDimension,
        Lookup::Get);
}

bool ConfigObserver::isCoilMediumTemperature(int coil) const
{
    return coilMediumDimension(coil) == Enum::MediumDimension::Temperature;
}

bool ConfigObserver::isCoilMediumPressure(int coil) const
{
    return coilMediumDimension(coil) == Enum::MediumDimension::Pressure;
}

int ConfigObserver::setpointCount(int coil) const
{
    return configCount(std::dynamic_pointer_cast<Data::Tree::Int64DataPoint>(lookUpIndexed("setpointCount", coil,
        Paths::coilCount, Paths::motorManagementRegulationForCoil, ParamClass::SetpointCount, Lookup::Find)));
}

bool ConfigObserver::hasTwoSetpoints(int coil) const
{
    return setpointCount(coil) == 2;
}

ConfigObserver::EnumContent ConfigObserver::spOffsetMode(int coil) const
{
    return coilEnum("spOffsetMode", coil, Paths::motorManagementFeaturesSpOffsetForCoil, ParamClass::SpOffsetMode,
        Lookup::Find);
}

bool ConfigObserver::isFreeCoolingOn(int coil) const
{
    return coilSwitch("isFreeCoolingOn", coil, Paths::flowControlRegulationFreeCoolingForCoil,
        ParamClass::FreeCoolingOn);
}

bool ConfigObserver::isBypassValveOn(int valve) const
{
    return configBool(lookUpIndexed("isBypassValveOn", valve, Paths::valveCount,
                          Paths::flowControlRegulationForBypassValve, ParamClass::BypassValveOn, Lookup::Find))
        .value_or(false);
}

bool ConfigObserver::isHrcOperationOn(int coil) const
{
    return coilSwitch("isHrcOperationOn", coil, Paths::flowControlRegulationHrcOperationForCoil,
        ParamClass::HrcOperationOn);
}

ConfigObserver::EnumContent ConfigObserver::hrcControlMode() const
{
    return configEnum(lookUp(Paths::flowControlRegulationHrcOperation(), ParamClass::HrcControlMode, Lookup::Get));
}

bool ConfigObserver::isHrcStepControl() const
{
    return hrcControlMode() == Enum::HrcControlMode::HrcStepControl;
}

bool ConfigObserver::isHrcContinuousControl() const
{
    return hrcControlMode() == Enum::HrcControlMode::HrcContinuousControl;
}

ConfigObserver::EnumContent ConfigObserver::hrcSetpointMode(int coil) const
{
    return coilEnum("hrcSetpointMode", coil, Paths::flowControlRegulationHrcOperationForCoil,
        ParamClass::HrcSetpointMode, Lookup::Get);
}

bool ConfigObserver::isHrcContinuousWithSetpointMode(const char *test, int coil, int mode) const
{
    return isHrcContinuousControl()
        && coilEnum(test, coil, Paths::flowControlRegulationHrcOperationForCoil, ParamClass::HrcSetpointMode,
               Lookup::Get)
        == mode;
}

bool ConfigObserver::isHrcTempSetpoint(int index) const
{
    return isHrcContinuousWithSetpointMode("isHrcTempSetpoint", index, Enum::HrcSetpointMode::HrcTempSetpoint);
}

bool ConfigObserver::isHrcTempSetpointExternalAnalog(int index) const
{
    return isHrcContinuousWithSetpointMode("isHrcTempSetpointExternalAnalog", index,
        Enum::HrcSetpointMode::HrcTempSetpointExternalAnalog);
}

bool ConfigObserver::isHrcRelTempSetpoint(int index) const
{
    return isHrcContinuousWithSetpointMode("isHrcRelTempSetpoint", index, Enum::HrcSetpointMode::HrcRelTempSetpoint);
}

bool ConfigObserver::isOneHrcOperationOnEnabled() const
{
    const auto bound = node();
    const auto hrcOperation = bound ? bound->findNode(Paths::flowControlRegulationHrcOperation()) : nullptr;
    if (!hrcOperation)
        return false;
    const int coils = coilCount();
    for (Data::Tree::Node &forCoil : hrcOperation->descendants()) {
        if (forCoil.nodeClassId() != Data::Tree::NodeClass::ForCoil || forCoil.subidx() >= coils)
            continue;
        const auto on = forCoil.dataPoint<Data::Tree::BoolParam>(ParamClass::HrcOperationOn);
        if (configHolds(on, true))
            return true;
    }
    return false;
}

ConfigObserver::EnumContent ConfigObserver::startupPostProcess() const
{
    return configEnum(lookUp(Paths::system(), ParamClass::StartupPostProcess, Lookup::Get));
}

ConfigObserver::EnumContent ConfigObserver::twinPumpConnectionType(int coil) const
{
    return coilEnum("twinPumpConnectionType", coil, Paths::motorManagementFeaturesCirculationPumpMonitorForCoil,
        ParamClass::TwinPumpConnectionType, Lookup::Get);
}

bool ConfigObserver::isTwinPumpConnectionDigitalSignal(int coil) const
{
    return twinPumpConnectionType(coil) == Enum::TwinPumpConnectionType::DigitalSignal;
}

bool ConfigObserver::isTwinPumpConnectionModbusRtu(int coil) const
{
    return twinPumpConnectionType(coil) == Enum::TwinPumpConnectionType::ModbusRtu;
}

// The fans' node is only found; its flag is created when missing.
bool ConfigObserver::isFansFeatureAvail(ParamClass::Id id) const
{
    const auto bound = node();
    const auto fans = bound ? bound->findNode(Paths::heatExchangerFans()) : nullptr;
    return fans && configHolds(fans->dataPoint<Data::Tree::BoolProcessData>(id), true);
}

bool ConfigObserver::isFanInverseAvail() const
{
    return isFansFeatureAvail(ParamClass::FanInverseAvail);
}

bool ConfigObserver::isFanBreakFreeAvail() const
{
    return isFansFeatureAvail(ParamClass::FanBreakFreeAvail);
}

ConfigObserver::EnumContent ConfigObserver::zpePlugAndPlayId(int module) const
{
    return configEnum(lookUpIndexed("zpePlugAndPlayId", module, Paths::ioModuleCount, Paths::envDevicesTxio8Zpe,
        ParamClass::ZpePlugAndPlayId, Lookup::Find));
}

bool ConfigObserver::isZpeDetected(int module) const
{
    return zpePlugAndPlayId(module).has_value();
}

ConfigObserver::EnumContent ConfigObserver::uioType1Profile(const Data::Tree::Node &node)
{
    return configProfile(node, ParamClass::UioType1Profile);
}

ConfigObserver::EnumContent ConfigObserver::uioType2Profile(const Data::Tree::Node &node)
{
    return configProfile(node, ParamClass::UioType2Profile);
}

ConfigObserver::EnumContent ConfigObserver::analogInputProfile(const Data::Tree::Node &node)
{
    return configProfile(node, ParamClass::AnalogInputProfile);
}

ConfigObserver::EnumContent ConfigObserver::analogOutputProfile(const Data::Tree::Node &node)
{
    return configProfile(node, ParamClass::AnalogOutputProfile);
}

namespace {

// The outputs below start (its children, or all its descendants) that pass the test; without
// countAll the walk stops at the first.
int ioCheckCount(const Data::Tree::Node &start, bool childrenOnly, const ConfigObserver::IoNodeTest &test,
    bool countAll)
{
    int matches = 0;
    const auto goOn = [&](const Data::Tree::Node &node) {
        matches += test(node) ? 1 : 0;
        return countAll || matches == 0;
    };
    if (childrenOnly) {
        for (const auto &child : start.children()) {
            if (!goOn(*child.second))
                break;
        }
        return matches;
    }
    for (const Data::Tree::Node &node : start.descendants()) {
        if (!goOn(node))
            break;
    }
    return matches;
}

ConfigObserver::IoNodeTest ioCheckOutput(Data::Tree::NodeClass::Id nodeClass, ParamClass::Id source, int nodeId,
    std::function<bool(const Data::Tree::Node &)> profileFits)
{
    return [isClass = Data::Tree::IsNodeClass(nodeClass), carries = Data::Tree::NodeDataPointContentIs(source, nodeId),
               profileFits = std::move(profileFits)](
               const Data::Tree::Node &node) { return isClass(node) && carries(node) && profileFits(node); };
}

bool ioCheckAnyProfile(const Data::Tree::Node &)
{
    return true;
}

} // namespace

std::vector<int> ConfigObserver::ioOutputCounts(const IoNodeTest &onBoard, const std::vector<IoNodeTest> &pins,
    bool countAll) const
{
    std::vector<int> counts(1 + pins.size(), 0);
    const auto bound = node();
    const auto ioc = bound ? bound->getNode(Paths::envDevicesIoc()) : nullptr;
    const auto module = bound ? bound->getNode(Paths::envDevicesTxio8(0)) : nullptr;
    if (ioc)
        counts[0] = ioCheckCount(*ioc, true, onBoard, countAll);
    for (std::size_t i = 0; module && i < pins.size() && (countAll || counts[i] == 0); ++i)
        counts[i + 1] = ioCheckCount(*module, false, pins[i], countAll);
    return counts;
}

bool ConfigObserver::isNodeConfiguredOnDo(int nodeId) const
{
    using Data::Tree::NodeClass;
    const bool debug = logCategoryMenu().isDebugEnabled();
    const std::vector<int> counts = ioOutputCounts(
        ioCheckOutput(NodeClass::DigitalOutput, ParamClass::DigitalSignalSrc, nodeId, ioCheckAnyProfile),
        { ioCheckOutput(NodeClass::UioType1, ParamClass::DigitalSignalSrc, nodeId,
              [](const Data::Tree::Node &pin) { return uioType1Profile(pin) == Enum::UioType1Profile::DigitalOutput; }),
            ioCheckOutput(NodeClass::UioType2, ParamClass::DigitalSignalSrc, nodeId,
                [](const Data::Tree::Node &pin) {
                    return uioType2Profile(pin) == Enum::UioType2Profile::DigitalOutput;
                }) },
        debug);
    if (debug) {
        qCDebug(logCategoryMenu) << "Node-ID" << nodeId << "is configured on DO:" << counts[0] << "x ioc," << counts[1]
                                 << "x UioType1" << counts[2] << "x UioType2";
    }
    return counts[0] + counts[1] + counts[2] > 0;
}

bool ConfigObserver::isNodeConfiguredOnAo(int nodeId) const
{
    using Data::Tree::NodeClass;
    const bool debug = logCategoryMenu().isDebugEnabled();
    // A pin whose profile holds no value is not a digital output, so it counts here.
    const std::vector<int> counts = ioOutputCounts(
        ioCheckOutput(NodeClass::AnalogOutput, ParamClass::AnalogSignalSrc, nodeId, ioCheckAnyProfile),
        { ioCheckOutput(NodeClass::UioType2, ParamClass::AnalogSignalSrc, nodeId,
            [](const Data::Tree::Node &pin) { return uioType2Profile(pin) != Enum::UioType2Profile::DigitalOutput; }) },
        debug);
    if (debug) {
        qCDebug(logCategoryMenu) << "Node-ID" << nodeId << "is configured on AO:" << counts[0] << "x ioc," << counts[1]
                                 << "x UioType2";
    }
    return counts[0] + counts[1] > 0;
}

bool ConfigObserver::isPadDrainValveCloseConfiguredOnDo() const
{
    const auto bound = node();
    const auto function = bound ? bound->getNode(Paths::hydroPadRegulationPadDrainValveClose()) : nullptr;
    return function && isNodeConfiguredOnDo(function->entryId());
}

bool ConfigObserver::isPadWettingValveCvConfiguredOnAo() const
{
    const auto bound = node();
    const auto function = bound ? bound->getNode(Paths::hydroPadRegulationPadWettingValvePadWettingValveCv()) : nullptr;
    return function && isNodeConfiguredOnAo(function->entryId());
}

std::shared_ptr<Data::Tree::Node> ConfigObserver::rootNode() const
{
    const auto bound = node();
    return bound ? bound->rootNode() : nullptr;
}

bool ConfigObserver::isPadSplitWettingOnAt(const std::shared_ptr<Data::Tree::Node> &node)
{
    const auto parent = node ? node->parent() : nullptr;
    if (!parent)
        return false;
    return configHolds(Data::Tree::dataPointOf<Data::Tree::BoolParam>(parent, Paths::hydroPadFeaturesPadSplitWetting(),
                           ParamClass::PadSplitWettingOn),
        true);
}

bool ConfigObserver::isPadSplitWettingOnFor(const Data::Tree::DataPoint &dataPoint)
{
    return isPadSplitWettingOnAt(dataPoint.node().lock());
}

} // namespace Menu
