#pragma once

#include "data/tree/Float64ProcessData.h"
#include "data/tree/Node.h"
#include "data/tree/ParamClass.h"
#include "data/tree/UnitType.h"
#include "env/io/FixedIntervalState.h"
#include "env/io/IntervalState.h"
#include "env/io/UnitMatched.h"

#include <memory>

namespace Env::Io {

// What the three fixed interval states share: the value data point read in the unit of the
// quantity, the fixed interval and the two event classes. The concrete classes add the slot that
// follows the value data point.
template<typename Q>
class FixedIntervalStateImpl : public IntervalState
{
public:
    bool isAboveInterval() const override { return m_interval.isAboveInterval(); }
    bool isBelowInterval() const override { return m_interval.isBelowInterval(); }
    bool isAtOrBelowMax() const override { return m_interval.isAtOrBelowMax(); }
    bool isAtOrAboveMin() const override { return m_interval.isAtOrAboveMin(); }
    bool isAtOrBelowMaxMinusHyst() const override { return m_interval.isAtOrBelowMaxMinusHyst(); }
    bool isAtOrAboveMinPlusHyst() const override { return m_interval.isAtOrAboveMinPlusHyst(); }
    int highEventId() const override { return m_highEventId; }
    int lowEventId() const override { return m_lowEventId; }

    const FixedIntervalState<Q> &interval() const { return m_interval; }

protected:
    FixedIntervalStateImpl(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id valueClass,
        Data::Tree::UnitType::Id unit, const Q &max, const Q &min, const Q &hysteresis,
        int highEventId, int lowEventId)
        : IntervalState(node)
        , m_value(node ? node->dataPoint<Data::Tree::Float64ProcessData>(valueClass) : nullptr)
        , m_unit(unit)
        , m_interval(max, min, hysteresis, unitMatchedQuantity<Q>(m_value, unit))
        , m_highEventId(highEventId)
        , m_lowEventId(lowEventId)
    {
    }

    const std::shared_ptr<Data::Tree::Float64ProcessData> &valueDataPoint() const { return m_value; }

    // Re-reads the value and tells the monitor, also when nothing changed.
    void updateValue()
    {
        m_interval.value = unitMatchedQuantity<Q>(m_value, m_unit);
        emit stateChanged();
    }

private:
    std::shared_ptr<Data::Tree::Float64ProcessData> m_value;
    Data::Tree::UnitType::Id m_unit;
    FixedIntervalState<Q> m_interval;
    int m_highEventId;
    int m_lowEventId;
};

} // namespace Env::Io
