/*
 * Fills a pump record in memory from the values given; nothing is checked or written to the
 * database here.
 */
#include "data/pump/PumpRecord.h"

namespace Data::Pump {

PumpRecord::PumpRecord(int id, const QDateTime &monitorStart, const QDateTime &monitorStop, qint64 operatingTime)
    : m_id(id)
    , m_monitorStart(monitorStart)
    , m_monitorStop(monitorStop)
    , m_operatingTime(operatingTime)
{
}

PumpRecord::~PumpRecord() = default;

} // namespace Data::Pump
