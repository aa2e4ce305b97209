/*
 * Switches the twin pump event of one coil, fixed at construction, on or off.
 */
#include "data/evt/CirculationTwinPumpEventMonitor.h"

namespace Data::Evt {

CirculationTwinPumpEventMonitor::CirculationTwinPumpEventMonitor(EventManager *eventManager,
    EventClass::Id eventClassId, int coilIndex)
    : EventMonitor(eventManager, eventClassId)
    , m_coilIndex(coilIndex)
{
}

void CirculationTwinPumpEventMonitor::setEventActive(bool active)
{
    // The coil index follows the state as the one detail that CirculationTwinPumpEvent takes
    // beyond the common event arguments.
    changeEvent<CirculationTwinPumpEvent>(active, m_coilIndex);
}

} // namespace Data::Evt
