/*
 * Binds the node and keeps the flow control as a pointer it doesn't delete.
 */
#include "regl/FreeCoolingCore.h"

namespace Regl {

FreeCoolingCore::FreeCoolingCore(FlowControl *flowControl, std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
    , m_flowControl(flowControl)
{
}

FreeCoolingCore::~FreeCoolingCore() = default;

} // namespace Regl
