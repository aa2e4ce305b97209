#pragma once

#include "data/evt/Event.h"

namespace Data::Evt {

// An event of one circulation pump of a coil.
class CirculationPumpEvent : public Event
{
    Q_OBJECT

public:
    CirculationPumpEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop,
        int coilIndex, int pumpIndex);

    int coilIndex() const { return m_coilIndex; }
    int pumpIndex() const { return m_pumpIndex; }

    QString message() const override;

private:
    int m_coilIndex;
    int m_pumpIndex;
};

} // namespace Data::Evt
