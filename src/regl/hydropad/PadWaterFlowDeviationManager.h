#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "util/Disconnector.h"

#include <QObject>

#include <memory>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolParam;
}

namespace Regl::Hydropad {

class PadWaterFlowDeviationState;

// The pads' water-flow deviation warning, PadWaterFlowDeviationWarnActive on the manager's node,
// with its events: for the whole pad or, with PadSplitWettingOn, for each water section. Every
// change of the switch replaces the arrangement; the old one stops its events and empties its
// flags before the new one starts, and the new one waits the full delay again.
class PadWaterFlowDeviationManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // node: HydroPad/Features/Diagnosis/PadWaterFlowDeviation. The event manager is not owned.
    PadWaterFlowDeviationManager(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager);
    ~PadWaterFlowDeviationManager() override;

    // A switch that is empty or missing means single wetting.
    std::unique_ptr<PadWaterFlowDeviationState> createDeviationState() const;

public slots:
    void onPadSplitWettingOnChanged();

private:
    std::shared_ptr<Data::Tree::BoolParam> m_splitWettingOn;
    Data::Evt::EventManager *m_eventManager;
    std::unique_ptr<PadWaterFlowDeviationState> m_state;
    Util::Disconnector m_splitWettingOnConnection;
};

} // namespace Regl::Hydropad
