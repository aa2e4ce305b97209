#pragma once

#include "data/evt/EventMonitor.h"

namespace Data::Evt {

// Raises a lasting event of an I/O module.
class TxioEventMonitor : public EventMonitor
{
public:
    TxioEventMonitor(EventManager *eventManager, EventClass::Id eventClassId, int txioIndex);

    int txioIndex() const { return m_txioIndex; }
    void setEventActive(bool active);

private:
    int m_txioIndex;
};

} // namespace Data::Evt
