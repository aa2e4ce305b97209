#pragma once

#include "data/tree/ParamClass.h"
#include "regl/blocks/ParamPidController.h"
#include "regl/blocks/Quantity.h"
#include "regl/coil/AutoCoilState.h"

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64ProcessData;
class Node;
} // namespace Data::Tree

namespace Env::Sen {
class QuantityUnits;
}

namespace Regl {

// An automatic coil state over one quantity: its process value and setpoint on the coil's
// regulation node, its setpoint side (Source) and a PID loop tuned by the coil's Pid node. A step
// works on setpoint − process value, both read in the quantity's metric unit; while either is
// missing or in a foreign unit there is no result and the loop keeps its state, so a pending
// restart waits for the first step with valid values.
template<typename Quantity, typename Source>
class TypedAutoCoilState : public AutoCoilState
{
public:
    using Controller = ParamPidController<Quantity, Dimensionless>;

    ~TypedAutoCoilState() override;

    const typename Controller::Controller &pidController() const { return m_controller.controller(); }

protected:
    // As AutoCoilState, with the operating mode for the source, the process value's and the
    // setpoint's classes and the quantity's units.
    TypedAutoCoilState(std::shared_ptr<Data::Tree::Node> node, int heatExchanger, int mediumDimension,
        int operatingMode, Data::Tree::ParamClass::Id processValueClassId, Data::Tree::ParamClass::Id setpointClassId,
        const Env::Sen::QuantityUnits &units);

    void resetPid(const double &value) override;
    void setPidInverse(bool inverse) override;
    std::optional<double> pidStep() override;

private:
    const Env::Sen::QuantityUnits &m_units;
    std::shared_ptr<const Data::Tree::Float64ProcessData> m_processValue;
    std::shared_ptr<const Data::Tree::Float64ProcessData> m_setpoint;
    Source m_source;
    Controller m_controller;
};

} // namespace Regl
