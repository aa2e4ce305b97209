/*
 * Prints millisecond durations, plain or optional, to a QDebug stream; the optional printer hands
 * its value to the plain one.
 */
#include "util/DurationDebug.h"

QDebug operator<<(QDebug debug, std::chrono::milliseconds duration)
{
    // Puts the caller's spacing and quoting back when the function returns, after the changes made
    // in the next line.
    const QDebugStateSaver saver(debug);
    // A QString would be printed in quotes without noquote(), and nospace() keeps the stream from
    // adding a second space before the unit.
    debug.nospace().noquote() << QString::number(duration.count()) << " ms";
    return debug;
}

QDebug operator<<(QDebug debug, const std::optional<std::chrono::milliseconds> &duration)
{
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    // The nested call for the value has its own state saver, so the closing bracket still follows
    // without a space.
    if (duration)
        debug << "std::optional(" << *duration << ")";
    else
        debug << "std::nullopt";
    return debug;
}
