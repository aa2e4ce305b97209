#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "env/act/vfd/FrequencyDriveDiagnosis.h"
#include "env/act/vfd/FrequencyDriveProxy.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolProcessData;
class EnumParam;
class EnumProcessData;
class Float64Param;
class Float64ProcessData;
class Int64Param;
class Int64ProcessData;
} // namespace Data::Tree

namespace Env::Act::Vfd {

// One fan behind a frequency drive, bound to its EcFan node: hands the fan's control value, the
// bypass settings, the speed limit and the expected identification to the drive's proxy as they
// change, and publishes the drive's values on the points an EC fan publishes, so that regulation,
// register maps and menu need not know the drive kind.
class FrequencyDrive : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    FrequencyDrive(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, int serverAddress, int driveIndex,
        const FrequencyDriveProxy::Timing &timing = FrequencyDriveProxy::Timing());
    ~FrequencyDrive() override;

    void process() override;

    const std::shared_ptr<Net::Modbus::ModbusGatewayPort> &port() const { return m_port; }
    FrequencyDriveProxy &proxy() { return m_proxy; }
    const FrequencyDriveProxy &proxy() const { return m_proxy; }
    bool alarmActive() const { return m_diagnosis.alarmActive(); }
    bool warningActive() const { return m_diagnosis.warningActive(); }
    // Whether the drive can reach the set maximum speed; never in local mode.
    bool fanSpeedMaxReachable() const;
    FrequencyDriveProxy::DriveState lastDriveState() const { return m_lastDriveState; }
    void setLastDriveState(FrequencyDriveProxy::DriveState state) { m_lastDriveState = state; }

public slots:
    void onFanCvChanged();
    void onBypassFanCvChanged();
    void onBypassFanModeChanged();
    void onEcFanSpeedMaxChanged();
    void onVfdFawCodeChanged();
    void onVfdMotorFreqNominalChanged();
    void onVfdFanSpeedNominalChanged();
    void onAvailableChanged();

private:
    void bindPoints(int driveIndex);
    void connectInputs();
    // The set maximum speed in rpm; none without a value in rpm.
    std::optional<double> speedMax() const;
    double effectiveSpeedMax() const;
    void applyControlValue();
    void applyBypassMode();
    void applyBypassValue();
    void applySpeedLimit();
    void applyFawCode();
    void applyNominalMotorFrequency();
    void applyNominalFanSpeed();
    void publishSpeedLimits();
    void publishFawNumber();
    void publishMeasuredValues();

    std::shared_ptr<Net::Modbus::ModbusGatewayPort> m_port;
    int m_serverAddress;
    FrequencyDriveProxy m_proxy;
    FrequencyDriveDiagnosis m_diagnosis;
    FrequencyDriveProxy::DriveState m_lastDriveState = FrequencyDriveProxy::Disconnected;

    std::shared_ptr<Data::Tree::Float64ProcessData> m_fanCv;
    std::shared_ptr<Data::Tree::Float64Param> m_bypassFanCv;
    std::shared_ptr<Data::Tree::EnumParam> m_bypassFanMode;
    std::shared_ptr<Data::Tree::Float64Param> m_speedMax;
    std::shared_ptr<Data::Tree::Int64Param> m_fawCode;
    std::shared_ptr<Data::Tree::Float64Param> m_motorFreqNominal;
    std::shared_ptr<Data::Tree::Float64Param> m_fanSpeedNominal;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_power;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_operatingTime;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_speedRpm;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_speedPercent;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_airVolume;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_motorType;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_policySpeedMax;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_speedMaxLimit;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_speedCurMax;
    std::shared_ptr<Data::Tree::BoolProcessData> m_fanActive;
    std::shared_ptr<Data::Tree::EnumProcessData> m_errorState;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_motorFreqMax;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_motorFreq;
};

} // namespace Env::Act::Vfd
