/*
 * Copies the default permanent log and puts two connections on it: the program's own, which
 * decides validity, and a named Qt connection that exec() and value() look up on each call. If the
 * copy fails, neither is made.
 */
#include "support/EternalLogCopy.h"

#include "data/DataStore.h"
#include "data/SqliteConnection.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

#include <exception>

namespace TestSupport {

EternalLogCopy::EternalLogCopy()
    : m_filePath(m_dir.path(QStringLiteral("eternal-log.sqlite3")))
    , m_readerName(QStringLiteral("reader:") + m_filePath)
{
    const QString source = Data::DataStore::defaultDatabaseFile(Data::EternalLog);
    if (!QFile::copy(source, m_filePath)) {
        qWarning() << "cannot copy" << source << "to" << m_filePath;
        return;
    }
    QFile::setPermissions(m_filePath, QFile::ReadOwner | QFile::WriteOwner);
    QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_readerName);
    reader.setDatabaseName(m_filePath);
    try {
        m_connection = std::make_unique<Data::SqliteConnection>(m_filePath);
    } catch (const std::exception &error) {
        qWarning() << "cannot open" << m_filePath << error.what();
    }
}

EternalLogCopy::~EternalLogCopy()
{
    m_connection.reset();
    // The false keeps a reader that was never used from being opened just to be closed.
    QSqlDatabase::database(m_readerName, false).close();
    QSqlDatabase::removeDatabase(m_readerName);
}

bool EternalLogCopy::exec(const QString &script) const
{
    // The lookup opens the reader on first use; the constructor only registers it.
    QSqlDatabase reader = QSqlDatabase::database(m_readerName);
    // Semicolons inside a line do not split, so a trigger body has to stay on one line. Statements
    // before a failing one remain applied unless the script opened a transaction.
    for (const QString &statement : script.split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
        if (statement.trimmed().isEmpty())
            continue;
        QSqlQuery query(reader);
        if (!query.exec(statement)) {
            qWarning() << "statement failed:" << statement << query.lastError().text();
            return false;
        }
    }
    return true;
}

QVariant EternalLogCopy::value(const QString &statement) const
{
    QSqlQuery query(QSqlDatabase::database(m_readerName));
    if (!query.exec(statement)) {
        qWarning() << "query failed:" << statement << query.lastError().text();
        return {};
    }
    return query.next() ? query.value(0) : QVariant();
}

} // namespace TestSupport
