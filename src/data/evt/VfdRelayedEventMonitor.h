#pragma once

#include "data/evt/EventMonitor.h"

namespace Data::Evt {

// Raises a frequency drive's own error or warning number; the number is taken when the event
// starts.
class VfdRelayedEventMonitor : public EventMonitor
{
public:
    VfdRelayedEventMonitor(EventManager *eventManager, EventClass::Id eventClassId, int vfdIndex);

    int vfdIndex() const { return m_vfdIndex; }
    void setEventActive(bool active, int relayedValue);

private:
    int m_vfdIndex;
};

} // namespace Data::Evt
