#pragma once

#include <QDateTime>

class QDebug;

namespace Data::Tree {

// The metadata of one stored version of a parameter: row id, revision and the time of writing.
class ParamVersion
{
public:
    ParamVersion(int id, int revision, QDateTime timestamp);
    virtual ~ParamVersion();
    ParamVersion(const ParamVersion &) = default;
    ParamVersion &operator=(const ParamVersion &) = default;

    int id() const { return m_id; }
    int revision() const { return m_revision; }
    // In local time.
    QDateTime timestamp() const { return m_timestamp.toLocalTime(); }

private:
    int m_id;
    int m_revision;
    // As given (from the database: in UTC), converted when asked for.
    QDateTime m_timestamp;
};

// ParamVersion(id: 4, revision: 2, timestamp: QDateTime(...))
QDebug operator<<(QDebug debug, const ParamVersion &version);

} // namespace Data::Tree
