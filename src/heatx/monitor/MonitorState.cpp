/*
 * Passes the node to the tree processor base and sets no QObject parent, leaving deletion to the
 * owner.
 */
#include "heatx/monitor/MonitorState.h"

namespace HeatX::Monitor {

MonitorState::MonitorState(std::shared_ptr<Data::Tree::Node> node)
    : QObject(nullptr)
    , Data::Tree::TreeProcessor(std::move(node))
{
}

MonitorState::~MonitorState() = default;

} // namespace HeatX::Monitor
