#pragma once

#include "data/Quantity.h"

#include <QDateTime>
#include <QObject>

class QDebug;

namespace Data::Hydropad {

// One row of `hydropad_service_intervals` in memory: running totals of the pads' water
// consumption, uptime and wetting time up to the interval's end, and the moment it was closed
// (invalid while it is open).
class PadServiceInterval : public QObject
{
    Q_OBJECT

public:
    PadServiceInterval(int id, const QDateTime &timestamp, Litres waterConsumption, Seconds uptime,
        Seconds wettingTime);
    ~PadServiceInterval() override;

    int id() const { return m_id; }
    QDateTime timestamp() const { return m_timestamp; }
    Litres waterConsumption() const { return m_waterConsumption; }
    Seconds uptime() const { return m_uptime; }
    Seconds wettingTime() const { return m_wettingTime; }

    // Each setter emits its signal only when the value changed.
    void setTimestamp(const QDateTime &timestamp);
    void setWaterConsumption(Litres waterConsumption);
    void setUptime(Seconds uptime);
    void setWettingTime(Seconds wettingTime);

signals:
    void timestampChanged();
    void waterConsumptionChanged();
    void uptimeChanged();
    void wettingTimeChanged();

private:
    int m_id;
    QDateTime m_timestamp;
    Litres m_waterConsumption;
    Seconds m_uptime;
    Seconds m_wettingTime;
};

QDebug operator<<(QDebug debug, const PadServiceInterval &interval);

} // namespace Data::Hydropad
