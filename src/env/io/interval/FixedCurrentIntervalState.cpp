/*
 * Keeps the classification in step with the measured current: a change of the data point rereads
 * the value and emits stateChanged(). With a maximum of 20 mA, isAboveInterval() holds above 20 mA
 * and isAtOrBelowMaxMinusHyst() from 19.9 mA down.
 */
#include "env/io/interval/FixedCurrentIntervalState.h"

namespace Env::Io {

FixedCurrentIntervalState::FixedCurrentIntervalState(std::shared_ptr<Data::Tree::Node> node, Current max, Current min,
    int highEventId, int lowEventId)
    : IntervalStateImpl<FixedIntervalState<Current>>(std::move(node), Data::Tree::ParamClass::AnalogInputCurrent,
        Data::Tree::UnitType::MilliAmpere, highEventId, lowEventId, max, min, milliAmperes(hysteresisValue))
{
    if (const auto &value = valueDataPoint())
        connect(value.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &FixedCurrentIntervalState::onAnalogInputCurrentChanged);
}

FixedCurrentIntervalState::~FixedCurrentIntervalState() = default;

void FixedCurrentIntervalState::onAnalogInputCurrentChanged()
{
    updateValue();
}

} // namespace Env::Io
