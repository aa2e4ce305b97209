/*
 * Only forwards its node to Measurement, without any logic of its own.
 */
#include "heatx/DeltaTemp.h"

namespace HeatX {

DeltaTemp::DeltaTemp(const std::shared_ptr<Data::Tree::Node> &node)
    : Measurement(node)
{
}

DeltaTemp::~DeltaTemp() = default;

} // namespace HeatX
