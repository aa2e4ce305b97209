#pragma once

#include "heatx/monitor/EmcyIntervalState.h"

namespace HeatX::Monitor {

// The bypass valve's emergency interval, guarded by the coil's outlet temperature.
class BypassValveEmcyIntervalState : public EmcyIntervalState
{
    Q_OBJECT

public:
    explicit BypassValveEmcyIntervalState(const std::shared_ptr<Data::Tree::Node> &node);
};

} // namespace HeatX::Monitor
