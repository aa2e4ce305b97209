/*
 * Stores one version record: the three numbers, the two text parts and the time stamp are copied
 * unchanged, with no check of range or format.
 */
#include "data/system/SystemVersion.h"

namespace Data::System {

SystemVersion::SystemVersion(int entryId, int majorVersion, int minorVersion, int patchVersion,
    const QString &preReleaseVersion, const QString &buildVersion, const QDateTime &timestamp)
    : m_entryId(entryId)
    , m_majorVersion(majorVersion)
    , m_minorVersion(minorVersion)
    , m_patchVersion(patchVersion)
    , m_preReleaseVersion(preReleaseVersion)
    , m_buildVersion(buildVersion)
    , m_timestamp(timestamp)
{
}

} // namespace Data::System
