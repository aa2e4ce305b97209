#pragma once

#include "data/evt/EventMonitor.h"

namespace Data::Evt {

// Raises a lasting event of a water section of the wetted pads.
class PadWaterFlowSectionEventMonitor : public EventMonitor
{
public:
    PadWaterFlowSectionEventMonitor(EventManager *eventManager, EventClass::Id eventClassId, int sectionIndex);

    int sectionIndex() const { return m_sectionIndex; }
    void setEventActive(bool active);

private:
    int m_sectionIndex;
};

} // namespace Data::Evt
