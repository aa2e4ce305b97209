#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "env/act/fan/EcFan.h"
#include "env/act/fan/StdEcFanCodec.h"
#include "env/act/fan/StdEcFanRegister.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace Data::Fan {
class FanDao;
class FanProfile;
class FanSpec;
} // namespace Data::Fan
namespace Data::Tree {
class EnumProcessData;
class Float64Param;
class Float64ProcessData;
class Int64ProcessData;
class Node;
} // namespace Data::Tree
namespace Util {
class Disconnector;
}

namespace Env::Act::Fan {

class FanRegion;

// The EC fan of the standard register map, bound to its node of the data tree: it turns the
// fan's control value and rotation direction into setpoints, keeps the speed policy from the
// catalogue, the fan profile and the speed parameters, and runs the connect, initialise and
// operate sequences over the 33 regions.
class StdEcFan : public EcFan, public StdEcFanRegister, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    enum Feature {
        VibrationSensor = 0,
        MotorStatusUnfiltered = 1,
        WarningsUnfiltered = 2,
        AltSerialNumber = 3,
        RemainingLifetime = 4,
        BreakFree = 5,
    };

    // The service password comes from the unit's secret file (the fan manager reads it once);
    // without it the password region counts as written.
    StdEcFan(std::shared_ptr<Data::Tree::Node> node, Data::Fan::FanDao *fanDao,
        std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, int serverAddress, int fanId,
        Data::Evt::EventManager *eventManager, std::optional<Password> password = std::nullopt,
        const Timing &timing = {});
    ~StdEcFan() override;

    FanRegion *region(int index) const;
    bool isFeatureSupported(Feature feature) const;
    bool isFanProfileCompatible() const;
    void setFanProfile(std::shared_ptr<Data::Fan::FanProfile> profile);
    const Data::Fan::FanSpec *fanSpec() const { return m_fanSpec.get(); }
    const Data::Fan::FanProfile *fanProfile() const { return m_fanProfile.get(); }
    quint16 protocolFamily() const { return m_publishedProtocolFamily; }

    // Also says, once, a speed limit of the policy that is still unknown now that the fan has had
    // its chance to tell it.
    void publishValues();
    // The fan stands still: its speed reads 0.
    void clearSpeed();
    // The fan tells no speed (it is not operational): its speed reads no value.
    void forgetSpeed();
    void prepareConfiguration();

    void setSpeedSetpoint(float value);
    void setMaxRpm(float value);
    void setBypassOn(int value);
    void setBypassSpeed(float value);
    void setSheddingOn(int value);
    void setSheddingCount(int value);
    void setSpeedSetpointSource(int value);
    void setResetValue(int value);
    void setRotationDirection(int value);

public slots:
    void setFanCv(const std::optional<double> &newContent, const std::optional<double> &oldContent);
    void setFanRotationDirection(const std::optional<int> &newContent, const std::optional<int> &oldContent);
    void setEcFanSpeedMax(const std::optional<double> &newContent, const std::optional<double> &oldContent);
    void setEcFanSpeedMin(const std::optional<double> &newContent, const std::optional<double> &oldContent);
    void onCurPolicyEcFanSpeedMaxChanged();
    void onCurPolicyEcFanSpeedMinChanged();
    void onModulationLevelDistributionChanged();
    // The fan's limits as it reported them, shown only while it is operational.
    void setCurEcFanSpeedMaxLimit(float value);
    void setCurEcFanSpeedMax(float value);

protected:
    int processConnect() override;
    int processInit() override;
    int processOperate() override;
    int processStop() override;
    void resetConnect() override;
    void resetInit() override;
    void resetOperate() override;
    void resetStop() override;

private:
    // The codecs take the regions' registers into the fan's values and back.
    friend class StdEcFanCodec;

    // Sequences. One call runs one step of a sequence and reports busy, done or failed.
    int advance(int &step, int done, int failed, int (StdEcFan::*run)(int));
    int startTransfer(int kind, int index, int next);
    int startIfDue(int kind, int index, int wait, int skip);
    // The next step of a wait step, -1 while the transfer is pending: after a success the one
    // onSuccess returns, after a failure the retry step until the region has failed too often.
    template<typename Action>
    int waitThen(int retry, int failure, bool markDueOnRetry, Action onSuccess);
    int waitFor(int success, int retry, int failure, bool markDueOnRetry = false);
    int connectStep(int step);
    int initStep(int step);
    int operateStep(int step);
    int operateConfigurationStep(int step);
    int operateOptionalStep(int step);
    int operateDistributionStep(int step);
    int operateResetStep(int step);
    void takeFailSafeRunDirection(bool onlyOnChange);
    void takeBackupRunDirection();
    void updateDirectionState(quint16 actual);
    void markDueRegions();
    // Until the first refresh period runs out; -1 when no refresh timer runs.
    int msUntilNextDue() const;
    // Has the password written with the next configuration write, when there is one.
    void requestPassword();
    void finishReset();
    bool isDistributionRequested() const;

    // Data tree.
    void setupRegions();
    void connectFanCv();
    void connectFanRotationDirection();
    void connectModulationLevelDistributions();
    void updateModulationLevelDistributionBackup();
    void updateFanSpec();
    void updateSpeedPolicies();
    void updateSpeedMaxPolicy();
    void updateSpeedMinPolicy();
    void updateProfileState();
    void setCurPolicyEcFanSpeedMax(double value);
    void setCurPolicyEcFanSpeedMin(double value);
    void updateCurPolicyEcFanCvMin();
    std::optional<double> computeCurPolicyEcFanCvMin() const;
    void sayUnknownSpeedLimits();
    // No speed empties both speed points.
    void updateSpeedDataPoints(std::optional<float> speed);
    void onFanStateChanged();

    std::vector<std::unique_ptr<FanRegion>> m_regions;
    int m_connectStep = 0;
    int m_initStep = 0;
    int m_operateStep = 0;
    int m_stopStep = 0;
    FanRegion *m_waitRegion = nullptr;
    quint16 m_publishedProtocolFamily = 4;
    quint16 m_protocolFamily = 4;
    quint16 m_failSafeRunDirection = 255;
    quint16 m_backupRunDirection = 255;
    Data::Fan::FanDao *m_fanDao;
    std::unique_ptr<Data::Fan::FanSpec> m_fanSpec;
    // The outcome of the last FanSpec lookup as logged: a fan that reconnects again and again
    // looks it up at every connection, and the same outcome is not logged again.
    QString m_fanSpecLine;
    std::shared_ptr<Data::Fan::FanProfile> m_fanProfile;
    // The fan has told its maximum speed limit since it was built: its profile can be judged.
    bool m_maxRpmLimitTold = false;
    // The policy's maximum and minimum speed were said to be unknown, and are unknown still.
    bool m_speedMaxUnknownSaid = false;
    bool m_speedMinUnknownSaid = false;

    std::shared_ptr<Data::Tree::Float64ProcessData> m_curPolicySpeedMax;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curPolicySpeedMin;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curPolicyCvMin;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_curSpeedMaxLimit;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_speedCurMax;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_speedPercent;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_speedRpm;
    std::shared_ptr<Data::Tree::Float64Param> m_speedMaxParam;
    std::shared_ptr<Data::Tree::Float64Param> m_speedMinParam;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_fanCv;
    std::shared_ptr<Data::Tree::EnumProcessData> m_rotationDirection;
    std::vector<std::shared_ptr<Data::Tree::Int64ProcessData>> m_distributionPoints;
    QMetaObject::Connection m_speedMaxConnection;
    QMetaObject::Connection m_speedMinConnection;
    std::unique_ptr<Util::Disconnector> m_curPolicySpeedMaxLink;
    std::unique_ptr<Util::Disconnector> m_curPolicySpeedMinLink;
    StdEcFanCodec m_codec { *this };
};

} // namespace Env::Act::Fan
