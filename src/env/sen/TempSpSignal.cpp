/*
 * Supplies SignalTempSpMin, SignalTempSpMax and TempValue to the shared scaling, and converts the
 * set point as a temperature, not as an offset.
 */
#include "env/sen/TempSpSignal.h"

#include "env/sen/QuantityUnits.h"

namespace Env::Sen {

TempSpSignal::TempSpSignal(std::shared_ptr<Data::Tree::Node> node)
    : ScaledSensor(std::move(node), Data::Tree::ParamClass::SignalTempSpMax, Data::Tree::ParamClass::SignalTempSpMin,
        Data::Tree::ParamClass::TempValue)
{
}

TempSpSignal::~TempSpSignal() = default;

void TempSpSignal::scale()
{
    scaleIn(QuantityUnits::temperature());
}

} // namespace Env::Sen
