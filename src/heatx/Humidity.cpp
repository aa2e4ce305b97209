/*
 * Hands the node to Measurement and adds nothing beyond that.
 */
#include "heatx/Humidity.h"

namespace HeatX {

Humidity::Humidity(const std::shared_ptr<Data::Tree::Node> &node)
    : Measurement(node)
{
}

Humidity::~Humidity() = default;

} // namespace HeatX
