#pragma once

#include "heatx/monitor/MonitorState.h"

#include "data/tree/UnitType.h"

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64DataPoint;
class Float64Param;
class Float64ProcessData;
} // namespace Data::Tree

namespace HeatX::Monitor {

// A monitor state over four data points: the maximum, minimum and hysteresis parameters and the
// measured value. It follows each of them and announces every change with stateChanged(), also
// when the number it keeps stays the same. The subclass keeps the numbers in its own quantities.
class DataPointMonitorState : public MonitorState
{
    Q_OBJECT

public:
    using LimitPoint = std::shared_ptr<Data::Tree::Float64Param>;
    using ValuePoint = std::shared_ptr<Data::Tree::Float64ProcessData>;

    ~DataPointMonitorState() override;

    Data::Evt::EventClass::Id highEventId() const override { return m_highEventId; }
    Data::Evt::EventClass::Id lowEventId() const override { return m_lowEventId; }
    Data::Evt::EventClass::Id unavailableEventId() const override { return m_unavailableEventId; }

protected:
    enum class Input { Max, Min, Hyst, Value };

    // Bound to the node of the maximum.
    DataPointMonitorState(LimitPoint max, LimitPoint min, LimitPoint hyst, ValuePoint value,
        Data::Evt::EventClass::Id highEventId, Data::Evt::EventClass::Id lowEventId,
        Data::Evt::EventClass::Id unavailableEventId);

    // The input's content in the canonical unit, converted from its partner in the other unit
    // system; empty without content, in any other unit, or when not finite.
    std::optional<double> read(Input input, Data::Tree::UnitType::Id canonicalUnit) const;
    // Takes the input's present content into the kept numbers.
    virtual void reread(Input input) = 0;

private slots:
    void onMonitorValueChanged();
    void onMonitorMinChanged();
    void onMonitorMaxChanged();
    void onMonitorHystChanged();

private:
    const Data::Tree::Float64DataPoint *point(Input input) const;
    void update(Input input);

    LimitPoint m_max;
    LimitPoint m_min;
    LimitPoint m_hyst;
    ValuePoint m_value;
    Data::Evt::EventClass::Id m_highEventId;
    Data::Evt::EventClass::Id m_lowEventId;
    Data::Evt::EventClass::Id m_unavailableEventId;
};

} // namespace HeatX::Monitor
