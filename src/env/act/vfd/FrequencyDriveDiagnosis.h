#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/node/TreeProcessor.h"
#include "env/act/vfd/VfdLastErrorTracker.h"

#include <QObject>

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace Data::Evt {
class EventManager;
class VfdEventMonitor;
class VfdRelayedEventMonitor;
} // namespace Data::Evt
namespace Data::Tree {
class BoolProcessData;
class Int64ProcessData;
} // namespace Data::Tree

namespace Env::Act::Vfd {

class FrequencyDriveProxy;

// Turns the faults one frequency drive reports into the alarm and warning points an EC fan of the
// same index publishes, the drive's own fault points, and events: a fault known by name raises its
// own event class, any other code is relayed with its number. Codes without a point of their own
// show as the fan's unmapped alarm or warning.
class FrequencyDriveDiagnosis : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    using CodeTable = std::map<unsigned short, Data::Tree::ParamClass::Id>;

    // Error code to the alarm point it sets; warning code to the warning point.
    static const CodeTable m_vfdAlarms;
    static const CodeTable m_vfdWarnings;

    FrequencyDriveDiagnosis(std::shared_ptr<Data::Tree::Node> node, FrequencyDriveProxy *proxy,
        Data::Evt::EventManager *eventManager, int driveIndex);
    ~FrequencyDriveDiagnosis() override;

    void process() override;

    bool alarmActive() const;
    bool warningActive() const;

public slots:
    void onErrorStarted(unsigned short code);
    void onErrorStopped(unsigned short code);
    void onWarningStarted(unsigned short code);
    void onWarningStopped(unsigned short code);
    void onFanErrorCableBreakChanged();
    void onVfdErrorDriveConfiguration();
    void onVfdErrorCode();
    void onVfdWarningCode();

private:
    // The lasting events of classes 115 to 121, in that order.
    enum Monitor {
        CableBreak,
        DriveLocked,
        PowerOverheated,
        PhaseLoss,
        MotorThermalContact,
        DriveConfiguration,
        MotorOverheated,
        MonitorCount
    };

    // The node of a table's alarm point: the drive's own node or the fan's alarms.
    std::shared_ptr<Data::Tree::Node> alarmNodePath(Data::Tree::ParamClass::Id id) const;
    std::shared_ptr<Data::Tree::Node> warningNode() const;
    // Set (or empty) the table point of a code; false for a code without an entry.
    bool setAlarmPoint(unsigned short code, std::optional<bool> value);
    bool setWarningPoint(unsigned short code, std::optional<bool> value);
    void initAlarms();
    void initWarnings();
    void resetAlarms();
    void resetWarnings();
    void setCableBreak(bool active);
    void setDriveConfigurationError(bool active);
    void setErrorEventActive(unsigned short code, bool active);
    void setWarningEventActive(unsigned short code, bool active);
    void setMonitor(Monitor monitor, bool active);
    void updateAlarmActive();
    void updateWarningActive();
    void updateAlarmUnknown();
    void updateWarningUnknown();
    long long errorCode() const;
    long long warningCode() const;

    int m_driveIndex;
    FrequencyDriveProxy *m_proxy;
    VfdLastErrorTracker m_errorTracker;
    VfdLastErrorTracker m_warningTracker;
    // Empty without an event manager: the drive then raises no events.
    std::array<std::unique_ptr<Data::Evt::VfdEventMonitor>, MonitorCount> m_monitors;
    std::unique_ptr<Data::Evt::VfdRelayedEventMonitor> m_relayedError;
    std::unique_ptr<Data::Evt::VfdRelayedEventMonitor> m_relayedWarning;
    std::shared_ptr<Data::Tree::BoolProcessData> m_alarmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_warningActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_errorCableBreak;
    std::shared_ptr<Data::Tree::BoolProcessData> m_driveConfigurationError;
    std::shared_ptr<Data::Tree::BoolProcessData> m_alarmUnknown;
    std::shared_ptr<Data::Tree::BoolProcessData> m_warningUnknown;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_errorCode;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_warningCode;
    bool m_unknownErrorActive = false;
    bool m_unknownWarningActive = false;
};

} // namespace Env::Act::Vfd
