#pragma once

#include <QtGlobal>

#include <map>
#include <memory>
#include <optional>

class QDateTime;
class QSqlDatabase;
class QString;

namespace Data::Health {

class ControllerRecord;
class EcFanIdentity;
class EcFanPvBinRecord;
class FanCvBinRecord;

// Reads and writes the health tables of the permanent log: the unit's counters (`controller`),
// the EC fans with their modulation-level bins, and the fan groups' control-value distributions.
// Holds no state; every operation runs on the given database, inside the caller's transaction
// where it has one. Time stamps are bound as local times and stored as UTC Julian days; they are
// read back as local times. A failed statement is logged and answers false, none, null or an
// empty map; what was written before it stays.
class HealthDao
{
public:
    // The counters of the `controller` row that the program writes.
    enum class ControllerColumn { EnergyConsumption = 0, MotorReglOperationActiveTime = 1 };
    // The `controller` row that the program writes.
    static constexpr int controllerId = 1;

    HealthDao();
    virtual ~HealthDao();

    // The row with the highest id; null without one.
    std::unique_ptr<ControllerRecord> loadController(const QSqlDatabase &db) const;
    // Also sets the row's stop time stamp. A row that does not exist is no failure.
    bool updateController(const QSqlDatabase &db, int id, ControllerColumn column, qint64 value,
        const QDateTime &timestamp) const;
    // Whole watt-hours, truncated toward zero.
    bool storeEnergyConsumption(const QSqlDatabase &db, int id, double value, const QDateTime &timestamp) const;
    // Minutes.
    bool storeMotorReglOperationActiveTime(const QSqlDatabase &db, int id, qint64 value,
        const QDateTime &timestamp) const;
    // Empty for a value outside the enumeration.
    static QString controllerColumnName(ControllerColumn column);

    // Sets the fan's start time stamp to now.
    bool setFanStart(const QSqlDatabase &db, const EcFanIdentity &identity) const;
    std::optional<int> fanId(const QSqlDatabase &db, const EcFanIdentity &identity) const;
    // The id of the last row inserted on the connection: the new fan's, unless the fan was known.
    std::optional<int> insertFan(const QSqlDatabase &db, const EcFanIdentity &identity) const;
    // The current layout of the fans' bins and its number of bins.
    std::optional<int> latestFanDistributionId(const QSqlDatabase &db) const;
    std::optional<int> fanDistributionCount(const QSqlDatabase &db, int distributionId) const;
    // Inserts the fan and one bin per index of the current layout. Only for a fan that fanId
    // does not know: the bins take the id of the row just inserted.
    bool insertFanBins(const QSqlDatabase &db, const EcFanIdentity &identity) const;
    std::optional<int> fanIdOfBin(const QSqlDatabase &db, int binId) const;
    // Sets the fan's stop time stamp to now.
    bool setFanStop(const QSqlDatabase &db, int fansId) const;
    // Writes the bin's minutes and the owning fan's stop time stamp.
    bool storeEcFanPvBin(const QSqlDatabase &db, int binId, qint64 value) const;
    // The fan's bins by bin id; empty for an unknown fan.
    std::map<int, std::unique_ptr<EcFanPvBinRecord>> loadEcFanPvBins(const QSqlDatabase &db,
        const EcFanIdentity &identity) const;

    // The fan group's distribution of the highest revision.
    std::optional<int> latestDistributionId(const QSqlDatabase &db, int fanGroup) const;
    std::optional<int> distributionBinId(const QSqlDatabase &db, int distributionId, int binIdx) const;
    bool setDistributionStop(const QSqlDatabase &db, int distributionId, const QDateTime &timestamp) const;
    // Writes the minutes of bin binIdx of the group's current distribution and the
    // distribution's stop time stamp.
    bool storeFanCvBin(const QSqlDatabase &db, int binIdx, int fanGroup, qint64 value,
        const QDateTime &timestamp) const;
    // Every bin of every distribution, by bin id.
    std::map<int, std::unique_ptr<FanCvBinRecord>> loadFanCvBins(const QSqlDatabase &db) const;
};

} // namespace Data::Health
