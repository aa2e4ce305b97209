/*
 * Filters the running total a meter delivers and schedules its write. updateWaterConsumption()
 * compares each reading with the held total, stores an accepted one through the subclass, then
 * either writes it back at once or restarts the timer. Both write paths measure growth from
 * m_lastSaved, so neither writes until markSaved() has supplied a value.
 */
#include "data/WaterConsumptionKeeper.h"

#include "util/QuantityDebug.h"

#include <QLoggingCategory>

#include <cmath>

namespace Data {

namespace {

constexpr double significantLitres = 1.0;
constexpr double immediateWriteLitres = 100.0;

} // namespace

WaterConsumptionKeeper::WaterConsumptionKeeper(QMessageLogger::CategoryFunction category,
    std::chrono::milliseconds saveInterval)
    : m_category(category)
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(saveInterval);
    m_saveTimer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_saveTimer, &QTimer::timeout, this, &WaterConsumptionKeeper::onSaveWaterConsumptionTimerTimeout);
}

WaterConsumptionKeeper::~WaterConsumptionKeeper() = default;

void WaterConsumptionKeeper::updateWaterConsumption(Litres newTotal)
{
    const auto current = waterConsumption();
    if (!current) {
        qCWarning(m_category) << "Invalid old water consumption!";
        return;
    }
    // A non-finite total would pass both tests below and reach the database.
    if (!std::isfinite(newTotal.value())) {
        qCWarning(m_category) << "Invalid new water consumption:" << newTotal;
        return;
    }
    // Tested before the fall below, so a dip under one litre stays a debug message: from 500,
    // 499.5 is ignored here, while 499 goes on to the warning.
    if (std::abs((newTotal - *current).value()) < significantLitres) {
        qCDebug(m_category) << "Water consumption not changed significantly:" << newTotal << "~" << *current;
        return;
    }
    if (newTotal < *current) {
        qCWarning(m_category) << "Invalid new water consumption:" << newTotal << "<" << *current;
        return;
    }
    storeWaterConsumption(newTotal);
    // Growth counts from the last write, not the last reading: after a save at 1000, 1099 starts
    // the timer and 1100 writes.
    if (m_lastSaved && (newTotal - *m_lastSaved).value() >= immediateWriteLitres)
        writeBackWaterConsumption();
    else
        m_saveTimer.start();
}

void WaterConsumptionKeeper::markSaved(std::optional<Litres> total)
{
    m_saveTimer.stop();
    m_lastSaved = total;
}

void WaterConsumptionKeeper::onSaveWaterConsumptionTimerTimeout()
{
    const auto current = waterConsumption();
    if (current && m_lastSaved && std::abs((*current - *m_lastSaved).value()) >= significantLitres)
        writeBackWaterConsumption();
}

} // namespace Data
