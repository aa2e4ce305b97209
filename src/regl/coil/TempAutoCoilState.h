#pragma once

#include "regl/coil/TempAutoCoilSrc.h"
#include "regl/coil/TypedAutoCoilState.h"

namespace Regl {

extern template class TypedAutoCoilState<Temperature, TempAutoCoilSrc>;
using TempAutoCoilStateBase = TypedAutoCoilState<Temperature, TempAutoCoilSrc>;

// The automatic coil state that regulates a temperature against the coil's temperature setpoint:
// the outlet temperature of a dry cooler, or the refrigerant temperature of a condenser whose
// refrigerant is known.
class TempAutoCoilState : public TempAutoCoilStateBase
{
    Q_OBJECT

public:
    // node: the coil's regulation node; the ids as for CoilState, operatingMode a
    // Data::Enum::OperatingMode value for the setpoints.
    TempAutoCoilState(std::shared_ptr<Data::Tree::Node> node, int heatExchanger, int mediumDimension,
        int operatingMode);
    ~TempAutoCoilState() override;
};

} // namespace Regl
