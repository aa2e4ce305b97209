/*
 * Binds the node; the server argument is ignored and process() does nothing.
 */
#include "regl/FeatureManager.h"

namespace Regl {

FeatureManager::FeatureManager(std::shared_ptr<Data::Tree::Node> node, TavoServer * /*server*/)
    : TreeProcessor(std::move(node))
{
}

void FeatureManager::process()
{
}

} // namespace Regl
