#pragma once

#include "data/tree/Float64Param.h"
#include "data/tree/Float64ProcessData.h"
#include "data/tree/Node.h"
#include "data/tree/ParamClass.h"
#include "data/tree/UnitType.h"
#include "env/io/IntervalState.h"
#include "env/io/ParamIntervalState.h"
#include "env/io/UnitMatched.h"

#include <memory>

namespace Env::Io {

// What the three parametrised interval states share: the value data point and the two limit
// parameters read in the unit of the quantity, the interval over the physical measuring range and
// the two event classes. The concrete classes add the slots that follow the three data points.
template<typename Q>
class ParamIntervalStateImpl : public IntervalState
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

    const ParamIntervalState<Q> &interval() const { return m_interval; }

protected:
    struct Classes
    {
        Data::Tree::ParamClass::Id value;
        Data::Tree::ParamClass::Id max;
        Data::Tree::ParamClass::Id min;
    };

    ParamIntervalStateImpl(std::shared_ptr<Data::Tree::Node> node, const Classes &classes,
        Data::Tree::UnitType::Id unit, const Q &rangeMax, const Q &rangeMin, const Q &hysteresis,
        int highEventId, int lowEventId)
        : IntervalState(node)
        , m_value(node ? node->dataPoint<Data::Tree::Float64ProcessData>(classes.value) : nullptr)
        , m_max(node ? node->dataPoint<Data::Tree::Float64Param>(classes.max) : nullptr)
        , m_min(node ? node->dataPoint<Data::Tree::Float64Param>(classes.min) : nullptr)
        , m_unit(unit)
        , m_interval(rangeMax, rangeMin, hysteresis, unitMatchedQuantity<Q>(m_max, unit),
              unitMatchedQuantity<Q>(m_min, unit), unitMatchedQuantity<Q>(m_value, unit))
        , m_highEventId(highEventId)
        , m_lowEventId(lowEventId)
    {
    }
    const std::shared_ptr<Data::Tree::Float64ProcessData> &valueDataPoint() const { return m_value; }
    const std::shared_ptr<Data::Tree::Float64Param> &maxParam() const { return m_max; }
    const std::shared_ptr<Data::Tree::Float64Param> &minParam() const { return m_min; }

    // Each re-reads its data point and tells the monitor, also when nothing changed.
    void updateValue()
    {
        m_interval.value = unitMatchedQuantity<Q>(m_value, m_unit);
        emit stateChanged();
    }
    void updateMax()
    {
        m_interval.max = unitMatchedQuantity<Q>(m_max, m_unit);
        emit stateChanged();
    }
    void updateMin()
    {
        m_interval.min = unitMatchedQuantity<Q>(m_min, m_unit);
        emit stateChanged();
    }

private:
    std::shared_ptr<Data::Tree::Float64ProcessData> m_value;
    std::shared_ptr<Data::Tree::Float64Param> m_max;
    std::shared_ptr<Data::Tree::Float64Param> m_min;
    Data::Tree::UnitType::Id m_unit;
    ParamIntervalState<Q> m_interval;
    int m_highEventId;
    int m_lowEventId;
};

} // namespace Env::Io
