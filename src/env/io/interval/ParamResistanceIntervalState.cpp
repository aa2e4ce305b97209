/*
 * Follows the measured resistance and its two limits, so that a change of any of them makes the
 * monitor ask again. Each slot refreshes one field of the interval and leaves the other two as
 * last read. With a range end of 2000 Ω and a maximum of 1000 Ω, the upper threshold is 1500 Ω and
 * the hysteresis point 1490 Ω.
 */
#include "env/io/interval/ParamResistanceIntervalState.h"

namespace Env::Io {

ParamResistanceIntervalState::ParamResistanceIntervalState(std::shared_ptr<Data::Tree::Node> node, Resistance rangeMax,
    Resistance rangeMin, int highEventId, int lowEventId)
    : ParamIntervalStateImpl<Resistance>(std::move(node),
        { Data::Tree::ParamClass::AnalogInputResistance, Data::Tree::ParamClass::AnalogInputResistanceMax,
            Data::Tree::ParamClass::AnalogInputResistanceMin },
        Data::Tree::UnitType::Ohm, rangeMax, rangeMin, ohms(hysteresisValue), highEventId, lowEventId)
{
    // Connections come after the base has filled the interval, so construction itself sends no
    // stateChanged().
    if (const auto &value = valueDataPoint())
        connect(value.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &ParamResistanceIntervalState::onAnalogInputResistanceChanged);
    if (const auto &max = maxParam())
        connect(max.get(), &Data::Tree::Float64Param::contentChanged, this,
            &ParamResistanceIntervalState::onAnalogInputResistanceMaxChanged);
    if (const auto &min = minParam())
        connect(min.get(), &Data::Tree::Float64Param::contentChanged, this,
            &ParamResistanceIntervalState::onAnalogInputResistanceMinChanged);
}

ParamResistanceIntervalState::~ParamResistanceIntervalState() = default;

void ParamResistanceIntervalState::onAnalogInputResistanceChanged()
{
    updateValue();
}

// A moved limit shifts its threshold by half the distance: 1000 to 1200 Ω raises it by 100 Ω.
void ParamResistanceIntervalState::onAnalogInputResistanceMaxChanged()
{
    updateMax();
}

void ParamResistanceIntervalState::onAnalogInputResistanceMinChanged()
{
    updateMin();
}

} // namespace Env::Io
