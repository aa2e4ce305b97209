#pragma once

#include "heatx/monitor/MeasureMonitor.h"

namespace HeatX::Monitor {

// The emergency monitor of one valve of a coil: the measure monitor's alarm logic on the
// temperature that guards the valve, watching only while the valve function itself is switched
// on. Its node is the valve's emergency node, whose sub-index is the coil.
class EmcyMonitor : public MeasureMonitor
{
    Q_OBJECT

public:
    // Takes over the interval state; the event manager must outlive the monitor.
    EmcyMonitor(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<Data::Tree::BoolParam> funcOn,
        std::shared_ptr<Data::Tree::Int64Param> alarmDelay, std::unique_ptr<MonitorState> intervalState,
        Data::Evt::EventManager *eventManager);
    ~EmcyMonitor() override;
};

} // namespace HeatX::Monitor
