/*
 * Passes the pump data to the PumpRecord base and adds the coil's sub-index, which has no setter.
 */
#include "data/pump/MultiPumpRecord.h"

namespace Data::Pump {

MultiPumpRecord::MultiPumpRecord(int id, const QDateTime &monitorStart, const QDateTime &monitorStop,
    qint64 operatingTime, int coilSubidx)
    : PumpRecord(id, monitorStart, monitorStop, operatingTime)
    , m_coilSubidx(coilSubidx)
{
}

MultiPumpRecord::~MultiPumpRecord() = default;

} // namespace Data::Pump
