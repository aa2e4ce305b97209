/*
 * Carries one bin's row; EcFanPvDistribution takes its index as counting from 1 and its value as
 * the bin's starting minutes.
 */
#include "data/health/EcFanPvBinRecord.h"

namespace Data::Health {

EcFanPvBinRecord::EcFanPvBinRecord(int id, int fansId, const std::optional<EcFanIdentity> &identity, int index,
    qint64 value)
    : m_id(id)
    , m_fansId(fansId)
    , m_identity(identity)
    , m_index(index)
    , m_value(value)
{
}

EcFanPvBinRecord::~EcFanPvBinRecord() = default;

} // namespace Data::Health
