/*
 * Binds the shared scaling of ScaledSensor to the fan control value's limits and output.
 */
#include "env/sen/FanCvSignal.h"

#include "env/sen/QuantityUnits.h"

namespace Env::Sen {

FanCvSignal::FanCvSignal(std::shared_ptr<Data::Tree::Node> node)
    : ScaledSensor(std::move(node), Data::Tree::ParamClass::SignalFanCvMax, Data::Tree::ParamClass::SignalFanCvMin,
        Data::Tree::ParamClass::FanCv)
{
}

FanCvSignal::~FanCvSignal() = default;

void FanCvSignal::scale()
{
    // Percent has no imperial counterpart, so QuantityUnits refuses any other unit.
    scaleIn(QuantityUnits::percent());
}

} // namespace Env::Sen
