#pragma once

#include "data/evt/Event.h"

namespace Data::Evt {

// An event of one water section of the wetted pads.
class PadWaterFlowSectionEvent : public Event
{
    Q_OBJECT

public:
    PadWaterFlowSectionEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop,
        int sectionIndex);

    int sectionIndex() const { return m_sectionIndex; }

    QString message() const override;

private:
    int m_sectionIndex;
};

} // namespace Data::Evt
