#pragma once

#include "data/evt/EventMonitor.h"

#include <optional>

namespace Data::Evt {

// Raises a lasting event of a monitored value; without coil for values of the whole unit.
class MeasureMonitorEventMonitor : public EventMonitor
{
public:
    MeasureMonitorEventMonitor(EventManager *eventManager, EventClass::Id eventClassId, std::optional<int> coilIndex);

    std::optional<int> coilIndex() const { return m_coilIndex; }
    void setEventActive(bool active);

private:
    std::optional<int> m_coilIndex;
};

} // namespace Data::Evt
