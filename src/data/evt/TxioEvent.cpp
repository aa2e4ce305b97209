/*
 * Words the event of one I/O module from its event class and module index.
 */
#include "data/evt/TxioEvent.h"

namespace Data::Evt {

namespace {

const Event::ClassText txioTexts[] = {
    { EventClass::TxioWarning,
        QT_TRANSLATE_NOOP3("Data::Evt::TxioEvent", "TXIO 08 #%1 not available.", "TxioWarning") },
};
// Meant for an event class that has no row in the table above; it needs the same %1.
const Event::Text txioFallback
    = QT_TRANSLATE_NOOP3("Data::Evt::TxioEvent", "TXIO 08 #%1 unknown warning!", "TxioWarning");

} // namespace

TxioEvent::TxioEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop, int txioIndex)
    : Event(entryId, eventClass, start, stop)
    , m_txioIndex(txioIndex)
{
}

QString TxioEvent::message() const
{
    // Module index 0 is shown as "#1".
    return translated(textOf(txioTexts, txioFallback)).arg(m_txioIndex + 1);
}

} // namespace Data::Evt
