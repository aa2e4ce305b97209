/*
 * Fixes the generic automatic coil state to temperature by handing CurTempPv, CurTempSp and the
 * temperature units to its base, which holds the loop itself.
 */
#include "regl/coil/TempAutoCoilState.h"

#include "env/sen/QuantityUnits.h"

namespace Regl {

TempAutoCoilState::TempAutoCoilState(std::shared_ptr<Data::Tree::Node> node, int heatExchanger, int mediumDimension,
    int operatingMode)
    : TempAutoCoilStateBase(std::move(node), heatExchanger, mediumDimension, operatingMode,
        Data::Tree::ParamClass::CurTempPv, Data::Tree::ParamClass::CurTempSp, Env::Sen::QuantityUnits::temperature())
{
}

TempAutoCoilState::~TempAutoCoilState() = default;

} // namespace Regl
