#pragma once

#include <optional>

namespace HeatX::Monitor {

// The latest inputs of one classification, each in the unit the monitor compares in; an empty
// field has no usable number (no content, a unit the state does not take, not finite). V is the
// quantity of the value and both limits, H that of the hysteresis.
template<typename V, typename H>
class MonitorIntervalState
{
public:
    virtual ~MonitorIntervalState() = default;

    std::optional<V> max;
    std::optional<V> min;
    std::optional<H> hyst;
    std::optional<V> value;
};

} // namespace HeatX::Monitor
