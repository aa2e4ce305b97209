#include "regl/purge/PurgeMonitor.h"

#include "data/purge/PurgeDataManager.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/blocks/ContentConnection.h"
#include "regl/purge/PurgeCore.h"

namespace Regl::Purge {

using Data::Tree::BoolProcessData;
using Data::Tree::contentOf;
using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;

PurgeMonitor::PurgeMonitor(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
    Data::SqliteConnection *eternalLogConnection)
    : TreeProcessor(node)
    , m_available(dataPointOf<BoolProcessData>(node, ParamClass::AutomaticPurgeAvail))
    , m_on(dataPointOf<Data::Tree::BoolParam>(node, ParamClass::AutomaticPurgeOn))
    , m_requested(dataPointOf<BoolProcessData>(node, ParamClass::AutomaticPurgeRequested))
    , m_enabled(dataPointOf<BoolProcessData>(node, ParamClass::AutomaticPurgeEnabled))
    , m_availableConnection(connectContentChanged(m_available, this, &PurgeMonitor::onAutomaticPurgeAvailChanged))
    , m_onConnection(connectContentChanged(m_on, this, &PurgeMonitor::onAutomaticPurgeOnChanged))
    , m_enabledConnection(connectContentChanged(m_enabled, this, &PurgeMonitor::onAutomaticPurgeEnabledChanged))
    , m_eternalLogConnection(eternalLogConnection)
    , m_eventManager(eventManager)
{
    updateRequested();
    updateEnabled();
    // The flag outlives an earlier monitor (motor management is rebuilt with its feature): when it
    // already holds true no change notification comes, and without a core the purge and its
    // conductivity warning would be silently gone.
    if (!m_purgeCore && contentOf(m_enabled) == true)
        onAutomaticPurgeEnabledChanged();
}

PurgeMonitor::~PurgeMonitor()
{
    m_purgeCore.reset();
    m_enabledConnection.disconnect();
    m_onConnection.disconnect();
    m_availableConnection.disconnect();
}

void PurgeMonitor::onAutomaticPurgeAvailChanged()
{
    updateEnabled();
}

void PurgeMonitor::onAutomaticPurgeOnChanged()
{
    updateRequested();
    updateEnabled();
}

// Never two cores at once: the old one goes before the new one is built.
void PurgeMonitor::onAutomaticPurgeEnabledChanged()
{
    m_purgeCore.reset();
    if (contentOf(m_enabled) == true)
        m_purgeCore = std::make_unique<PurgeCore>(node(), m_eventManager, m_eternalLogConnection);
}

void PurgeMonitor::writeBackWaterConsumption()
{
    if (!m_purgeCore)
        return;
    m_purgeCore->inletPurgeDataManager().writeBackWaterConsumption();
    m_purgeCore->outletPurgeDataManager().writeBackWaterConsumption();
}

void PurgeMonitor::updateRequested()
{
    if (m_requested)
        m_requested->setContent(contentOf(m_on) == true);
}

void PurgeMonitor::updateEnabled()
{
    if (m_enabled)
        m_enabled->setContent(contentOf(m_available) == true && contentOf(m_requested) == true);
}

} // namespace Regl::Purge
