#pragma once

#include "data/health/HealthDao.h"
#include "data/tree/node/TreeProcessor.h"
#include "util/PassiveTimer.h"

#include <QObject>
#include <QTimer>
#include <QtGlobal>

#include <chrono>
#include <memory>

namespace Data {
class SqliteConnection;
}
namespace Data::Tree {
class BoolProcessData;
class Int64ProcessData;
} // namespace Data::Tree

namespace Data::Health {

// Counts the operating time of the motor regulation: the time during which its operating
// message is on. Publishes it in whole hours, refreshed at every update interval while the
// message is on (and once more after it went off), and keeps it in whole minutes in the
// permanent log's `controller` row across restarts. Each on-period is counted in whole seconds.
class Uptime : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // Restores the stored minutes; counting starts at once when the message is already on.
    Uptime(std::shared_ptr<Data::Tree::Node> node, SqliteConnection *connection,
        std::chrono::milliseconds updateInterval = std::chrono::hours(1));
    // Counts and stores once more.
    ~Uptime() override;

    // Brings the count up to date and writes the minutes when they differ from the last
    // successful write. A failed write is logged and tried again at the next store.
    void updateAndStore();
    // The owner's transaction around the last store did not commit: what that store wrote
    // counts as unsaved again.
    void storeNotCommitted();

private slots:
    void onMotorReglOperationActiveChanged();
    void onUpdateTimerExpired();

private:
    void update();
    void store();
    void restore();
    void publish();
    bool isOperationActive() const;

    std::shared_ptr<Data::Tree::BoolProcessData> m_operationActive;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_operationActiveTime;
    qint64 m_minutes = 0;
    // The minutes the database holds as far as known, and that value before the last store.
    qint64 m_savedMinutes = 0;
    qint64 m_savedMinutesBeforeStore = 0;
    QTimer m_updateTimer;
    Util::PassiveTimer<std::chrono::seconds> m_stopwatch;
    SqliteConnection *m_connection;
    HealthDao m_dao;
};

} // namespace Data::Health
