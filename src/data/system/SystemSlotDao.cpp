/*
 * Reads the slots into a map that owns them, one row at a time through a SystemRow. A failed query
 * yields an empty map, which a caller cannot tell from an empty table.
 */
#include "data/system/SystemSlotDao.h"

#include "data/system/SystemRow.h"
#include "data/system/SystemSlot.h"

namespace Data::System {

SystemSlotDao::SystemSlotDao(const SqliteConnection *connection)
    : m_connection(connection)
{
}

SystemSlotDao::~SystemSlotDao() = default;

std::map<int, std::unique_ptr<SystemSlot>> SystemSlotDao::loadAll() const
{
    std::map<int, std::unique_ptr<SystemSlot>> systemSlots;
    QSqlQuery query = SystemRow::select(m_connection,
        QStringLiteral("SELECT system_slots_id, system_slots_name FROM system_slots ORDER BY system_slots_id"));
    while (query.next()) {
        SystemRow row(query);
        const int id = row.toInt(0, "system_slots.system_slots_id contains non-integer value:");
        // The name is read only once the id is accepted; a NULL name does not drop the slot.
        if (row.valid())
            SystemRow::insert(systemSlots, id, std::make_unique<SystemSlot>(id, row.toString(1)),
                "system_slots: element");
    }
    return systemSlots;
}

} // namespace Data::System
