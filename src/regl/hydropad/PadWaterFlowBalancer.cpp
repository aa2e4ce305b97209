#include "regl/hydropad/PadWaterFlowBalancer.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "regl/blocks/ContentConnection.h"
#include "regl/hydropad/PadSingleWaterFlowBalancerState.h"
#include "regl/hydropad/PadSplitWaterFlowBalancerState.h"

namespace Regl::Hydropad {

using Data::Tree::ParamClass;

PadWaterFlowBalancer::PadWaterFlowBalancer(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_splitWettingOn(Data::Tree::dataPointOf<Data::Tree::BoolParam>(node, ParamClass::PadSplitWettingOn))
    , m_state(createState())
    , m_splitWettingOnConnection(
          connectContentChanged(m_splitWettingOn, this, &PadWaterFlowBalancer::onPadSplitWettingOnChanged))
{
    // The analog output of the second section's valve can select its signal before split
    // wetting is first switched on.
    if (node) {
        Data::Tree::childOf(
            node->getNode(Data::Tree::Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWettingValve(1)),
            Data::Tree::NodeClass::PadWettingValveCv);
    }
}

PadWaterFlowBalancer::~PadWaterFlowBalancer()
{
    m_splitWettingOnConnection.disconnect();
    m_state.reset();
}

void PadWaterFlowBalancer::pidStep()
{
    m_state->pidStep();
}

void PadWaterFlowBalancer::resetPid()
{
    m_state->resetPid();
}

void PadWaterFlowBalancer::setMode(Mode::Id mode)
{
    m_state->setMode(mode);
}

std::unique_ptr<PadWaterFlowBalancerState> PadWaterFlowBalancer::createState() const
{
    if (Data::Tree::contentOf(m_splitWettingOn).value_or(false))
        return std::make_unique<PadSplitWaterFlowBalancerState>(node());
    return std::make_unique<PadSingleWaterFlowBalancerState>(node());
}

void PadWaterFlowBalancer::onPadSplitWettingOnChanged()
{
    // The old layout empties what it wrote before the new one writes its first values.
    m_state.reset();
    m_state = createState();
}

} // namespace Regl::Hydropad
