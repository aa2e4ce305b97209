#pragma once

#include "heatx/monitor/EmcyState.h"

namespace HeatX::Monitor {

// The emergency state of a coil's bypass valve.
class BypassValveEmcyState : public EmcyState
{
    Q_OBJECT

public:
    BypassValveEmcyState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager);
    ~BypassValveEmcyState() override;

protected:
    std::unique_ptr<EmcyMonitor> createMonitor() override;
};

} // namespace HeatX::Monitor
