#pragma once

#include "data/pump/PumpRecord.h"

namespace Data::Pump {

// The stored operating data of one head of a twin pump, linked to the twin pump's row.
class PumpHeadRecord : public PumpRecord
{
public:
    PumpHeadRecord(int id, const QDateTime &monitorStart, const QDateTime &monitorStop, qint64 operatingTime,
        int multiPumpId, int subidx, qint64 startCount);
    ~PumpHeadRecord() override;
    PumpHeadRecord(const PumpHeadRecord &) = default;
    PumpHeadRecord &operator=(const PumpHeadRecord &) = default;

    int multiPumpId() const { return m_multiPumpId; }
    // The head's number, 0 or 1.
    int subidx() const { return m_subidx; }
    qint64 startCount() const { return m_startCount; }
    void setStartCount(qint64 startCount) { m_startCount = startCount; }

private:
    int m_multiPumpId;
    int m_subidx;
    qint64 m_startCount;
};

} // namespace Data::Pump
