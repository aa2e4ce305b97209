#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QtDebug>

#include <functional>

// A parameter-set file written row by row: a copy of the generated skeleton with the node rows
// of a unit (root 1, Server 2, MotorManagement 3, HydroPad 4, AutomaticPurge 5,
// HeatExchanger 6, Fans 7, System 8), to which tests add parameters and raw statements.
namespace ParamSetTest {

enum Node { Root = 1, Server, MotorManagement, HydroPad, AutomaticPurge, HeatExchanger, Fans, System };

// Runs statements on a file through a connection of its own; false and a warning on the first failure.
inline bool execOn(const QString &file, const QStringList &statements)
{
    const QString name = QUuid::createUuid().toString();
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ok = db.open();
        for (const QString &statement : statements) {
            if (!ok)
                break;
            QSqlQuery query(db);
            ok = query.exec(statement);
            if (!ok)
                qWarning() << statement << query.lastError();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Every row of a query, each row's columns joined by "|".
inline QStringList rowsOf(const QString &file, const QString &statement)
{
    const QString name = QUuid::createUuid().toString();
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (!query.exec(statement))
                qWarning() << statement << query.lastError();
            while (query.next()) {
                QStringList columns;
                for (int i = 0; i < query.record().count(); ++i)
                    columns += query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString();
                rows += columns.join(QLatin1Char('|'));
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

class SetFile
{
public:
    SetFile(const QString &skeleton, const QString &path)
        : m_path(path)
    {
        m_valid = QFile::copy(skeleton, path)
            && QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner)
            && execOn(path,
                { QStringLiteral("INSERT INTO node_objects VALUES (1, 1, 0, NULL), (2, 9, 0, 1), (3, 76, 0, 2), "
                                 "(4, 169, 0, 2), (5, 208, 0, 2), (6, 12, 0, 2), (7, 51, 0, 6), (8, 14, 0, 2)") });
    }

    bool isValid() const { return m_valid; }
    QString path() const { return m_path; }

    // A parameter of the class on the node with a value (an SQL literal, "NULL" for none).
    bool add(int paramClassId, int node, const QString &type, const QString &literal)
    {
        const int id = ++m_lastParam;
        return execOn(m_path,
            { QStringLiteral("INSERT INTO param_objects VALUES (%1, %2, %3)").arg(id).arg(paramClassId).arg(node),
                QStringLiteral("INSERT INTO param_%1_objects VALUES (%2, %3)").arg(type).arg(id).arg(literal) });
    }

    bool exec(const QString &statement) const { return execOn(m_path, { statement }); }

private:
    QString m_path;
    bool m_valid = false;
    int m_lastParam = 100;
};

} // namespace ParamSetTest
