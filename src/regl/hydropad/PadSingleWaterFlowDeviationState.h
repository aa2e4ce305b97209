#pragma once

#include "regl/hydropad/PadWaterFlowDeviationState.h"

#include <memory>

namespace Data::Evt {
class BasicEventMonitor;
class EventManager;
} // namespace Data::Evt

namespace Regl::Hydropad {

class PadWaterFlowDeviationCore;

// Single wetting: one core compares the pads' total flow (HeatExchanger/PadWaterMeter) with the
// pads' setpoint (HydroPad/Regulation/PadWaterFlowSp). Its flag on the manager's node is the
// pads' flag, and PadWaterFlowDeviationHigh runs while it holds true.
class PadSingleWaterFlowDeviationState : public PadWaterFlowDeviationState
{
    Q_OBJECT

public:
    PadSingleWaterFlowDeviationState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager);
    // Stops the event before the core empties the flag.
    ~PadSingleWaterFlowDeviationState() override;

public slots:
    void updatePadWaterFlowDeviationHighEvent();

private:
    std::unique_ptr<PadWaterFlowDeviationCore> m_core;
    std::unique_ptr<Data::Evt::BasicEventMonitor> m_eventMonitor;
};

} // namespace Regl::Hydropad
