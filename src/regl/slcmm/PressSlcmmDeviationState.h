#pragma once

#include "regl/slcmm/TypedSlcmmDeviationState.h"

namespace Regl {

extern template class TypedSlcmmDeviationState<Pressure>;

// The SLCMM loop of a coil regulated on pressure: the deviation and the hysteresis in bar, from
// Bar or Psig.
class PressSlcmmDeviationState : public TypedSlcmmDeviationState<Pressure>
{
    Q_OBJECT

public:
    // node: the SLCMM node; valueMaxId: the hysteresis parameter (SlcmmCondiPressSpDeviationHyst);
    // value: the coil's CurPressSpDeviation.
    PressSlcmmDeviationState(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id valueMaxId,
        std::shared_ptr<Data::Tree::Float64ProcessData> value);
    ~PressSlcmmDeviationState() override;
};

} // namespace Regl
