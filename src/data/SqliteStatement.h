#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>

struct sqlite3;
struct sqlite3_stmt;

namespace Data {

// One statement prepared on an SQLite handle and run again and again, straight on SQLite: a
// stored write runs a few of them, and Qt's SQL layer around each run (the values bound through
// its own list, a row record built at every run) costs about as much as SQLite's own work.
// Values bind and columns read as Qt's SQLite driver does them, so a statement reads and writes
// the same rows as a QSqlQuery. Finalised when it goes, which must be before its handle closes.
class SqliteStatement
{
public:
    // Prepares the text; isPrepared() says whether it did, error() why not.
    SqliteStatement(sqlite3 *handle, const QString &text);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isPrepared() const { return m_statement != nullptr; }
    sqlite3 *handle() const { return m_handle; }

    // Binds the values in order and runs the statement up to its first row, or to its end; false
    // when SQLite refuses it (error() says why). Not logged: see warn().
    bool exec(std::initializer_list<QVariant> values = {});
    // Moves to the next row of the last run: its first row after exec(). False at the end, and
    // when a step fails (then warned of).
    bool next();
    // A column of the current row: an integer as qlonglong, a real as double, a text as QString,
    // a blob as QByteArray, NULL as a null QVariant.
    QVariant value(int column) const;
    // Ends the run, so that a read holds no snapshot of the write-ahead log.
    void finish();

    // SQLite's message for the last failure, with its code.
    QString error() const { return m_error; }
    // One warning in "tavo.data" with the last failure and the statement's text.
    void warn() const;

private:
    bool step();
    void fail(int code);

    sqlite3 *m_handle = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    QString m_text;
    QString m_error;
    int m_errorCode = 0;
    bool m_onRow = false; // the current step gave a row
    bool m_rowTaken = true; // next() has already handed out the current row
};

} // namespace Data
