#pragma once

namespace Regl {

// Whether an index of a fan, fan group or coil lies inside the path catalogue (0 … count − 1).
// Warns otherwise, so that the caller leaves the indexed catalogue paths alone, which would throw.
bool isCatalogueIndex(const char *what, int index, int count);

} // namespace Regl
