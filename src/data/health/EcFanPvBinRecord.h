#pragma once

#include "data/health/EcFanIdentity.h"

#include <QtGlobal>

#include <optional>

namespace Data::Health {

// One bin of an EC fan's modulation-level distribution and the fan it belongs to.
class EcFanPvBinRecord
{
public:
    EcFanPvBinRecord(int id, int fansId, const std::optional<EcFanIdentity> &identity, int index, qint64 value);
    virtual ~EcFanPvBinRecord();
    EcFanPvBinRecord(const EcFanPvBinRecord &) = default;
    EcFanPvBinRecord &operator=(const EcFanPvBinRecord &) = default;

    int id() const { return m_id; }
    int fansId() const { return m_fansId; }
    const std::optional<EcFanIdentity> &identity() const { return m_identity; }
    int index() const { return m_index; }
    // Minutes.
    qint64 value() const { return m_value; }

private:
    int m_id;
    int m_fansId;
    std::optional<EcFanIdentity> m_identity;
    int m_index;
    qint64 m_value;
};

} // namespace Data::Health
