/*
 * Keeps the classification in step with the measured resistance, whose changes lead through the
 * slot to a fresh reading and stateChanged(). With a minimum of 100 Ω, isBelowInterval() holds
 * below 100 Ω and isAtOrAboveMinPlusHyst() from 110 Ω up.
 */
#include "env/io/interval/FixedResistanceIntervalState.h"

namespace Env::Io {

FixedResistanceIntervalState::FixedResistanceIntervalState(std::shared_ptr<Data::Tree::Node> node, Resistance max,
    Resistance min, int highEventId, int lowEventId)
    : IntervalStateImpl<FixedIntervalState<Resistance>>(std::move(node), Data::Tree::ParamClass::AnalogInputResistance,
        Data::Tree::UnitType::Ohm, highEventId, lowEventId, max, min, ohms(hysteresisValue))
{
    if (const auto &value = valueDataPoint())
        connect(value.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &FixedResistanceIntervalState::onAnalogInputResistanceChanged);
}

FixedResistanceIntervalState::~FixedResistanceIntervalState() = default;

void FixedResistanceIntervalState::onAnalogInputResistanceChanged()
{
    updateValue();
}

} // namespace Env::Io
