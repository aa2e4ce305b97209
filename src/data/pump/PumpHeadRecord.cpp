/*
 * Builds a head's record by passing the four shared values to PumpRecord and keeping the link,
 * head number and start count itself.
 */
#include "data/pump/PumpHeadRecord.h"

namespace Data::Pump {

PumpHeadRecord::PumpHeadRecord(int id, const QDateTime &monitorStart, const QDateTime &monitorStop,
    qint64 operatingTime, int multiPumpId, int subidx, qint64 startCount)
    : PumpRecord(id, monitorStart, monitorStop, operatingTime)
    , m_multiPumpId(multiPumpId)
    , m_subidx(subidx)
    , m_startCount(startCount)
{
}

PumpHeadRecord::~PumpHeadRecord() = default;

} // namespace Data::Pump
