#pragma once

#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// A temporary folder for SQLite files, removed with everything in it when the object dies.
class TempDatabase
{
public:
    TempDatabase();

    // Path of a file in the folder; the file itself is not created.
    QString path(const QString &fileName = QStringLiteral("test.sqlite3")) const;

    // Creates (or extends) a database file by running the statements of an SQL script
    // (separated by ';' at line ends); returns false and warns on the first failing statement.
    bool runScript(const QString &fileName, const QString &script) const;

private:
    QTemporaryDir m_dir;
};

} // namespace TestSupport
