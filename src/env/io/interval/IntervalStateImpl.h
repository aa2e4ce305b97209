#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/io/UnitMatched.h"
#include "env/io/interval/IntervalState.h"

#include <memory>
#include <optional>

namespace Env::Io {

// What the fixed and the parametrised interval states share: the interval (FixedIntervalState or
// ParamIntervalState over a quantity) that answers the predicates, its value data point read in
// the unit of the quantity and the two event classes. The concrete classes add the slots that
// follow the data points.
template<typename Interval>
class IntervalStateImpl : public IntervalState
{
public:
    using Quantity = typename decltype(Interval::value)::value_type;

    bool isAboveInterval() const override { return m_interval.isAboveInterval(); }
    bool isBelowInterval() const override { return m_interval.isBelowInterval(); }
    bool isAtOrBelowMax() const override { return m_interval.isAtOrBelowMax(); }
    bool isAtOrAboveMin() const override { return m_interval.isAtOrAboveMin(); }
    bool isAtOrBelowMaxMinusHyst() const override { return m_interval.isAtOrBelowMaxMinusHyst(); }
    bool isAtOrAboveMinPlusHyst() const override { return m_interval.isAtOrAboveMinPlusHyst(); }
    int highEventId() const override { return m_highEventId; }
    int lowEventId() const override { return m_lowEventId; }

    const Interval &interval() const { return m_interval; }

protected:
    // The interval is built from intervalArgs followed by the value read from the node.
    template<typename... IntervalArgs>
    IntervalStateImpl(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id valueClass,
        Data::Tree::UnitType::Id unit, int highEventId, int lowEventId, const IntervalArgs &...intervalArgs)
        : IntervalState(node)
        , m_value(node ? node->dataPoint<Data::Tree::Float64ProcessData>(valueClass) : nullptr)
        , m_unit(unit)
        , m_interval(intervalArgs..., unitMatchedQuantity<Quantity>(m_value, unit))
        , m_highEventId(highEventId)
        , m_lowEventId(lowEventId)
    {
    }

    const std::shared_ptr<Data::Tree::Float64ProcessData> &valueDataPoint() const { return m_value; }

    // Reads a data point, in the unit of the quantity, into a field of the interval.
    template<typename T>
    void readInto(std::optional<Quantity> Interval::*field, const std::shared_ptr<T> &dataPoint)
    {
        m_interval.*field = unitMatchedQuantity<Quantity>(dataPoint, m_unit);
    }

    // Each re-reads its data point and tells the monitor, also when nothing changed.
    void updateValue() { update(&Interval::value, m_value); }
    template<typename T>
    void update(std::optional<Quantity> Interval::*field, const std::shared_ptr<T> &dataPoint)
    {
        readInto(field, dataPoint);
        emit stateChanged();
    }

private:
    std::shared_ptr<Data::Tree::Float64ProcessData> m_value;
    Data::Tree::UnitType::Id m_unit;
    Interval m_interval;
    int m_highEventId;
    int m_lowEventId;
};

} // namespace Env::Io
