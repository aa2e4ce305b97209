/*
 * Loads the version table into a map keyed by id that owns its records. Numbers and time stamp are
 * required, while pre-release and build text may be missing.
 */
#include "data/system/SystemVersionDao.h"

#include "data/system/SystemRow.h"
#include "data/system/SystemVersion.h"

namespace Data::System {

SystemVersionDao::SystemVersionDao(const SqliteConnection *connection)
    : m_connection(connection)
{
}

SystemVersionDao::~SystemVersionDao() = default;

std::map<int, std::unique_ptr<SystemVersion>> SystemVersionDao::loadAll() const
{
    std::map<int, std::unique_ptr<SystemVersion>> versions;
    // SQLite's datetime() gives NULL for a time stamp it cannot parse, and toDateTime then rejects
    // the row.
    QSqlQuery query = SystemRow::select(m_connection,
        QStringLiteral("SELECT system_versions_id, system_versions_major, system_versions_minor, "
                       "system_versions_patch, system_versions_prerelease, system_versions_build, "
                       "datetime(system_versions_timestamp, 'localtime') FROM system_versions "
                       "ORDER BY system_versions_id"));
    while (query.next()) {
        SystemRow row(query);
        const int id = row.toInt(0, "system_versions.system_versions_id contains non-integer value:");
        const int major = row.toInt(1, "system_versions.system_versions_major contains non-integer value:");
        const int minor = row.toInt(2, "system_versions.system_versions_minor contains non-integer value:");
        const int patch = row.toInt(3, "system_versions.system_versions_patch contains non-integer value:");
        // Column 6 is read before the texts in 4 and 5 because only the required columns decide
        // whether the row is valid.
        const QDateTime timestamp
            = row.toDateTime(6, "system_versions.system_versions_timestamp contains invalid date-time:");
        // If minor is not a number, its warning is logged, patch and time stamp are skipped
        // silently, and no record is built.
        if (row.valid()) {
            SystemRow::insert(versions, id,
                std::make_unique<SystemVersion>(id, major, minor, patch, row.toString(4), row.toString(5), timestamp),
                "system_versions: element");
        }
    }
    return versions;
}

} // namespace Data::System
