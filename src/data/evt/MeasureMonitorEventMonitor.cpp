/*
 * Passes a value's on and off changes to the base class together with its coil.
 */
#include "data/evt/MeasureMonitorEventMonitor.h"

namespace Data::Evt {

MeasureMonitorEventMonitor::MeasureMonitorEventMonitor(EventManager *eventManager, EventClass::Id eventClassId,
    std::optional<int> coilIndex)
    : EventMonitor(eventManager, eventClassId)
    , m_coilIndex(coilIndex)
{
}

void MeasureMonitorEventMonitor::setEventActive(bool active)
{
    // An empty coil is passed on as it is, not replaced by an index.
    changeEvent<MeasureMonitorEvent>(active, m_coilIndex);
}

} // namespace Data::Evt
