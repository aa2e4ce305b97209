#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace Data::Health {

// One bin of a fan group's control-value distribution, with the stop time of its distribution.
class FanCvBinRecord
{
public:
    FanCvBinRecord(int id, int index, int fanGroupId, qint64 value, const QDateTime &timestampStop);
    virtual ~FanCvBinRecord();
    FanCvBinRecord(const FanCvBinRecord &) = default;
    FanCvBinRecord &operator=(const FanCvBinRecord &) = default;

    int id() const { return m_id; }
    int index() const { return m_index; }
    int fanGroupId() const { return m_fanGroupId; }
    // Minutes.
    qint64 value() const { return m_value; }
    QDateTime timestampStop() const { return m_timestampStop; }

private:
    int m_id;
    int m_index;
    int m_fanGroupId;
    qint64 m_value;
    QDateTime m_timestampStop;
};

} // namespace Data::Health
