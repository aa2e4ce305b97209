#pragma once

#include <optional>

namespace Data::Tree {
class Float64DataPoint;
}

namespace Regl::Purge {

// A conductivity or conductivity limit in µS/cm, the only unit the purge compares; empty without
// the data point, without a finite value or in another unit.
std::optional<double> conductivityOf(const Data::Tree::Float64DataPoint *point);

} // namespace Regl::Purge
