#pragma once

#include "data/enum/PadWaterFlowBalancerMode.h"
#include "data/tree/node/TreeProcessor.h"
#include "util/Disconnector.h"

#include <QObject>

#include <memory>

namespace Data::Tree {
class BoolParam;
}

namespace Regl::Hydropad {

class PadWaterFlowBalancerState;

// Distributes the pad water flow over the water sections: one section on the main valve, or two
// with split wetting (PadSplitWettingOn). Every change of the switch replaces the layout; the old
// one withdraws its values before the new one writes. The wetted-pad control drives it every
// 500 ms: pidStep or resetPid, then setMode.
class PadWaterFlowBalancer : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    using Mode = Data::Enum::PadWaterFlowBalancerMode;

    // node: HydroPad/Features/PadSplitWetting.
    explicit PadWaterFlowBalancer(std::shared_ptr<Data::Tree::Node> node);
    ~PadWaterFlowBalancer() override;

    void pidStep();
    void resetPid();
    void setMode(Mode::Id mode);

    // A switch that is empty or missing means single wetting.
    std::unique_ptr<PadWaterFlowBalancerState> createState() const;

public slots:
    void onPadSplitWettingOnChanged();

private:
    std::shared_ptr<Data::Tree::BoolParam> m_splitWettingOn;
    std::unique_ptr<PadWaterFlowBalancerState> m_state;
    Util::Disconnector m_splitWettingOnConnection;
};

} // namespace Regl::Hydropad
