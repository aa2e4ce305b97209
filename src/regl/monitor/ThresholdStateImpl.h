#pragma once

#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/Quantity.h"
#include "regl/blocks/UnitValues.h"
#include "regl/monitor/ThresholdState.h"
#include "regl/monitor/TypedThresholdState.h"

#include <memory>
#include <optional>

namespace Env::Sen {
class QuantityUnits;
}

namespace Regl {

// What the typed threshold states share: the three operands read in the units of their
// quantities (the maximum and the value in valueUnits, the hysteresis in hystUnits) into one
// record, which the two questions read. The subclasses only name the quantities.
template<typename D, typename A>
class ThresholdStateImpl : public ThresholdState
{
public:
    bool isAboveMax() const override { return m_typed->isAboveMax(); }
    bool isAtOrBelowMaxMinusHyst() const override { return m_typed->isAtOrBelowMaxMinusHyst(); }

protected:
    ThresholdStateImpl(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id valueMaxClassId,
        Data::Tree::ParamClass::Id valueHystClassId, std::shared_ptr<Data::Tree::Float64ProcessData> value,
        const Env::Sen::QuantityUnits &valueUnits, const Env::Sen::QuantityUnits &hystUnits)
        : ThresholdState(std::move(node), valueMaxClassId, valueHystClassId, std::move(value))
        , m_valueUnits(valueUnits)
        , m_hystUnits(hystUnits)
        , m_typed(std::make_unique<TypedThresholdState<D, A>>(read<A>(valueMaxDataPoint().get(), valueUnits),
              read<D>(valueHystDataPoint().get(), hystUnits), read<A>(valueDataPoint().get(), valueUnits)))
    {
    }

    void updateValueMax() override { m_typed->valueMax = read<A>(valueMaxDataPoint().get(), m_valueUnits); }
    void updateValueHyst() override { m_typed->valueHyst = read<D>(valueHystDataPoint().get(), m_hystUnits); }
    void updateValue() override { m_typed->value = read<A>(valueDataPoint().get(), m_valueUnits); }

private:
    template<typename Q>
    static std::optional<Q> read(const Data::Tree::Float64DataPoint *dataPoint, const Env::Sen::QuantityUnits &units)
    {
        return quantityOf<Q>(metricValue(dataPoint, units));
    }

    const Env::Sen::QuantityUnits &m_valueUnits;
    const Env::Sen::QuantityUnits &m_hystUnits;
    std::unique_ptr<TypedThresholdState<D, A>> m_typed;
};

} // namespace Regl
