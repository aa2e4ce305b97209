/*
 * Follows three data points, the measured current and its two limits, each through its own slot
 * that rereads just that one and emits stateChanged(). The thresholds are derived from the stored
 * limits when a predicate is asked. With a range end of 22 mA and a maximum of 20 mA, the upper
 * threshold is 21 mA and the hysteresis point 20.9 mA.
 */
#include "env/io/interval/ParamCurrentIntervalState.h"

namespace Env::Io {

ParamCurrentIntervalState::ParamCurrentIntervalState(std::shared_ptr<Data::Tree::Node> node, Current rangeMax,
    Current rangeMin, int highEventId, int lowEventId)
    : ParamIntervalStateImpl<Current>(std::move(node),
        { Data::Tree::ParamClass::AnalogInputCurrent, Data::Tree::ParamClass::AnalogInputCurrentMax,
            Data::Tree::ParamClass::AnalogInputCurrentMin },
        Data::Tree::UnitType::MilliAmpere, rangeMax, rangeMin, milliAmperes(hysteresisValue), highEventId, lowEventId)
{
    // The base has already read all three values without emitting; a missing data point is skipped
    // and the others still connect.
    if (const auto &value = valueDataPoint())
        connect(value.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &ParamCurrentIntervalState::onAnalogInputCurrentChanged);
    if (const auto &max = maxParam())
        connect(max.get(), &Data::Tree::Float64Param::contentChanged, this,
            &ParamCurrentIntervalState::onAnalogInputCurrentMaxChanged);
    if (const auto &min = minParam())
        connect(min.get(), &Data::Tree::Float64Param::contentChanged, this,
            &ParamCurrentIntervalState::onAnalogInputCurrentMinChanged);
}

ParamCurrentIntervalState::~ParamCurrentIntervalState() = default;

void ParamCurrentIntervalState::onAnalogInputCurrentChanged()
{
    updateValue();
}

void ParamCurrentIntervalState::onAnalogInputCurrentMaxChanged()
{
    updateMax();
}

void ParamCurrentIntervalState::onAnalogInputCurrentMinChanged()
{
    updateMin();
}

} // namespace Env::Io
