/*
 * Runs the SQL behind the health statistics: the controller's counters, the EC fans with their
 * bins, and the bins of the fan groups' control values. Every method gets the database as an
 * argument and none opens a transaction, so methods that run several statements depend on the
 * caller for all or nothing. Lookups report failure and absence alike, as none, null or an empty
 * map. The storing methods first resolve the ids they need, then set the stop time of the owning
 * fan or distribution, and write the value last.
 */
#include "data/health/HealthDao.h"

#include "data/SqlLocalTime.h"
#include "data/SqlStatement.h"
#include "data/health/ControllerRecord.h"
#include "data/health/EcFanIdentity.h"
#include "data/health/EcFanPvBinRecord.h"
#include "data/health/FanCvBinRecord.h"
#include "util/Logging.h"
#include "util/OptionalConversions.h"
#include "util/SqlReader.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

namespace Data::Health {

namespace {

// A column of a record: NULL reads as T's default; a value that neither is nor converts to a T
// is logged as a wrong type and reads as the default too, and the record is still read.
template<typename T>
T field(const QSqlQuery &query, int index, const char *table, const char *column)
{
    const QVariant value = query.value(index);
    // A bin whose value is NULL thus loads as 0, and a missing timestamp as an invalid QDateTime.
    if (value.isNull())
        return T();
    return Util::SqlReader<T>::convertedFromQuery(value, QLatin1String(table), QLatin1String(column)).value_or(T());
}

// The first column of the first row; none without a row or for NULL.
std::optional<int> firstValue(QSqlQuery &query)
{
    // A fresh result stands before its first row, so next() has to come first. The NULL check
    // matters for aggregates such as max(), which return one row of NULLs when nothing matches.
    if (!query.next() || query.value(0).isNull())
        return std::nullopt;
    return Util::convertQVariantToStdOptional<int>(query.value(0));
}

QVariant now()
{
    // Local time, because the statements pass it through julianday(..., 'utc'), which takes its
    // input as local and converts it. At two hours ahead of UTC, 14:00 is stored as 12:00 UTC, and
    // datetime(..., 'localtime') turns it back into 14:00 on reading. A time already in UTC would
    // be shifted twice.
    return localTimeParameter(QDateTime::currentDateTime());
}

// The motor type's index comes first although the SELECT lists the serial number first. Both are
// plain ints, so the compiler would not notice if they were swapped.
EcFanIdentity identityOfRow(const QSqlQuery &query, int motorTypeIndex, int serialNumberIndex)
{
    return EcFanIdentity(field<int>(query, motorTypeIndex, "fans", "fan_motor_type"),
        field<QString>(query, serialNumberIndex, "fans", "fan_serial_number"));
}

} // namespace

HealthDao::HealthDao() = default;

HealthDao::~HealthDao() = default;

// Reads the controller row with the highest id. Null means that the statement failed or that the
// table is empty.
std::unique_ptr<ControllerRecord> HealthDao::loadController(const QSqlDatabase &db) const
{
    QSqlQuery query(db);
    // The order matters: next() runs only after the statement succeeded, and the column count is
    // looked at only once there is a row. Five columns cover the indices 0 to 4 read below.
    if (!runStatement(query,
            QStringLiteral("SELECT controller_id, controller_energy_consumption, "
                           "controller_motor_regl_operation_active_time, "
                           "datetime(controller_timestamp_start, 'localtime'), "
                           "datetime(controller_timestamp_stop, 'localtime') FROM controller "
                           "ORDER BY controller_id DESC LIMIT 1"))
        || !query.next() || query.record().count() != 5)
        return nullptr;
    const char *table = "controller";
    return std::make_unique<ControllerRecord>(field<int>(query, 0, table, "controller_id"),
        field<double>(query, 1, table, "controller_energy_consumption"),
        field<qint64>(query, 2, table, "controller_motor_regl_operation_active_time"),
        field<QDateTime>(query, 3, table, "controller_timestamp_start"),
        field<QDateTime>(query, 4, table, "controller_timestamp_stop"));
}

// Sets one counter and the stop time in a single statement, so neither changes without the other.
// An id without a row changes nothing and is no SQL error.
bool HealthDao::updateController(const QSqlDatabase &db, int id, ControllerColumn column, qint64 value,
    const QDateTime &timestamp) const
{
    // A column name cannot be bound as a parameter, so it is put into the text with arg(). It
    // comes from the fixed names in controllerColumnName(), and an empty one is refused before any
    // SQL is built.
    const QString name = controllerColumnName(column);
    if (name.isEmpty()) {
        qCWarning(logCategoryDataHealth) << "Unknown controller column:" << int(column);
        return false;
    }
    QSqlQuery query(db);
    return runStatement(query,
        QStringLiteral("UPDATE controller SET %1 = :value, controller_timestamp_stop = "
                       "julianday(:timestamp, 'utc') WHERE controller_id = :id ")
            .arg(name),
        { { ":id", id }, { ":value", value }, { ":timestamp", localTimeParameter(timestamp) } });
}

bool HealthDao::storeEnergyConsumption(const QSqlDatabase &db, int id, double value, const QDateTime &timestamp) const
{
    // The conversion drops the fraction: 1234.9 is stored as 1234.
    return updateController(db, id, ControllerColumn::EnergyConsumption, qint64(value), timestamp);
}

bool HealthDao::storeMotorReglOperationActiveTime(const QSqlDatabase &db, int id, qint64 value,
    const QDateTime &timestamp) const
{
    return updateController(db, id, ControllerColumn::MotorReglOperationActiveTime, value, timestamp);
}

QString HealthDao::controllerColumnName(ControllerColumn column)
{
    // Without a default branch compilers can warn when a new enumerator has no case. A value
    // outside the enumerators ends at the empty name, which updateController() rejects.
    switch (column) {
    case ControllerColumn::EnergyConsumption:
        return QStringLiteral("controller_energy_consumption");
    case ControllerColumn::MotorReglOperationActiveTime:
        return QStringLiteral("controller_motor_regl_operation_active_time");
    }
    return {};
}

// Restarts the fan's recorded time at the present moment. Serial number and motor type must both
// match, as only the pair identifies a fan; for an unknown pair no row changes.
bool HealthDao::setFanStart(const QSqlDatabase &db, const EcFanIdentity &identity) const
{
    QSqlQuery query(db);
    return runStatement(query,
        QStringLiteral("UPDATE fans SET fan_serial_numbers_timestamp_start = julianday(:timestamp, "
                       "'utc') WHERE fan_serial_number = :serialNumber AND fan_motor_type = "
                       ":motorType"),
        { { ":timestamp", now() }, { ":serialNumber", identity.serialNumber() },
            { ":motorType", identity.motorType() } });
}

// None stands for an unknown fan as well as for a failed statement.
std::optional<int> HealthDao::fanId(const QSqlDatabase &db, const EcFanIdentity &identity) const
{
    QSqlQuery query(db);
    if (!runStatement(query,
            QStringLiteral("SELECT fans_id FROM fans WHERE fan_serial_number = :serialNumber AND "
                           "fan_motor_type = :motorType"),
            { { ":serialNumber", identity.serialNumber() }, { ":motorType", identity.motorType() } }))
        return std::nullopt;
    return firstValue(query);
}

std::optional<int> HealthDao::insertFan(const QSqlDatabase &db, const EcFanIdentity &identity) const
{
    QSqlQuery query(db);
    // Taken once and bound twice, so a new fan's start and stop are exactly equal. Two calls of
    // now() could differ.
    const QVariant start = now();
    if (!runStatement(query,
            QStringLiteral("INSERT OR IGNORE INTO fans (fan_serial_number, fan_motor_type, "
                           "fan_serial_numbers_timestamp_start, "
                           "fan_serial_numbers_timestamp_stop) VALUES (:serialNumber, "
                           ":motorType, julianday(:start, 'utc'), julianday(:stop, 'utc'))"),
            { { ":serialNumber", identity.serialNumber() }, { ":motorType", identity.motorType() }, { ":start", start },
                { ":stop", start } }))
        return std::nullopt;
    return Util::convertQVariantToStdOptional<int>(query.lastInsertId());
}

// The highest id counts as the latest; an empty table gives none.
std::optional<int> HealthDao::latestFanDistributionId(const QSqlDatabase &db) const
{
    QSqlQuery query(db);
    if (!runStatement(query,
            QStringLiteral("SELECT fan_modulation_level_distributions_id FROM "
                           "fan_modulation_level_distributions ORDER BY "
                           "fan_modulation_level_distributions_id DESC LIMIT 1")))
        return std::nullopt;
    return firstValue(query);
}

// The number of bins a fan gets in this distribution. insertFanBins() creates rows from it, so the
// number comes from the database and not from a constant here.
std::optional<int> HealthDao::fanDistributionCount(const QSqlDatabase &db, int distributionId) const
{
    QSqlQuery query(db);
    if (!runStatement(query,
            QStringLiteral("SELECT fan_modulation_level_distributions_count FROM "
                           "fan_modulation_level_distributions WHERE "
                           "fan_modulation_level_distributions_id = :distributionId"),
            { { ":distributionId", distributionId } }))
        return std::nullopt;
    return firstValue(query);
}

// Adds the fan, then one empty bin for each band of the latest distribution. A failure part of the
// way returns false but does not undo the inserts already made; the caller has to roll them back.
bool HealthDao::insertFanBins(const QSqlDatabase &db, const EcFanIdentity &identity) const
{
    const auto fansId = insertFan(db, identity);
    // Looked up before either result is checked, so the fan's row may already be inserted when
    // this one turns out to be missing.
    const auto latest = latestFanDistributionId(db);
    if (!fansId) {
        qCWarning(logCategoryDataHealth) << "Failed to insert the following ec fan serial number:"
                                         << identity.serialNumber();
        return false;
    }
    if (!latest) {
        qCWarning(logCategoryDataHealth) << "Failed to load the latest ec fan modulation level distribution ID:"
                                         << identity.serialNumber();
        return false;
    }
    const auto count = fanDistributionCount(db, *latest);
    if (!count) {
        qCWarning(logCategoryDataHealth) << "Failed to load the modulation level distribution count for following ID:"
                                         << *latest;
        return false;
    }
    // A distribution without bins counts as a failure too, since the fan would have nothing to
    // count in. Unlike the cases above it is not logged.
    if (*count == 0)
        return false;
    // Bin indices count from 1: a count of 8 creates the indices 1 to 8. No value is given, so the
    // column's default applies. OR IGNORE passes over a bin that would break a uniqueness rule of
    // the table, without an error.
    for (int index = 1; index <= *count; ++index) {
        QSqlQuery query(db);
        if (!runStatement(query,
                QStringLiteral("INSERT OR IGNORE INTO fan_modulation_level_distribution_bins "
                               "(fans_id, fan_modulation_level_distributions_id, "
                               "fan_modulation_level_distribution_bins_idx) VALUES (:fansId, "
                               ":distributionId, :binsIdx )"),
                { { ":fansId", *fansId }, { ":distributionId", *latest }, { ":binsIdx", index } }))
            return false;
    }
    return true;
}

// Leads from a bin back to its fan, for callers that know only the bin id.
std::optional<int> HealthDao::fanIdOfBin(const QSqlDatabase &db, int binId) const
{
    QSqlQuery query(db);
    if (!runStatement(query,
            QStringLiteral("SELECT fans_id FROM fan_modulation_level_distribution_bins WHERE "
                           "fan_modulation_level_distribution_bins_id = :binId"),
            { { ":binId", binId } }))
        return std::nullopt;
    return firstValue(query);
}

bool HealthDao::setFanStop(const QSqlDatabase &db, int fansId) const
{
    QSqlQuery query(db);
    return runStatement(query,
        QStringLiteral("UPDATE fans SET fan_serial_numbers_timestamp_stop = julianday(:timestamp, "
                       "'utc') WHERE fans_id = :fansId"),
        { { ":timestamp", now() }, { ":fansId", fansId } });
}

// Stores a bin's total, not an increment: the old value is overwritten. The stop time belongs to
// the fan and not to the bin, so storing eight bins of one fan sets it eight times.
bool HealthDao::storeEcFanPvBin(const QSqlDatabase &db, int binId, qint64 value) const
{
    const auto fansId = fanIdOfBin(db, binId);
    if (!fansId) {
        qCWarning(logCategoryDataHealth) << "Failed to find the Fans ID";
        return false;
    }
    // If the stop time cannot be set, the value is not written either, so a new total does not
    // appear beside an old time.
    if (!setFanStop(db, *fansId)) {
        qCWarning(logCategoryDataHealth) << "Failed to set the ec fan distribution timestamp";
        return false;
    }
    QSqlQuery query(db);
    return runStatement(query,
        QStringLiteral("UPDATE fan_modulation_level_distribution_bins SET "
                       "fan_modulation_level_distribution_bins_value = :value WHERE "
                       "fan_modulation_level_distribution_bins_id = :binId"),
        { { ":binId", binId }, { ":value", value } });
}

// An empty map can mean an unknown fan, a fan without bins or a failed statement. The caller owns
// the records.
std::map<int, std::unique_ptr<EcFanPvBinRecord>> HealthDao::loadEcFanPvBins(const QSqlDatabase &db,
    const EcFanIdentity &identity) const
{
    std::map<int, std::unique_ptr<EcFanPvBinRecord>> bins;
    const auto fansId = fanId(db, identity);
    if (!fansId)
        return bins;
    QSqlQuery query(db);
    if (!runStatement(query,
            QStringLiteral("SELECT fan_modulation_level_distribution_bins_id, fans_id, "
                           "fan_modulation_level_distribution_bins_idx, "
                           "fan_modulation_level_distribution_bins_value, fan_serial_number, "
                           "fan_motor_type FROM fan_modulation_level_distribution_bins INNER JOIN "
                           "fans USING (fans_id) WHERE fans_id = :fansId ORDER BY "
                           "fan_modulation_level_distribution_bins_idx ASC"),
            { { ":fansId", *fansId } }))
        return bins;
    const char *table = "fan_modulation_level_distribution_bins";
    while (query.next()) {
        const int id = field<int>(query, 0, table, "fan_modulation_level_distribution_bins_id");
        // The map is keyed by bin id, so going through it follows the ids and not the index order
        // of the query. Callers that need the band must read the record's index.
        bins.try_emplace(id,
            std::make_unique<EcFanPvBinRecord>(id, field<int>(query, 1, table, "fans_id"), identityOfRow(query, 5, 4),
                field<int>(query, 2, table, "fan_modulation_level_distribution_bins_idx"),
                field<qint64>(query, 3, table, "fan_modulation_level_distribution_bins_value")));
    }
    return bins;
}

// Finds the distribution with the highest revision of the fan group. With revision 1 under id 4
// and revision 2 under id 9 the result is 9.
std::optional<int> HealthDao::latestDistributionId(const QSqlDatabase &db, int fanGroup) const
{
    QSqlQuery query(db);
    // SQLite takes the plain id column from the same row that supplied max(); other databases may
    // reject such a query. For a group without distributions the single row holds NULL, which
    // firstValue() turns into none.
    if (!runStatement(query,
            QStringLiteral("SELECT modulation_level_distributions_id, "
                           "max(modulation_level_distributions_revision) FROM "
                           "modulation_level_distributions WHERE fan_group_id = :fanGroup"),
            { { ":fanGroup", fanGroup } }))
        return std::nullopt;
    return firstValue(query);
}

// The index counts from 1 and repeats in each distribution, so it takes both numbers to find one
// bin.
std::optional<int> HealthDao::distributionBinId(const QSqlDatabase &db, int distributionId, int binIdx) const
{
    QSqlQuery query(db);
    if (!runStatement(query,
            QStringLiteral("SELECT modulation_level_distribution_bins_id FROM "
                           "modulation_level_distribution_bins WHERE "
                           "modulation_level_distributions_id = :distributionId AND "
                           "modulation_level_distribution_bins_idx = :binIdx"),
            { { ":distributionId", distributionId }, { ":binIdx", binIdx } }))
        return std::nullopt;
    return firstValue(query);
}

// Takes the time from the caller instead of the clock, so the stored stop is the same time that
// the caller logs.
bool HealthDao::setDistributionStop(const QSqlDatabase &db, int distributionId, const QDateTime &timestamp) const
{
    QSqlQuery query(db);
    return runStatement(query,
        QStringLiteral("UPDATE modulation_level_distributions SET "
                       "modulation_level_distributions_stop = julianday(:timestamp, 'utc') WHERE "
                       "modulation_level_distributions_id = :distributionId"),
        { { ":timestamp", localTimeParameter(timestamp) }, { ":distributionId", distributionId } });
}

// Goes from the fan group to its latest distribution, and from there to the bin with the given
// index. Bins of earlier revisions keep their values. The value is the whole total and replaces
// the stored one.
bool HealthDao::storeFanCvBin(const QSqlDatabase &db, int binIdx, int fanGroup, qint64 value,
    const QDateTime &timestamp) const
{
    const auto distributionId = latestDistributionId(db, fanGroup);
    if (!distributionId) {
        qCWarning(logCategoryDataHealth) << "Failed to find the last distribution ID";
        return false;
    }
    const auto binId = distributionBinId(db, *distributionId, binIdx);
    if (!binId) {
        qCWarning(logCategoryDataHealth) << "Failed to get the distribution bin ID";
        return false;
    }
    // Set only after both lookups succeeded, so a missing bin leaves the distribution's stop time
    // as it was.
    if (!setDistributionStop(db, *distributionId, timestamp)) {
        qCWarning(logCategoryDataHealth) << "Failed to set the distribution timestamp";
        return false;
    }
    QSqlQuery query(db);
    return runStatement(query,
        QStringLiteral("UPDATE modulation_level_distribution_bins SET "
                       "modulation_level_distribution_bins_value = :value WHERE "
                       "modulation_level_distribution_bins_id = :binId"),
        { { ":binId", *binId }, { ":value", value } });
}

// Loads the bins of all fan groups and all revisions, without a filter; the caller picks what it
// needs. The inner join leaves out bins whose distribution does not exist. A failed statement
// gives an empty map.
std::map<int, std::unique_ptr<FanCvBinRecord>> HealthDao::loadFanCvBins(const QSqlDatabase &db) const
{
    std::map<int, std::unique_ptr<FanCvBinRecord>> bins;
    QSqlQuery query(db);
    if (!runStatement(query,
            QStringLiteral("SELECT modulation_level_distribution_bins_id, "
                           "modulation_level_distribution_bins_idx, "
                           "modulation_level_distribution_bins_value, fan_group_id, "
                           "datetime(modulation_level_distributions_stop, 'localtime') FROM "
                           "modulation_level_distribution_bins INNER JOIN "
                           "modulation_level_distributions USING "
                           "(modulation_level_distributions_id)")))
        return bins;
    const char *table = "modulation_level_distribution_bins";
    while (query.next()) {
        const int id = field<int>(query, 0, table, "modulation_level_distribution_bins_id");
        // The record takes the fan group before the value while the query returns them the other
        // way round, hence index 3 before 2. If an id came twice, the first row would stay and the
        // second would only be logged.
        const bool inserted = bins.try_emplace(id,
                                      std::make_unique<FanCvBinRecord>(id,
                                          field<int>(query, 1, table, "modulation_level_distribution_bins_idx"),
                                          field<int>(query, 3, "modulation_level_distributions", "fan_group_id"),
                                          field<qint64>(query, 2, table, "modulation_level_distribution_bins_value"),
                                          field<QDateTime>(query, 4, "modulation_level_distributions",
                                              "modulation_level_distributions_stop")))
                                  .second;
        if (inserted)
            qCDebug(logCategoryDataSystem) << "modulation_level_distribution_bins_id: element" << id << "inserted";
        else
            qCWarning(logCategoryDataSystem)
                << "modulation_level_distribution_bins_id: element" << id << "not inserted";
    }
    return bins;
}

} // namespace Data::Health
