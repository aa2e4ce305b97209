/*
 * Binds the shared scaling of ScaledSensor to the limits of the free-cooling valve signal and to
 * its output data point.
 */
#include "env/sen/FreeCoolingValveCvSignal.h"

#include "env/sen/QuantityUnits.h"

namespace Env::Sen {

FreeCoolingValveCvSignal::FreeCoolingValveCvSignal(std::shared_ptr<Data::Tree::Node> node)
    : ScaledSensor(std::move(node), Data::Tree::ParamClass::SignalFreeCoolingValveCvMax,
        Data::Tree::ParamClass::SignalFreeCoolingValveCvMin, Data::Tree::ParamClass::AnalogMasterFreeCoolingValveCv)
{
}

FreeCoolingValveCvSignal::~FreeCoolingValveCvSignal() = default;

void FreeCoolingValveCvSignal::scale()
{
    // The valve position is handled in percent only; QuantityUnits yields no value for another
    // unit.
    scaleIn(QuantityUnits::percent());
}

} // namespace Env::Sen
