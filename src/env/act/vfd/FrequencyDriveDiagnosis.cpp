/*
 * Turns what a frequency drive's proxy reports into data points and events. Codes arrive by
 * signal: updateError and updateWarning each feed a tracker, whose started and stopped signals
 * reach slots that set the table point, the code point and the event. Connection errors and local
 * mode take another path, as process() reads them from the proxy. Changes of the code and state
 * points then call further slots, which recompute the summary flags. The constructor fills the
 * points before it connects those slots, while the destructor empties them with the slots still
 * connected.
 */
#include "env/act/vfd/FrequencyDriveDiagnosis.h"

#include "data/enum/VfdError.h"
#include "data/enum/VfdWarning.h"
#include "data/evt/VfdEventMonitor.h"
#include "data/evt/VfdRelayedEventMonitor.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/pump/ValueWrites.h"
#include "env/act/vfd/FrequencyDriveProxy.h"
#include "util/OrValue.h"

namespace Env::Act::Vfd {

namespace Paths = Data::Tree::Paths;
using Data::Enum::VfdError;
using Data::Enum::VfdWarning;
using Data::Evt::EventClass;
using Data::Tree::BoolProcessData;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::dataPointOf;

// Several codes may share a point: DriveOverheating and IgbtOverheating both set
// EcFanAlarmPowerOverheated, so the end of either writes false to it. An id whose point lies under
// the drive's own node must also be named in alarmNodePath, or it is looked up among the fan's
// alarms.
const FrequencyDriveDiagnosis::CodeTable FrequencyDriveDiagnosis::m_vfdAlarms {
    { VfdError::DriveOverheating, ParamClass::EcFanAlarmPowerOverheated },
    { VfdError::MotorOverload, ParamClass::EcFanAlarmMotorOverheated },
    { VfdError::DcBusOvervoltage, ParamClass::EcFanAlarmDcVoltageHigh },
    { VfdError::SupplyMainsOvervoltage, ParamClass::EcFanAlarmSupplyVoltageHigh },
    { VfdError::SingleOutputPhaseLoss, ParamClass::EcFanAlarmBlocked },
    { VfdError::InputPhaseLoss, ParamClass::EcFanAlarmPhase },
    { VfdError::SupplyMainsUndervoltage, ParamClass::EcFanAlarmSupplyVoltageLow },
    { VfdError::OutputPhaseLoss, ParamClass::EcFanAlarmBlocked },
    { VfdError::IgbtOverheating, ParamClass::EcFanAlarmPowerOverheated },
    { VfdError::MotorStallError, ParamClass::EcFanAlarmBlocked },
    { VfdError::MonitorCircuitAError, ParamClass::VfdLocked },
    { VfdError::MonitorCircuitBError, ParamClass::VfdErrorMotorThermalContact },
    { VfdError::AfeMainsUndervoltage, ParamClass::EcFanAlarmDcVoltageLow },
    { VfdError::Ai1ThermalLevelError, ParamClass::EcFanAlarmMotorOverheated },
    { VfdError::DcBusRippleError, ParamClass::EcFanAlarmDcVoltageHigh },
};

// These points are looked up under warningNode(). A code without an entry makes onWarningStarted
// set m_unknownWarningActive, and it is still relayed as an event.
const FrequencyDriveDiagnosis::CodeTable FrequencyDriveDiagnosis::m_vfdWarnings {
    { VfdWarning::DeviceThermWarn, ParamClass::EcFanWarningPowerTempHigh },
    { VfdWarning::IgbtThermalWarning, ParamClass::EcFanWarningPowerTempHigh },
    { VfdWarning::UndervoltageWarning, ParamClass::EcFanWarningDcVoltageLow },
    { VfdWarning::CurrentThdReached, ParamClass::EcFanWarningCurrentLimit },
    { VfdWarning::PowerHighThreshold, ParamClass::EcFanWarningPowerLimit },
    { VfdWarning::DcBusRippleWarn, ParamClass::EcFanWarningLineImpedanceHigh },
    { VfdWarning::ModuleOverheat, ParamClass::EcFanWarningPowerTempHigh },
};

// The proxy is held as a plain pointer and may be null. It is read during construction and must
// outlive this object: FrequencyDrive declares m_proxy before m_diagnosis, so the proxy is built
// earlier and destroyed later.
FrequencyDriveDiagnosis::FrequencyDriveDiagnosis(std::shared_ptr<Data::Tree::Node> node, FrequencyDriveProxy *proxy,
    Data::Evt::EventManager *eventManager, int driveIndex)
    : TreeProcessor(std::move(node))
    , m_driveIndex(driveIndex)
    , m_proxy(proxy)
    , m_errorTracker(VfdError::None, VfdError::None)
    , m_warningTracker(VfdWarning::None, VfdWarning::None)
{
    if (eventManager) {
        // The Monitor value is the offset from VfdErrorCableBreak, so the enum must keep the order
        // of the event classes: PowerOverheated is 2 and gets the class two above
        // VfdErrorCableBreak.
        for (int monitor = CableBreak; monitor < MonitorCount; ++monitor)
            m_monitors[std::size_t(monitor)] = std::make_unique<Data::Evt::VfdEventMonitor>(eventManager,
                EventClass::Id(EventClass::VfdErrorCableBreak + monitor), driveIndex);
        m_relayedError = std::make_unique<Data::Evt::VfdRelayedEventMonitor>(eventManager, EventClass::VfdRelayedError,
            driveIndex);
        m_relayedWarning = std::make_unique<Data::Evt::VfdRelayedEventMonitor>(eventManager,
            EventClass::VfdRelayedWarning, driveIndex);
    }
    const auto start = this->node();
    const auto fan = start ? start->getNode(Paths::envActuatorsEcFan(driveIndex)) : nullptr;
    const auto drive = start ? start->getNode(Paths::envActuatorsVfd(driveIndex)) : nullptr;
    m_alarmActive = dataPointOf<BoolProcessData>(fan, ParamClass::EcFanAlarmActive);
    m_warningActive = dataPointOf<BoolProcessData>(fan, ParamClass::EcFanWarningActive);
    m_errorCableBreak = dataPointOf<BoolProcessData>(fan, ParamClass::EcFanErrorCableBreak);
    m_driveConfigurationError = dataPointOf<BoolProcessData>(drive, ParamClass::VfdErrorDriveConfiguration);
    m_alarmUnknown
        = dataPointOf<BoolProcessData>(alarmNodePath(ParamClass::EcFanAlarmUnknown), ParamClass::EcFanAlarmUnknown);
    m_warningUnknown = dataPointOf<BoolProcessData>(warningNode(), ParamClass::EcFanWarningUnknown);
    m_errorCode = dataPointOf<Int64ProcessData>(drive, ParamClass::VfdErrorCode);
    m_warningCode = dataPointOf<Int64ProcessData>(drive, ParamClass::VfdWarningCode);

    // The points are set before the slots are connected; the derived flags are computed once.
    initAlarms();
    initWarnings();
    // The slots are not connected yet, so the writes above have not triggered these updates.
    updateAlarmActive();
    updateWarningActive();
    updateAlarmUnknown();
    updateWarningUnknown();

    if (m_errorCableBreak)
        connect(m_errorCableBreak.get(), &BoolProcessData::contentChanged, this,
            &FrequencyDriveDiagnosis::onFanErrorCableBreakChanged);
    if (m_driveConfigurationError)
        connect(m_driveConfigurationError.get(), &BoolProcessData::contentChanged, this,
            &FrequencyDriveDiagnosis::onVfdErrorDriveConfiguration);
    if (m_errorCode)
        connect(m_errorCode.get(), &Int64ProcessData::contentChanged, this, &FrequencyDriveDiagnosis::onVfdErrorCode);
    if (m_warningCode)
        connect(m_warningCode.get(), &Int64ProcessData::contentChanged, this,
            &FrequencyDriveDiagnosis::onVfdWarningCode);
    if (m_proxy) {
        // The trackers sit between the proxy and the slots below, one for errors and one for
        // warnings, so the end of a warning leaves the error code untouched.
        connect(m_proxy, &FrequencyDriveProxy::updateError, &m_errorTracker, &VfdLastErrorTracker::update);
        connect(m_proxy, &FrequencyDriveProxy::updateWarning, &m_warningTracker, &VfdLastErrorTracker::update);
    }
    connect(&m_errorTracker, &VfdLastErrorTracker::errorStarted, this, &FrequencyDriveDiagnosis::onErrorStarted);
    connect(&m_errorTracker, &VfdLastErrorTracker::errorStopped, this, &FrequencyDriveDiagnosis::onErrorStopped);
    connect(&m_warningTracker, &VfdLastErrorTracker::errorStarted, this, &FrequencyDriveDiagnosis::onWarningStarted);
    connect(&m_warningTracker, &VfdLastErrorTracker::errorStopped, this, &FrequencyDriveDiagnosis::onWarningStopped);
}

// A drive that goes tells nothing more: every point reads no value, also the derived flags that
// the slots recompute while the points are emptied. The monitors then stop every event of the
// drive as they go.
FrequencyDriveDiagnosis::~FrequencyDriveDiagnosis()
{
    resetAlarms();
    resetWarnings();
    // Emptying the code and state points above can make their slots write false to m_alarmActive
    // and m_alarmUnknown again, so both are emptied last. m_warningUnknown is covered by neither
    // reset.
    Pump::clearValues({ m_alarmActive.get(), m_alarmUnknown.get(), m_warningUnknown.get() });
}

// Carries over the two states that the proxy holds as plain values; error and warning codes do not
// pass through here. Local mode is shown as a drive configuration error. Without a proxy the
// points keep their last content.
void FrequencyDriveDiagnosis::process()
{
    if (!m_proxy)
        return;
    setCableBreak(m_proxy->deviceConnectionError());
    setDriveConfigurationError(m_proxy->localMode());
}

// Reads the published point instead of working out the state again; an empty point counts as no
// alarm.
bool FrequencyDriveDiagnosis::alarmActive() const
{
    return Data::Tree::contentOf(m_alarmActive).value_or(false);
}

bool FrequencyDriveDiagnosis::warningActive() const
{
    return Data::Tree::contentOf(m_warningActive).value_or(false);
}

std::shared_ptr<Data::Tree::Node> FrequencyDriveDiagnosis::alarmNodePath(ParamClass::Id id) const
{
    const auto start = node();
    if (!start)
        return nullptr;
    // These two ids are points of the drive itself, which is why updateAlarmUnknown also shows
    // their codes as the fan's unmapped alarm.
    const bool ownNode = id == ParamClass::VfdLocked || id == ParamClass::VfdErrorMotorThermalContact;
    return start->getNode(
        ownNode ? Paths::envActuatorsVfd(m_driveIndex) : Paths::envActuatorsEcFanAlarms(m_driveIndex));
}

std::shared_ptr<Data::Tree::Node> FrequencyDriveDiagnosis::warningNode() const
{
    const auto start = node();
    return start ? start->getNode(Paths::envActuatorsEcFanWarnings(m_driveIndex)) : nullptr;
}

// True means that the table knows the code, even where the tree has no such point, so a missing
// point does not make the error an unknown one. An empty value leaves the point without content,
// which is not the same as false.
bool FrequencyDriveDiagnosis::setAlarmPoint(unsigned short code, std::optional<bool> value)
{
    const auto entry = m_vfdAlarms.find(code);
    if (entry == m_vfdAlarms.end())
        return false;
    if (const auto point = dataPointOf<BoolProcessData>(alarmNodePath(entry->second), entry->second))
        point->setContent(value);
    return true;
}

bool FrequencyDriveDiagnosis::setWarningPoint(unsigned short code, std::optional<bool> value)
{
    const auto entry = m_vfdWarnings.find(code);
    if (entry == m_vfdWarnings.end())
        return false;
    if (const auto point = dataPointOf<BoolProcessData>(warningNode(), entry->second))
        point->setContent(value);
    return true;
}

void FrequencyDriveDiagnosis::initAlarms()
{
    // Mapped alarms start as false, meaning not reported; resetAlarms later takes them back to no
    // value.
    for (const auto &entry : m_vfdAlarms)
        setAlarmPoint(entry.first, false);
    if (m_errorCode)
        m_errorCode->setContent(m_proxy ? m_proxy->activeErrorCode() : 0);
    // Both states go through their setters so that the monitors get them too: a cable break that
    // exists already is passed to its monitor at once.
    setCableBreak(m_proxy && m_proxy->deviceConnectionError());
    setDriveConfigurationError(m_proxy && m_proxy->localMode());
}

void FrequencyDriveDiagnosis::initWarnings()
{
    for (const auto &entry : m_vfdWarnings)
        setWarningPoint(entry.first, false);
    if (m_warningCode)
        m_warningCode->setContent(m_proxy ? m_proxy->activeWarningCode() : 0);
}

void FrequencyDriveDiagnosis::resetAlarms()
{
    for (const auto &entry : m_vfdAlarms)
        setAlarmPoint(entry.first, std::nullopt);
    Pump::clearValues(
        { m_alarmActive.get(), m_errorCableBreak.get(), m_errorCode.get(), m_driveConfigurationError.get() });
}

void FrequencyDriveDiagnosis::resetWarnings()
{
    for (const auto &entry : m_vfdWarnings)
        setWarningPoint(entry.first, std::nullopt);
    Pump::clearValues({ m_warningCode.get(), m_warningActive.get() });
}

// The point feeds the alarm flag through onFanErrorCableBreakChanged, the monitor feeds the event.
// Writing just one of them would let the two disagree.
void FrequencyDriveDiagnosis::setCableBreak(bool active)
{
    if (m_errorCableBreak)
        m_errorCableBreak->setContent(active);
    setMonitor(CableBreak, active);
}

void FrequencyDriveDiagnosis::setDriveConfigurationError(bool active)
{
    if (m_driveConfigurationError)
        m_driveConfigurationError->setContent(active);
    setMonitor(DriveConfiguration, active);
}

void FrequencyDriveDiagnosis::setMonitor(Monitor monitor, bool active)
{
    if (const auto &eventMonitor = m_monitors[std::size_t(monitor)])
        eventMonitor->setEventActive(active);
}

// Codes with an event class of their own go to a monitor, which takes no number; the others are
// relayed with their code. The choice does not depend on m_vfdAlarms: DcBusOvervoltage has an
// alarm point and is still relayed.
void FrequencyDriveDiagnosis::setErrorEventActive(unsigned short code, bool active)
{
    switch (code) {
    // No error is no event; without this case it would fall to the default branch and be relayed
    // with the number of None.
    case VfdError::None:
        return;
    case VfdError::DriveOverheating:
    case VfdError::IgbtOverheating:
        return setMonitor(PowerOverheated, active);
    case VfdError::MotorOverload:
    case VfdError::Ai1ThermalLevelError:
        return setMonitor(MotorOverheated, active);
    case VfdError::InputPhaseLoss:
        return setMonitor(PhaseLoss, active);
    case VfdError::MonitorCircuitAError:
        return setMonitor(DriveLocked, active);
    case VfdError::MonitorCircuitBError:
        return setMonitor(MotorThermalContact, active);
    default:
        if (m_relayedError)
            m_relayedError->setEventActive(active, code);
    }
}

// Warnings are relayed with their number whether or not they have a point in the table; None is
// kept out.
void FrequencyDriveDiagnosis::setWarningEventActive(unsigned short code, bool active)
{
    if (code != VfdWarning::None && m_relayedWarning)
        m_relayedWarning->setEventActive(active, code);
}

// The order matters: errorCode() reads the m_errorCode point, so updateAlarmUnknown has to follow
// both the flag and the new code. The alarm flag needs no call here, as the change of the code
// point reaches updateAlarmActive through onVfdErrorCode.
void FrequencyDriveDiagnosis::onErrorStarted(unsigned short code)
{
    if (!setAlarmPoint(code, true))
        m_unknownErrorActive = true;
    if (m_errorCode)
        m_errorCode->setContent(code);
    setErrorEventActive(code, true);
    updateAlarmUnknown();
}

// One code is held at a time: whichever code ends, the code point goes to 0 and the unknown flag
// is dropped. A change from one code to another therefore needs the stop before the start, or the
// new code would be erased.
void FrequencyDriveDiagnosis::onErrorStopped(unsigned short code)
{
    setAlarmPoint(code, false);
    m_unknownErrorActive = false;
    if (m_errorCode)
        m_errorCode->setContent(0);
    setErrorEventActive(code, false);
    updateAlarmUnknown();
}

// Follows the same course as an error: point or flag first, then the code, and the unmapped
// warning last because it depends on both.
void FrequencyDriveDiagnosis::onWarningStarted(unsigned short code)
{
    if (!setWarningPoint(code, true))
        m_unknownWarningActive = true;
    if (m_warningCode)
        m_warningCode->setContent(code);
    setWarningEventActive(code, true);
    updateWarningUnknown();
}

void FrequencyDriveDiagnosis::onWarningStopped(unsigned short code)
{
    setWarningPoint(code, false);
    m_unknownWarningActive = false;
    if (m_warningCode)
        m_warningCode->setContent(0);
    setWarningEventActive(code, false);
    updateWarningUnknown();
}

void FrequencyDriveDiagnosis::onFanErrorCableBreakChanged()
{
    updateAlarmActive();
}

// A configuration error belongs to the drive and shows at the fan as the unmapped alarm, so it
// changes two flags; a cable break changes just the alarm flag.
void FrequencyDriveDiagnosis::onVfdErrorDriveConfiguration()
{
    updateAlarmActive();
    updateAlarmUnknown();
}

void FrequencyDriveDiagnosis::onVfdErrorCode()
{
    updateAlarmActive();
}

void FrequencyDriveDiagnosis::onVfdWarningCode()
{
    updateWarningActive();
}

// An empty point reads as 0, which the flag updates take as no error.
long long FrequencyDriveDiagnosis::errorCode() const
{
    return Data::Tree::contentOf(m_errorCode).value_or(0);
}

long long FrequencyDriveDiagnosis::warningCode() const
{
    return Data::Tree::contentOf(m_warningCode).value_or(0);
}

// Starts from the error code and folds in the two state points, skipping one that is absent. With
// code 0 and a cable break the alarm is active although the drive reports no error. If the
// combination yields no value, false is published.
void FrequencyDriveDiagnosis::updateAlarmActive()
{
    std::optional<bool> active = errorCode() != 0;
    for (const auto &point : { m_errorCableBreak, m_driveConfigurationError }) {
        if (point)
            active = Util::orValue(*point, active);
    }
    if (m_alarmActive)
        m_alarmActive->setContent(active.value_or(false));
}

void FrequencyDriveDiagnosis::updateWarningActive()
{
    if (m_warningActive)
        m_warningActive->setContent(warningCode() != 0);
}

void FrequencyDriveDiagnosis::updateAlarmUnknown()
{
    const long long code = errorCode();
    // Both codes are in m_vfdAlarms, so onErrorStarted does not mark them as unknown. They have to
    // be named here to show at the fan at all as unmapped.
    const bool ownAlarm = code == VfdError::MonitorCircuitAError || code == VfdError::MonitorCircuitBError;
    const bool unknown = Data::Tree::contentOf(m_driveConfigurationError).value_or(false) || ownAlarm
        || (code != 0 && m_unknownErrorActive);
    if (m_alarmUnknown)
        m_alarmUnknown->setContent(unknown);
}

// The flag counts only together with a code other than 0.
void FrequencyDriveDiagnosis::updateWarningUnknown()
{
    if (m_warningUnknown)
        m_warningUnknown->setContent(warningCode() != 0 && m_unknownWarningActive);
}

} // namespace Env::Act::Vfd
