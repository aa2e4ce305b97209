#pragma once

#include "data/health/EcFanEnergyConsumption.h"
#include "data/health/EcFanPvDistribution.h"
#include "data/health/FanCvDistribution.h"
#include "data/health/Uptime.h"
#include "data/tree/node/TreeProcessor.h"

#include <QObject>
#include <QTimer>
#include <QVector>
#include <QtGlobal>

#include <chrono>
#include <memory>
#include <vector>

namespace Data {
class SqliteConnection;
}
namespace Data::Tree {
class Int64Param;
}

namespace Data::Health {

class EcFanRemainingLifetime;

// The owner of the unit's fan health statistics: the fans' energy consumption, the motor
// regulation's uptime, the fan groups' control-value distributions, the EC fans'
// modulation-level distributions and one remaining-lifetime estimate per fan. It writes them all
// in one transaction at every sync interval and when asked (before a software update installs);
// whatever did not commit is written again at the next store. Its owner hands it the EC fans'
// reports of their own distributions.
class PredictiveMaintenance : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // Bound to Server/MotorManagement/Features/PredictiveMaintenance; the connection is the
    // permanent log's. The first store comes one sync interval after construction.
    PredictiveMaintenance(std::shared_ptr<Data::Tree::Node> node, SqliteConnection *connection,
        std::chrono::milliseconds syncInterval = std::chrono::milliseconds(3636000),
        std::chrono::milliseconds hourlyInterval = std::chrono::hours(1));
    // The statistics write their totals as they go, each on its own; no transaction is opened.
    ~PredictiveMaintenance() override;

    // Writes energy, uptime and the dirty bins of both distributions in one transaction.
    void storeAll();

public slots:
    // The fan (id counted from 1) reported the distribution it keeps itself.
    void updateEcFanPvDistribution(int fanId, QVector<quint16> distribution);

private slots:
    void onFanCountChanged();
    void onSyncTimerExpired();

private:
    int fanCount() const;
    void rebuildRemainingLifetimes();

    // Declared in the order of construction; destroyed in reverse, the distributions first.
    std::shared_ptr<Data::Tree::Int64Param> m_fanCount;
    std::vector<std::unique_ptr<EcFanRemainingLifetime>> m_remainingLifetimes;
    EcFanEnergyConsumption m_energyConsumption;
    Uptime m_uptime;
    FanCvDistribution m_fanCvDistribution;
    EcFanPvDistribution m_ecFanPvDistribution;
    SqliteConnection *m_connection;
    QTimer m_syncTimer;
};

} // namespace Data::Health
