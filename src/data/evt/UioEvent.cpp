/*
 * Words the signal events of a universal I/O point. The event class selects current, resistance or
 * voltage and the high or low side, and the point's index supplies the number. The module index is
 * carried along for callers of txioIndex() but plays no part in the text.
 */
#include "data/evt/UioEvent.h"

namespace Data::Evt {

namespace {

// Each measured quantity has a high and a low row. The third macro argument is the translation
// comment; it is part of what identifies a text in the translation files, so changing it detaches
// existing translations.
const Event::ClassText uioTexts[] = {
    { EventClass::UniversalInputOutputSignalCurrentHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::UioEvent", "External analog input %1 current high.",
            "UniversalInputOutputSignal") },
    { EventClass::UniversalInputOutputSignalCurrentLow,
        QT_TRANSLATE_NOOP3("Data::Evt::UioEvent", "External analog input %1 current low.",
            "UniversalInputOutputSignal") },
    { EventClass::UniversalInputOutputSignalResistanceHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::UioEvent", "External analog input %1 resistance high.",
            "UniversalInputOutputSignal") },
    { EventClass::UniversalInputOutputSignalResistanceLow,
        QT_TRANSLATE_NOOP3("Data::Evt::UioEvent", "External analog input %1 resistance low.",
            "UniversalInputOutputSignal") },
    { EventClass::UniversalInputOutputSignalVoltageHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::UioEvent", "External analog input%1 voltage high.",
            "UniversalInputOutputSignal") },
    { EventClass::UniversalInputOutputSignalVoltageLow,
        QT_TRANSLATE_NOOP3("Data::Evt::UioEvent", "External analog input %1 voltage low.",
            "UniversalInputOutputSignal") },
};
// Uses the same translation comment and marker as the rows above, so it is translated and filled
// in the same way.
const Event::Text uioFallback = QT_TRANSLATE_NOOP3("Data::Evt::UioEvent", "External analog input %1 unknown warning!",
    "UniversalInputOutputSignal");

} // namespace

UioEvent::UioEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop, int txioIndex,
    int ioIndex)
    : Event(entryId, eventClass, start, stop)
    , m_txioIndex(txioIndex)
    , m_ioIndex(ioIndex)
{
}

QString UioEvent::message() const
{
    // The module is not shown: the text names the point only.
    return translated(textOf(uioTexts, uioFallback)).arg(m_ioIndex + 1);
}

} // namespace Data::Evt
