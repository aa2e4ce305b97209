#pragma once

#include "regl/coil/PressAutoCoilSrc.h"
#include "regl/coil/TypedAutoCoilState.h"

namespace Regl {

extern template class TypedAutoCoilState<Pressure, PressAutoCoilSrc>;
using PressAutoCoilStateBase = TypedAutoCoilState<Pressure, PressAutoCoilSrc>;

// The automatic coil state that regulates the refrigerant pressure of a condenser whose
// refrigerant is unknown, against the coil's pressure setpoint.
class PressAutoCoilState : public PressAutoCoilStateBase
{
    Q_OBJECT

public:
    // node: the coil's regulation node; the ids as for CoilState, operatingMode a
    // Data::Enum::OperatingMode value for the setpoints.
    PressAutoCoilState(std::shared_ptr<Data::Tree::Node> node, int heatExchanger, int mediumDimension,
        int operatingMode);
    ~PressAutoCoilState() override;
};

} // namespace Regl
