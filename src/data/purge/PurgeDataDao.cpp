/*
 * Translates between the `automatic_purge` row and PurgeData. Loading takes the newest row and
 * converts it column by column, replacing unusable values by zero; updating writes a single total,
 * its column chosen by the meter index. Both run through runStatement on the database handed in by
 * the caller.
 */
#include "data/purge/PurgeDataDao.h"

#include "data/SqlStatement.h"
#include "data/purge/PurgeData.h"
#include "util/SqlReader.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace Data::Purge {

namespace {

const QString purgeTable = QStringLiteral("automatic_purge");

// A value that cannot be converted is reported and reads as zero: the row is still used.
template<typename T>
T purgeColumn(const QSqlQuery &query, int index, const char *name)
{
    return Util::SqlReader<T>::convertedFromQuery(query.value(index), purgeTable, QLatin1String(name)).value_or(T {});
}

} // namespace

PurgeDataDao::PurgeDataDao() = default;

PurgeDataDao::~PurgeDataDao() = default;

std::unique_ptr<PurgeData> PurgeDataDao::loadLatest(const QSqlDatabase &db) const
{
    QSqlQuery query(db);
    // The order of the checks matters: next() moves to the first row only after the statement has
    // run, and the values can be read only once it stands on a row. An empty table therefore gives
    // null.
    if (!runStatement(query,
            QStringLiteral("SELECT automatic_purge_id, purge_basin_inlet_water_consumption, "
                           "purge_basin_outlet_water_consumption FROM automatic_purge "
                           "ORDER BY automatic_purge_id DESC LIMIT 1"))
        || !query.next() || query.record().count() != 3)
        return nullptr;
    // The indexes 0, 1 and 2 follow the column order of the SELECT above; change both together.
    return std::make_unique<PurgeData>(purgeColumn<int>(query, 0, "automatic_purge_id"),
        litres(purgeColumn<double>(query, 1, "purge_basin_inlet_water_consumption")),
        litres(purgeColumn<double>(query, 2, "purge_basin_outlet_water_consumption")));
}

bool PurgeDataDao::updateWaterConsumption(const QSqlDatabase &db, int id, int meter, Litres value) const
{
    // A column name cannot be bound as a parameter, so it is put into the text with arg(). It
    // comes only from the fixed names in waterConsumptionColumn; value and id are bound.
    const QString column = waterConsumptionColumn(meter);
    if (column.isEmpty())
        return false;
    QSqlQuery query(db);
    return runStatement(query,
        QStringLiteral("UPDATE automatic_purge SET %1 = :value WHERE automatic_purge_id = :id ").arg(column),
        { { ":value", wholeLitres(value) }, { ":id", id } });
}

QString PurgeDataDao::waterConsumptionColumn(int meter)
{
    switch (meter) {
    case PurgeData::basinInlet:
        return QStringLiteral("purge_basin_inlet_water_consumption");
    case PurgeData::basinOutlet:
        return QStringLiteral("purge_basin_outlet_water_consumption");
    default:
        return {};
    }
}

} // namespace Data::Purge
