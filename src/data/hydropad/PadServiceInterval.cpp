/*
 * Holds the totals of one service interval and tells listeners when one of them changes. Each
 * setter compares, assigns and only then emits, so a slot that reads the getter sees the new
 * value. Nothing here requires totals to grow: a lower value is taken as well.
 */
#include "data/hydropad/PadServiceInterval.h"

#include <QDebug>

namespace Data::Hydropad {

PadServiceInterval::PadServiceInterval(int id, const QDateTime &timestamp, Litres waterConsumption, Seconds uptime,
    Seconds wettingTime)
    : m_id(id)
    , m_timestamp(timestamp)
    , m_waterConsumption(waterConsumption)
    , m_uptime(uptime)
    , m_wettingTime(wettingTime)
{
}

PadServiceInterval::~PadServiceInterval() = default;

void PadServiceInterval::setTimestamp(const QDateTime &timestamp)
{
    // Validity is compared too, so that closing an open interval counts as a change however the
    // comparison treats an invalid time stamp.
    if (timestamp == m_timestamp && timestamp.isValid() == m_timestamp.isValid())
        return;
    m_timestamp = timestamp;
    emit timestampChanged();
}

void PadServiceInterval::setWaterConsumption(Litres waterConsumption)
{
    if (waterConsumption == m_waterConsumption)
        return;
    m_waterConsumption = waterConsumption;
    emit waterConsumptionChanged();
}

void PadServiceInterval::setUptime(Seconds uptime)
{
    if (uptime == m_uptime)
        return;
    m_uptime = uptime;
    emit uptimeChanged();
}

void PadServiceInterval::setWettingTime(Seconds wettingTime)
{
    if (wettingTime == m_wettingTime)
        return;
    m_wettingTime = wettingTime;
    emit wettingTimeChanged();
}

QDebug operator<<(QDebug debug, const PadServiceInterval &interval)
{
    // Gives the caller's stream its own spacing back on return, undoing nospace.
    QDebugStateSaver saver(debug);
    debug.nospace() << "PadServiceInterval(id: " << interval.id() << ", water_consumption: \""
                    << interval.waterConsumption().value() << " L\", uptime: \"" << interval.uptime().value()
                    << " s\", wetting_time: \"" << interval.wettingTime().value() << " s\")";
    return debug;
}

} // namespace Data::Hydropad
