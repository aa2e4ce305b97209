/*
 * Watches the input voltage against fixed limits in volts and refreshes the interval whenever the
 * data point changes.
 */
#include "env/io/FixedVoltageIntervalState.h"

namespace Env::Io {

FixedVoltageIntervalState::FixedVoltageIntervalState(std::shared_ptr<Data::Tree::Node> node, Voltage max, Voltage min,
    int highEventId, int lowEventId)
    : FixedIntervalStateImpl<Voltage>(std::move(node), Data::Tree::ParamClass::AnalogInputVoltage,
          Data::Tree::UnitType::Volt, max, min, volts(hysteresisValue), highEventId, lowEventId)
{
    // Without a data point there is nothing to follow, and the value read during construction
    // stays.
    if (const auto &value = valueDataPoint())
        connect(value.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &FixedVoltageIntervalState::onAnalogInputVoltageChanged);
}

FixedVoltageIntervalState::~FixedVoltageIntervalState() = default;

// The base is a class template, which cannot declare Qt slots itself.
void FixedVoltageIntervalState::onAnalogInputVoltageChanged()
{
    updateValue();
}

} // namespace Env::Io
