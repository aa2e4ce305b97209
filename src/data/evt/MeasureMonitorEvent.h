#pragma once

#include "data/evt/Event.h"

#include <optional>

namespace Data::Evt {

// A measured value outside its monitoring interval or missing; the coil is empty for values of the
// whole unit.
class MeasureMonitorEvent : public Event
{
    Q_OBJECT

public:
    MeasureMonitorEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop,
        std::optional<int> coilIndex);

    std::optional<int> coilIndex() const { return m_coilIndex; }

    QString message() const override;

private:
    std::optional<int> m_coilIndex;
};

} // namespace Data::Evt
