/*
 * Keeps a module index and hands it to the base class with each change of the active flag.
 */
#include "data/evt/TxioEventMonitor.h"

namespace Data::Evt {

TxioEventMonitor::TxioEventMonitor(EventManager *eventManager, EventClass::Id eventClassId, int txioIndex)
    : EventMonitor(eventManager, eventClassId)
    , m_txioIndex(txioIndex)
{
}

void TxioEventMonitor::setEventActive(bool active)
{
    changeEvent<TxioEvent>(active, m_txioIndex);
}

} // namespace Data::Evt
