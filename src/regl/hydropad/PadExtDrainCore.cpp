/*
 * Combines a stored bus parameter and a digital-input switch with a logical or, and publishes the
 * result. A change of either source recomputes the whole result, so one source going off cannot
 * cancel a request the other still makes.
 */
#include "regl/hydropad/PadExtDrainCore.h"

#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/blocks/ContentConnection.h"

namespace Regl::Hydropad {

using Data::Tree::ParamClass;

PadExtDrainCore::PadExtDrainCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_busExtDrain(Data::Tree::dataPointOf<Data::Tree::BoolParam>(node, ParamClass::PadBusExtDrain))
    , m_extDrainActive(Data::Tree::dataPointOf<Data::Tree::BoolProcessData>(node, ParamClass::PadExtDrainActive))
    , m_startSwitch(Data::Tree::childOf(node, Data::Tree::NodeClass::StartPadExtDrain), ParamClass::DigitalInputSrc,
          false, false)
{
    connectContentChanged(m_busExtDrain, this, &PadExtDrainCore::onPadBusExtDrainChanged);
    connect(&m_startSwitch, &SwitchCore::signalActiveChanged, this, &PadExtDrainCore::onStartPadExtDrainChanged);
    // Neither source need change after start-up, so the first result is computed here.
    updatePadExtDrainActive();
}

PadExtDrainCore::~PadExtDrainCore()
{
    if (m_extDrainActive)
        m_extDrainActive->setContent(std::nullopt);
}

bool PadExtDrainCore::isPadExtDrainRequested() const
{
    // An empty or missing bus request counts as none: with the bus empty and the switch off the
    // result is false, not empty. The output is therefore emptied only by the destructor.
    return Data::Tree::contentOf(m_busExtDrain) == true || m_startSwitch.signalActive();
}

void PadExtDrainCore::onPadBusExtDrainChanged()
{
    updatePadExtDrainActive();
}

void PadExtDrainCore::onStartPadExtDrainChanged()
{
    updatePadExtDrainActive();
}

void PadExtDrainCore::updatePadExtDrainActive()
{
    if (m_extDrainActive)
        m_extDrainActive->setContent(isPadExtDrainRequested());
}

} // namespace Regl::Hydropad
