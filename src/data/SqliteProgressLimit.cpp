/*
 * Hooks a countdown into SQLite's progress handler for the lifetime of the object. SQLite calls
 * back after about every stepsPerCheck steps, and the count carries over from one statement to the
 * next.
 */
#include "data/SqliteProgressLimit.h"

#include "util/Logging.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace Data {

SqliteProgressLimit::SqliteProgressLimit(const QSqlDatabase &database, int checks)
    : m_checksLeft(checks)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        m_handle = *static_cast<sqlite3 *const *>(handle.constData());
    if (m_handle)
        sqlite3_progress_handler(m_handle, stepsPerCheck, &SqliteProgressLimit::onProgress, this);
}

SqliteProgressLimit::~SqliteProgressLimit()
{
    // The handler holds a pointer to this object, so it must go first.
    if (m_handle)
        sqlite3_progress_handler(m_handle, 0, nullptr, nullptr);
}

int SqliteProgressLimit::onProgress(void *limit)
{
    auto *self = static_cast<SqliteProgressLimit *>(limit);
    // Equality warns once: with checks = 2 the count runs 1, 0, -1, and the third call warns and
    // interrupts.
    if (--self->m_checksLeft == -1)
        qCWarning(logCategoryData) << "SQLite statement interrupted: it ran longer than any parameter set needs";
    return self->isExceeded() ? 1 : 0;
}

} // namespace Data
