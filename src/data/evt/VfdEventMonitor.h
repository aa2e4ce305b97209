#pragma once

#include "data/evt/EventMonitor.h"

namespace Data::Evt {

// Raises a lasting event of a frequency drive.
class VfdEventMonitor : public EventMonitor
{
public:
    VfdEventMonitor(EventManager *eventManager, EventClass::Id eventClassId, int vfdIndex);

    int vfdIndex() const { return m_vfdIndex; }
    void setEventActive(bool active);

private:
    int m_vfdIndex;
};

} // namespace Data::Evt
