#pragma once

#include "data/evt/Event.h"

namespace Data::Evt {

// An event of one frequency drive.
class VfdEvent : public Event
{
    Q_OBJECT

public:
    VfdEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop, int vfdIndex);

    int vfdIndex() const { return m_vfdIndex; }

    QString message() const override;

private:
    int m_vfdIndex;
};

} // namespace Data::Evt
