#pragma once

#include "regl/hydropad/PadWaterFlowDeviationState.h"

#include <memory>
#include <vector>

namespace Data::Evt {
class EventManager;
class PadWaterFlowSectionEventMonitor;
} // namespace Data::Evt
namespace Data::Tree {
class BoolProcessData;
}

namespace Regl::Hydropad {

class PadWaterFlowDeviationCore;

// Split wetting: one core per water section compares the section's flow with its setpoint and
// keeps the section's flag on PadSplitWettingSection[i]/PadWaterFlowDeviation. The pads' flag on
// the manager's node is true while any section warns, and PadWaterFlowSectionDeviationHigh runs
// for each warning section. A section's change updates the pads' flag before its event.
class PadSplitWaterFlowDeviationState : public PadWaterFlowDeviationState
{
    Q_OBJECT

public:
    static constexpr int waterSectionCount = 2;

    PadSplitWaterFlowDeviationState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager);
    // Empties the pads' flag first, then stops the events before the cores empty their flags.
    ~PadSplitWaterFlowDeviationState() override;

public slots:
    void updatePadWaterFlowDeviationWarnActive();

private:
    void updatePadWaterFlowSectionDeviationHighEvent(int sectionIndex);

    std::shared_ptr<Data::Tree::BoolProcessData> m_padWarnActive;
    std::vector<std::unique_ptr<PadWaterFlowDeviationCore>> m_cores;
    std::vector<std::unique_ptr<Data::Evt::PadWaterFlowSectionEventMonitor>> m_eventMonitors;
};

} // namespace Regl::Hydropad
