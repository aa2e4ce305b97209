/*
 * Keeps the module and point index of one input and reports its signal changes, also through the
 * SingleEventMonitor interface.
 */
#include "data/evt/UioEventMonitor.h"

namespace Data::Evt {

UioEventMonitor::UioEventMonitor(EventManager *eventManager, EventClass::Id eventClassId, int txioIndex, int ioIndex)
    : EventMonitor(eventManager, eventClassId)
    , m_txioIndex(txioIndex)
    , m_ioIndex(ioIndex)
{
}

void UioEventMonitor::setEventActive(bool active)
{
    // Module first, then point, matching the UioEvent constructor.
    changeEvent<UioEvent>(active, m_txioIndex, m_ioIndex);
}

} // namespace Data::Evt
