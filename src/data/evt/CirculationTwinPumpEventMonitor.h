#pragma once

#include "data/evt/EventMonitor.h"

namespace Data::Evt {

// Raises a lasting event of the twin pump of a coil.
class CirculationTwinPumpEventMonitor : public EventMonitor
{
public:
    CirculationTwinPumpEventMonitor(EventManager *eventManager, EventClass::Id eventClassId, int coilIndex);

    int coilIndex() const { return m_coilIndex; }
    void setEventActive(bool active);

private:
    int m_coilIndex;
};

} // namespace Data::Evt
