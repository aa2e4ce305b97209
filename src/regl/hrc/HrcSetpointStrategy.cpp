/*
 * Turns a setpoint and a measured temperature into a control value for the coil's heat-recovery
 * valve. Changes of either value only refresh the deviation in the data tree; a timer separately
 * steps the derived class's PID controller on that published deviation and emits the output when
 * it differs from the last one. While the plant state forbids control, the controller is reset at
 * each tick. A derived class has to call startLoop() at the end of its constructor, because the
 * loop setup uses its overrides.
 */
#include "regl/hrc/HrcSetpointStrategy.h"

#include "data/enum/HrcControlWorkingDirection.h"
#include "data/enum/HrcSetpointMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/blocks/UnitValues.h"
#include "regl/coil/CoilNode.h"
#include "regl/hrc/HrcSetpointRelTempValue.h"
#include "regl/hrc/HrcSetpointTempValue.h"

#include <chrono>

namespace Regl {

namespace {

using Data::Tree::BoolProcessData;
using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

constexpr std::chrono::milliseconds hrcPidInterval { 100 };

bool hrcHoldFlagTrue(const std::shared_ptr<BoolProcessData> &flag)
{
    return Data::Tree::contentOf(flag).value_or(false);
}

// Only a flag that holds false says the inlet temperature is on the right side of its limit.
bool hrcRangeFlagKnownFalse(const std::shared_ptr<BoolProcessData> &flag)
{
    return Data::Tree::contentOf(flag) == std::optional(false);
}

} // namespace

// The node only has to carry the coil's sub-index, since the operation node is looked up from it.
// Without a node or a matching coil the result is null. Each mode other than the relative one,
// unknown numbers included, goes to HrcSetpointTempValue.
std::unique_ptr<HrcSetpointStrategy> HrcSetpointStrategy::create(int setpointMode,
    const std::shared_ptr<Data::Tree::Node> &node)
{
    if (!node)
        return nullptr;
    const auto coilNodeOfStrategy = coilNode(node, Paths::flowControlRegulationHrcOperationForCoil, node->subidx());
    if (!coilNodeOfStrategy)
        return nullptr;
    if (setpointMode == Data::Enum::HrcSetpointMode::HrcRelTempSetpoint)
        return std::make_unique<HrcSetpointRelTempValue>(coilNodeOfStrategy);
    return std::make_unique<HrcSetpointTempValue>(coilNodeOfStrategy, setpointMode);
}

HrcSetpointStrategy::HrcSetpointStrategy(std::shared_ptr<Data::Tree::Node> node,
    std::shared_ptr<Data::Tree::Float64DataPoint> setpoint,
    std::shared_ptr<Data::Tree::Float64ProcessData> processValue, const Env::Sen::QuantityUnits &valueUnits)
    : TreeProcessor(node)
    , m_setpoint(std::move(setpoint))
    , m_processValue(std::move(processValue))
    , m_valueUnits(valueUnits)
    , m_workingDirection(dataPointOf<Data::Tree::EnumParam>(node, ParamClass::HrcControlWorkingDirection))
{
    const int coil = nodeSubidx();
    const auto flagOf = [&](const Data::Tree::PurePath &(*path)(int), ParamClass::Id id) {
        return dataPointOf<BoolProcessData>(coilNode(node, path, coil), id);
    };
    m_hrcRequestActive
        = flagOf(Paths::flowControlRegulationHrcOperationForCoilHrcRequest, ParamClass::HrcRequestActive);
    m_hrcValveEmcyAlarmActive
        = flagOf(Paths::flowControlFeaturesEmcyOperationForHrcValve, ParamClass::HrcValveEmcyAlarmActive);
    m_hrcSystemAlarmTempMaxActive
        = flagOf(Paths::flowControlFeaturesHrcSystemForCoil, ParamClass::HrcSystemAlarmTempMaxActive);
    // Manual mode has one path without a coil index, so flagOf does not fit.
    m_manualModeActive = dataPointOf<BoolProcessData>(
        node ? node->getNode(Paths::motorManagementFeaturesManualMode()) : nullptr, ParamClass::ManualModeActive);
    m_hrcSystemStartupTimeActive
        = flagOf(Paths::flowControlFeaturesHrcSystemForCoil, ParamClass::HrcSystemStartupTimeActive);
    m_inletTempLessHrcValveTempMin
        = flagOf(Paths::flowControlFeaturesDiagnosisForCoil, ParamClass::InletTempLessHrcValveTempMin);
    m_inletTempGreaterHrcValveTempMaxMinusHyst = flagOf(Paths::flowControlFeaturesDiagnosisForCoil,
        ParamClass::InletTempGreaterHrcValveTempMaxMinusHrcValveTempHyst);
    m_deviation = dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::CurHrcSpDeviation);

    m_pidTimer.setInterval(hrcPidInterval);
    connect(&m_pidTimer, &QTimer::timeout, this, &HrcSetpointStrategy::onPidTimerTimeout);
    // The timer can fire only from the event loop, so the derived class is complete before the
    // first pidStep().
    m_pidTimer.start();

    if (m_processValue) {
        connect(m_processValue.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &HrcSetpointStrategy::onProcessValueChanged);
    }
    connectSetpoint();
}

// A successor for the same coil writes this same data point in startLoop(). Destroy the old
// strategy before creating the new one, or this line's clearing wipes the successor's first
// deviation.
HrcSetpointStrategy::~HrcSetpointStrategy()
{
    if (m_deviation)
        m_deviation->setContent(std::nullopt);
}

bool HrcSetpointStrategy::isProcessValueValid() const
{
    return Data::Tree::contentOf(m_processValue).has_value();
}

void HrcSetpointStrategy::onPidTimerTimeout()
{
    // Resetting at each held tick keeps the controller from carrying accumulated state into the
    // moment the hold ends. The step below still runs while held.
    if (isHeld())
        resetPid(Dimensionless::from_value(ControlValueMin));
    const auto output = pidStep();
    // No output from the controller counts as the minimum.
    const double controlValue = output ? output->value() : ControlValueMin;
    if (controlValue == m_controlValue)
        return;
    // Stored before the signal, so a slot that leads back here compares against the new value.
    m_controlValue = controlValue;
    emit controlValueChnaged(Dimensionless::from_value(controlValue));
}

void HrcSetpointStrategy::onProcessValueChanged()
{
    updateDeviation();
}

void HrcSetpointStrategy::onSetpointChanged()
{
    updateDeviation();
}

// Only the inverted setting reverses the controller; an empty or different value means the normal
// direction.
void HrcSetpointStrategy::onWorkingDirectionChanged()
{
    const auto direction = Data::Tree::contentOf(m_workingDirection);
    setPidInverse(direction == std::optional<int>(Data::Enum::HrcControlWorkingDirection::Inverted));
}

void HrcSetpointStrategy::startLoop()
{
    onWorkingDirectionChanged();
    if (m_workingDirection) {
        connect(m_workingDirection.get(), &Data::Tree::EnumParam::contentChanged, this,
            &HrcSetpointStrategy::onWorkingDirectionChanged);
    }
    // With steady temperatures no change would ever bring the first deviation, and the loop
    // would stay at 0 % after every rebuild.
    updateDeviation();
}

// Positive while the measured value lies below the setpoint: 45 °C against 42 °C gives 3 K, and a
// relative setpoint of 5 K against a spread of 8 K gives -3 K. Empty if either side has no usable
// value.
std::optional<double> HrcSetpointStrategy::setpointDeviation() const
{
    const auto setpoint = metricValue(m_setpoint.get(), m_valueUnits);
    const auto processValue = metricValue(m_processValue.get(), m_valueUnits);
    if (!setpoint || !processValue)
        return std::nullopt;
    return *setpoint - *processValue;
}

// The controller's input goes through the data tree, so without the deviation data point it gets
// no deviation even if setpoint and measurement are present.
std::optional<double> HrcSetpointStrategy::publishedDeviation() const
{
    return kelvinValue(m_deviation.get());
}

std::shared_ptr<Data::Tree::Node> HrcSetpointStrategy::pidNode() const
{
    return Data::Tree::childOf(node(), Data::Tree::NodeClass::Pid);
}

// Empty flags are read differently by group. An empty request holds the loop, an empty manual,
// alarm or startup flag does not, and an empty inlet range flag holds it again.
bool HrcSetpointStrategy::isHeld() const
{
    if (!hrcHoldFlagTrue(m_hrcRequestActive))
        return true;
    for (const auto *flag : { &m_manualModeActive, &m_hrcValveEmcyAlarmActive, &m_hrcSystemAlarmTempMaxActive,
             &m_hrcSystemStartupTimeActive }) {
        if (hrcHoldFlagTrue(*flag))
            return true;
    }
    // Both range flags come from the coil's diagnosis. With a valve maximum of 60 °C and a
    // hysteresis of 5 K, the loop is held above 55 °C; at exactly 55 °C the strict comparison
    // leaves it free.
    return !(hrcRangeFlagKnownFalse(m_inletTempLessHrcValveTempMin)
        && hrcRangeFlagKnownFalse(m_inletTempGreaterHrcValveTempMaxMinusHyst));
}

// The setpoint is held by its common base type, while the connection needs the concrete one, hence
// the casts. Whatever is neither a parameter nor process data stays unconnected.
void HrcSetpointStrategy::connectSetpoint()
{
    if (!m_setpoint)
        return;
    if (m_setpoint->dataPointTypeId() == Data::Tree::DataPointType::ParamType) {
        if (auto *param = dynamic_cast<Data::Tree::Float64Param *>(m_setpoint.get()))
            connect(param, &Data::Tree::Float64Param::contentChanged, this, &HrcSetpointStrategy::onSetpointChanged);
    } else if (auto *processData = dynamic_cast<Data::Tree::Float64ProcessData *>(m_setpoint.get())) {
        connect(processData, &Data::Tree::Float64ProcessData::contentChanged, this,
            &HrcSetpointStrategy::onSetpointChanged);
    }
}

// Written as a temperature difference whatever unit the inputs use, because subtracting two
// Celsius temperatures gives kelvin, the unit publishedDeviation() reads.
void HrcSetpointStrategy::updateDeviation()
{
    setMetricValue(m_deviation.get(), setpointDeviation(), Env::Sen::QuantityUnits::temperatureDifference());
}

} // namespace Regl
