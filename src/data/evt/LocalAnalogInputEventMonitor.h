#pragma once

#include "data/evt/EventMonitor.h"
#include "data/evt/SingleEventMonitor.h"

namespace Data::Evt {

// Raises a signal event of an analog input on the board.
class LocalAnalogInputEventMonitor : public EventMonitor, public SingleEventMonitor
{
public:
    LocalAnalogInputEventMonitor(EventManager *eventManager, EventClass::Id eventClassId, int aiIndex);

    int aiIndex() const { return m_aiIndex; }
    void setEventActive(bool active) override;

private:
    int m_aiIndex;
};

} // namespace Data::Evt
