/*
 * Takes over the values as given; nothing is range-checked here, so users of index and fan group
 * must check.
 */
#include "data/health/FanCvBinRecord.h"

namespace Data::Health {

FanCvBinRecord::FanCvBinRecord(int id, int index, int fanGroupId, qint64 value, const QDateTime &timestampStop)
    : m_id(id)
    , m_index(index)
    , m_fanGroupId(fanGroupId)
    , m_value(value)
    , m_timestampStop(timestampStop)
{
}

FanCvBinRecord::~FanCvBinRecord() = default;

} // namespace Data::Health
