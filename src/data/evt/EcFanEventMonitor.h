#pragma once

#include "data/evt/EventMonitor.h"

namespace Data::Evt {

// Raises a lasting event of an EC fan; the fan is named when the event starts.
class EcFanEventMonitor : public EventMonitor
{
public:
    EcFanEventMonitor(EventManager *eventManager, EventClass::Id eventClassId);

    void setEventActive(bool active, int fanIndex);
};

} // namespace Data::Evt
