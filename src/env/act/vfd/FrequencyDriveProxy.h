#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "env/act/vfd/FrequencyDriveParam.h"
#include "env/act/vfd/FrequencyDriveTiming.h"
#include "env/io/Quantity.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "util/PassiveTimer.h"
#include "util/RepeatedLog.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace Env::Act::Vfd {

class FrequencyDriveInitSequence;

// The Modbus side of one frequency drive. The process step checks the port and advances one of
// three sequences: connect (identify the drive, read its configuration), initialise (reset
// faults, detect local mode, write the bypass parameters, power up) and operate (poll state and
// values, write the frequency reference). Steps that move on without a request follow one another
// at once; a request's answer runs the next step; a step that waits is looked at again after the
// cycle delay. An operate pass that sent nothing lets the proxy rest until the first region's
// refresh falls due or an input (control value, bypass, expected configuration, enable level,
// port) changes. It turns the fan's control value into a frequency reference and tells its users
// whether the drive can be used. The long limits (fault-reset pauses, state waits, motor running
// time) are measured on Util::Clock; the short delays of the process step are Qt timers.
class FrequencyDriveProxy : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    enum DriveState {
        Disconnected = 0,
        Connected = 1,
        Operational = 2,
    };
    Q_ENUM(DriveState)

    enum class SequenceCondition {
        Idle = 0,
        Running = 1,
        Ready = 2,
        ErrorExe = 3,
        Fault = 4,
    };
    Q_ENUM(SequenceCondition)

    enum class SequenceConnect {
        Invalid = 0,
        Start = 1,
        ReadDeviceName = 2,
        ReadMotStandard = 3,
        ReadNomMotFrq = 4,
        ReadHighSpd = 5,
        ReadModbErrResp = 6,
        ReadCmdChnl1 = 7,
        ReadPreSpd2 = 8,
        ReadFallbSpd = 9,
        CheckConfiguration = 10,
        Ready = 11,
        ErrorExe = 12,
        Fault = 13,
    };
    Q_ENUM(SequenceConnect)

    enum class SequenceInit {
        Invalid = 0,
        Start = 1,
        CheckErrorState = 2,
        ReadFaultCode = 3,
        WaitResetFault = 4,
        ResetFault = 5,
        CheckStateAfterFaultReset = 6,
        ReadFaultCodeAfterFaultReset = 7,
        ReadWarningCodeWaitFaultReset = 8,
        RefreshMotFreqWaitFaultReset = 9,
        RefreshOpTimeWaitFaultReset = 10,
        RefreshPowerWaitFaultReset = 11,
        WaitCheckState = 12,
        CheckMotorStop = 13,
        CheckResyncLocalMode = 14,
        ResetRefFreq = 15,
        WaitMotorStopped = 16,
        ShutDownForInit = 17,
        CheckShutDownState = 18,
        WriteModErrResp = 19,
        WriteCmdChnl1 = 20,
        WritePresetSpd2 = 21,
        WriteFallbSpd = 22,
        ClearCmiParamSaveFlag = 23,
        SetCmiParamSaveFlag = 24,
        SwitchOnPower = 25,
        CheckSwitchedOn = 26,
        WriteRefFreq = 27,
        EnableOperation = 28,
        CheckEnabledOperation = 29,
        Ready = 30,
        ErrorExe = 31,
        Fault = 32,
    };
    Q_ENUM(SequenceInit)

    enum class SequenceOperate {
        Invalid = 0,
        Start = 1,
        Loop = 2,
        ReadStatus = 3,
        ReadWarningCode = 4,
        UpdateRefFreq = 5,
        RefreshMotFreq = 6,
        RefreshOpTime = 7,
        RefreshPower = 8,
        ChkBypParamUpdate = 9,
        LoopEnd = 10,
        Reinit = 11,
        ErrorExe = 12,
        Fault = 13,
    };
    Q_ENUM(SequenceOperate)

    enum ProcessState {
        Stopped = 0,
        Running = 1,
        Stopping = 2,
    };

    // How far the proxy may bring the drive.
    enum EnableLevel {
        Off = 0,
        Connect = 1,
        Operate = 2,
    };

    enum ConnectionState {
        Ok = 1,
        Unreachable = 2,
        // Connect or initialisation failed.
        StartFault = 3,
        OperationFault = 4,
    };

    using Timing = FrequencyDriveTiming;

    FrequencyDriveProxy(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<Net::Modbus::ModbusGatewayPort> port,
        int serverAddress, int driveIndex, const Timing &timing = Timing(), QObject *parent = nullptr);
    ~FrequencyDriveProxy() override;

    void start();
    ProcessState processState() const { return m_processState; }
    DriveState driveState() const { return m_driveState; }
    EnableLevel enableLevel() const { return m_enableLevel; }
    void setEnableLevel(EnableLevel level);
    void enableConnect() { setEnableLevel(Connect); }

    void setControlValue(double percent);
    void setBypassEnable(bool enable);
    void setBypassSetpoint(double percent);
    void setMaxSpeedRpm(double rpm);
    void setNominalFanSpeed(double rpm);
    void setExpectedFawCode(int code);
    void setExpectedNominalMotorFrequency(Io::Frequency frequency);

    bool available() const;
    bool deviceConnectionError() const { return m_deviceConnectionError; }
    bool localMode() const { return m_localMode; }
    ConnectionState connectionState() const { return m_connectionState; }
    QString deviceName() const { return m_deviceName; }
    // Both empty until the drive has told them: the FAW code its identification names, the high
    // speed its connect sequence reads.
    std::optional<quint16> fawCode() const { return m_fawCode; }
    std::optional<Io::Frequency> highSpeed() const;
    double maxSpeedRpm() const { return m_maxSpeedRpm; }
    // Each empty until the drive's refresh has read it, and again once a failed connect forgets it.
    std::optional<Io::Frequency> motorFrequency() const { return m_motorFrequency; }
    std::optional<Io::Hours> motorRunTime() const { return m_motorRunTime; }
    std::optional<Io::Power> activeInputPower() const { return m_activeInputPower; }
    unsigned short activeErrorCode() const { return m_faultActive ? m_lastErrorCode : 0; }
    unsigned short activeWarningCode() const { return m_warningActive ? m_lastWarningCode : 0; }
    double fanSpeedAtHighSpeed() const;
    Io::Frequency referenceFrequency() const { return m_referenceFrequency; }
    // In rpm and in per cent of the maximum speed; empty until the drive has told its motor
    // frequency and its high speed.
    std::optional<double> fanSpeed() const;
    std::optional<double> fanModulation() const;
    bool fanRunning() const;

    // For tests: the proxy waits for nothing but a due region or a changed input, and when it
    // runs next (-1: no run is planned).
    bool isResting() const { return m_resting; }
    int msToNextRun() const { return m_processTimer.isActive() ? m_processTimer.remainingTime() : -1; }

public slots:
    // The process step; the proxy does not use the tree's cyclic step otherwise.
    void process() override;
    void processTrigger();
    void calcDeviceConnectionError(Net::Modbus::ModbusGatewayPort::PortDeviceError error);

signals:
    void availableChanged(bool available);
    // The FAW code or the high speed told or forgotten.
    void deviceDataChanged();
    void driveStateChanged();
    void updateError(unsigned short code, bool active);
    void updateWarning(unsigned short code, bool active);

private:
    // The initialisation's steps work on the proxy's registers, drive state and sequence record.
    friend class FrequencyDriveInitSequence;
    using Stopwatch = Util::PassiveTimer<std::chrono::milliseconds>;

    static void restart(Stopwatch &timer);
    static void invalidate(Stopwatch &timer);
    static std::chrono::milliseconds elapsedOf(Stopwatch &timer);

    template<typename Step>
    struct Sequence
    {
        Step step = Step::Start;
        Step lastStep = Step::Invalid;
        SequenceCondition condition = SequenceCondition::Idle;
    };

    void processDriveState();
    // Whether the next step follows at once; else notes why the run ends.
    bool stepsOn();
    // A sequence may advance: the drive is to be connected, or initialised and operated.
    bool hasSequence() const;
    // A resting proxy runs at once.
    void wake();
    void processTail();
    void handleConnectResult(SequenceCondition result);
    void handleInitResult(SequenceCondition result);
    void handleOperateResult(SequenceCondition result);
    // A failed sequence: logged once while the drive keeps failing, until its operate loop has gone
    // round again for the quiet interval.
    void warnFailure(const char *failure);
    void endFailures();

    SequenceCondition seqConnect();
    SequenceCondition seqInit();
    SequenceCondition seqOperate();
    void operateRefreshSteps();

    template<typename Step>
    void resetSequence(Sequence<Step> &sequence);
    void resetAllSequences();
    template<typename Step>
    bool evaluateStepResult(Sequence<Step> &sequence, Step next);
    template<typename Step>
    void executeIfDue(Sequence<Step> &sequence, FrequencyDriveParam::RegionAccess access, RegionName::Id id, Step skip);
    template<typename Step>
    void finishStep(Sequence<Step> &sequence, const char *prefix);
    // The condition of a final step: Fault, or ErrorExe for the error step and any unknown one.
    template<typename Step>
    void finalCondition(Sequence<Step> &sequence);
    void pollAgain() { m_pollAgain = true; }
    std::chrono::milliseconds stepElapsed();
    void command(FrequencyDriveParam::CMD value);

    // Takes the value of a region that the connect sequence has read.
    void takeConnectValue(RegionName::Id id);
    void checkConfiguration();
    bool fawCodeMatches();
    void readStatus(bool withLocalMode, bool withWarning);
    void readWarningCode();
    void readMotorFrequency();
    void updateBypassParameters();
    void updateReferenceFrequency();
    Io::Frequency referenceFrequencyFor(double percent) const;
    void clearDeviceData();
    void clearOperatingData();

    void setDriveState(DriveState state);
    void setConnectionState(ConnectionState state);
    void setLocalMode(bool localMode);
    void setDeviceConnectionError(bool error);

    Timing m_timing;
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> m_port;
    FrequencyDriveParam m_param;
    Util::RepeatedLog m_failureLog;
    int m_driveIndex;
    ProcessState m_processState = Stopped;
    DriveState m_driveState = Disconnected;
    EnableLevel m_enableLevel = Off;
    ConnectionState m_connectionState = Ok;
    bool m_deviceConnectionError = false;
    bool m_localMode = false;

    Sequence<SequenceConnect> m_connect;
    Sequence<SequenceInit> m_init;
    Sequence<SequenceOperate> m_operate;
    bool m_stepEntry = true;
    bool m_retry = false;
    bool m_pollAgain = false;
    bool m_resting = false;
    // The operate pass has sent a request; a pass that did not ends in a rest.
    bool m_passTransferred = false;
    bool m_passIdle = false;
    Stopwatch m_stepTimer;
    qint64 m_cycleDelay = 50;
    QTimer m_processTimer;

    int m_expectedFawCode = 0;
    Io::Frequency m_expectedNominalMotorFrequency = Io::hertz(0);
    double m_nominalFanSpeed = 0;
    bool m_bypassEnable = false;
    double m_bypassSetpoint = 0;
    double m_controlValue = 0;
    double m_maxSpeedRpm = 0;
    QString m_deviceName;
    std::optional<quint16> m_fawCode;
    FrequencyDriveParam::BFR m_motorStandard = FrequencyDriveParam::IEC_50Hz;
    Io::Frequency m_nominalMotorFrequency = Io::hertz(0);
    // 0 Hz in the formulas until it is read.
    Io::Frequency m_highSpeed = Io::hertz(0);
    bool m_highSpeedRead = false;
    FrequencyDriveParam::ECFG m_modbusErrorResponse = FrequencyDriveParam::Ignore_NO;
    FrequencyDriveParam::CDX m_commandChannel1 = FrequencyDriveParam::Modbus_MDB;
    Io::Frequency m_presetSpeed2 = Io::hertz(0);
    Io::Frequency m_fallbackSpeed = Io::hertz(0);
    Io::Frequency m_referenceFrequency = Io::hertz(0);
    std::optional<Io::Frequency> m_motorFrequency;
    std::optional<Io::Hours> m_motorRunTime;
    std::optional<Io::Power> m_activeInputPower;
    FrequencyDriveParam::ETA m_status = FrequencyDriveParam::NotReadytoSwitchOn;
    bool m_faultActive = false;
    quint16 m_lastErrorCode = 0;
    bool m_warningActive = false;
    bool m_warningChanged = false;
    quint16 m_lastWarningCode = 0;
    bool m_statusLocalMode = false;
    bool m_bypassParamsChanged = false;
    bool m_configCheckPending = true;

    qint64 m_runTimeSinceInit = 0;
    Stopwatch m_runTimer;
    std::unique_ptr<FrequencyDriveInitSequence> m_initSequence;
};

} // namespace Env::Act::Vfd
