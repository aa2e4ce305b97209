/*
 * Words an error or warning number that comes from the drive, so the text holds two markers: the
 * drive and the number.
 */
#include "data/evt/VfdRelayedEvent.h"

namespace Data::Evt {

namespace {

const Event::ClassText vfdRelayedTexts[] = {
    { EventClass::VfdRelayedError,
        QT_TRANSLATE_NOOP3("Data::Evt::VfdRelayedEvent", "VFD %1 relayed error %2.", "VfdRelayedEvent") },
    { EventClass::VfdRelayedWarning,
        QT_TRANSLATE_NOOP3("Data::Evt::VfdRelayedEvent", "VFD %1 relayed warning %2.", "VfdRelayedEvent") },
};
// Must hold both markers too, since message() always supplies two values.
const Event::Text vfdRelayedFallback
    = QT_TRANSLATE_NOOP3("Data::Evt::VfdRelayedEvent", "VFD %1 unknown relayed warning %2!", "VfdRelayedEvent");

} // namespace

VfdRelayedEvent::VfdRelayedEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop,
    int vfdIndex, int relayedValue)
    : Event(entryId, eventClass, start, stop)
    , m_vfdIndex(vfdIndex)
    , m_relayedValue(relayedValue)
{
}

QString VfdRelayedEvent::message() const
{
    // Only the index is raised by one; the relayed number stays as reported. Index 1 and value 14
    // read "VFD 2 relayed error 14." The two-string arg() fills both markers in one pass.
    return translated(textOf(vfdRelayedTexts, vfdRelayedFallback))
        .arg(QString::number(m_vfdIndex + 1), QString::number(m_relayedValue));
}

} // namespace Data::Evt
