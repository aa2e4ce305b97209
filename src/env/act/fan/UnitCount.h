#pragma once

#include <optional>

namespace Env::Act::Fan {

// A count of fans or fan groups as the number of units to build, within the units the path
// catalogue covers: 0 without value; a count outside 0 to `limit` gets one warning on the fan
// manager's category that names it, and builds none when negative, `limit` units when above.
int boundedUnitCount(const std::optional<long long> &count, int limit, const char *what);

} // namespace Env::Act::Fan
