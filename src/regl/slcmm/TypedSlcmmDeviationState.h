#pragma once

#include "regl/blocks/ParamPidController.h"
#include "regl/blocks/Quantity.h"
#include "regl/slcmm/SlcmmDeviationState.h"

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64DataPoint;
}

namespace Env::Sen {
class QuantityUnits;
}

namespace Regl {

// The SLCMM loop over one quantity Q: the hysteresis and the deviation read in the quantity's
// metric unit (from it or its imperial counterpart; any other unit, no value or a value that is
// not finite leaves the cache empty), zero as the line between aboveHyst and belowHyst, and a PID
// loop on the deviation tuned by the Pid node below the SLCMM node, with an output of 0 … 100 %
// sampled every 0.1 s.
template<typename Q>
class TypedSlcmmDeviationState : public SlcmmDeviationState
{
public:
    using Controller = ParamPidController<Q, Dimensionless>;

    ~TypedSlcmmDeviationState() override;

    const typename Controller::Controller &pidController() const { return m_controller.controller(); }
    std::optional<Q> valueMax() const { return m_valueMax; }
    std::optional<Q> value() const { return m_value; }

    bool isAboveInterval() const override;
    bool isAboveHyst() const override;
    bool isBelowHyst() const override;
    void updateValueMax() override;
    void updateValue() override;
    void resetPid(double percent) override;
    void setPidInverse(bool inverse) override;
    std::optional<double> pidStep() override;

protected:
    // As SlcmmDeviationState, with the units that the quantity accepts.
    TypedSlcmmDeviationState(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id valueMaxId,
        std::shared_ptr<Data::Tree::Float64ProcessData> value, const Env::Sen::QuantityUnits &units);

private:
    std::optional<Q> read(const Data::Tree::Float64DataPoint *dataPoint) const;

    const Env::Sen::QuantityUnits &m_units;
    const Q m_zero;
    std::optional<Q> m_valueMax;
    std::optional<Q> m_value;
    Controller m_controller;
};

} // namespace Regl
