/*
 * Holds the device index and type of an external device event and builds its translated message
 * from them. The device type is turned into text first and then set into the sentence for the
 * event's class.
 */
#include "data/evt/ExtDeviceMonitorEvent.h"

#include "data/tree/EnumType.h"

namespace Data::Evt {

namespace {

// Each sentence needs both %1 and %2, since message() fills the two places in one call.
const Event::ClassText extDeviceMonitorTexts[] = {
    { EventClass::ExtDeviceMonitorSignalActive,
        QT_TRANSLATE_NOOP3("Data::Evt::ExtDeviceMonitorEvent", "External device %1 (%2): signal active.",
            "ExtDeviceMonitorEvent") },
};
const Event::Text extDeviceMonitorFallback = QT_TRANSLATE_NOOP3("Data::Evt::ExtDeviceMonitorEvent",
    "External device %1 (%2): unknown event!", "ExtDeviceMonitorEvent");
const Event::Text unknownType
    = QT_TRANSLATE_NOOP3("Data::Evt::ExtDeviceMonitorEvent", "Unknown device type #%1", "ExtDeviceMonitorEvent");

} // namespace

ExtDeviceMonitorEvent::ExtDeviceMonitorEvent(int entryId, EventClass *eventClass, const QDateTime &start,
    const QDateTime &stop, int deviceIndex, int deviceType)
    : Event(entryId, eventClass, start, stop)
    , m_deviceIndex(deviceIndex)
    , m_deviceType(deviceType)
{
}

QString ExtDeviceMonitorEvent::message() const
{
    // An empty text means the type has no name. If that were so for type 7, the message would show
    // "Unknown device type #7" in the brackets.
    QString typeText = m_texts.getText(Tree::EnumType::ExtDeviceMonitorDeviceType, m_deviceType);
    if (typeText.isEmpty())
        typeText = translated(unknownType).arg(m_deviceType);
    // The device number is stored but not shown; simplifying closes the gap it leaves.
    return translated(textOf(extDeviceMonitorTexts, extDeviceMonitorFallback)).arg(QString(), typeText).simplified();
}

} // namespace Data::Evt
