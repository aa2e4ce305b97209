/*
 * Picks the water-flow monitoring for single or split wetting from one switch and keeps exactly
 * one arrangement alive at a time. The constructor builds the first one, and each change of the
 * switch discards it and builds its successor through the same factory method.
 */
#include "regl/hydropad/PadWaterFlowDeviationManager.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "regl/blocks/ContentConnection.h"
#include "regl/hydropad/PadSingleWaterFlowDeviationState.h"
#include "regl/hydropad/PadSplitWaterFlowDeviationState.h"

namespace Regl::Hydropad {

using Data::Tree::ParamClass;

// The initialisers run in the order of the member declarations: createDeviationState() reads
// m_splitWettingOn and m_eventManager, so both must stay declared before m_state.
PadWaterFlowDeviationManager::PadWaterFlowDeviationManager(std::shared_ptr<Data::Tree::Node> node,
    Data::Evt::EventManager *eventManager)
    : TreeProcessor(node)
    , m_splitWettingOn(Data::Tree::dataPointOf<Data::Tree::BoolParam>(node,
          Data::Tree::Paths::hydroPadFeaturesPadSplitWetting(), ParamClass::PadSplitWettingOn))
    , m_eventManager(eventManager)
    , m_state(createDeviationState())
    , m_splitWettingOnConnection(
          connectContentChanged(m_splitWettingOn, this, &PadWaterFlowDeviationManager::onPadSplitWettingOnChanged))
{
}

PadWaterFlowDeviationManager::~PadWaterFlowDeviationManager()
{
    // Disconnected first, so that a change of the switch during the teardown cannot build a new
    // arrangement.
    m_splitWettingOnConnection.disconnect();
    m_state.reset();
}

std::unique_ptr<PadWaterFlowDeviationState> PadWaterFlowDeviationManager::createDeviationState() const
{
    if (Data::Tree::contentOf(m_splitWettingOn).value_or(false))
        return std::make_unique<PadSplitWaterFlowDeviationState>(node(), m_eventManager);
    return std::make_unique<PadSingleWaterFlowDeviationState>(node(), m_eventManager);
}

void PadWaterFlowDeviationManager::onPadSplitWettingOnChanged()
{
    // The old arrangement stops its events and empties its flags before the new one writes.
    m_state.reset();
    m_state = createDeviationState();
}

} // namespace Regl::Hydropad
