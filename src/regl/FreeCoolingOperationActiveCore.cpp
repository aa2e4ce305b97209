/*
 * Binds the node and keeps the coil count as given, without a range check, for coilCount().
 */
#include "regl/FreeCoolingOperationActiveCore.h"

namespace Regl {

FreeCoolingOperationActiveCore::FreeCoolingOperationActiveCore(int coilCount, std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
    , m_coilCount(coilCount)
{
}

FreeCoolingOperationActiveCore::~FreeCoolingOperationActiveCore() = default;

} // namespace Regl
