#pragma once

#include <QSqlDatabase>

struct sqlite3;

namespace Data {

// Ends the statements of a connection once they have run more SQLite steps together than the
// budget allows, while it lives: a crafted file (an endless recursive view, a table too large
// for any parameter set) then fails its statement with "interrupted" instead of holding the
// thread. A connection without an SQLite handle runs unlimited.
class SqliteProgressLimit
{
public:
    // Counted in checks of stepsPerCheck steps each: by default a few seconds of work, many
    // times what the import of a plant-sized parameter set needs.
    static constexpr int stepsPerCheck = 1000;
    static constexpr int defaultChecks = 200000;

    explicit SqliteProgressLimit(const QSqlDatabase &database, int checks = defaultChecks);
    virtual ~SqliteProgressLimit();
    SqliteProgressLimit(const SqliteProgressLimit &) = delete;
    SqliteProgressLimit &operator=(const SqliteProgressLimit &) = delete;

    bool isExceeded() const { return m_checksLeft < 0; }

private:
    static int onProgress(void *limit);

    sqlite3 *m_handle = nullptr;
    int m_checksLeft;
};

} // namespace Data
