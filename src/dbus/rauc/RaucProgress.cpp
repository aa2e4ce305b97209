/*
 * Compares, marshals and prints one progress value. The two bus operators mirror each other: both
 * walk the fields in the order percentage, message, depth, which yields the signature (isi).
 */
#include "dbus/rauc/RaucProgress.h"

#include <QDBusArgument>
#include <QDebug>

namespace DBus::Rauc {

bool RaucProgress::operator==(const RaucProgress &other) const
{
    return percentage == other.percentage && nestedDepth == other.nestedDepth && message == other.message;
}

QDBusArgument &operator<<(QDBusArgument &argument, const RaucProgress &progress)
{
    argument.beginStructure();
    argument << progress.percentage << progress.message << progress.nestedDepth;
    argument.endStructure();
    return argument;
}

// The reads must follow the wire order; swapping message and nestedDepth would ask for an integer
// where a string lies.
const QDBusArgument &operator>>(const QDBusArgument &argument, RaucProgress &progress)
{
    argument.beginStructure();
    argument >> progress.percentage >> progress.message >> progress.nestedDepth;
    argument.endStructure();
    return argument;
}

QDebug operator<<(QDebug debug, const RaucProgress &progress)
{
    // Restores the caller's spacing afterwards; the output looks like RaucProgress(40 %,
    // "Copying", 1).
    const QDebugStateSaver saver(debug);
    debug.nospace() << "RaucProgress(" << progress.percentage << " %, " << progress.message << ", "
                    << progress.nestedDepth << ")";
    return debug;
}

} // namespace DBus::Rauc
