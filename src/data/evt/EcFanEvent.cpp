/*
 * Turns the alerts, warnings and errors of a fan into messages that name the fan. The table maps
 * each listed event class to a text with one placeholder; message() has the text chosen and
 * translated, then inserts the fan number. The disambiguation sorts the texts into EcFanAlert,
 * EcFanWarning and EcFanError and is part of the key under which a translation is found. That is
 * why "Fan %1 being slowed down." stands there twice: the alert and the warning read the same in
 * English but can be translated differently.
 */
#include "data/evt/EcFanEvent.h"

namespace Data::Evt {

namespace {

// Class 22 is a warning of the fan but shares the alert texts' disambiguation.
const Event::ClassText ecFanTexts[] = {
    { EventClass::EcFanAlertPhase, QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 power failure.", "EcFanAlert") },
    { EventClass::EcFanAlertPowerOverheated,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 output stage overheated.", "EcFanAlert") },
    { EventClass::EcFanAlertCommunication,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 internal communication error.", "EcFanAlert") },
    { EventClass::EcFanAlertMotorOverheated,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 motor overheated.", "EcFanAlert") },
    { EventClass::EcFanAlertHall,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 hall sensor failure.", "EcFanAlert") },
    { EventClass::EcFanAlertBlocked, QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 blocked.", "EcFanAlert") },
    { EventClass::EcFanAlertElectronicsOverheated,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 electronics overheated.", "EcFanAlert") },
    { EventClass::EcFanAlertDcVoltageHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 DC over-voltage.", "EcFanAlert") },
    { EventClass::EcFanAlertDcVoltageLow,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 DC under-voltage.", "EcFanAlert") },
    { EventClass::EcFanAlertSupplyVoltageLow,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 supply under-voltage.", "EcFanAlert") },
    { EventClass::EcFanAlertSupplyVoltageHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 supply over-voltage.", "EcFanAlert") },
    { EventClass::EcFanAlertBrake,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 being slowed down.", "EcFanAlert") },
    { EventClass::EcFanWarningCurrentLimit,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 current limitation active.", "EcFanWarning") },
    { EventClass::EcFanWarningLineImpedanceHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 DC voltage unstable.", "EcFanWarning") },
    { EventClass::EcFanWarningPowerLimit,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 power limitation active.", "EcFanWarning") },
    { EventClass::EcFanWarningPowerTempHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 output stage temperature high.", "EcFanWarning") },
    { EventClass::EcFanWarningMotorTempHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 motor temperature high.", "EcFanWarning") },
    { EventClass::EcFanWarningElectronicsTempHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 electronics temperature high.", "EcFanWarning") },
    { EventClass::EcFanWarningDcVoltageLow,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 DC voltage low.", "EcFanWarning") },
    { EventClass::EcFanWarningBrake,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 being slowed down.", "EcFanWarning") },
    { EventClass::EcFanWarningSpeedLow,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 speed too low.", "EcFanWarning") },
    { EventClass::EcFanWarningCableBreakAnalogInput,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 cable break on fan's analog input for its setpoint.",
            "EcFanAlert") },
    { EventClass::EcFanWarningHeatingActive,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 internal heating active.", "EcFanWarning") },
    { EventClass::EcFanWarningDcVoltageHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 DC voltage high.", "EcFanWarning") },
    { EventClass::EcFanWarningSupplyVoltageHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 supply voltage high.", "EcFanWarning") },
    { EventClass::EcFanWarningSheddingActive,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 shedding active.", "EcFanWarning") },
    { EventClass::EcFanErrorCableBreak,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 cable break.", "EcFanError") },
    { EventClass::EcFanErrorVtNumber,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 wrong VT-number.", "EcFanError") },
    { EventClass::EcFanErrorInitialization,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 initialization error.", "EcFanError") },
    { EventClass::EcFanErrorOperation,
        QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 operation error.", "EcFanError") },
};
// Used for a fan event class without a row in the table. It is filed under the EcFanWarning
// disambiguation and says "warning" whatever the kind of the class, so a new alert or error needs
// its own row to be named correctly. The %1 must stay, as message() inserts the fan number here
// too.
const Event::Text ecFanFallback
    = QT_TRANSLATE_NOOP3("Data::Evt::EcFanEvent", "Fan %1 unknown warning!", "EcFanWarning");

} // namespace

// Start, stop and class go to Event; only the fan index is held here. It counts from zero and is
// not checked against a number of fans.
EcFanEvent::EcFanEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop, int fanIndex)
    : Event(entryId, eventClass, start, stop)
    , m_fanIndex(fanIndex)
{
}

// Puts the message together anew on each call from the class and the stored index, so no finished
// text is kept in the event that would have to be updated.
QString EcFanEvent::message() const
{
    // The order matters: the lookup needs the source text with its %1 still in place, since a text
    // that already held a number would match no translation. Fan index 0 with the blocked alert
    // gives "Fan 1 blocked.", and index 3 gives "Fan 4 blocked."
    return translated(textOf(ecFanTexts, ecFanFallback)).arg(m_fanIndex + 1);
}

} // namespace Data::Evt
