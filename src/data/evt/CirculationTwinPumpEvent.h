#pragma once

#include "data/evt/Event.h"

namespace Data::Evt {

// An event of the twin pump of a coil.
class CirculationTwinPumpEvent : public Event
{
    Q_OBJECT

public:
    CirculationTwinPumpEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop,
        int coilIndex);

    int coilIndex() const { return m_coilIndex; }

    QString message() const override;

private:
    int m_coilIndex;
};

} // namespace Data::Evt
