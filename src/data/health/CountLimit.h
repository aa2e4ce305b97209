#pragma once

#include <QtGlobal>

#include <optional>

namespace Data::Health {

// A count of fans or fan groups as the statistics use it: none and a negative count are 0; a
// count above the instances the data model holds (the path catalogue's range) is that many,
// with a warning naming the count.
int limitedCount(std::optional<qint64> count, int limit, const char *what);

} // namespace Data::Health
