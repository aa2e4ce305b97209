/*
 * Mirrors a bus request into an output and withdraws the request when surge wetting ends. The end
 * of surge wetting does not touch the output directly: it sets the request to false, and the
 * change of the request then updates the output.
 */
#include "regl/hydropad/PadExtSurgeCore.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/blocks/ContentConnection.h"

namespace Regl::Hydropad {

using Data::Tree::BoolProcessData;
using Data::Tree::ParamClass;

PadExtSurgeCore::PadExtSurgeCore(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(node)
    , m_surgeActive(Data::Tree::dataPointOf<BoolProcessData>(node, ParamClass::PadSurgeActive))
    , m_busExtSurge(Data::Tree::dataPointOf<Data::Tree::BoolParam>(node, ParamClass::PadBusExtSurge))
    , m_extSurgeActive(Data::Tree::dataPointOf<BoolProcessData>(node, ParamClass::PadExtSurgeActive))
{
    connectContentChanged(m_surgeActive, this, &PadExtSurgeCore::onPadSurgeActiveChanged);
    connectContentChanged(m_busExtSurge, this, &PadExtSurgeCore::onPadBusExtSurgeChanged);
    // The surge state is not evaluated here, only on a change, so a request stored before start-up
    // is not cleared merely because surge wetting has not begun.
    updatePadExtSurgeActive();
}

PadExtSurgeCore::~PadExtSurgeCore()
{
    if (m_extSurgeActive)
        m_extSurgeActive->setContent(std::nullopt);
}

// Surge wetting is over, however it ended: the request is served.
void PadExtSurgeCore::onPadSurgeActiveChanged()
{
    // Both false and empty differ from true, so losing the surge state also clears the request.
    if (Data::Tree::contentOf(m_surgeActive) != true)
        resetPadBusExtSurge();
}

void PadExtSurgeCore::onPadBusExtSurgeChanged()
{
    updatePadExtSurgeActive();
}

void PadExtSurgeCore::updatePadExtSurgeActive()
{
    if (m_extSurgeActive)
        m_extSurgeActive->setContent(Data::Tree::contentOf(m_busExtSurge).value_or(false));
}

void PadExtSurgeCore::resetPadBusExtSurge()
{
    if (m_busExtSurge)
        m_busExtSurge->setContent(false);
}

} // namespace Regl::Hydropad
