#pragma once

#include "data/health/HealthDao.h"
#include "data/tree/node/TreeProcessor.h"
#include "util/PassiveTimer.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

namespace Data {
class SqliteConnection;
}
namespace Data::Tree {
class Float64ProcessData;
class Int64ProcessData;
} // namespace Data::Tree

namespace Data::Health {

// Counts the electrical energy taken by all fans: integrates the total fan power over time, one
// trapezoid of two readings per step, publishes the total as whole kilowatt-hours plus the
// watt-hours below the next one, and keeps it in the permanent log's `controller` row across
// restarts. While the fans run it steps once per update interval; while they stand still it
// only waits for the next change of the fan power.
class EcFanEnergyConsumption : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // Restores the stored total and publishes it.
    EcFanEnergyConsumption(std::shared_ptr<Data::Tree::Node> node, SqliteConnection *connection,
        std::chrono::milliseconds updateInterval = std::chrono::milliseconds(1000));
    // Stores the total once more; the energy since the last step is not counted.
    ~EcFanEnergyConsumption() override;

    // Writes the total in whole watt-hours, unless it is 0. A failure is logged; the total stays
    // and goes to the database with the next store.
    void store();
    // Watt-hours, with fractions.
    double total() const { return m_total; }

public slots:
    void updateEnergyConsumption();

private:
    void restore();
    void integrate(std::chrono::milliseconds elapsed);
    void publish();
    void logStep(std::chrono::milliseconds elapsed) const;
    // Watts; no reading, another unit than watts or a value that is not a positive number
    // count as 0 W.
    double fanPower() const;
    bool isFanRunning() const;
    void waitForPowerChange();

    std::shared_ptr<Data::Tree::Float64ProcessData> m_fanPower;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_energyConsumption;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_energyConsumptionWattHour;
    QTimer m_updateTimer;
    Util::PassiveTimer<std::chrono::milliseconds> m_elapsed;
    double m_total = 0.0;
    double m_previousPower = 0.0;
    SqliteConnection *m_connection;
    HealthDao m_dao;
    // Held only while waiting for the fans to start.
    QMetaObject::Connection m_powerChangeConnection;
};

} // namespace Data::Health
