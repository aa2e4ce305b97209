#pragma once

#include "heatx/monitor/DataPointMonitorState.h"
#include "heatx/monitor/MonitorIntervalState.h"

#include <memory>

namespace HeatX::Monitor {

// A monitor state that keeps its inputs as quantities: the value and both limits as V in
// ValueUnit (or its partner in the other unit system, converted), the hysteresis as H in
// HystUnit. Both limits belong to the interval; an empty limit never reports a departure and
// never holds back a return; the hysteresis is used with the sign it has.
template<typename V, typename H, Data::Tree::UnitType::Id ValueUnit, Data::Tree::UnitType::Id HystUnit>
class QuantityMonitorState : public DataPointMonitorState
{
public:
    QuantityMonitorState(LimitPoint max, LimitPoint min, LimitPoint hyst, ValuePoint value,
        Data::Evt::EventClass::Id highEventId, Data::Evt::EventClass::Id lowEventId,
        Data::Evt::EventClass::Id unavailableEventId)
        : DataPointMonitorState(std::move(max), std::move(min), std::move(hyst), std::move(value), highEventId,
            lowEventId, unavailableEventId)
        , m_interval(std::make_unique<MonitorIntervalState<V, H>>())
    {
        for (Input input : { Input::Max, Input::Min, Input::Hyst, Input::Value })
            QuantityMonitorState::reread(input);
    }

    bool isAboveInterval() const override { return value() && max() && *value() > *max(); }
    bool isBelowInterval() const override { return value() && min() && *value() < *min(); }
    bool isAtOrBelowMax() const override { return !value() || !max() || *value() <= *max(); }
    bool isAtOrAboveMin() const override { return !value() || !min() || *value() >= *min(); }
    bool isAtOrBelowMaxMinusHyst() const override
    {
        return !value() || !max() || !hyst() || *value() <= *max() - *hyst();
    }
    bool isAtOrAboveMinPlusHyst() const override
    {
        return !value() || !min() || !hyst() || *value() >= *min() + *hyst();
    }
    bool isValueInvalid() const override { return !value(); }
    bool isValueValid() const override { return bool(value()); }

protected:
    void reread(Input input) override
    {
        switch (input) {
        case Input::Max:
            m_interval->max = quantity<V>(input, ValueUnit);
            break;
        case Input::Min:
            m_interval->min = quantity<V>(input, ValueUnit);
            break;
        case Input::Hyst:
            m_interval->hyst = quantity<H>(input, HystUnit);
            break;
        case Input::Value:
            m_interval->value = quantity<V>(input, ValueUnit);
            break;
        }
    }

private:
    template<typename Q>
    std::optional<Q> quantity(Input input, Data::Tree::UnitType::Id unit) const
    {
        const std::optional<double> number = read(input, unit);
        return number ? std::optional<Q>(Q::from_value(*number)) : std::nullopt;
    }

    const std::optional<V> &max() const { return m_interval->max; }
    const std::optional<V> &min() const { return m_interval->min; }
    const std::optional<H> &hyst() const { return m_interval->hyst; }
    const std::optional<V> &value() const { return m_interval->value; }

    std::unique_ptr<MonitorIntervalState<V, H>> m_interval;
};

} // namespace HeatX::Monitor
