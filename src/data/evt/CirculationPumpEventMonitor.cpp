/*
 * Switches the event of one pump, fixed at construction, on or off.
 */
#include "data/evt/CirculationPumpEventMonitor.h"

namespace Data::Evt {

CirculationPumpEventMonitor::CirculationPumpEventMonitor(EventManager *eventManager, EventClass::Id eventClassId,
    int coilIndex, int pumpIndex)
    : EventMonitor(eventManager, eventClassId)
    , m_coilIndex(coilIndex)
    , m_pumpIndex(pumpIndex)
{
}

void CirculationPumpEventMonitor::setEventActive(bool active)
{
    // Coil before pump, as in the event's constructor; both are int, so the compiler would not
    // notice a swap.
    changeEvent<CirculationPumpEvent>(active, m_coilIndex, m_pumpIndex);
}

} // namespace Data::Evt
