/*
 * Passes the node on to Measurement and adds no behaviour.
 */
#include "heatx/Temp.h"

namespace HeatX {

Temp::Temp(const std::shared_ptr<Data::Tree::Node> &node)
    : Measurement(node)
{
}

Temp::~Temp() = default;

} // namespace HeatX
