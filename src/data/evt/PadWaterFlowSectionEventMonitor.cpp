/*
 * Keeps a section index and hands it to the base class with each change of the active flag.
 */
#include "data/evt/PadWaterFlowSectionEventMonitor.h"

namespace Data::Evt {

PadWaterFlowSectionEventMonitor::PadWaterFlowSectionEventMonitor(EventManager *eventManager,
    EventClass::Id eventClassId, int sectionIndex)
    : EventMonitor(eventManager, eventClassId)
    , m_sectionIndex(sectionIndex)
{
}

void PadWaterFlowSectionEventMonitor::setEventActive(bool active)
{
    // Creates events of type PadWaterFlowSectionEvent, which turns the index into text.
    changeEvent<PadWaterFlowSectionEvent>(active, m_sectionIndex);
}

} // namespace Data::Evt
