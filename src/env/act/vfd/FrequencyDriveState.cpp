/*
 * Binds the fan nodes, as many as the fan count parameter tells, to the lists from which air
 * volume and activity are answered, and hands the cyclic step to the drive manager it owns. A
 * changed count rebinds the lists before the derived values are updated.
 */
#include "env/act/vfd/FrequencyDriveState.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Int64Param.h"
#include "env/act/fan/FanDriveStartupFactory.h"
#include "env/act/fan/UnitCount.h"
#include "env/act/vfd/FrequencyDriveManager.h"

namespace Env::Act::Vfd {

namespace Paths = Data::Tree::Paths;

FrequencyDriveState::FrequencyDriveState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
    Env::Dev::TxioManager *txioManager, Fan::FanDriveManager *manager, const FrequencyDriveTiming &timing,
    const Fan::FanDriveStartupFactory *startupFactory)
    : FanDriveState(std::move(node), manager)
    , m_driveManager(std::make_unique<FrequencyDriveManager>(this->node(), eventManager, txioManager, timing))
{
    // The node argument has been moved from by now, so the stored node is read instead.
    const auto start = this->node();
    m_fanCount = Data::Tree::dataPointOf<Data::Tree::Int64Param>(start, Paths::heatExchangerFans(),
        Data::Tree::ParamClass::FanCount);
    // Connected after the drive manager, which so rebuilds its drives before this state rebinds.
    if (m_fanCount)
        connect(m_fanCount.get(), &Data::Tree::Int64Param::contentChanged, this,
            &FrequencyDriveState::onFanCountChanged);
    updateFans();
    // Both startup objects get a plain pointer to the drive manager, which the initialiser list
    // has already built.
    if (startupFactory) {
        setStartupModel(startupFactory->createFrequencyDriveModel(m_driveManager.get()));
        setStartupValidator(startupFactory->createFrequencyDriveValidator(
            start ? start->getNode(Paths::heatExchangerFansStartup()) : nullptr, m_driveManager.get()));
    }
}

// The lists are cut before the drives go: emptying their values must not reach the fan-drive
// manager, which holds no state while this one is destroyed.
FrequencyDriveState::~FrequencyDriveState()
{
    // Cut first, so that a count change during teardown cannot bind the lists again.
    if (m_fanCount)
        disconnect(m_fanCount.get(), nullptr, this, nullptr);
    releaseUnits(m_fans);
    m_fanCount.reset();
    m_driveManager.reset();
}

void FrequencyDriveState::process()
{
    m_driveManager->process();
}

int FrequencyDriveState::fanCount() const
{
    return Fan::boundedUnitCount(countOf(m_fanCount.get()), Paths::fanCount, "FanCount");
}

void FrequencyDriveState::updateFans()
{
    const auto start = node();
    std::vector<std::shared_ptr<Data::Tree::Node>> nodes;
    const int count = fanCount();
    // Without a start node the list stays empty and no fan is bound; a count of 2 gives the nodes
    // for k = 0 and 1.
    for (int k = 0; start && k < count; ++k)
        nodes.push_back(start->getNode(Paths::envActuatorsEcFan(k)));
    bindUnits(m_fans, nodes);
}

void FrequencyDriveState::onFanCountChanged()
{
    // Rebinding comes first because air volume and activity are computed from m_fans.
    updateFans();
    updateFanActive();
    updateFanAirVolume();
    updateFanFeatures();
}

} // namespace Env::Act::Vfd
