#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace Data::Pump {

// The stored operating data of one pump object, twin pump or head: its row in `pumps`.
class PumpRecord
{
public:
    PumpRecord(int id, const QDateTime &monitorStart, const QDateTime &monitorStop, qint64 operatingTime);
    virtual ~PumpRecord();
    PumpRecord(const PumpRecord &) = default;
    PumpRecord &operator=(const PumpRecord &) = default;

    int id() const { return m_id; }
    // When the data began: the row's creation or the last reset.
    QDateTime monitorStart() const { return m_monitorStart; }
    void setMonitorStart(const QDateTime &monitorStart) { m_monitorStart = monitorStart; }
    // When the data was last stored.
    QDateTime monitorStop() const { return m_monitorStop; }
    void setMonitorStop(const QDateTime &monitorStop) { m_monitorStop = monitorStop; }
    // Whole seconds.
    qint64 operatingTime() const { return m_operatingTime; }
    void setOperatingTime(qint64 operatingTime) { m_operatingTime = operatingTime; }

private:
    int m_id;
    QDateTime m_monitorStart;
    QDateTime m_monitorStop;
    qint64 m_operatingTime;
};

} // namespace Data::Pump
