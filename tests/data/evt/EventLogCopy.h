#pragma once

#include "data/SqliteWriteQueue.h"
#include "support/TempDatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

// A working copy of the generated default event log in a temporary folder, with a plain
// connection of its own (foreign keys off) to prepare and inspect rows behind the program's back.
class EventLogCopy
{
public:
    EventLogCopy()
        : m_file(m_dir.path(QStringLiteral("event-log.sqlite3")))
    {
        if (!QFile::copy(defaultFile(), m_file)
            || !QFile::setPermissions(m_file, QFile::permissions(m_file) | QFileDevice::WriteOwner))
            qFatal("cannot copy the default event log");
    }
    ~EventLogCopy()
    {
        if (QSqlDatabase::contains(connectionName())) {
            QSqlDatabase::database(connectionName(), false).close();
            QSqlDatabase::removeDatabase(connectionName());
        }
    }
    EventLogCopy(const EventLogCopy &) = delete;
    EventLogCopy &operator=(const EventLogCopy &) = delete;

    static QString defaultFile() { return QStringLiteral(TAVO_DEFAULT_EVENT_LOG); }
    QString file() const { return m_file; }
    QString folderPath(const QString &name) const { return m_dir.path(name); }

    // Runs one statement after the writes queued to the file so far; a failure is a test fault,
    // so it is reported.
    bool exec(const QString &statement) const
    {
        Data::SqliteWriteQueue::finishWritesTo(m_file);
        QSqlQuery query(database());
        const bool ok = query.exec(statement);
        if (!ok)
            qWarning() << "statement failed:" << statement << query.lastError().text();
        return ok;
    }
    QVariant scalar(const QString &statement) const
    {
        Data::SqliteWriteQueue::finishWritesTo(m_file);
        QSqlQuery query(database());
        if (!query.exec(statement) || !query.next()) {
            qWarning() << "statement failed:" << statement << query.lastError().text();
            return {};
        }
        return query.value(0);
    }
    int count(const QString &table) const
    {
        return scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    }

private:
    QString connectionName() const { return QStringLiteral("test:") + m_file; }
    QSqlDatabase database() const
    {
        if (!QSqlDatabase::contains(connectionName())) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
            db.setDatabaseName(m_file);
            db.open();
        }
        return QSqlDatabase::database(connectionName());
    }

    TestSupport::TempDatabase m_dir;
    QString m_file;
};
