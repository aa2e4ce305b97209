#pragma once

#include "heatx/monitor/MeasureMonitor.h"
#include "heatx/monitor/MeasureState.h"

namespace HeatX::Monitor {

// A measure state that monitors what its row names; it owns its monitor once constructed.
template<const MeasureState::Row &row>
class MeasureStateOf : public MeasureState
{
public:
    MeasureStateOf(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *context)
        : MeasureState(std::move(node), context)
    {
        resetMonitor();
    }

protected:
    std::unique_ptr<MeasureMonitor> createMonitor() override { return buildMonitor(row); }
};

} // namespace HeatX::Monitor
