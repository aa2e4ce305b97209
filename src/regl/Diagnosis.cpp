/*
 * Passes its node to the TreeProcessor base and adds nothing else.
 */
#include "regl/Diagnosis.h"

namespace Regl {

Diagnosis::Diagnosis(std::shared_ptr<Data::Tree::Node> node)
    : TreeProcessor(std::move(node))
{
}

} // namespace Regl
