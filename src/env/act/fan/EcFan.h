#pragma once

#include "data/enum/EcFanErrorState.h"
#include "data/fan/VtNumber.h"
#include "env/act/fan/EcFanTypes.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "util/RepeatedLog.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <array>
#include <chrono>
#include <memory>
#include <optional>

namespace Data::Evt {
class EventManager;
}

namespace Env::Act::Fan {

class EcFanEventMonitorSet;
class FanRegion;

// The abstract driver of one EC fan reached as a Modbus server through a gateway port. It runs
// the fan's connection state machine on a single-shot timer, executes one register-region request
// at a time and matches the reply to the region. Every fan value is kept twice: the register image
// that the codecs fill and read, and the published values that the rest of the unit reads; the
// image reaches the published values in publishRegisterImage. The concrete fan supplies the
// regions, the codecs and the step sequences.
class EcFan : public QObject, public EcFanTypes
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY fanStateChanged)
    Q_PROPERTY(bool operational READ operational NOTIFY fanStateChanged)
    Q_PROPERTY(bool disconnected READ disconnected NOTIFY fanStateChanged)
    Q_PROPERTY(int fanId READ fanId NOTIFY fanIdChanged)
    Q_PROPERTY(QString vtNumber READ vtNumber NOTIFY vtNumberChanged)
    Q_PROPERTY(float maxRpm READ maxRpm NOTIFY maxRpmChanged)
    Q_PROPERTY(float maxRpmLimit READ maxRpmLimit NOTIFY maxRpmLimitChanged)

public:
    using FanError = Data::Enum::EcFanErrorState::Id;

    // Alarm bits that stop the fan: phase, power overheated, communication, motor overheated,
    // hall, blocked and DC voltage low.
    static constexpr quint16 failureAlarmMask = 0x013F;

    struct Vibration
    {
        quint32 status = 0;
        // Time stamp, speed, harmonic velocity X, Y, Z and sum, RMS velocity X, Y, Z and sum.
        float timeStamp = 0;
        float speed = 0;
        std::array<float, 4> harmonicVelocity {};
        std::array<float, 4> rmsVelocity {};
        std::array<float, 2> limits {};
    };

    // One copy of the fan's values: the register image or the published values.
    struct Values
    {
        Data::Fan::VtNumber vtNumber;
        QString vtText;
        QString serialNumber;
        quint16 identification = 0;
        float dcVoltRef = 0;
        float dcCurrentRef = 0;
        float dcVolt = 0;
        float dcCurrent = 0;
        bool failOpMode = true;
        float failSafeSetp = 1.0F;
        std::chrono::milliseconds failSafeTimeDelay { 10000 };
        bool sheddingOn = false;
        quint32 sheddingCount = 0;
        quint16 speedSetpSrc = 1;
        float speed = 0;
        float speedSetp = 0;
        float maxRpm = 0;
        float maxRpmLimit = 0;
        quint16 dirSetp = 255;
        quint16 actualDir = 255;
        quint16 baseDir = 255;
        int actualRotationDirection = 1;
        int rotationDirection = 1;
        quint16 resetValue = 0;
        quint16 alarms = 0;
        quint16 alarmsUnfiltered = 0;
        quint16 warnings = 0;
        FanError fanError = FanError::NoError;
        // The status words have been read since the fan was built: its alarm and warning bits are
        // its own.
        bool statusRead = false;
        // An operate pass has gone through since the fan was built: its "no error" is its own.
        bool passCompleted = false;
        // The connect sequence has read the motor type and version, and the identification, since
        // the fan was built: any number, 0 included, is then the fan's own.
        bool motorTypeRead = false;
        bool identificationRead = false;
        // Empty until the fan has told them.
        std::optional<float> moduleTemp;
        std::optional<float> motorTemp;
        std::optional<float> electronicsTemp;
        std::optional<quint32> operHours;
        std::chrono::milliseconds rampUpTime { 12500 };
        std::chrono::milliseconds rampDownTime { 12500 };
        std::optional<Password> password;
        quint16 controlMode = 0;
        bool saveSetpoint = false;
        Vibration vibration;
        quint32 rawStatus = 0;
        quint32 rawStatusUnfiltered = 0;
        quint32 rawWarning = 0;
        quint32 vendorId = 0;
        quint32 remainingLifetime = 0;
        QVector<quint16> distribution;
        QVector<quint16> distributionBackup;
        bool distributionReady = false;
        fan_state connectionState = Disconnected;
    };

    // The password words come from the unit's secret file; without them the password is never
    // written.
    EcFan(std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, int serverAddress, int fanId,
        Data::Evt::EventManager *eventManager, std::optional<Password> password = std::nullopt,
        const Timing &timing = {});
    ~EcFan() override;

    bool available() const;
    bool enabled() const { return m_fanEnable != EnableOff; }
    bool connected() const { return m_published.connectionState == Connected; }
    bool operational() const { return m_published.connectionState == Operational; }
    bool disconnected() const { return m_published.connectionState == Disconnected; }
    int fanId() const { return m_fanId; }
    QString vtNumber() const { return m_published.vtText; }
    float maxRpm() const { return m_published.maxRpm; }
    float maxRpmLimit() const { return m_published.maxRpmLimit; }

    Net::Modbus::ModbusGatewayPort *port() const { return m_port.get(); }
    int serverAddress() const { return m_serverAddress; }
    process_state processState() const { return m_processState; }
    fan_state connectionState() const { return m_image.connectionState; }
    fan_enable fanEnable() const { return m_fanEnable; }
    // No step to run and no transfer pending: the fan waits for its next due region or a wake.
    bool isResting() const { return m_resting; }
    // Until the state machine's next run by its timer, -1 when none is armed.
    int msToNextRun() const { return m_processTimer.isActive() ? m_processTimer.remainingTime() : -1; }
    bool isConfigurationPrepared() const { return m_configurationPrepared; }
    const Values &published() const { return m_published; }
    const Values &registerImage() const { return m_image; }

    Data::Fan::VtNumber fanVtNumber() const { return m_published.vtNumber; }
    FanError fanError() const { return m_published.fanError; }
    bool hasFanError() const { return m_published.fanError != FanError::NoError; }
    bool hasAlarm() const { return publishedAlarms() != 0; }
    bool testAlarm(int position) const { return publishedAlarms() & (1U << position); }
    bool hasFailureAlarm() const { return publishedAlarms() & failureAlarmMask; }
    bool hasWarning() const { return m_published.warnings != 0; }
    bool testFanError(int position) const { return m_published.warnings & (1U << position); }
    quint16 publishedAlarms() const { return m_published.alarms | m_published.alarmsUnfiltered; }
    quint32 rawStatusWord() const { return m_published.rawStatus | m_published.rawStatusUnfiltered; }
    float power() const { return m_published.dcVolt * m_published.dcCurrent; }
    float actualRpm() const { return m_published.speed * m_published.maxRpm; }
    bool distributionReady() const { return m_published.distributionReady; }
    void setDistributionReady(bool ready);
    bool hasCommunicationFault() const;
    // Whether the fan has told its alarm and warning bits, and its fan error (a failure, or "no
    // error" after an operate pass), since it was built.
    bool hasToldStatus() const { return m_published.statusRead; }
    bool hasToldFanError() const { return m_published.passCompleted || hasFanError() || hasCommunicationFault(); }

    process_state startProcess();
    void stopProcess();
    void requestConnect() { setFanEnable(EnableConnect); }
    void requestOperate(bool prepared);
    void requestOff() { setFanEnable(EnableOff); }

    void region_execute(int kind, FanRegion *region);
    static int regionIndex(const FanRegion *region, int address);
    static quint16 regionValue(const FanRegion *region, int address);
    static void setRegionValue(FanRegion *region, int address, quint16 value);

    void publishRegisterImage();
    void restoreDefaultSettings();
    void updateEvents();
    // The event monitors go to the fan that takes this one's place in a rebuild, so that the events
    // that stand for the fan go on; this fan raises no event after it.
    std::unique_ptr<EcFanEventMonitorSet> releaseEventMonitors();
    // Takes the monitors of the fan this one replaces: their standing events end only once this fan
    // has told that their condition is gone.
    void inheritEventMonitors(std::unique_ptr<EcFanEventMonitorSet> monitors);
    void applyRotationDirection(int direction);
    // Forward when the base direction and the direction are equal, else backward.
    static int rotationDirectionOf(quint16 base, quint16 direction);

public slots:
    void process();
    void process_trigger();
    void execute_ready();
    void setVtNumberText(const QString &newValue);
    void setFanError(Env::Act::Fan::EcFan::FanError newValue);
    void setFanState(Env::Act::Fan::EcFanTypes::fan_state newValue);
    void setFanEnable(Env::Act::Fan::EcFanTypes::fan_enable newValue);
    void setProcessState(Env::Act::Fan::EcFanTypes::process_state newValue);
    void processDeciveConnectionError(Net::Modbus::ModbusGatewayPort::PortDeviceError error);
    // Runs the state machine at once when the fan rests: a region was requested, the enable or
    // the port changed.
    void wake();

signals:
    void availableChanged(bool newValue);
    void enabledChanged(bool newValue);
    void fanIdChanged(int newValue);
    void vtNumberChanged(const QString &newValue);
    void maxRpmChanged(float newValue);
    void maxRpmLimitChanged(float newValue);
    void fanErrorChanged();
    void fanStateChanged();

protected:
    virtual int processConnect() = 0;
    virtual int processInit() = 0;
    virtual int processOperate() = 0;
    virtual int processStop() = 0;
    virtual void resetConnect() = 0;
    virtual void resetInit() = 0;
    virtual void resetOperate() = 0;
    virtual void resetStop() = 0;

    FanRegion *currentRegion() const { return m_currentRegion; }
    // The published application-side settings into the register image, for encoding.
    void copySettingsToImage();
    // A sequence moved to another step (a step that only waits does not).
    void stepTaken() { m_stepTaken = true; }
    // The operate pass came round to its start. After a pass that transferred nothing the fan
    // rests until the next region is due (-1: until woken) instead of running empty passes.
    void endPass(int msToNextDue);
    std::optional<Password> configuredPassword() const { return m_configuredPassword; }
    // The outcome of the profile check: whether the configured fan profile cannot be used with the fan.
    void updateProfileEvent(bool problem);

    Values m_image;
    Values m_published;

private:
    // Runs steps as long as they move on without a transfer; the delay of the next run, -1 for
    // none (a reply or a wake starts it).
    int runSteps();
    // The delay of the next run after the connection state and the enable were acted on.
    int runStep();
    bool isTransferPending() const;
    int afterConnect(int result);
    int afterInit(int result);
    int afterOperate(int result);
    void disconnectAfterFailure(FanError error, const char *warning);
    void finishRun(int delayMs);
    void failCurrentRegion();
    void countFailure(FanRegion *region);
    // A failed transfer or sequence: logged once while the fan keeps failing, at debug level
    // while the port's gateway is down (the gateway's owner logs that).
    // kind: the failure, without the values the line names, so that a new value refused is no new
    // failure.
    void warnFailure(const QString &kind, const QString &line);
    void traceEnabled(bool newValue);

    std::shared_ptr<Net::Modbus::ModbusGatewayPort> m_port;
    const int m_serverAddress;
    const int m_fanId;
    const std::optional<Password> m_configuredPassword;
    const Timing m_timing;
    process_state m_processState = Stopped;
    fan_enable m_fanEnable = EnableOff;
    bool m_configurationPrepared = false;
    QTimer m_processTimer;
    // The kind of a region transfer: 0 reads the region, writeKind writes it.
    static constexpr int writeKind = 1;
    FanRegion *m_currentRegion = nullptr;
    int m_currentKind = 0;
    // Resting: no step to run and no transfer pending, the timer at most armed for the next due
    // region; a wake runs the state machine at once.
    bool m_resting = false;
    bool m_stepTaken = false;
    bool m_transferredInPass = false;
    std::optional<int> m_restMs;
    std::unique_ptr<EcFanEventMonitorSet> m_eventMonitors;
    // The failures of a fan that keeps failing, until an operate pass goes through again.
    Util::RepeatedLog m_failureLog;
};

} // namespace Env::Act::Fan
