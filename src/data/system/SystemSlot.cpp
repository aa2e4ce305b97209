/*
 * Copies the id and name into members that stay constant.
 */
#include "data/system/SystemSlot.h"

namespace Data::System {

SystemSlot::SystemSlot(int entryId, const QString &name)
    : m_entryId(entryId)
    , m_name(name)
{
}

} // namespace Data::System
