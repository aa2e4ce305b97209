/*
 * Passes the node on to Measurement and adds no behaviour.
 */
#include "heatx/Press.h"

namespace HeatX {

Press::Press(const std::shared_ptr<Data::Tree::Node> &node)
    : Measurement(node)
{
}

Press::~Press() = default;

} // namespace HeatX
