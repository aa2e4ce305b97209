/*
 * Builds the slot entry and joins the five version parts into one SemVer held by value.
 */
#include "data/system/SystemSlotInfo.h"

namespace Data::System {

SystemSlotInfo::SystemSlotInfo(const QString &name, int major, int minor, int patch, const QString &preRelease,
    const QString &build, bool isActive)
    : m_name(name)
    , m_semVer(major, minor, patch, preRelease, build)
    , m_isActive(isActive)
{
}

} // namespace Data::System
