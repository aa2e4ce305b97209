#pragma once

#include "regl/slcmm/TypedSlcmmDeviationState.h"

namespace Regl {

extern template class TypedSlcmmDeviationState<TemperatureDifference>;

// The SLCMM loop of a coil regulated on temperature: the deviation and the hysteresis in kelvin,
// from DeltaDegC or DeltaDegF; an absolute temperature unit is refused.
class TempSlcmmDeviationState : public TypedSlcmmDeviationState<TemperatureDifference>
{
    Q_OBJECT

public:
    // node: the SLCMM node; valueMaxId: the hysteresis parameter (SlcmmCondiTempSpDeviationHyst);
    // value: the coil's CurTempSpDeviation.
    TempSlcmmDeviationState(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id valueMaxId,
        std::shared_ptr<Data::Tree::Float64ProcessData> value);
    ~TempSlcmmDeviationState() override;
};

} // namespace Regl
