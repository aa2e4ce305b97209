/*
 * Turns the control value of an exchangeable setpoint strategy into a raw valve position. The
 * value arrives by signal in onControlValueChanged(), is stored in ValveCv and is read back from
 * there by mappedControlValue(), so the data point is part of the calculation and not just a
 * display. Changes of temperature, limits or positions enter through the base class and reuse the
 * stored value.
 */
#include "regl/hrc/HrcControlContinuous.h"

#include "data/enum/HrcSetpointMode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/UnitValues.h"
#include "regl/hrc/HrcSetpointStrategy.h"
#include "util/Logging.h"

#include <algorithm>

namespace Regl {

HrcControlContinuous::HrcControlContinuous(std::shared_ptr<Data::Tree::Node> node)
    : HrcControlStrategy(node)
    , m_setpointMode(Data::Tree::dataPointOf<Data::Tree::EnumParam>(node, Data::Tree::ParamClass::HrcSetpointMode))
    , m_valveCv(Data::Tree::dataPointOf<Data::Tree::Float64ProcessData>(node, Data::Tree::ParamClass::ValveCv))
{
    // Builds the first strategy and computes the first position. No outside listener can be
    // connected yet, so the owner has to fetch that position with rawControlValvePos().
    onSetpointModeChanged(Data::Tree::contentOf(m_setpointMode));
    if (m_setpointMode) {
        connect(m_setpointMode.get(), &Data::Tree::EnumParam::contentChanged, this,
            &HrcControlContinuous::onSetpointModeChanged);
    }
    qCDebug(logCategoryReglHrc) << "HRC continuous control created.";
}

HrcControlContinuous::~HrcControlContinuous()
{
    if (m_valveCv)
        m_valveCv->setContent(std::nullopt);
    qCDebug(logCategoryReglHrc) << "HRC continuous control removed.";
    m_setpointStrategy.reset();
}

bool HrcControlContinuous::isProcessValueValid() const
{
    return m_setpointStrategy && m_setpointStrategy->isProcessValueValid();
}

void HrcControlContinuous::onSetpointModeChanged(const std::optional<int> &)
{
    // The old strategy goes first, so that its outputs are empty before the new one starts.
    m_setpointStrategy.reset();
    // The mode is read from the data point, not from the argument; an empty one selects the
    // temperature setpoint.
    const int mode = Data::Tree::contentOf(m_setpointMode).value_or(Data::Enum::HrcSetpointMode::HrcTempSetpoint);
    m_setpointStrategy = HrcSetpointStrategy::create(mode, node());
    const auto start = m_setpointStrategy ? m_setpointStrategy->controlValue()
                                          : Dimensionless::from_value(HrcSetpointStrategy::ControlValueMin);
    // Applied by hand, because the connection below comes too late for a value the strategy set
    // while it was being built. Without a strategy the control value falls to its minimum.
    onControlValueChanged(start);
    if (m_setpointStrategy) {
        connect(m_setpointStrategy.get(), &HrcSetpointStrategy::controlValueChnaged, this,
            &HrcControlContinuous::onControlValueChanged);
    }
}

void HrcControlContinuous::onControlValueChanged(Dimensionless controlValue)
{
    // Only a percentage reaches the valve.
    if (m_valveCv) {
        m_valveCv->setContent(m_valveCv->unitTypeId() == Data::Tree::UnitType::Percent
                ? std::optional(controlValue.value())
                : std::nullopt);
    }
    // Called explicitly, since nothing in this class or its base listens to ValveCv.
    updateRawControlValvePos();
}

void HrcControlContinuous::updateRawControlValvePos()
{
    // The band is part of the window, so it must be tested first. With a window of 20 to 60 °C and
    // a hysteresis of 5 K, 57 °C gives the minimum position, 40 °C the mapped one and 61 °C 0 %.
    if (isInletTempInHystBand())
        setRawControlValvePos(minPos());
    else if (isInletTempInRange())
        setRawControlValvePos(mappedControlValue());
    else
        setRawControlValvePos(0.0);
}

std::optional<double> HrcControlContinuous::mappedControlValue() const
{
    const auto cv = percentValue(m_valveCv.get());
    const auto min = minPos();
    const auto max = maxPos();
    constexpr double range = HrcSetpointStrategy::ControlValueMax - HrcSetpointStrategy::ControlValueMin;
    if (!cv || !min || !max || range == 0.0)
        return std::nullopt;
    // With positions 20 and 80 %, a control value of 25 % gives 20 + 0.25 * 60 = 35 %. A minimum
    // above the maximum reverses the direction: 80 and 20 % give 65 %. std::clamp needs ordered
    // bounds, hence the min and max around them.
    const double position = *min + (*cv - HrcSetpointStrategy::ControlValueMin) / range * (*max - *min);
    return std::clamp(position, std::min(*min, *max), std::max(*min, *max));
}

} // namespace Regl
