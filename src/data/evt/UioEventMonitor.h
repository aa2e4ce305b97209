#pragma once

#include "data/evt/EventMonitor.h"
#include "data/evt/SingleEventMonitor.h"

namespace Data::Evt {

// Raises a signal event of a universal I/O point of an I/O module.
class UioEventMonitor : public EventMonitor, public SingleEventMonitor
{
public:
    UioEventMonitor(EventManager *eventManager, EventClass::Id eventClassId, int txioIndex, int ioIndex);

    int txioIndex() const { return m_txioIndex; }
    int ioIndex() const { return m_ioIndex; }
    void setEventActive(bool active) override;

private:
    int m_txioIndex;
    int m_ioIndex;
};

} // namespace Data::Evt
