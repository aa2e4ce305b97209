#pragma once

#include "data/evt/Event.h"

namespace Data::Evt {

// An error or warning number that a frequency drive reports itself.
class VfdRelayedEvent : public Event
{
    Q_OBJECT

public:
    VfdRelayedEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop, int vfdIndex,
        int relayedValue);

    int vfdIndex() const { return m_vfdIndex; }
    int relayedValue() const { return m_relayedValue; }

    QString message() const override;

private:
    int m_vfdIndex;
    int m_relayedValue;
};

} // namespace Data::Evt
