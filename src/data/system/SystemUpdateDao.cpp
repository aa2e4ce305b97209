/*
 * Reads the update history in two ways: all rows go to a container that receives plain ids for
 * slot and version, or only the newest update id of each slot is returned. Both wrap each record
 * in a fresh SystemRow, since a rejection lasts for that object's lifetime.
 */
#include "data/system/SystemUpdateDao.h"

#include "data/system/SystemContainer.h"
#include "data/system/SystemRow.h"

namespace Data::System {

namespace {

const char *const systemUpdateIdWarning = "system_updates.system_updates_id contains non-integer value:";

} // namespace

SystemUpdateDao::SystemUpdateDao(const SqliteConnection *connection)
    : m_connection(connection)
{
}

SystemUpdateDao::~SystemUpdateDao() = default;

void SystemUpdateDao::loadAll(SystemContainer &container) const
{
    QSqlQuery query = SystemRow::select(m_connection,
        QStringLiteral("SELECT system_updates_id, system_slots_id, system_versions_id, system_updates_revision, "
                       "datetime(system_updates_timestamp, 'localtime') FROM system_updates "
                       "ORDER BY system_updates_id"));
    while (query.next()) {
        SystemRow row(query);
        const int id = row.toInt(0, systemUpdateIdWarning);
        const int slotId = row.toInt(1, "system_updates.system_slots_id contains non-integer value:");
        const int versionId = row.toInt(2, "system_updates.system_versions_id contains non-integer value:");
        const int revision = row.toInt(3, "system_updates.system_updates_revision contains non-integer value:");
        const QDateTime timestamp
            = row.toDateTime(4, "system_updates.system_updates_timestamp contains invalid date-time:");
        // One bad column drops the whole update: a row with an unreadable revision is never added
        // with revision 0.
        if (row.valid())
            container.addSystemUpdate(id, slotId, versionId, revision, timestamp);
    }
}

// With revisions 3 and 5 in slot 1 and revision 4 in slot 2, the result holds two ids: that of
// revision 5, then that of revision 4.
std::vector<int> SystemUpdateDao::findLastSystemUpdates() const
{
    std::vector<int> ids;
    // SQLite takes the plain column beside max() from a row that holds the maximum.
    QSqlQuery query = SystemRow::select(m_connection,
        QStringLiteral("SELECT system_updates_id, max(system_updates_revision) FROM system_updates "
                       "GROUP BY system_slots_id ORDER BY system_slots_id ASC"));
    while (query.next()) {
        SystemRow row(query);
        const int id = row.toInt(0, systemUpdateIdWarning);
        // A bad id costs only its own slot; the other slots are still reported.
        if (!row.valid())
            continue;
        qCDebug(logCategoryDataSystem) << "findLastSystemUpdates: found system_updates_id:" << id;
        ids.push_back(id);
    }
    return ids;
}

} // namespace Data::System
