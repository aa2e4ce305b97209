#include "env/io/interval/ParamVoltageIntervalState.h"

namespace Env::Io {

ParamVoltageIntervalState::ParamVoltageIntervalState(std::shared_ptr<Data::Tree::Node> node, Voltage rangeMax,
    Voltage rangeMin, int highEventId, int lowEventId)
    : ParamIntervalStateImpl<Voltage>(std::move(node),
        { Data::Tree::ParamClass::AnalogInputVoltage, Data::Tree::ParamClass::AnalogInputVoltageMax,
            Data::Tree::ParamClass::AnalogInputVoltageMin },
        Data::Tree::UnitType::Volt, rangeMax, rangeMin, volts(hysteresisValue), highEventId, lowEventId)
{
    if (const auto &value = valueDataPoint())
        connect(value.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &ParamVoltageIntervalState::onAnalogInputVoltageChanged);
    if (const auto &max = maxParam())
        connect(max.get(), &Data::Tree::Float64Param::contentChanged, this,
            &ParamVoltageIntervalState::onAnalogInputVoltageMaxChanged);
    if (const auto &min = minParam())
        connect(min.get(), &Data::Tree::Float64Param::contentChanged, this,
            &ParamVoltageIntervalState::onAnalogInputVoltageMinChanged);
}

ParamVoltageIntervalState::~ParamVoltageIntervalState() = default;

void ParamVoltageIntervalState::onAnalogInputVoltageChanged()
{
    updateValue();
}

void ParamVoltageIntervalState::onAnalogInputVoltageMaxChanged()
{
    updateMax();
}

void ParamVoltageIntervalState::onAnalogInputVoltageMinChanged()
{
    updateMin();
}

} // namespace Env::Io
