/*
 * Binds the shared scaling of ScaledSensor to the pressure set point's own limits, with PressValue
 * as output.
 */
#include "env/sen/PressSpSignal.h"

#include "env/sen/QuantityUnits.h"

namespace Env::Sen {

PressSpSignal::PressSpSignal(std::shared_ptr<Data::Tree::Node> node)
    : ScaledSensor(std::move(node), Data::Tree::ParamClass::SignalPressSpMax, Data::Tree::ParamClass::SignalPressSpMin,
        Data::Tree::ParamClass::PressValue)
{
}

PressSpSignal::~PressSpSignal() = default;

void PressSpSignal::scale()
{
    // Bar is the metric unit here, psig the imperial one.
    scaleIn(QuantityUnits::pressure());
}

} // namespace Env::Sen
