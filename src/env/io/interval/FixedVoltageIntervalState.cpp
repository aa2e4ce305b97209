/*
 * Keeps the classification in step with the measured voltage, rereading it on each change signal
 * and then emitting stateChanged().
 */
#include "env/io/interval/FixedVoltageIntervalState.h"

namespace Env::Io {

FixedVoltageIntervalState::FixedVoltageIntervalState(std::shared_ptr<Data::Tree::Node> node, Voltage max, Voltage min,
    int highEventId, int lowEventId)
    : IntervalStateImpl<FixedIntervalState<Voltage>>(std::move(node), Data::Tree::ParamClass::AnalogInputVoltage,
        Data::Tree::UnitType::Volt, highEventId, lowEventId, max, min, volts(hysteresisValue))
{
    // The base has already read the initial value; without a data point there is nothing to follow
    // and that reading stays.
    if (const auto &value = valueDataPoint())
        connect(value.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &FixedVoltageIntervalState::onAnalogInputVoltageChanged);
}

FixedVoltageIntervalState::~FixedVoltageIntervalState() = default;

void FixedVoltageIntervalState::onAnalogInputVoltageChanged()
{
    updateValue();
}

} // namespace Env::Io
