#pragma once

#include "data/health/EcFanIdentity.h"
#include "data/health/HealthDao.h"
#include "data/tree/node/TreeProcessor.h"

#include <QMetaObject>
#include <QObject>
#include <QVector>
#include <QtGlobal>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Data {
class SqliteConnection;
}
namespace Data::Tree {
class BoolProcessData;
class Int64Param;
class Int64ProcessData;
class StringProcessData;
} // namespace Data::Tree

namespace Data::Health {

class EcFanPvBin;

// The time every EC fan spends in each of eight bands of its modulation level. A fan is known
// by its identity (motor type and serial number), so its statistics follow the fan and not its
// mounting position: a fan never seen before gets its rows at once, a replaced fan continues
// from its own. Eight bins per fan are made from the rows and made anew, after each old bin
// wrote its total, whenever the fan count changes, and once the event loop is back after any
// fan's identity changed. A fan whose record is
// still all zero can be seeded from the distribution the fan keeps itself.
class EcFanPvDistribution : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // Bound to the predictive-maintenance node.
    EcFanPvDistribution(std::shared_ptr<Data::Tree::Node> node, SqliteConnection *connection,
        std::chrono::milliseconds updateInterval = std::chrono::hours(1));
    // Every bin writes its total.
    ~EcFanPvDistribution() override;

    // Writes the bins that counted through an hourly update since their last write.
    void storeDirty();
    // The transaction around the last storeDirty() did not commit: its bins are written again
    // at the next one.
    void storeNotCommitted();

public slots:
    // The fan (id counted from 1) reported the distribution it keeps itself, a copy of its
    // counters of three hours per band from the lowest. While the fan's record is all zero the counters
    // seed it; then all fans are reloaded. A report of fewer than eight counters, or for a fan
    // that is not counted, is ignored with a warning.
    void onPvDistributionBackupChanged(int fanId, QVector<quint16> distribution);

private slots:
    void onEcFanCountChanged();
    void onEcFanIdentityChanged();
    void onStartupReallyDoneChanged();

private:
    using Rows = std::map<int, std::unique_ptr<EcFanPvBinRecord>>;

    int ecFanCount() const;
    bool isStartupReallyDone() const;
    void rebuildIdentities(int fans);
    void disconnectIdentities();
    void loadDistributionCount();
    void reloadAll();
    // Deletes every bin; each writes its total.
    void dropBins();
    // Makes the fan's bins, or with a report seeds its record instead.
    void loadFan(int fanIndex, const QVector<quint16> *reported = nullptr);
    // None without a usable identity: no serial number or motor type, or an empty or 0 one.
    std::optional<EcFanIdentity> identity(int fanIndex) const;
    // Inserts an unknown fan's row and bins, all or nothing, and remembers it as pending.
    void registerFan(const EcFanIdentity &identity);
    bool isDuplicateIdentity(int fanIndex) const;
    void createBins(int fanIndex, const Rows &rows);
    void seed(const Rows &rows, const QVector<quint16> &reported);
    EcFanPvBin *liveBin(int binId) const;

    std::shared_ptr<Data::Tree::Int64Param> m_fanCount;
    std::shared_ptr<Data::Tree::BoolProcessData> m_startupReallyDone;
    std::vector<std::shared_ptr<Data::Tree::StringProcessData>> m_serialNumbers;
    std::vector<std::shared_ptr<Data::Tree::Int64ProcessData>> m_motorTypes;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_distributionCount;
    std::vector<QMetaObject::Connection> m_identityConnections;
    std::vector<std::unique_ptr<EcFanPvBin>> m_bins;
    // Fans inserted since construction whose start waits for the end of commissioning.
    std::vector<EcFanIdentity> m_pendingIdentities;
    SqliteConnection *m_connection;
    HealthDao m_dao;
    std::chrono::milliseconds m_updateInterval;
    bool m_reloadQueued = false;
};

} // namespace Data::Health
