/*
 * Binds the node and keeps a flow control pointer that the destructor doesn't delete.
 */
#include "regl/FreeCoolingValveEmcyCore.h"

namespace Regl {

FreeCoolingValveEmcyCore::FreeCoolingValveEmcyCore(FlowControl *flowControl, std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
    , m_flowControl(flowControl)
{
}

FreeCoolingValveEmcyCore::~FreeCoolingValveEmcyCore() = default;

} // namespace Regl
