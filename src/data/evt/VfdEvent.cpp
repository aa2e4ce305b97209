/*
 * Words the faults of a frequency drive. Each fault has an event class of its own, so the class
 * alone decides the sentence and the drive index only fills in the number. Numbers that a drive
 * reports itself are worded by VfdRelayedEvent instead.
 */
#include "data/evt/VfdEvent.h"

namespace Data::Evt {

namespace {

// The wording does not always follow the class name: VfdErrorDriveLocked is shown as "not
// enabled".
const Event::ClassText vfdTexts[] = {
    { EventClass::VfdErrorCableBreak, QT_TRANSLATE_NOOP3("Data::Evt::VfdEvent", "VFD %1 cable break.", "VfdEvent") },
    { EventClass::VfdErrorDriveLocked, QT_TRANSLATE_NOOP3("Data::Evt::VfdEvent", "VFD %1 not enabled.", "VfdEvent") },
    { EventClass::VfdErrorPowerOverheated,
        QT_TRANSLATE_NOOP3("Data::Evt::VfdEvent", "VFD %1 overheated.", "VfdEvent") },
    { EventClass::VfdErrorPhaseLoss, QT_TRANSLATE_NOOP3("Data::Evt::VfdEvent", "VFD %1 phase loss.", "VfdEvent") },
    { EventClass::VfdErrorMotorThermalContact,
        QT_TRANSLATE_NOOP3("Data::Evt::VfdEvent", "VFD %1 thermal contact error.", "VfdEvent") },
    { EventClass::VfdErrorDriveConfiguration,
        QT_TRANSLATE_NOOP3("Data::Evt::VfdEvent", "VFD %1 invalid configuration.", "VfdEvent") },
    { EventClass::VfdErrorMotorOverheated,
        QT_TRANSLATE_NOOP3("Data::Evt::VfdEvent", "VFD %1 motor overheated.", "VfdEvent") },
};
// Ends in an exclamation mark, unlike the rows above, which sets an unlisted class apart on the
// display.
const Event::Text vfdFallback = QT_TRANSLATE_NOOP3("Data::Evt::VfdEvent", "VFD %1 unknown warning!", "VfdEvent");

} // namespace

VfdEvent::VfdEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop, int vfdIndex)
    : Event(entryId, eventClass, start, stop)
    , m_vfdIndex(vfdIndex)
{
}

QString VfdEvent::message() const
{
    // Drive index 1 with VfdErrorPhaseLoss reads "VFD 2 phase loss."
    return translated(textOf(vfdTexts, vfdFallback)).arg(m_vfdIndex + 1);
}

} // namespace Data::Evt
