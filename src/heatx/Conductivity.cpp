/*
 * Passes the node on to Measurement and adds no behaviour of its own.
 */
#include "heatx/Conductivity.h"

namespace HeatX {

Conductivity::Conductivity(const std::shared_ptr<Data::Tree::Node> &node)
    : Measurement(node)
{
}

Conductivity::~Conductivity() = default;

} // namespace HeatX
