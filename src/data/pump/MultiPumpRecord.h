#pragma once

#include "data/pump/PumpRecord.h"

namespace Data::Pump {

// The stored operating data of a coil's twin pump.
class MultiPumpRecord : public PumpRecord
{
public:
    MultiPumpRecord(int id, const QDateTime &monitorStart, const QDateTime &monitorStop, qint64 operatingTime,
        int coilSubidx);
    ~MultiPumpRecord() override;
    MultiPumpRecord(const MultiPumpRecord &) = default;
    MultiPumpRecord &operator=(const MultiPumpRecord &) = default;

    int coilSubidx() const { return m_coilSubidx; }

private:
    int m_coilSubidx;
};

} // namespace Data::Pump
