#pragma once

#include "data/evt/Event.h"

namespace Data::Evt {

// An event of one EC fan.
class EcFanEvent : public Event
{
    Q_OBJECT

public:
    EcFanEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop, int fanIndex);

    int fanIndex() const { return m_fanIndex; }

    QString message() const override;

private:
    int m_fanIndex;
};

} // namespace Data::Evt
