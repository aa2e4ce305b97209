/*
 * Keeps the fan groups of an analog fan drive in step with the group count in the data tree.
 * Construction binds the groups once; each later change of the count binds them again and then
 * refreshes the air volume and active state.
 */
#include "env/act/fan/AnalogFanDriveState.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/fan/FanDriveStartupFactory.h"
#include "env/act/fan/UnitCount.h"

namespace Env::Act::Fan {

using Data::Tree::NodeClass;
using Data::Tree::NodeKey;

AnalogFanDriveState::AnalogFanDriveState(std::shared_ptr<Data::Tree::Node> node, FanDriveManager *manager,
    const FanDriveStartupFactory *startupFactory)
    : FanDriveState(std::move(node), manager)
{
    // Read through this->node(), as the parameter was moved into the base.
    m_fanGroupCount
        = Data::Tree::dataPointOf<Data::Tree::Int64ProcessData>(this->node(), Data::Tree::ParamClass::FanGroupCount);
    if (m_fanGroupCount)
        connect(m_fanGroupCount.get(), &Data::Tree::Int64ProcessData::contentChanged, this,
            &AnalogFanDriveState::onFanGroupCountChanged);
    // The signal reports only later changes, so the present count is applied here.
    updateFanGroups();
    const auto root = this->node();
    if (startupFactory) {
        setStartupValidator(startupFactory->createAnalogFanDriveValidator(
            root ? root->getNode(Data::Tree::Paths::heatExchangerFansStartup()) : nullptr));
    }
}

// The data point is shared and may outlive this object.
AnalogFanDriveState::~AnalogFanDriveState()
{
    releaseUnits(m_groups);
    if (m_fanGroupCount)
        disconnect(m_fanGroupCount.get(), nullptr, this, nullptr);
}

int AnalogFanDriveState::fanGroupCount() const
{
    return boundedUnitCount(countOf(m_fanGroupCount.get()), Data::Tree::Paths::fanGroupCount, "FanGroupCount");
}

void AnalogFanDriveState::updateFanGroups()
{
    const auto fans = node();
    const auto groups = fans ? fans->getChild(NodeKey(NodeClass::FanGroups, 0)) : nullptr;
    std::vector<std::shared_ptr<Data::Tree::Node>> nodes;
    const int count = fanGroupCount();
    // A count of 3 collects FanGroup 0, 1 and 2; without a FanGroups node the list stays empty.
    for (int k = 0; groups && k < count; ++k)
        nodes.push_back(groups->getChild(NodeKey(NodeClass::FanGroup, k)));
    bindUnits(m_groups, nodes);
}

void AnalogFanDriveState::onFanGroupCountChanged()
{
    // Comes first, so that both updates run with the new groups bound.
    updateFanGroups();
    updateFanAirVolume();
    updateFanActive();
}

} // namespace Env::Act::Fan
