#pragma once

#include "data/evt/EventMonitor.h"

namespace Data::Evt {

// Raises a lasting event without details.
class BasicEventMonitor : public EventMonitor
{
public:
    BasicEventMonitor(EventManager *eventManager, EventClass::Id eventClassId);

    void setEventActive(bool active);
};

} // namespace Data::Evt
