/*
 * Brings an optional count into the range from 0 to limit before narrowing it to int, so that a
 * huge number cannot wrap.
 */
#include "env/act/fan/UnitCount.h"

#include "util/Logging.h"

namespace Env::Act::Fan {

int boundedUnitCount(const std::optional<long long> &count, int limit, const char *what)
{
    if (!count)
        return 0;
    if (*count >= 0 && *count <= limit)
        return int(*count);
    qCWarning(logCategoryEnvActFanFanManager).nospace()
        << what << " " << *count << " refused: 0 to " << limit << " are provided for";
    return *count < 0 ? 0 : limit;
}

} // namespace Env::Act::Fan
