/*
 * Creates the one shared notifier on first use, with thread-safe initialisation.
 */
#include "util/ClockJumpNotifier.h"

namespace Util {

ClockJumpNotifier &ClockJumpNotifier::instance()
{
    static ClockJumpNotifier notifier;
    return notifier;
}

} // namespace Util
