/*
 * Supplies the message of events that carry nothing but their class and times. A static table
 * pairs event classes with translatable texts; message() has textOf() choose one and translated()
 * turn it into the display language. The constructors only pass their arguments on to Event.
 */
#include "data/evt/BasicEvent.h"

namespace Data::Evt {

namespace {

// QT_TRANSLATE_NOOP3 only marks a text for extraction and keeps source and disambiguation
// together; the translation itself happens in message(). Context, source text and disambiguation
// together identify a translation, so editing one of them here detaches the entry from its
// existing translations. Several classes may share a text: a system boot and both I/O controller
// watchdogs read "System restart.", while a power-on reset has its own.
const Event::ClassText basicTexts[] = {
    { EventClass::StartupDone, QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Start-up completed.", "BasicEvent") },
    { EventClass::ParamSetLoaded, QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Configuration loaded.", "BasicEvent") },
    { EventClass::FactoryLoaded,
        QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Factory settings loaded.", "BasicEvent") },
    { EventClass::DawWarning, QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "DAW not available.", "BasicEvent") },
    { EventClass::ExtFanDriveAlarm,
        QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Fan power unit error.", "BasicEvent") },
    { EventClass::ExtFanAlarm,
        QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Fan thermal contact error.", "BasicEvent") },
    { EventClass::PadServiceMonitorWettingPreWarnReset,
        QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Wetting pre-warning reset.", "BasicEvent") },
    { EventClass::PadServiceMonitorUptimePreWarnReset,
        QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Uptime pre-warning reset.", "BasicEvent") },
    { EventClass::PadServiceMonitorReset,
        QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Service-Monitor reset.", "BasicEvent") },
    { EventClass::PadWaterFlowDeviationHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Watervolumeflow deviation high.", "BasicEvent") },
    { EventClass::ModbusRtuWatchdogWarning,
        QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Modbus RTU watchdog timer expired.", "BasicEvent") },
    { EventClass::ModbusTcpWatchdogWarning,
        QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Modbus TCP watchdog timer expired.", "BasicEvent") },
    { EventClass::SystemBoot, QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "System restart.", "BasicEvent") },
    { EventClass::IocFirmwareWatchdog, QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "System restart.", "BasicEvent") },
    { EventClass::IocModbusWatchdog, QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "System restart.", "BasicEvent") },
    { EventClass::PowerOnReset, QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Power-on.", "BasicEvent") },
    { EventClass::PasswordProtectionPasswordChanged,
        QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Password changed.", "BasicEvent") },
    { EventClass::PasswordProtectionPasswordReset,
        QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Password reset.", "BasicEvent") },
    { EventClass::PasswordProtectionSecurityLevelChanged,
        QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Security level changed.", "BasicEvent") },
    { EventClass::BasinConductivityHigh,
        QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Basin conductivity high.", "BasicEvent") },
};
// Handed to textOf() along with the table, for a class that has no row there. A new class shown
// through BasicEvent therefore needs a row above to get a text of its own.
const Event::Text basicFallback = QT_TRANSLATE_NOOP3("Data::Evt::BasicEvent", "Unknown event", "BasicEvent");

} // namespace

BasicEvent::BasicEvent(int entryId, EventClass *eventClass, const QDateTime &start, const QDateTime &stop)
    : Event(entryId, eventClass, start, stop)
{
}

// Passes no stop on, which selects the Event constructor that works without one.
BasicEvent::BasicEvent(int entryId, EventClass *eventClass, const QDateTime &start)
    : Event(entryId, eventClass, start)
{
}

// The texts hold no placeholders, so the translated string is returned as it is, without arg().
QString BasicEvent::message() const
{
    return translated(textOf(basicTexts, basicFallback));
}

} // namespace Data::Evt
