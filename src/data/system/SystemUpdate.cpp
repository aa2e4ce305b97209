/*
 * Copies the row's values and keeps plain pointers; destroying an update leaves its slot and
 * version alone.
 */
#include "data/system/SystemUpdate.h"

#include "data/system/SystemSlot.h"
#include "data/system/SystemVersion.h"

namespace Data::System {

SystemUpdate::SystemUpdate(int entryId, SystemSlot *slot, SystemVersion *version, int revision,
    const QDateTime &timestamp)
    : m_entryId(entryId)
    , m_slot(slot)
    , m_version(version)
    , m_revision(revision)
    , m_timestamp(timestamp)
{
}

} // namespace Data::System
