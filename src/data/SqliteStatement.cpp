/*
 * Runs one prepared statement directly on SQLite, translating between QVariant and SQLite's own
 * types. A run starts with exec(), which already makes the first step; next() hands out that row
 * and then steps on, and value() reads the current one. Failures pass through fail(), which keeps
 * the code and message for the caller.
 */
#include "data/SqliteStatement.h"

#include "util/Logging.h"

#include <QByteArray>
#include <QDateTime>
#include <QTime>

#include <sqlite3.h>

namespace Data {

namespace {

// The size is given in bytes, so three QChars make 6. SQLITE_TRANSIENT has SQLite copy the text,
// as callers pass temporaries that are gone before the step.
int bindText(sqlite3_stmt *statement, int position, const QString &text)
{
    return sqlite3_bind_text16(statement, position, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
}

// As Qt's SQLite driver binds it: numbers as numbers, a date and time or a time as ISO text with
// milliseconds, anything else as its text.
int bindValue(sqlite3_stmt *statement, int position, const QVariant &value)
{
    // Tested before the type, so a null QString is stored as NULL and not as empty text.
    if (value.isNull())
        return sqlite3_bind_null(statement, position);
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, position, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, position, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(statement, position, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
    case QMetaType::QDateTime:
        return bindText(statement, position, value.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime:
        return bindText(statement, position, value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    default:
        return bindText(statement, position, value.toString());
    }
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3 *handle, const QString &text)
    : m_handle(handle)
    , m_text(text)
{
    const int code
        = sqlite3_prepare16_v2(handle, text.utf16(), int(text.size() * sizeof(QChar)), &m_statement, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        fail(code);
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

bool SqliteStatement::exec(std::initializer_list<QVariant> values)
{
    if (!m_statement)
        return false;
    // SQLite refuses to bind to a statement in the middle of a run, so the last run ends first. A
    // reset keeps the old bindings; placeholders beyond the values given here hold what they held
    // before.
    sqlite3_reset(m_statement);
    int position = 1;
    for (const QVariant &value : values) {
        if (const int code = bindValue(m_statement, position++, value); code != SQLITE_OK) {
            fail(code);
            return false;
        }
    }
    // The step below may already land on the first row; it waits here until next() hands it out.
    // With two rows, exec() steps to the first, the first next() returns it without stepping, the
    // second steps to the other row, and the third reaches the end.
    m_rowTaken = false;
    m_onRow = step();
    return m_errorCode == SQLITE_OK;
}

bool SqliteStatement::next()
{
    if (!m_rowTaken) {
        m_rowTaken = true;
        return m_onRow;
    }
    // At the end no further step is made, since stepping a finished statement would start it over.
    if (!m_onRow)
        return false;
    m_onRow = step();
    if (m_errorCode != SQLITE_OK)
        warn();
    return m_onRow;
}

QVariant SqliteStatement::value(int column) const
{
    if (!m_onRow)
        return {};
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
            sqlite3_column_bytes(m_statement, column));
    case SQLITE_NULL:
        return {};
    default: {
        // The text first: its size in UTF-16 is known only once SQLite has converted it.
        const auto *text = static_cast<const QChar *>(sqlite3_column_text16(m_statement, column));
        // The size comes in bytes: 6 bytes make 3 QChars.
        return QString(text, sqlite3_column_bytes16(m_statement, column) / int(sizeof(QChar)));
    }
    }
}

void SqliteStatement::finish()
{
    // These two values make next() return false and value() a null QVariant until the next exec().
    m_onRow = false;
    m_rowTaken = true;
    if (m_statement)
        sqlite3_reset(m_statement);
}

void SqliteStatement::warn() const
{
    qCWarning(logCategoryData).nospace().noquote() << "lastError: " << m_error << ", lastQuery: " << m_text;
}

bool SqliteStatement::step()
{
    m_errorCode = SQLITE_OK;
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    // The message is taken before the reset. Both the end and a failure return false, so callers
    // tell them apart by m_errorCode.
    if (code != SQLITE_DONE) {
        fail(code);
        // Reset at once: a failed statement keeps nothing of its run.
        sqlite3_reset(m_statement);
    }
    return false;
}

void SqliteStatement::fail(int code)
{
    // SQLite keeps the message per connection, not per statement, so it is copied before another
    // call on the handle can replace it.
    m_errorCode = code;
    m_error = QString::fromUtf8(sqlite3_errmsg(m_handle)) + QStringLiteral(" (SQLite code ") + QString::number(code)
        + QLatin1Char(')');
}

} // namespace Data
