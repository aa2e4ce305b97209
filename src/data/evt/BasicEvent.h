#pragma once

#include "data/evt/Event.h"

namespace Data::Evt {

// A momentary or lasting event without details.
class BasicEvent : public Event
{
    Q_OBJECT

public:
    BasicEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop);
    // The stop follows from the class (a triggered event).
    BasicEvent(int entryId, EventClass *eventClass, const QDateTime &start);

    QString message() const override;
};

} // namespace Data::Evt
