/*
 * Fixes the generic automatic coil state to pressure by handing CurPressPv, CurPressSp and the
 * pressure units to its base, which holds the loop itself.
 */
#include "regl/coil/PressAutoCoilState.h"

#include "env/sen/QuantityUnits.h"

namespace Regl {

PressAutoCoilState::PressAutoCoilState(std::shared_ptr<Data::Tree::Node> node, int heatExchanger, int mediumDimension,
    int operatingMode)
    : PressAutoCoilStateBase(std::move(node), heatExchanger, mediumDimension, operatingMode,
        Data::Tree::ParamClass::CurPressPv, Data::Tree::ParamClass::CurPressSp, Env::Sen::QuantityUnits::pressure())
{
}

PressAutoCoilState::~PressAutoCoilState() = default;

} // namespace Regl
