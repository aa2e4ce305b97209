#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/Quantity.h"
#include "regl/blocks/UnitValues.h"
#include "regl/monitor/DeviationState.h"
#include "regl/monitor/TypedDeviationState.h"

#include <memory>
#include <optional>

namespace Env::Sen {
class QuantityUnits;
}

namespace Regl {

// What the two deviation states share: the maximum on the monitor's node and the coil's setpoint
// deviation on its regulation node, both read in units into one record of the quantity Q. The
// subclasses only name the classes, the units and the hysteresis.
template<typename Q>
class DeviationStateImpl : public DeviationState
{
public:
    bool isAboveMax() const override { return m_typed.isAboveMax(); }
    bool isAtOrBelowMaxMinusHyst() const override { return m_typed.isAtOrBelowMaxMinusHyst(); }

protected:
    // node: the deviation monitor's ForCoil node, whose sub-index is the coil.
    DeviationStateImpl(const std::shared_ptr<Data::Tree::Node> &node, Data::Tree::ParamClass::Id deviationMaxClassId,
        Data::Tree::ParamClass::Id deviationClassId, const Env::Sen::QuantityUnits &units, const Q &deviationHyst)
        : DeviationState(node, deviationMaxClassId, deviationClassId)
        , m_units(units)
        , m_typed(read(deviationMaxDataPoint().get()), deviationHyst, read(deviationDataPoint().get()))
    {
    }

    void updateDeviationMax() override { m_typed.deviationMax = read(deviationMaxDataPoint().get()); }
    void updateDeviation() override { m_typed.deviation = read(deviationDataPoint().get()); }

private:
    std::optional<Q> read(const Data::Tree::Float64DataPoint *dataPoint) const
    {
        return quantityOf<Q>(metricValue(dataPoint, m_units));
    }

    const Env::Sen::QuantityUnits &m_units;
    TypedDeviationState<Q> m_typed;
};

} // namespace Regl
