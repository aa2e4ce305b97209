/*
 * Combines a bus parameter and a switch input into one drain request. Both change signals end in
 * the same update, which works out the request afresh from the current inputs instead of tracking
 * which one changed, so the order of the signals does not matter.
 */
#include "regl/purge/PurgeExtDrainCore.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/blocks/SwitchCore.h"

namespace Regl::Purge {

using Data::Tree::ParamClass;

PurgeExtDrainCore::PurgeExtDrainCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_busExtDrain(Data::Tree::dataPointOf<Data::Tree::BoolParam>(node, ParamClass::PurgeBusExtDrain))
    , m_extDrainActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::PurgeExtDrainActive))
    , m_switch(std::make_unique<SwitchCore>(Data::Tree::childOf(node, Data::Tree::NodeClass::SwitchPurgeExtDrain),
          ParamClass::DigitalInputSrc, false, false))
{
    // Without the bus parameter the request rests on the switch alone.
    if (m_busExtDrain) {
        connect(m_busExtDrain.get(), &Data::Tree::BoolParam::contentChanged, this,
            &PurgeExtDrainCore::onPurgeBusExtDrainChanged);
    }
    connect(m_switch.get(), &SwitchCore::signalActiveChanged, this, &PurgeExtDrainCore::onSwitchPurgeExtDrainChanged);
    // Neither signal reports the state found at construction, so the first result is written here.
    updatePurgeExtDrainActive();
}

PurgeExtDrainCore::~PurgeExtDrainCore() = default;

bool PurgeExtDrainCore::isExtDrainRequested() const
{
    // An empty bus parameter compares unequal to true and so counts as no request: empty bus with
    // an active switch gives true, empty bus with an inactive switch gives false.
    return Data::Tree::contentOf(m_busExtDrain) == true || m_switch->signalActive();
}

void PurgeExtDrainCore::onPurgeBusExtDrainChanged()
{
    updatePurgeExtDrainActive();
}

void PurgeExtDrainCore::onSwitchPurgeExtDrainChanged()
{
    updatePurgeExtDrainActive();
}

void PurgeExtDrainCore::updatePurgeExtDrainActive()
{
    if (m_extDrainActive)
        m_extDrainActive->setContent(isExtDrainRequested());
}

} // namespace Regl::Purge
