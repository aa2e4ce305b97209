/*
 * Builds a throwaway SQLite node-parameter file in one of two ways: by replaying the table
 * definitions of a source database followed by a fixed set of rows, or by copying the default
 * database whole. Both record success in m_valid, which stays false on an early return. Afterwards
 * writes go through exec() and reads through a connection opened for that one query, so what links
 * them is the file alone. The setters are UPDATE statements built as text, and they need a valid
 * fixture whose rows already exist.
 */
#include "support/DataTreeFixture.h"

#include "config/Config.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QtDebug>

namespace TestSupport {

namespace {

const QString fileName = QStringLiteral("node-param.sqlite3");

// Runs a query on a short-lived connection of its own and hands the query to the reader.
template<typename Reader>
bool withQuery(const QString &file, const QString &statement, Reader reader)
{
    // Qt keeps connections in a registry by name, and adding a second one under a used name
    // replaces the first. A fresh name per call keeps queries apart.
    const QString name = QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // A file that cannot be opened gives false without a warning; only a refused statement is
        // logged.
        if (db.open()) {
            QSqlQuery query(db);
            // The reader gets the query positioned before its first row, so it must call next()
            // itself.
            ok = query.exec(statement);
            if (ok)
                reader(query);
            else
                qWarning() << "fixture query failed:" << statement << query.lastError().text();
        }
        db.close();
    }
    // This must follow the inner block: Qt warns that a connection is still in use when a
    // QSqlDatabase or QSqlQuery on it is alive at removal.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// The CREATE statements of a database in the order they were made.
QString tableDefinitions(const QString &file)
{
    QStringList statements;
    // SQLite would create a missing file on opening it, so a wrong path would leave an empty
    // database behind.
    if (!QFileInfo::exists(file))
        return {};
    // Automatic indexes have a NULL sql, and names starting with sqlite_ are reserved, so neither
    // can be replayed. Rowid order puts a table before the indexes made on it.
    withQuery(file,
        QStringLiteral("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL "
                       "AND name NOT LIKE 'sqlite_%' ORDER BY rowid"),
        [&statements](QSqlQuery &query) {
            // SQLite stores the text without its closing semicolon; the added one, with the line
            // end, is the separator that scripts use.
            while (query.next())
                statements << query.value(0).toString() + QStringLiteral(";\n");
        });
    return statements.join(QString());
}

} // namespace

DataTreeFixture::DataTreeFixture()
    : DataTreeFixture(defaultDatabase())
{
}

DataTreeFixture::DataTreeFixture(const QString &tablesFrom)
{
    const QString tables = tableDefinitions(tablesFrom);
    // Empty stands for a missing file, a failed query and a database without tables alike.
    if (tables.isEmpty()) {
        qWarning() << "no table definitions in" << tablesFrom;
        return;
    }
    // One transaction: one write to disk instead of one per statement.
    m_valid = m_temp.runScript(fileName,
        QStringLiteral("BEGIN;\n") + tables + schemaScript() + QStringLiteral("COMMIT;\n"));
}

DataTreeFixture::DataTreeFixture(DefaultSchema)
{
    const QString source = defaultDatabase();
    const QString target = filePath();
    // QFile::copy does not overwrite, so nothing may exist at the target yet.
    if (!QFile::copy(source, target)) {
        qWarning() << "cannot copy" << source << "to" << target;
        return;
    }
    // The copy takes over the permissions of its source; a read-only default would otherwise give
    // a database that refuses every write.
    m_valid = QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

QString DataTreeFixture::filePath() const
{
    return m_temp.path(fileName);
}

bool DataTreeFixture::exec(const QString &script) const
{
    return m_temp.runScript(fileName, script);
}

QVariant DataTreeFixture::queryValue(const QString &statement) const
{
    // Stays invalid both when the query fails and when it yields no row, so the value alone does
    // not tell the two apart.
    QVariant value;
    withQuery(filePath(), statement, [&value](QSqlQuery &query) {
        if (query.next())
            value = query.value(0);
    });
    return value;
}

QString DataTreeFixture::unitScript(int paramClassId, const char *table, int unitTypeId)
{
    // The arguments fill the placeholders in a different order than the parameters:
    // unitScript(170, "param_float64_classes", 7) sets unit_types_id = 7 where param_classes_id =
    // 170. An id that the table lacks changes no row, which SQLite does not treat as an error.
    return QStringLiteral("UPDATE %1 SET unit_types_id = %2 WHERE param_classes_id = %3;\n")
        .arg(QLatin1String(table))
        .arg(unitTypeId)
        .arg(paramClassId);
}

bool DataTreeFixture::setFloat64Unit(int paramClassId, int unitTypeId) const
{
    return exec(unitScript(paramClassId, "param_float64_classes", unitTypeId));
}

bool DataTreeFixture::setFloat64Limits(int paramClassId, double min, double max) const
{
    // Seventeen significant digits bring any finite double back unchanged; the default of six
    // would turn 1234567.5 into 1.23457e+06.
    return exec(QStringLiteral("UPDATE param_float64_classes SET param_float64_classes_min = %1, "
                               "param_float64_classes_max = %2 WHERE param_classes_id = %3;\n")
                    .arg(min, 0, 'g', 17)
                    .arg(max, 0, 'g', 17)
                    .arg(paramClassId));
}

bool DataTreeFixture::setInt64Limits(int paramClassId, qint64 min, qint64 max) const
{
    return exec(QStringLiteral("UPDATE param_int64_classes SET param_int64_classes_min = %1, "
                               "param_int64_classes_max = %2 WHERE param_classes_id = %3;\n")
                    .arg(min)
                    .arg(max)
                    .arg(paramClassId));
}

QString DataTreeFixture::defaultDatabase()
{
    return Config::defaultDir() + QStringLiteral("/node-param.sqlite3");
}

QString DataTreeFixture::schemaScript()
{
    // The rows carry no column names, so they depend on the number and order of columns in the
    // source tables. Classes and types come before the rows that refer to them. SQLite computes
    // the dates as Julian days: 2020-01-01 becomes 2458849.5, and a bare time counts on
    // 2000-01-01, so 22:00:00 becomes about 2451545.4167. The text must end with a semicolon and
    // line end, because the constructor appends COMMIT directly.
    return QStringLiteral(R"(
INSERT INTO node_classes VALUES (1, 'Root'), (9, 'Server'), (14, 'System'), (28, 'TempSensor'),
    (37, 'Coils'), (38, 'Coil');
INSERT INTO node_interfaces VALUES (8, 'TempSrc');
INSERT INTO node_interface_values VALUES (8, 28);
INSERT INTO enum_types VALUES (8, 'ReglMode');
INSERT INTO enum_values VALUES (801, 8, 0, 'Off'), (802, 8, 1, 'Temp'), (803, 8, 2, 'Press');
INSERT INTO param_classes VALUES (297, 'ReleaseActive', 0, 2), (296, 'CurrentReglMode', 0, 2),
    (170, 'TempValue', 0, 2), (311, 'MacAddress', 0, 2), (113, 'DigitalInputImpulseCounter', 0, 2),
    (745, 'SystemResetEventDate', 0, 2), (746, 'SystemResetEventTime', 0, 2),
    (169, 'TempSrc', 0, 2), (161, 'CoilCount', 1, 1);
INSERT INTO param_bool_classes VALUES (297, 1);
INSERT INTO param_enum_classes VALUES (296, 8, 1);
INSERT INTO param_float64_classes VALUES (170, 1, 20.0, -50.0, 100.0, 1);
INSERT INTO param_string_classes VALUES (311, NULL, '^[0-9A-F:]*$');
INSERT INTO param_int64_classes VALUES (113, 9, NULL, 0, 1000000), (161, 9, 1, 1, 5);
INSERT INTO param_date_classes VALUES (745, NULL);
INSERT INTO param_time_classes VALUES (746, NULL);
INSERT INTO param_node_classes VALUES (169, 8);
INSERT INTO param_classes VALUES (110, 'SignalInvert', 1, 1), (138, 'MonitorOn', 0, 1),
    (163, 'HeatExchanger', 1, 1), (164, 'Refrigerant', 0, 1),
    (167, 'TempSp', 1, 1), (287, 'BusMasterFanCv', 0, 1),
    (239, 'Ip4Address', 1, 1), (240, 'Ip6Address', 0, 1),
    (154, 'EcFanId', 0, 1),
    (553, 'FactorySettingsDate', 1, 1), (392, 'SystemDate', 0, 1),
    (206, 'NightSetbackStartTime', 1, 1), (393, 'SystemTime', 0, 1),
    (115, 'AnalogSignalSrc', 1, 1), (119, 'DigitalSignalSrc', 0, 1);
INSERT INTO param_bool_classes VALUES (110, 0), (138, 1);
INSERT INTO param_enum_classes VALUES (163, 8, 1), (164, 8, 0);
INSERT INTO param_float64_classes VALUES (167, 1, 25.0, -40.0, 100.0, 2),
    (287, 7, 0.0, 0.0, 100.0, 1);
INSERT INTO param_string_classes VALUES (239, NULL, '^[0-9]{1,3}(\.[0-9]{1,3}){3}$'),
    (240, '', '^[0-9A-Fa-f:]*$');
INSERT INTO param_int64_classes VALUES (154, 9, 0, 0, 32767);
INSERT INTO param_date_classes VALUES (553, julianday('2020-01-01')), (392, NULL);
INSERT INTO param_time_classes VALUES (206, julianday('22:00:00')), (393, NULL);
INSERT INTO param_node_classes VALUES (115, 8), (119, 8);
INSERT INTO node_objects VALUES (1, 1, 0, NULL);
)");
}

} // namespace TestSupport
