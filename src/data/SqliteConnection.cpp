#include "data/SqliteConnection.h"

#include "data/SqlCheck.h"
#include "util/Logging.h"

#include <QSqlQuery>

#include <stdexcept>

namespace Data {

SqliteConnection::SqliteConnection(const QString &filePath, const QString &connectOptions)
    : m_connectionName(filePath)
{
    qCInfo(logCategoryData) << "Open SQLite database" << m_connectionName << "located at" << filePath;
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(filePath);
        db.setConnectOptions(connectOptions);
        opened = db.open();
    }
    if (!opened) {
        // Unregistered, so that the same file can be opened again once it has been replaced.
        QSqlDatabase::removeDatabase(m_connectionName);
        throw std::runtime_error("Database could not be opened");
    }

    QSqlQuery pragma(database(false));
    checkQuery(pragma, pragma.prepare(QStringLiteral("PRAGMA foreign_keys = ON")));
    checkQuery(pragma, pragma.exec());
}

SqliteConnection::~SqliteConnection()
{
    qCInfo(logCategoryData) << "Close SQLite database" << m_connectionName;
    {
        QSqlDatabase db = database(false);
        if (db.isOpen())
            db.close();
        else
            qCWarning(logCategoryData) << "SQLite database connection" << m_connectionName << "has already been closed";
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase SqliteConnection::database(bool open) const
{
    return QSqlDatabase::database(m_connectionName, open);
}

} // namespace Data
