#pragma once

#include "heatx/monitor/EmcyState.h"

namespace HeatX::Monitor {

// The emergency state of a coil's heat-recovery valve.
class HrcValveEmcyState : public EmcyState
{
    Q_OBJECT

public:
    HrcValveEmcyState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager);
    ~HrcValveEmcyState() override;

protected:
    std::unique_ptr<EmcyMonitor> createMonitor() override;
};

} // namespace HeatX::Monitor
