/*
 * Runs one statement on a short-lived SQLite connection and returns its rows as plain values;
 * sqlCount() reduces them to a single number.
 */
#include "support/SqlRows.h"

#include "data/SqliteWriteQueue.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace TestSupport {

QList<QVariantList> sqlRows(const QString &file, const QString &statement)
{
    Data::SqliteWriteQueue::finishWritesTo(file);
    QList<QVariantList> rows;
    // A unique name keeps this connection apart from others in the process.
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        QSqlQuery query(db);
        if (!db.open() || !query.exec(statement))
            qWarning() << "Reading" << file << "failed:" << query.lastError().text() << db.lastError().text();
        while (query.next()) {
            QVariantList row;
            for (int column = 0; column < query.record().count(); ++column)
                row << query.value(column);
            rows << row;
        }
        db.close();
    }
    // Qt requires the database and query objects to be gone before the connection is removed,
    // hence the inner scope above.
    QSqlDatabase::removeDatabase(name);
    return rows;
}

int sqlCount(const QString &file, const QString &statement)
{
    const QList<QVariantList> rows = sqlRows(file, statement);
    // A null or non-numeric first value gives 0, not -1.
    return rows.isEmpty() || rows.first().isEmpty() ? -1 : rows.first().first().toInt();
}

} // namespace TestSupport
