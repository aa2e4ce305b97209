/*
 * Builds the message of an analog input event from its event class and input index. The table
 * pairs each signal class with a source text, and message() has one entry picked, translated and
 * filled with the input number. Nothing is cached, so the text is put together anew on each call.
 */
#include "data/evt/LocalAnalogInputEvent.h"

namespace Data::Evt {

namespace {

// QT_TRANSLATE_NOOP3 only marks a text for lupdate and leaves the source text and its comment
// here; the translation itself happens in message().
const Event::ClassText localAnalogInputTexts[] = {
    { EventClass::AnalogInputSignalCurrentHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::LocalAnalogInputEvent", "Analog input %1 current high.", "AnalogInputSignal") },
    { EventClass::AnalogInputSignalCurrentLow,
        QT_TRANSLATE_NOOP3("Data::Evt::LocalAnalogInputEvent", "Analog input %1 current low.", "AnalogInputSignal") },
    { EventClass::AnalogInputSignalResistanceHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::LocalAnalogInputEvent", "Analog input %1 resistance high.",
            "AnalogInputSignal") },
    { EventClass::AnalogInputSignalResistanceLow,
        QT_TRANSLATE_NOOP3("Data::Evt::LocalAnalogInputEvent", "Analog input %1 resistance low.",
            "AnalogInputSignal") },
    { EventClass::AnalogInputSignalVoltageHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::LocalAnalogInputEvent", "Analog input %1 voltage high.", "AnalogInputSignal") },
    { EventClass::AnalogInputSignalVoltageLow,
        QT_TRANSLATE_NOOP3("Data::Evt::LocalAnalogInputEvent", "Analog input %1 voltage low.", "AnalogInputSignal") },
};
// Keeps the %1 marker like the table entries, because message() fills in the number whichever text
// was picked.
const Event::Text localAnalogInputFallback
    = QT_TRANSLATE_NOOP3("Data::Evt::LocalAnalogInputEvent", "Analog input %1 unknown warning!", "AnalogInputSignal");

} // namespace

LocalAnalogInputEvent::LocalAnalogInputEvent(int entryId, EventClass *eventClass, const QDateTime &start,
    const QDateTime &stop, int aiIndex)
    : Event(entryId, eventClass, start, stop)
    , m_aiIndex(aiIndex)
{
}

QString LocalAnalogInputEvent::message() const
{
    // The index counts from zero and the display from one: index 0 reads "Analog input 1 current
    // high."
    return translated(textOf(localAnalogInputTexts, localAnalogInputFallback)).arg(m_aiIndex + 1);
}

} // namespace Data::Evt
