/*
 * Binds the shared deviation logic to the pressure classes; a maximum of 0.5 bar gives a lower
 * limit of 0.4 bar.
 */
#include "regl/monitor/PressDeviationState.h"

#include "env/sen/QuantityUnits.h"

namespace Regl {

PressDeviationState::PressDeviationState(const std::shared_ptr<Data::Tree::Node> &node)
    : DeviationStateImpl(node, Data::Tree::ParamClass::InverseRunMonitorPressSpDeviationMax,
        Data::Tree::ParamClass::CurPressSpDeviation, Env::Sen::QuantityUnits::pressure(), defaultDeviationHyst)
{
}

PressDeviationState::~PressDeviationState() = default;

} // namespace Regl
