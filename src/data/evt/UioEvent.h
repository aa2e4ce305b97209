#pragma once

#include "data/evt/Event.h"

namespace Data::Evt {

// A signal event of a universal I/O point of an I/O module.
class UioEvent : public Event
{
    Q_OBJECT

public:
    UioEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop, int txioIndex,
        int ioIndex);

    int txioIndex() const { return m_txioIndex; }
    int ioIndex() const { return m_ioIndex; }

    QString message() const override;

private:
    int m_txioIndex;
    int m_ioIndex;
};

} // namespace Data::Evt
