#pragma once

#include "support/TempDatabase.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace Data {
class SqliteConnection;
}

namespace TestSupport {

// A temporary copy of the generated default permanent log with the program's connection on it,
// and a second, independent connection for reading what really reached the file. Faults are
// injected with exec() (SQLite triggers that raise). Tests that use it link tavo_data.
class EternalLogCopy
{
public:
    EternalLogCopy();
    ~EternalLogCopy();
    EternalLogCopy(const EternalLogCopy &) = delete;
    EternalLogCopy &operator=(const EternalLogCopy &) = delete;

    bool isValid() const { return bool(m_connection); }
    QString filePath() const { return m_filePath; }
    Data::SqliteConnection *connection() const { return m_connection.get(); }

    // Runs statements on the file through the second connection (separated by ';' at line ends).
    bool exec(const QString &script) const;
    // The first column of the first row, read through the second connection.
    QVariant value(const QString &statement) const;

private:
    TempDatabase m_dir;
    QString m_filePath;
    QString m_readerName;
    std::unique_ptr<Data::SqliteConnection> m_connection;
};

} // namespace TestSupport
