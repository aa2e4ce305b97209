#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace Data::Health {

// The unit's counters as stored in the permanent log's `controller` row.
class ControllerRecord
{
public:
    ControllerRecord(int id, double energyConsumption, qint64 motorReglOperationActiveTime,
        const QDateTime &timestampStart, const QDateTime &timestampStop);
    virtual ~ControllerRecord();
    ControllerRecord(const ControllerRecord &) = default;
    ControllerRecord &operator=(const ControllerRecord &) = default;

    int id() const { return m_id; }
    // Watt-hours of all fans.
    double energyConsumption() const { return m_energyConsumption; }
    // Minutes.
    qint64 motorReglOperationActiveTime() const { return m_motorReglOperationActiveTime; }
    QDateTime timestampStart() const { return m_timestampStart; }
    // The latest write of either counter.
    QDateTime timestampStop() const { return m_timestampStop; }

private:
    int m_id;
    double m_energyConsumption;
    qint64 m_motorReglOperationActiveTime;
    QDateTime m_timestampStart;
    QDateTime m_timestampStop;
};

} // namespace Data::Health
