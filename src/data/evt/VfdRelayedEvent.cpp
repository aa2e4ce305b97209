#include "data/evt/VfdRelayedEvent.h"

namespace Data::Evt {

namespace {

const Event::ClassText texts[] = {
    {EventClass::VfdRelayedError,
        QT_TRANSLATE_NOOP3("Data::Evt::VfdRelayedEvent",
            "VFD %1 relayed error %2.", "VfdRelayedEvent")},
    {EventClass::VfdRelayedWarning,
        QT_TRANSLATE_NOOP3("Data::Evt::VfdRelayedEvent",
            "VFD %1 relayed warning %2.", "VfdRelayedEvent")},
};
const Event::Text fallback = QT_TRANSLATE_NOOP3("Data::Evt::VfdRelayedEvent",
    "VFD %1 unknown relayed warning %2!", "VfdRelayedEvent");

} // namespace

VfdRelayedEvent::VfdRelayedEvent(int entryId, EventClass *eventClass, const QDateTime &start,
    const QDateTime &stop, int vfdIndex, int relayedValue)
    : Event(entryId, eventClass, start, stop)
    , m_vfdIndex(vfdIndex)
    , m_relayedValue(relayedValue)
{
}

QString VfdRelayedEvent::message() const
{
    return translated(textOf(texts, fallback))
        .arg(QString::number(m_vfdIndex + 1), QString::number(m_relayedValue));
}

} // namespace Data::Evt
