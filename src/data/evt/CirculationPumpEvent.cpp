/*
 * Builds the message of a circulation pump event from its class and two indexes. The class selects
 * a text with placeholders, and message() fills in the coil and the pump after translation.
 */
#include "data/evt/CirculationPumpEvent.h"

namespace Data::Evt {

namespace {

// English puts the pump before the coil; the numbers follow the placeholders.
const Event::ClassText circulationPumpTexts[] = {
    { EventClass::CirculationPumpWarning,
        QT_TRANSLATE_NOOP3("Data::Evt::CirculationPumpEvent", "Coil %1, Pump %2 alarm.", "CirculationPumpWarning") },
    { EventClass::CirculationPumpMinRunTimeNotReached,
        QT_TRANSLATE_NOOP3("Data::Evt::CirculationPumpEvent", "Coil %1, pump %2 minimal runtime not reached.",
            "CirculationPumpWarning") },
    { EventClass::CirculationPumpMaxStopTimeExceeded,
        QT_TRANSLATE_NOOP3("Data::Evt::CirculationPumpEvent", "Coil %1, switch to pump %2 is overdue.",
            "CirculationPumpWarning") },
};
// Needs the same two placeholders as the table's texts, because message() fills in both numbers
// whichever text was chosen.
const Event::Text circulationPumpFallback = QT_TRANSLATE_NOOP3("Data::Evt::CirculationPumpEvent",
    "Coil %1, Pump %2 unknown alarm!", "CirculationPumpWarning");

} // namespace

CirculationPumpEvent::CirculationPumpEvent(int entryId, EventClass *eventClass, const QDateTime &start,
    const QDateTime &stop, int coilIndex, int pumpIndex)
    : Event(entryId, eventClass, start, stop)
    , m_coilIndex(coilIndex)
    , m_pumpIndex(pumpIndex)
{
}

// Indexes count from zero and the display from one: coil index 0 with pump index 1 gives "Coil 1,
// Pump 2 alarm." The two-string arg() replaces both placeholders in one pass, and a translation
// may put them in either order.
QString CirculationPumpEvent::message() const
{
    return translated(textOf(circulationPumpTexts, circulationPumpFallback))
        .arg(QString::number(m_coilIndex + 1), QString::number(m_pumpIndex + 1));
}

} // namespace Data::Evt
