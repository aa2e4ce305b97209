#pragma once

#include "data/evt/EventClass.h"
#include "data/tree/ParamClass.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class PurePath;
}

namespace HeatX::Monitor {

class MeasureMonitor;

// Puts one measured value under monitoring: bound to the value's monitor node, it takes the limits,
// the hysteresis and the alarm delay from that node and the value from the heat-exchanger model,
// and owns the one measure monitor built from them. A subclass names its data points and events.
class MeasureState : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The quantity a value is compared in, which chooses the monitor state.
    enum class Quantity { Temperature, Pressure, Humidity, TemperatureSpread };

    // What one kind of measure state monitors. The value lies on the node of coilPath at the
    // coil's index, or, for a value of the whole unit, on the node of unitPath.
    struct Row
    {
        Data::Tree::ParamClass::Id max;
        Data::Tree::ParamClass::Id min;
        Data::Tree::ParamClass::Id hyst;
        Data::Tree::ParamClass::Id duration;
        Data::Tree::ParamClass::Id value;
        const Data::Tree::PurePath &(*coilPath)(int);
        const Data::Tree::PurePath &(*unitPath)();
        Quantity quantity;
        Data::Evt::EventClass::Id highEvent;
        Data::Evt::EventClass::Id lowEvent;
        Data::Evt::EventClass::Id unavailableEvent;
    };

    // The event manager must outlive the measure state. Builds no monitor yet.
    MeasureState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *context);
    ~MeasureState() override;

    // Destroys the monitor, ending its events, before it builds the new one.
    void resetMonitor();
    Data::Evt::EventManager *context() const { return m_context; }
    // The sub-index of the monitor node's parent: the coil of a per-coil value.
    int coilIndex() const;
    // False without a monitor.
    bool alarmActive() const;
    MeasureMonitor *monitor() const { return m_monitor.get(); }

protected:
    virtual std::unique_ptr<MeasureMonitor> createMonitor() = 0;
    // The monitor of the row's data points, created on their nodes when missing; none without a
    // node, for a coil outside the catalogue or when a data point cannot be had (with a warning).
    std::unique_ptr<MeasureMonitor> buildMonitor(const Row &row);

private:
    std::shared_ptr<Data::Tree::Node> valueNode(const Row &row) const;

    Data::Evt::EventManager *m_context;
    std::unique_ptr<MeasureMonitor> m_monitor;
};

} // namespace HeatX::Monitor
