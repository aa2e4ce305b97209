/*
 * Fits the measure monitor to a valve's emergency node by passing the function switch and, as an
 * optional, the coil number, which is empty without a node.
 */
#include "heatx/monitor/EmcyMonitor.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Int64Param.h"
#include "heatx/monitor/MonitorState.h"

namespace HeatX::Monitor {

// The node is passed on without std::move because a neighbouring argument reads its sub-index, and
// the order in which arguments are evaluated is not fixed.
EmcyMonitor::EmcyMonitor(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<Data::Tree::BoolParam> funcOn,
    std::shared_ptr<Data::Tree::Int64Param> alarmDelay, std::unique_ptr<MonitorState> intervalState,
    Data::Evt::EventManager *eventManager)
    : MeasureMonitor(node, { std::move(funcOn), false, node ? std::optional(node->subidx()) : std::nullopt },
        std::move(alarmDelay), std::move(intervalState), eventManager)
{
}

EmcyMonitor::~EmcyMonitor() = default;

} // namespace HeatX::Monitor
