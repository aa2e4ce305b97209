/*
 * Binds the counting base class to one fan group's standstill, with create() checking the group's
 * sub-index before the constructor uses it to find the group's node.
 */
#include "regl/motor/MaintenanceRunCore.h"

#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "regl/blocks/CatalogueIndex.h"
#include "util/Logging.h"

namespace Regl {

namespace {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;

// Fan group n below the fans node, n being the sub-index of the maintenance-run node.
std::shared_ptr<Data::Tree::Node> maintenanceRunFanGroup(const std::shared_ptr<Data::Tree::Node> &node)
{
    const auto fans = node->getNode(Data::Tree::Paths::heatExchangerFans());
    return Data::Tree::childOf(Data::Tree::childOf(fans, NodeClass::FanGroups), NodeClass::FanGroup, node->subidx());
}

} // namespace

std::unique_ptr<MaintenanceRunCore> MaintenanceRunCore::create(std::shared_ptr<Data::Tree::Node> node)
{
    // The constructor dereferences the node while it builds its base class, so an empty one has to
    // be turned away before that.
    if (!node || !isCatalogueIndex("fan group", node->subidx(), Data::Tree::Paths::fanGroupCount))
        return nullptr;
    // The constructor is private, which std::make_unique cannot reach.
    return std::unique_ptr<MaintenanceRunCore>(new MaintenanceRunCore(std::move(node)));
}

MaintenanceRunCore::MaintenanceRunCore(std::shared_ptr<Data::Tree::Node> node)
    : CountingRunCore(node, Counted::Standstill,
        Classes { ParamClass::MaintenanceRunInterval, ParamClass::MaintenanceRunDuration,
            NodeClass::StartMaintenanceRun, ParamClass::MaintenanceRunOn, ParamClass::MaintenanceRunActive,
            ParamClass::MaintenanceRunIntervalRemaining },
        maintenanceRunFanGroup(node), logCategoryReglMaintenanceRun)
{
    // Connected before the chart starts, so a change of MaintenanceRunOn finds its slot from the
    // chart's first step on.
    connectInputs([this] { onMaintenanceRunOnChanged(); });
    startChart();
}

MaintenanceRunCore::~MaintenanceRunCore() = default;

void MaintenanceRunCore::onMaintenanceRunOnChanged()
{
    updateRequests();
}

} // namespace Regl
