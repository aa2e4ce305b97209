/*
 * Narrows a 64-bit count to an int from 0 to the limit: with a limit of 24, 30 gives 24 and -1
 * gives 0.
 */
#include "data/health/CountLimit.h"

#include "util/Logging.h"

namespace Data::Health {

int limitedCount(std::optional<qint64> count, int limit, const char *what)
{
    if (!count || *count <= 0)
        return 0;
    if (*count > limit) {
        qCWarning(logCategoryDataHealth).nospace() << "The " << what << " " << *count << " exceeds the " << limit
                                                   << " the statistics can hold; " << limit << " are counted.";
        return limit;
    }
    return int(*count);
}

} // namespace Data::Health
