/*
 * Ties one analog input to one event class and reports its changes, also to callers that hold it
 * only as a SingleEventMonitor.
 */
#include "data/evt/LocalAnalogInputEventMonitor.h"

namespace Data::Evt {

LocalAnalogInputEventMonitor::LocalAnalogInputEventMonitor(EventManager *eventManager, EventClass::Id eventClassId,
    int aiIndex)
    : EventMonitor(eventManager, eventClassId)
    , m_aiIndex(aiIndex)
{
}

void LocalAnalogInputEventMonitor::setEventActive(bool active)
{
    changeEvent<LocalAnalogInputEvent>(active, m_aiIndex);
}

} // namespace Data::Evt
