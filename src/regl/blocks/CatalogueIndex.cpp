/*
 * Accepts an index from 0 up to but not including the count, so a count of 0 refuses every index.
 */
#include "regl/blocks/CatalogueIndex.h"

#include "util/Logging.h"

namespace Regl {

bool isCatalogueIndex(const char *what, int index, int count)
{
    if (index >= 0 && index < count)
        return true;
    qCWarning(logCategoryDataTree).nospace()
        << what << ' ' << index << " is outside the path catalogue (0 to " << count - 1 << ')';
    return false;
}

} // namespace Regl
