/*
 * Binds the shared deviation logic to the temperature classes, with difference units because a
 * deviation of 9 DeltaDegF means 5 kelvin.
 */
#include "regl/monitor/TempDeviationState.h"

#include "env/sen/QuantityUnits.h"

namespace Regl {

TempDeviationState::TempDeviationState(const std::shared_ptr<Data::Tree::Node> &node)
    : DeviationStateImpl(node, Data::Tree::ParamClass::InverseRunMonitorTempSpDeviationMax,
        Data::Tree::ParamClass::CurTempSpDeviation, Env::Sen::QuantityUnits::temperatureDifference(),
        defaultDeviationHyst)
{
}

TempDeviationState::~TempDeviationState() = default;

} // namespace Regl
