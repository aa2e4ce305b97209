/*
 * Builds the message of a twin pump event, which names the coil but no single pump head. The event
 * class selects a text from the table, translated() translates it, and message() then puts the
 * coil number in place of %1.
 */
#include "data/evt/CirculationTwinPumpEvent.h"

namespace Data::Evt {

namespace {

// Different causes may share a text: a Modbus device error, a missing device and a GeniPro tunnel
// error all read "communication error", and a CIM that is not ready reads "device incompatible"
// just like a wrong device type. The message alone thus does not tell these apart; the event class
// does.
const Event::ClassText circulationTwinPumpTexts[] = {
    { EventClass::CirculationTwinPumpModbusDeviceError,
        QT_TRANSLATE_NOOP3("Data::Evt::CirculationTwinPumpEvent", "Twinpump coil %1 communication error.",
            "CirculationTwinPumpEvent") },
    { EventClass::CirculationTwinPumpMissingDevice,
        QT_TRANSLATE_NOOP3("Data::Evt::CirculationTwinPumpEvent", "Twinpump coil %1 communication error.",
            "CirculationTwinPumpEvent") },
    { EventClass::CirculationTwinPumpGeniProTunnelError,
        QT_TRANSLATE_NOOP3("Data::Evt::CirculationTwinPumpEvent", "Twinpump coil %1 communication error.",
            "CirculationTwinPumpEvent") },
    { EventClass::CirculationTwinPumpCimNotReady,
        QT_TRANSLATE_NOOP3("Data::Evt::CirculationTwinPumpEvent", "Twinpump coil %1 device incompatible.",
            "CirculationTwinPumpEvent") },
    { EventClass::CirculationTwinPumpWrongDeviceType,
        QT_TRANSLATE_NOOP3("Data::Evt::CirculationTwinPumpEvent", "Twinpump coil %1 device incompatible.",
            "CirculationTwinPumpEvent") },
    { EventClass::CirculationTwinPumpPumpHeadsNotPaired,
        QT_TRANSLATE_NOOP3("Data::Evt::CirculationTwinPumpEvent", "Twinpump coil %1 pump heads not paired.",
            "CirculationTwinPumpEvent") },
    { EventClass::CirculationTwinPumpCimFault,
        QT_TRANSLATE_NOOP3("Data::Evt::CirculationTwinPumpEvent", "Twinpump coil %1 CIM fault.",
            "CirculationTwinPumpEvent") },
    { EventClass::CirculationTwinPumpWrongTwinPumpMode,
        QT_TRANSLATE_NOOP3("Data::Evt::CirculationTwinPumpEvent",
            "Twinpump coil %1 pump heads not in time-alternating operation.", "CirculationTwinPumpEvent") },
    { EventClass::CirculationTwinPumpActiveCountHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::CirculationTwinPumpEvent", "Twinpump coil %1 too many pump heads active.",
            "CirculationTwinPumpEvent") },
    { EventClass::CirculationTwinPumpActiveCountLow,
        QT_TRANSLATE_NOOP3("Data::Evt::CirculationTwinPumpEvent", "Twinpump coil %1 too few pump heads active.",
            "CirculationTwinPumpEvent") },
};
// Contains %1 like the table's texts, since message() fills in the coil number for the fallback
// too.
const Event::Text circulationTwinPumpFallback = QT_TRANSLATE_NOOP3("Data::Evt::CirculationTwinPumpEvent",
    "Twinpump coil %1 unknown warning!", "CirculationTwinPumpEvent");

} // namespace

// The coil index is kept as given, counted from zero; only message() shifts it for display.
CirculationTwinPumpEvent::CirculationTwinPumpEvent(int entryId, EventClass *eventClass, const QDateTime &start,
    const QDateTime &stop, int coilIndex)
    : Event(entryId, eventClass, start, stop)
    , m_coilIndex(coilIndex)
{
}

QString CirculationTwinPumpEvent::message() const
{
    // The number goes in after translation, so one translated text serves every coil; index 0 is
    // shown as coil 1.
    return translated(textOf(circulationTwinPumpTexts, circulationTwinPumpFallback)).arg(m_coilIndex + 1);
}

} // namespace Data::Evt
