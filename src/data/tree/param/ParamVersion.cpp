/*
 * Builds the metadata part of a version and prints it for debugging.
 */
#include "data/tree/param/ParamVersion.h"

#include <QDebug>

namespace Data::Tree {

ParamVersion::ParamVersion(int id, int revision, QDateTime timestamp)
    : m_id(id)
    , m_revision(revision)
    , m_timestamp(std::move(timestamp))
{
}

ParamVersion::~ParamVersion() = default;

QDebug operator<<(QDebug debug, const ParamVersion &version)
{
    // Restores the caller's stream settings on return, so nospace() does not leak into what is
    // printed afterwards.
    QDebugStateSaver saver(debug);
    // The timestamp comes from the getter, so it is printed in local time even when it was given
    // in UTC.
    debug.nospace() << "ParamVersion(id: " << version.id() << ", revision: " << version.revision()
                    << ", timestamp: " << version.timestamp() << ')';
    return debug;
}

} // namespace Data::Tree
