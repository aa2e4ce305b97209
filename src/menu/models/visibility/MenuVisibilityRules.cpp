/*
 * Decides whether a menu entry is shown on the current page. Work starts in isElementVisible,
 * which refuses invalid or locked entries, then sends a menu level through two switches that must
 * both agree, and a data point through a chain of filters and rules that ends at the first
 * definite answer. Page, protection state and plant configuration come from the shared context,
 * facts about neighbouring nodes from the lookup class. What the chain leaves open goes to
 * m_classRules. The functions here store no results, so an answer holds only for the state at the
 * moment of asking.
 */
#include "menu/models/visibility/MenuVisibilityRules.h"

#include "data/enum/DeviceType.h"
#include "data/enum/FanCombination.h"
#include "data/enum/PasswordProtectionSecurityLevel.h"
#include "data/enum/SpOffsetMode.h"
#include "data/enum/StartupPostProcess.h"
#include "data/enum/SystemVariant.h"
#include "data/enum/ZpePlugAndPlayId.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/point/DataPoint.h"
#include "menu/ConfigObserver.h"
#include "menu/models/tree/MenuElement.h"
#include "menu/models/visibility/MenuVisibilityContext.h"
#include "menu/models/visibility/MenuVisibilityLookup.h"

namespace Menu::Models {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Lookup = MenuVisibilityLookup;
using L = MenuLevel::Levels;
namespace Enum = Data::Enum;
namespace Paths = Data::Tree::Paths;

// MenuVisibilityContext is abstract, so m_context can only refer to the caller's object, which
// must outlive these rules. The class rules are built from the same context.
MenuVisibilityRules::MenuVisibilityRules(const MenuVisibilityContext &context)
    : m_context(context)
    , m_classRules(context)
{
}

namespace {

// A coil's bypass valve or its heat recovery: what the flow control's diagnosis shows.
bool isAnyFlowControlOn(const ConfigObserver &config)
{
    // One hit is enough: the scan stops at the first coil with either function switched on, and
    // gives false only after all coilCount coils have failed.
    for (int coil = 0; coil < Paths::coilCount; ++coil) {
        if (config.isBypassValveOn(coil) || config.isHrcOperationOn(coil))
            return true;
    }
    return false;
}

// Both ends belong to the range. The comparison uses enumerator values, so the groups built on it
// depend on the order in which MenuLevel declares its levels: a level inserted between two bounds
// joins the group with no change here, and one moved beyond a bound drops out.
bool visibilityLevelWithin(MenuLevel::Levels level, MenuLevel::Levels first, MenuLevel::Levels last)
{
    return level >= first && level <= last;
}

} // namespace

// The result matters in two places: isDataPointVisible adds the home conditions on these pages,
// and measuredNodeVisibility picks a different rule for the refrigerant pressure.
bool MenuVisibilityRules::isHomeLevel(Level level)
{
    return visibilityLevelWithin(level, L::HomeAutoModeForCoil, L::HomeAutomaticPurgeConsumption);
}

// On these pages isElementUnlocked ignores the password lock, and startupDataPointVisibility gives
// its answers only here. Changing the bounds therefore changes both what is locked and what
// commissioning shows.
bool MenuVisibilityRules::isStartupLevel(Level level)
{
    return visibilityLevelWithin(level, L::StartupHeatExchanger, L::StartupHydroPad);
}

// The pages of one monitored value; not the overviews per coil nor the alarm-signal pages.
bool MenuVisibilityRules::isMonitorValueLevel(Level level)
{
    // On a page in one of these ranges, measurementDataPointVisibility shows a measured value
    // without asking for its source or coil type.
    return visibilityLevelWithin(level, L::StatusMonitorsAmbientTemp, L::StatusMonitorsWetBulbTemp)
        || visibilityLevelWithin(level, L::StatusMonitorsInletTempForCoil,
            L::StatusMonitorsSpreadInletTempHrcAdvancedControlTempForCoil)
        || visibilityLevelWithin(level, L::ConfigMonitorsAmbientTemp, L::ConfigMonitorsWetBulbTemp)
        || visibilityLevelWithin(level, L::ConfigMonitorsInletTempForCoil,
            L::ConfigMonitorsSpreadRefrigTempAmbientTempForCoil)
        || level == L::ConfigMonitorsHrcAdvancedControlTempForCoil
        || level == L::ConfigMonitorsSpreadInletTempHrcAdvancedControlTempForCoil;
}

bool MenuVisibilityRules::isElementVisible(const MenuElement &element) const
{
    // The lock is tested before the kind of entry, so a locked entry stays hidden whatever the
    // configuration says.
    if (!element.isValid() || !isElementUnlocked(element))
        return false;
    if (element.isMenuLevel()) {
        // A menu level without a value becomes L::Empty. That passes the feature switch through
        // its default but is refused by isMenuLevelVisible, so the entry is hidden.
        const Level level = element.menuLevel().value_or(L::Empty);
        // A level may be listed in one switch or in both. FunctionsAnalogFanDrive, for example,
        // needs motor management from the first call and an analog drive from the second.
        return isMenuLevelFeatureActive(level) && isMenuLevelVisible(level);
    }
    if (element.isDataPoint())
        return isDataPointVisible(element.dataPoint());
    return false;
}

bool MenuVisibilityRules::isElementUnlocked(const MenuElement &element) const
{
    // Flags count only while protection is active and the current page is not a startup page. It
    // is the page being shown that is tested here, not the level the entry leads to.
    if (isStartupLevel(m_context.currentLevel()) || !m_context.protectionActive())
        return true;
    using Flag = MenuElement::ElementFlag;
    switch (m_context.securityLevel()) {
    case Enum::PasswordProtectionSecurityLevel::High:
        // High is the stricter setting, as either flag locks the entry. An entry flagged only
        // HighSecurityLevel is hidden here but shown under Standard; one flagged
        // StandardSecurityLevel is hidden under both.
        return !(element.flags() & (Flag::StandardSecurityLevel | Flag::HighSecurityLevel));
    case Enum::PasswordProtectionSecurityLevel::Standard:
        return !element.flags().testFlag(Flag::StandardSecurityLevel);
    default:
        // Any other security level locks nothing, even with protection active.
        return true;
    }
}

// Checks plant-wide switches only; conditions on a single coil belong to isMenuLevelVisible.
// Levels not listed pass, so a new page that depends on motor management, the pad or the purge
// must be added here to disappear along with it.
bool MenuVisibilityRules::isMenuLevelFeatureActive(Level level) const
{
    const ConfigObserver &config = m_context.configObserver();
    switch (level) {
    case L::Setpoints:
    case L::ReadingsCoil:
    case L::ReadingsFan:
    case L::ReadingsForFanGroup:
    case L::StatusForFanGroup:
    case L::StatusForCoil:
    case L::ServiceBypass:
    case L::ConfigCoils:
    case L::ConfigFans:
    case L::ConfigRegulation:
    case L::FunctionsLimitFan:
    case L::FunctionsThreshold:
    case L::FunctionsSpOffsetForCoil:
    case L::ManualModeMotorManagement:
    case L::FunctionsBreakFree:
    case L::FunctionsSlcmm:
    case L::FunctionsLcmmForFanGroup:
    case L::FunctionsMaintenanceRunForFanGroup:
    case L::FunctionsInverseRun:
    case L::FunctionsSubcooler:
    case L::DiagnosisForFan:
    case L::DiagnosisForFlowControlForCoil:
    case L::DiagnosisMonitors:
    case L::BypassValveForCoil:
    case L::HrcOperation:
    case L::AlarmCirculationPumpForCoil:
    case L::StatusMonitors:
    case L::ConfigMonitors:
    case L::ServiceDawSpray:
    case L::FunctionsAnalogFanDrive:
    case L::ServiceFreeCoolingForCoil:
    case L::StatusFreeCoolingForCoil:
        return config.isMotorManagementActive();
    case L::ReadingsHydroPad:
    case L::StatusHydroPad:
    case L::ManualModeHydroPad:
    case L::DiagnosisHydroPad:
    case L::ServiceHydroPad:
        return config.isHydroPadActive();
    case L::ReadingsHydroPadSplitWettingSection:
        return config.isPadSplitWettingOn();
    case L::ReadingsAutomaticPurge:
    case L::StatusAutomaticPurge:
    case L::ServiceAutomaticPurge:
        return config.isAutomaticPurgeEnabled();
    case L::FunctionsCirculationPumpMonitorForCoil:
        return config.isMotorManagementActive() && config.isCirculationPumpMonitorAvail();
    case L::NoiseBalancer:
        return config.isMotorManagementActive() && !config.isAnalogFanDriveType();
    default:
        return true;
    }
}

bool MenuVisibilityRules::isMenuLevelVisible(Level level) const
{
    const ConfigObserver &config = m_context.configObserver();
    // The subindex comes from the page being shown, not from the entry under test. An entry for a
    // coil page is therefore judged by the coil with that number: on a page with subindex 1, the
    // bypass valve status asks for coil 1.
    const int cur = m_context.currentSubidx();
    switch (level) {
    case L::Empty:
        return false;
    case L::ReadingsForTxioUio1:
    case L::ServiceIoForTxioUio1:
        return config.zpePlugAndPlayId(0) == Enum::ZpePlugAndPlayId::ZpeUio;
    // ConfigEcFan and RegulationForFan are restricted by the drive type alone, while the other
    // levels of this group also need motor management from the feature switch.
    case L::ReadingsFan:
    case L::ServiceBypass:
    case L::ConfigEcFan:
    case L::RegulationForFan:
    case L::FunctionsLcmmForFanGroup:
    case L::DiagnosisForFan:
        return !config.isAnalogFanDriveType();
    case L::StatusHrcOperationForCoil:
        return config.isHrcOperationOn(cur);
    case L::StatusBypassValveForCoil:
        return config.isBypassValveOn(cur);
    case L::FunctionsLimitSpOffsetMaxForCoil:
        // The limit appears only when the coil is controlled by temperature and its offset mode is
        // Reference; either condition alone keeps it hidden.
        return config.isCoilMediumTemperature(cur) && config.spOffsetMode(cur) == Enum::SpOffsetMode::Reference;
    case L::FunctionsBreakFree:
        return config.isFanBreakFreeAvail();
    case L::FunctionsEbf:
        // This level is not tied to the coil of the current page, so all coils are searched. A
        // condenser counts only if its coil is also available, and one such coil shows the entry.
        for (int coil = 0; coil < Paths::coilCount; ++coil) {
            if (config.isCoilAvailable(coil) && config.isCoilCondenser(coil))
                return true;
        }
        return false;
    case L::FunctionsSlcmm:
    case L::FunctionsInverseRun:
        return config.isFanInverseAvail();
    case L::DiagnosisForFlowControlForCoil:
        // Asks about all coils instead of cur, so the entry appears under each coil as soon as one
        // of them has a bypass valve or heat recovery running.
        return isAnyFlowControlOn(config);
    case L::FunctionsCirculationPumpMonitorForCoilForCirculationPump0StartOperation:
    case L::FunctionsCirculationPumpMonitorForCoilForCirculationPump1StartOperation:
    case L::FunctionsCirculationPumpMonitorForCoilForCirculationPump0ResetPumpData:
    case L::FunctionsCirculationPumpMonitorForCoilForCirculationPump1ResetPumpData:
    case L::FunctionsCirculationPumpMonitorForCoilResetPumpData:
        // Start and reset entries for both pumps share this condition, so they appear and vanish
        // together for the coil of the current page.
        return config.isTwinPumpConnectionDigitalSignal(cur);
    case L::HrcPidForCoil:
        return config.isHrcContinuousControl();
    case L::StatusMonitorsInletTempForCoil:
    case L::StatusMonitorsOutletTempForCoil:
    case L::StatusMonitorsBrinePressForCoil:
    case L::StatusMonitorsSpreadInletTempOutletTempForCoil:
    case L::StatusMonitorsSpreadOutletTempAmbientTempForCoil:
    case L::ConfigMonitorsInletTempForCoil:
    case L::ConfigMonitorsOutletTempForCoil:
    case L::ConfigMonitorsBrinePressForCoil:
    case L::ConfigMonitorsSpreadInletTempOutletTempForCoil:
    case L::ConfigMonitorsSpreadOutletTempAmbientTempForCoil:
        // These values exist for dry coolers, the pressure and temperature of the refrigerant
        // below for condensers. The status and config page of a value stand in the same group and
        // must be kept together, or a value could be configured but not viewed.
        return config.isCoilDryCooler(cur);
    case L::StatusMonitorsRefrigPressForCoil:
    case L::ConfigMonitorsRefrigPressForCoil:
        return config.isCoilCondenser(cur);
    case L::StatusMonitorsRefrigTempForCoil:
    case L::StatusMonitorsSpreadRefrigTempAmbientTempForCoil:
    case L::ConfigMonitorsRefrigTempForCoil:
    case L::ConfigMonitorsSpreadRefrigTempAmbientTempForCoil:
        // Refrigerant temperature needs a condenser whose medium is temperature; the pressure
        // entries above ask only for the condenser.
        return config.isCoilCondenser(cur) && config.isCoilMediumTemperature(cur);
    case L::StatusMonitorsHrcAdvancedControlTempForCoil:
    case L::StatusMonitorsSpreadInletTempHrcAdvancedControlTempForCoil:
    case L::ConfigMonitorsHrcAdvancedControlTempForCoil:
    case L::ConfigMonitorsSpreadInletTempHrcAdvancedControlTempForCoil:
        // Continuous control is a plant-wide setting, the dry cooler test concerns the current
        // coil, and both must hold.
        return config.isHrcContinuousControl() && config.isCoilDryCooler(cur);
    case L::FunctionsAnalogFanDrive:
        return config.isAnalogFanDriveType();
    case L::StatusFreeCoolingForCoil:
        return config.isFreeCoolingOn(cur);
    case L::PasswordProtectionChangePassword:
        // Changing the password requires the unlocked state, while resetting it below asks for
        // recovery and active protection instead and does not look at the unlocked state.
        return m_context.protectionUnlocked();
    case L::PasswordProtectionResetPassword:
        return m_context.recoveryEnabled() && m_context.protectionActive();
    default:
        return true;
    }
}

// The order of the steps matters. Feature and home tests can only hide a point, whereas the
// startup, sensor and measurement steps can settle the answer and keep later rules from being
// asked. Moving the class rules forward would let them overrule those steps.
bool MenuVisibilityRules::isDataPointVisible(const std::shared_ptr<Data::Tree::DataPoint> &dataPoint) const
{
    // The data point holds its node weakly. A null data point or a node that has gone hides the
    // entry, and the local pointer keeps the node alive through the remaining steps.
    const auto node = dataPoint ? dataPoint->node().lock() : nullptr;
    if (!node || !isDataPointFeatureActive(*dataPoint))
        return false;
    if (isHomeLevel(m_context.currentLevel()) && !isHomeDataPointVisible(*dataPoint))
        return false;
    // The condition tests whether there is an answer, not what it is. An optional holding false
    // enters the branch and hides the point; only an empty one goes on to the next step.
    if (const auto startup = startupDataPointVisibility(*dataPoint))
        return *startup;
    if (isSensorValue(dataPoint->paramClassId(), node->nodeClassId()))
        return true;
    if (const auto measurement = measurementDataPointVisibility(*dataPoint))
        return *measurement;
    return m_classRules.isVisible(*dataPoint, *node);
}

// The counterpart of isMenuLevelFeatureActive for data points: it can hide a point when its
// equipment is off, but true merely lets the later steps decide. Parameters not listed pass.
bool MenuVisibilityRules::isDataPointFeatureActive(const Data::Tree::DataPoint &dataPoint) const
{
    const ConfigObserver &config = m_context.configObserver();
    switch (dataPoint.paramClassId()) {
    case ParamClass::DigitalSignalValue: {
        const auto node = dataPoint.node().lock();
        // Digital signals occur on many nodes, so only the one on a MotorReglOperationActive node
        // depends on motor management; the rest pass.
        return !node || node->nodeClassId() != NodeClass::MotorReglOperationActive || config.isMotorManagementActive();
    }
    case ParamClass::EcFanId:
    case ParamClass::EcFanSpeedMax:
    case ParamClass::CoilCount:
    case ParamClass::FanRowCount:
    case ParamClass::FanCount:
    case ParamClass::NightSetbackOn:
    case ParamClass::OperatingMode:
    case ParamClass::BypassFanMode:
    case ParamClass::BreakFreeOn:
    case ParamClass::InverseRunOn:
    case ParamClass::SubcoolerOn:
    case ParamClass::ManualModeActive:
    case ParamClass::InverseRunActive:
    case ParamClass::NightSetbackActive:
    case ParamClass::CurrentReglMode:
    case ParamClass::OneFanWarningActive:
    case ParamClass::OneFanAlarmActive:
    case ParamClass::AllFansAlarmActive:
    case ParamClass::FanCombination:
    case ParamClass::FanPower:
    case ParamClass::FanAirVolume:
    case ParamClass::SubcoolerActive:
    case ParamClass::InverseRunIntervalRemaining:
    case ParamClass::FanGroupCount:
    case ParamClass::OneCirculationPumpWarningActive:
    case ParamClass::OneValveEmcyAlarmActive:
    case ParamClass::SlcmmOn:
    case ParamClass::SlcmmActive:
    case ParamClass::DawWarningActive:
    case ParamClass::HrcControlMode:
    case ParamClass::FanDriveType:
    case ParamClass::FanDriveCvMax:
    case ParamClass::OneExtFanDriveAlarmActive:
    case ParamClass::OneExtFanAlarmActive:
    case ParamClass::FanInverseAvail:
    case ParamClass::FanBreakFreeAvail:
    case ParamClass::ModbusWatchdogMode:
    case ParamClass::OneFreeCoolingValveOperationActive:
    case ParamClass::FreeCoolingValveCv:
    case ParamClass::CurFanDriveType:
        return config.isMotorManagementActive();
    case ParamClass::ModbusMapping:
        // True when exactly one of the two is active. Pad on with motor management off shows the
        // mapping; both on or both off hides it.
        return config.isHydroPadActive() != config.isMotorManagementActive();
    case ParamClass::PadFanCvSrc:
        // The source of the pad's fan signal is offered only when the pad runs without motor
        // management.
        return config.isHydroPadActive() && !config.isMotorManagementActive();
    case ParamClass::OneCirculationPumpMonitorWarningActive:
        return config.isMotorManagementActive() && config.isCirculationPumpMonitorAvail();
    case ParamClass::VfdFawCode:
    case ParamClass::VfdMotorFreqNominal:
    case ParamClass::VfdFanSpeedNominal:
        return config.isFrequencyDriveType();
    case ParamClass::NoiseBalancerOn:
        return config.isMotorManagementActive() && !config.isAnalogFanDriveType();
    default:
        return true;
    }
}

bool MenuVisibilityRules::isHomeDataPointVisible(const Data::Tree::DataPoint &dataPoint) const
{
    const auto node = dataPoint.node().lock();
    if (!node)
        return false;
    switch (dataPoint.paramClassId()) {
    case ParamClass::PadCurWaterFlowSp: {
        // An active surge hides the water flow setpoint. A missing surge node counts as not
        // active, so the setpoint stays visible; the drain below follows the same pattern with the
        // external drain.
        const auto surge = Lookup::findFromRoot(*node, Paths::hydroPadFeaturesPadSurge());
        return !surge || !Lookup::isTrue(*surge, ParamClass::PadSurgeActive);
    }
    case ParamClass::PadDrainActive: {
        const auto extDrain = Lookup::findFromRoot(*node, Paths::hydroPadFeaturesPadExtDrain());
        return !extDrain || !Lookup::isTrue(*extDrain, ParamClass::PadExtDrainActive);
    }
    case ParamClass::PadServiceMonitorWettingPreWarnActive:
    case ParamClass::PadServiceMonitorWettingWarnActive:
    case ParamClass::PadServiceMonitorUptimePreWarnActive:
    case ParamClass::PadServiceMonitorUptimeWarnActive:
    case ParamClass::PadSurgeActive:
    case ParamClass::PadExtDrainActive:
        // These flags act as messages on the home pages: each one is shown only while its own
        // value is true, and an unset value hides it.
        return Lookup::isTrue(*node, dataPoint.paramClassId());
    case ParamClass::PadServiceMonitorWettingInterval:
        // Each service monitor pairs its figures with its two flags: the interval appears with the
        // warning, the remaining interval with the pre-warning. With only the wetting pre-warning
        // set, the remaining wetting interval is shown and the interval itself is not.
        return Lookup::isTrue(*node, ParamClass::PadServiceMonitorWettingWarnActive);
    case ParamClass::PadServiceMonitorWettingIntervalRemaining:
        return Lookup::isTrue(*node, ParamClass::PadServiceMonitorWettingPreWarnActive);
    case ParamClass::PadServiceMonitorUptimeInterval:
        return Lookup::isTrue(*node, ParamClass::PadServiceMonitorUptimeWarnActive);
    case ParamClass::PadServiceMonitorUptimeIntervalRemaining:
        return Lookup::isTrue(*node, ParamClass::PadServiceMonitorUptimePreWarnActive);
    case ParamClass::BasinOutletWaterMeterConsumptionAbs:
        // Consumption needs a selected impulse source; a node without that parameter is treated
        // like one with no selection.
        return Lookup::selectsNode(*node, ParamClass::ImpulseSrc).value_or(false);
    default:
        return true;
    }
}

// On startup pages this replaces the usual rules for the listed parameters. An empty result, given
// off those pages or for other parameters, passes the decision on to the later steps.
std::optional<bool> MenuVisibilityRules::startupDataPointVisibility(const Data::Tree::DataPoint &dataPoint) const
{
    const auto node = dataPoint.node().lock();
    if (!node || !isStartupLevel(m_context.currentLevel()))
        return std::nullopt;
    const ConfigObserver &config = m_context.configObserver();
    const bool motorManagement = config.isMotorManagementActive();
    // The coil number is taken from the data point's own node, not from the page, so one startup
    // page can list the points of several coils and judge each by its own coil.
    const int sub = node->subidx();
    switch (dataPoint.paramClassId()) {
    case ParamClass::SensorPressMax:
        return config.isAutoOperatingMode() && config.isCoilMediumPressure(sub);
    case ParamClass::Refrigerant:
        return config.isAutoOperatingMode() && config.isCoilAvailable(sub) && config.isCoilCondenser(sub);
    case ParamClass::EcFanId:
        // The fan type is asked for only with an EC drive and a single-fan combination. An unset
        // combination does not equal SingleFanId and hides it.
        return motorManagement && config.isEcFanDriveType()
            && Lookup::enumOf(*node, ParamClass::FanCombination) == Enum::FanCombination::SingleFanId;
    case ParamClass::EcFanSpeedMax:
    case ParamClass::FanCount:
        return motorManagement && !config.isAnalogFanDriveType();
    case ParamClass::FanRowCount:
        // With a drive that is not analog, the row count is offered only for an even number of
        // fans: 6 fans give 6 % 2 == 0 and show it, 5 fans hide it. An analog drive shows it
        // regardless of the count.
        return motorManagement && (config.isAnalogFanDriveType() || config.fanCount() % 2 == 0);
    case ParamClass::FanCombination:
        return motorManagement && config.isEcFanDriveType();
    case ParamClass::FanDriveType:
        // FanCombination above needs the EC drive type, but the drive type itself cannot depend on
        // a drive already being chosen, so it has a rule by system variant.
        return motorManagement && isFanDriveTypeOffered();
    case ParamClass::FanDriveCvMax:
        return motorManagement && config.isAnalogFanDriveType();
    case ParamClass::AirVolumeFlowMax:
    case ParamClass::Elevation:
    case ParamClass::PadWaterMeterImpulseRate:
    case ParamClass::PadWaterMeterImpulseUnit:
    case ParamClass::PadWaterFlowMax:
    case ParamClass::PadWettingValveOpenDuringDrain:
        return config.isHydroPadActive();
    // Motor management can be switched only where the pad is available too, and not while a post
    // process is set. HydroPadOn below has the same availability test but ignores the post
    // process.
    case ParamClass::MotorManagementOn:
        return config.isMotorManagementAvail() && config.isHydroPadAvail()
            && config.startupPostProcess() == Enum::StartupPostProcess::None;
    case ParamClass::HydroPadOn:
        return config.isMotorManagementAvail() && config.isHydroPadAvail();
    case ParamClass::AutomaticPurgeOn: {
        // The variant is optional; when unknown it equals neither value, and the purge is not
        // offered.
        const auto variant = config.systemVariant();
        return (variant == Enum::SystemVariant::Trimb2 || variant == Enum::SystemVariant::TrimbFDrive1)
            && motorManagement && config.startupPostProcess() == Enum::StartupPostProcess::None;
    }
    default:
        return std::nullopt;
    }
}

// Variants whose drive kind the commissioning asks for every time, and otherwise only until a
// drive kind is known.
bool MenuVisibilityRules::isFanDriveTypeOffered() const
{
    const ConfigObserver &config = m_context.configObserver();
    const auto variant = config.systemVariant();
    if (!variant)
        return false;
    // Variants in the first group always offer the choice. DrunLegacy does so only on a TavoRail
    // device; otherwise it leaves the switch and is treated like the variants not listed.
    switch (*variant) {
    case Enum::SystemVariant::Trimb1:
    case Enum::SystemVariant::PellAc1:
    case Enum::SystemVariant::TrimbFDrive1:
        return true;
    case Enum::SystemVariant::DrunLegacy:
        if (config.deviceType() == Enum::DeviceType::TavoRail)
            return true;
        break;
    default:
        break;
    }
    // Once a drive type is stored, the remaining variants no longer offer it.
    return !config.fanDriveType().has_value();
}

// Parameter and node class must both match, because the same parameter also sits on measured
// nodes. TempValue on a TempSensor passes here, while TempValue on an InletTemp node fails and is
// left to the measurement step. Only PadCurWaterFlowPv passes on any node.
bool MenuVisibilityRules::isSensorValue(ParamClass::Id paramClass, NodeClass::Id nodeClass)
{
    switch (paramClass) {
    case ParamClass::PadCurWaterFlowPv:
        return true;
    case ParamClass::TempValue:
    case ParamClass::PressValue:
    case ParamClass::FanCv:
    case ParamClass::HumidityValue:
    case ParamClass::RelTempValue:
    case ParamClass::ConductivityValue:
        break;
    default:
        return false;
    }
    switch (nodeClass) {
    case NodeClass::TempSensor:
    case NodeClass::PressSensor:
    case NodeClass::TempSpSignal:
    case NodeClass::PressSpSignal:
    case NodeClass::FanCvSignal:
    case NodeClass::TempSpOffsetSignal:
    case NodeClass::PressSpOffsetSignal:
    case NodeClass::HumiditySensor:
    case NodeClass::ConductivitySensor:
        return true;
    default:
        return false;
    }
}

// Says only that a value belongs to the measurement step, not that it is shown. The pad parameters
// qualify on any node; the general ones need one of the measured node classes below, since their
// sensor counterparts are handled by isSensorValue.
bool MenuVisibilityRules::isMeasurementValue(ParamClass::Id paramClass, NodeClass::Id nodeClass)
{
    switch (paramClass) {
    case ParamClass::PadCurWaterFlowPv:
    case ParamClass::PadWaterFlowSpBase:
    case ParamClass::PadCurWaterFlowSp:
    case ParamClass::PadWettingValveCv:
    case ParamClass::PadFanCv:
        return true;
    case ParamClass::TempValue:
    case ParamClass::PressValue:
    case ParamClass::HumidityValue:
    case ParamClass::RelTempValue:
    case ParamClass::ConductivityValue:
        break;
    default:
        return false;
    }
    switch (nodeClass) {
    case NodeClass::InletTemp:
    case NodeClass::OutletTemp:
    case NodeClass::RefrigPress:
    case NodeClass::RefrigTemp:
    case NodeClass::AmbientTemp:
    case NodeClass::WetBulbTemp:
    case NodeClass::BrinePress:
    case NodeClass::AmbientHumidity:
    case NodeClass::SpreadInletTempOutletTemp:
    case NodeClass::SpreadOutletTempAmbientTemp:
    case NodeClass::SpreadRefrigTempAmbientTemp:
    case NodeClass::HrcAdvancedControlTemp:
    case NodeClass::SpreadInletTempHrcAdvancedControlTemp:
    case NodeClass::BasinConductivity:
        return true;
    default:
        return false;
    }
}

std::optional<bool> MenuVisibilityRules::measurementDataPointVisibility(const Data::Tree::DataPoint &dataPoint) const
{
    const auto node = dataPoint.node().lock();
    if (!node || !isMeasurementValue(dataPoint.paramClassId(), node->nodeClassId()))
        return std::nullopt;
    const Level level = m_context.currentLevel();
    // Monitor pages come first, so their value stays visible even when no source is selected or
    // the coil type does not match.
    if (isMonitorValueLevel(level))
        return true;
    if (dataPoint.paramClassId() == ParamClass::PadWettingValveCv) {
        // With split wetting on, the single valve signal is hidden on these two pages; on all
        // others it is shown.
        if (level == L::HomeHydropadFanCv || level == L::ReadingsHydroPad)
            return !m_context.configObserver().isPadSplitWettingOn();
        return true;
    }
    // This may still be empty, for a node class without a rule there, and the class rules then
    // decide.
    return measuredNodeVisibility(*node);
}

// Decides by the node's class whether its measurement is available. Derived values such as spreads
// and the wet bulb temperature ask isMeasuredValueShown about their inputs, which calls back here.
// The recursion ends after one round because the inputs themselves depend only on sources or
// configuration; a new rule must not make an input depend on a derived value.
std::optional<bool> MenuVisibilityRules::measuredNodeVisibility(const Data::Tree::Node &node) const
{
    const ConfigObserver &config = m_context.configObserver();
    // The coil is the subindex of the node's parent. It may be empty, so the coil rules test it
    // before dereferencing.
    const std::optional<int> coil = node.parentSubidx();
    const auto parent = node.parent();
    switch (node.nodeClassId()) {
    case NodeClass::InletTemp:
    case NodeClass::AmbientTemp:
        return Lookup::selectsNode(node, ParamClass::TempSrc).value_or(false);
    case NodeClass::OutletTemp:
        return coil && config.isCoilDryCooler(*coil);
    case NodeClass::RefrigPress:
        if (!coil)
            return false;
        // Home pages show the pressure only if the coil is controlled by pressure; other pages
        // show it for any condenser.
        return isHomeLevel(m_context.currentLevel()) ? config.isCoilMediumPressure(*coil)
                                                     : config.isCoilCondenser(*coil);
    case NodeClass::RefrigTemp:
        return coil && config.isCoilCondenser(*coil) && config.isCoilMediumTemperature(*coil);
    case NodeClass::WetBulbTemp:
        // The wet bulb temperature needs both ambient inputs, so deselecting either the
        // temperature or the humidity source hides it.
        return isMeasuredValueShown(parent, NodeClass::AmbientTemp, ParamClass::TempValue)
            && isMeasuredValueShown(parent, NodeClass::AmbientHumidity, ParamClass::HumidityValue);
    case NodeClass::BrinePress:
        return Lookup::selectsNode(node, ParamClass::PressSrc).value_or(false);
    case NodeClass::Regulation:
    case NodeClass::PadWaterFlowSp:
    case NodeClass::PadWettingValve:
    case NodeClass::PadWaterMeter:
        return true;
    case NodeClass::AmbientHumidity:
        return Lookup::selectsNode(node, ParamClass::HumiditySrc).value_or(false);
    case NodeClass::SpreadInletTempOutletTemp:
        return isMeasuredValueShown(parent, NodeClass::InletTemp, ParamClass::TempValue)
            && isMeasuredValueShown(parent, NodeClass::OutletTemp, ParamClass::TempValue);
    case NodeClass::SpreadOutletTempAmbientTemp:
        // The outlet temperature is a sibling of the spread, but the ambient temperature is looked
        // up as a child of the node three levels up. Moving either node in the tree would make its
        // lookup fail and hide the spread.
        return isMeasuredValueShown(parent, NodeClass::OutletTemp, ParamClass::TempValue)
            && isMeasuredValueShown(Lookup::ancestorOf(node, 3), NodeClass::AmbientTemp, ParamClass::TempValue);
    case NodeClass::SpreadRefrigTempAmbientTemp:
        return isMeasuredValueShown(parent, NodeClass::RefrigTemp, ParamClass::TempValue)
            && isMeasuredValueShown(Lookup::ancestorOf(node, 3), NodeClass::AmbientTemp, ParamClass::TempValue);
    case NodeClass::HrcAdvancedControlTemp:
        return config.isHrcContinuousControl();
    case NodeClass::SpreadInletTempHrcAdvancedControlTemp:
        return isMeasuredValueShown(parent, NodeClass::InletTemp, ParamClass::TempValue)
            && isMeasuredValueShown(parent, NodeClass::HrcAdvancedControlTemp, ParamClass::TempValue);
    case NodeClass::BasinConductivity:
        return config.isAutomaticPurgeEnabled();
    default:
        return std::nullopt;
    }
}

// Tells whether an input of a derived value is available. The child is looked up with subindex 0
// and must have the named parameter, though that parameter may be empty. A missing parent, child
// or parameter gives false.
bool MenuVisibilityRules::isMeasuredValueShown(const std::shared_ptr<Data::Tree::Node> &parent,
    NodeClass::Id childClass, ParamClass::Id valueClass) const
{
    const auto child = parent ? Lookup::childOf(*parent, childClass) : nullptr;
    if (!child || !child->findDataPoint(valueClass))
        return false;
    // Here an undecided class counts as hidden, since a derived value needs a definite yes from
    // each input.
    return measuredNodeVisibility(*child).value_or(false);
}

} // namespace Menu::Models
