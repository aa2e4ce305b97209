#pragma once

#include "data/Quantity.h"

#include <QMessageLogger>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

namespace Data {

// Keeps a water meter's running total for the permanent log and decides when it is written:
// a total is taken only once it moved by a full litre and never when it fell; it is written at
// once when it grew by 100 litres since the last write, else when the save timer, restarted by
// every taken total, expires. Subclasses hold the total and write it.
class WaterConsumptionKeeper : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultSaveInterval { 600000 };

    ~WaterConsumptionKeeper() override;

    // The total held now; empty while there is none to update.
    virtual std::optional<Litres> waterConsumption() const = 0;
    virtual void writeBackWaterConsumption() = 0;
    // Takes a meter's new total by the rules above.
    void updateWaterConsumption(Litres newTotal);

protected:
    WaterConsumptionKeeper(QMessageLogger::CategoryFunction category, std::chrono::milliseconds saveInterval);

    // Stores an accepted total in memory.
    virtual void storeWaterConsumption(Litres total) = 0;
    // The total counts as written: the save timer stops. Taken before the statement runs, so a
    // failed write is not tried again until the total grows.
    void markSaved(std::optional<Litres> total);
    std::optional<Litres> lastSavedWaterConsumption() const { return m_lastSaved; }

private slots:
    void onSaveWaterConsumptionTimerTimeout();

private:
    QMessageLogger::CategoryFunction m_category;
    QTimer m_saveTimer;
    std::optional<Litres> m_lastSaved;
};

} // namespace Data
