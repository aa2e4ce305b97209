#pragma once

#include "data/evt/Event.h"

namespace Data::Evt {

// A signal event of an analog input on the board.
class LocalAnalogInputEvent : public Event
{
    Q_OBJECT

public:
    LocalAnalogInputEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop,
        int aiIndex);

    int aiIndex() const { return m_aiIndex; }

    QString message() const override;

private:
    int m_aiIndex;
};

} // namespace Data::Evt
