/*
 * Binds the shared scaling of ScaledSensor to the limits of the set-point offset, with PressValue
 * as output.
 */
#include "env/sen/PressSpOffsetSignal.h"

#include "env/sen/QuantityUnits.h"

namespace Env::Sen {

PressSpOffsetSignal::PressSpOffsetSignal(std::shared_ptr<Data::Tree::Node> node)
    : ScaledSensor(std::move(node), Data::Tree::ParamClass::SignalPressSpOffsetMax,
        Data::Tree::ParamClass::SignalPressSpOffsetMin, Data::Tree::ParamClass::PressValue)
{
}

PressSpOffsetSignal::~PressSpOffsetSignal() = default;

void PressSpOffsetSignal::scale()
{
    // Uses the same units as a pressure, bar or psig.
    scaleIn(QuantityUnits::pressure());
}

} // namespace Env::Sen
