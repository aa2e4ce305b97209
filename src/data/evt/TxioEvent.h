#pragma once

#include "data/evt/Event.h"

namespace Data::Evt {

// An event of one I/O module.
class TxioEvent : public Event
{
    Q_OBJECT

public:
    TxioEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop, int txioIndex);

    int txioIndex() const { return m_txioIndex; }

    QString message() const override;

private:
    int m_txioIndex;
};

} // namespace Data::Evt
