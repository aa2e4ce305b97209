#pragma once

#include "data/evt/EventMonitor.h"

namespace Data::Evt {

// Raises a lasting event of one circulation pump of a coil.
class CirculationPumpEventMonitor : public EventMonitor
{
public:
    CirculationPumpEventMonitor(EventManager *eventManager, EventClass::Id eventClassId, int coilIndex, int pumpIndex);

    int coilIndex() const { return m_coilIndex; }
    int pumpIndex() const { return m_pumpIndex; }
    void setEventActive(bool active);

private:
    int m_coilIndex;
    int m_pumpIndex;
};

} // namespace Data::Evt
