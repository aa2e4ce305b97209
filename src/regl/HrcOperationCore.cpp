/*
 * Binds the node and keeps an unowned flow control pointer; process() has an empty body.
 */
#include "regl/HrcOperationCore.h"

namespace Regl {

HrcOperationCore::HrcOperationCore(FlowControl *flowControl, std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
    , m_flowControl(flowControl)
{
}

HrcOperationCore::~HrcOperationCore() = default;

void HrcOperationCore::process()
{
}

} // namespace Regl
