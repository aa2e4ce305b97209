#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "env/act/fan/EcFanTypes.h"
#include "env/act/fan/FanManagerOptions.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Data {
class DataStore;
class SqliteConnection;
} // namespace Data
namespace Data::Fan {
class FanDao;
class FanProfile;
} // namespace Data::Fan
namespace Data::Tree {
class BoolProcessData;
class DataPoint;
class EnumParam;
class EnumProcessData;
class Float64ProcessData;
class Int64Param;
class Int64ProcessData;
class Node;
class StringProcessData;
} // namespace Data::Tree
namespace Env::Dev {
class IoController;
class TxioManager;
} // namespace Env::Dev
namespace Net::Modbus {
class ModbusGatewayPort;
}
namespace Regl {
class BreakFreeCore;
class BypassFanCore;
} // namespace Regl

namespace Env::Act::Fan {

class FanDriveManager;
class FanManagerFanList;
class StdEcFan;

// The unit's EC fans: one standard EC fan per fan interface 1 to FanCount, each on its gateway
// port (the on-board I/O controller's or an I/O module's, by the device type). A 100 ms cycle
// starts every fan, lets it connect, prepares its configuration and lets it operate. The fan
// profile of EcFanId from the read-only catalogue goes to every fan. The cyclic value update
// copies every fan's values into its nodes and publishes FanPower and the fan diagnosis flags.
class FanManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // One EC fan with its data points. The list index is the fan interface − 1.
    struct FanCtrl
    {
        FanCtrl(std::unique_ptr<StdEcFan> ownFan, int interface);
        ~FanCtrl();

        std::unique_ptr<StdEcFan> fan;
        int fanInterface;
        int lastFanState = 0;
        int lastProcessState = 0;

        std::shared_ptr<Data::Tree::Float64ProcessData> power;
        std::shared_ptr<Data::Tree::EnumProcessData> errorState;
        std::shared_ptr<Data::Tree::Int64ProcessData> motorType;
        std::shared_ptr<Data::Tree::Int64ProcessData> version;
        std::shared_ptr<Data::Tree::Int64ProcessData> operatingTime;
        std::shared_ptr<Data::Tree::Float64ProcessData> motorTemp;
        std::shared_ptr<Data::Tree::Float64ProcessData> moduleTemp;
        std::shared_ptr<Data::Tree::Float64ProcessData> electronicTemp;
        std::shared_ptr<Data::Tree::Float64ProcessData> airVolume;
        std::shared_ptr<Data::Tree::BoolProcessData> alarmActive;
        std::array<std::shared_ptr<Data::Tree::BoolProcessData>, 13> alarms;
        std::shared_ptr<Data::Tree::BoolProcessData> errorCableBreak;
        std::shared_ptr<Data::Tree::BoolProcessData> warningActive;
        std::array<std::shared_ptr<Data::Tree::BoolProcessData>, 15> warnings;
        std::shared_ptr<Data::Tree::StringProcessData> serialNumber;
        std::shared_ptr<Data::Tree::Int64ProcessData> protocolVersion;
        std::shared_ptr<Data::Tree::Int64ProcessData> vibrationTimeStamp;
        std::shared_ptr<Data::Tree::Float64ProcessData> vibrationSpeed;
        std::array<std::shared_ptr<Data::Tree::Float64ProcessData>, 4> harmonicVelocity;
        std::array<std::shared_ptr<Data::Tree::Float64ProcessData>, 4> rmsVelocity;
        std::shared_ptr<Data::Tree::Int64ProcessData> vibrationStatus;
        std::array<std::shared_ptr<Data::Tree::Float64ProcessData>, 2> vibrationLimits;
        std::shared_ptr<Data::Tree::Int64ProcessData> alarmsWord;
        std::shared_ptr<Data::Tree::Int64ProcessData> warningsWord;
        std::shared_ptr<Data::Tree::Int64ProcessData> vendorId;
        std::shared_ptr<Data::Tree::Int64ProcessData> remainingLifetime;
        bool alarmLatch = false;
        bool warningLatch = false;
        std::shared_ptr<Data::Tree::BoolProcessData> fanActive;
        // Every point above, for the reset.
        std::vector<std::shared_ptr<Data::Tree::DataPoint>> points;
    };

    static constexpr int fanModbusAddress = 1;
    // A fan is active only above this FanAirVolume.
    static constexpr double activeFanAirVolume = 0.0;

    // The fans node Server/HeatExchanger/Fans. The fan-drive manager only carries the
    // distribution signal. A catalogue that cannot be used leaves the fans without profile and
    // FanSpec, with one warning for each state of its file, however often the manager is built.
    FanManager(std::shared_ptr<Data::Tree::Node> node, Data::DataStore *dataStore, Env::Dev::IoController *ioController,
        Env::Dev::TxioManager *txioManager, FanDriveManager *fanDriveManager, const FanManagerOptions &options = {});
    ~FanManager() override;

    const std::vector<std::unique_ptr<FanCtrl>> &fans() const { return m_fans; }
    std::size_t fanCount() const { return m_fans.size(); }
    // Null without a usable catalogue.
    Data::Fan::FanDao *fanDao() const { return m_fanDao.get(); }

    void addFan(int fanInterface);
    void fan_ctrl();
    void distributeFanProfile();
    void loadFanProfile(int fanId);
    void rebuildFans(int count);
    void appendFan(std::unique_ptr<StdEcFan> fan, int fanInterface);
    bool isEcDeviceType() const;
    bool isRailDeviceType() const;

    void updateFanValues();
    void bindFanDataPoints();
    void resetFanValues();

signals:
    void fanCountChanged(std::size_t newValue);
    void preFanRemoved(int fanIdx);
    void preFanAdded(int fanIdx);
    void postFanRemoved();
    void postFanAdded();
    void fanStatusChanged(int fanIdx);
    void preAllFansRemoved();
    void postAllFansRemoved();

public slots:
    void onFanCountChanged(const std::optional<long long> &newContent, const std::optional<long long> &oldContent);
    void setFanCombination(const std::optional<int> &newContent, const std::optional<int> &oldContent = std::nullopt);
    void setFanId(const std::optional<long long> &newContent,
        const std::optional<long long> &oldContent = std::nullopt);

private:
    void openCatalogue(const QString &file);
    QString useCatalogue(const QString &file);
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> gatewayPort(int fanInterface);
    void applyFanCount(const std::optional<long long> &count);
    void bindFan(FanCtrl &ctrl, const std::shared_ptr<Data::Tree::Node> &root);
    // Copies one fan's values; true when the fan is faulty.
    bool updateFan(FanCtrl &ctrl, double &totalPower, bool &anyWarning);
    bool computeFanActive(const FanCtrl &ctrl) const;
    void publishFanActive(FanCtrl &ctrl);
    void updateAlarmDataPoints(FanCtrl &ctrl);
    void updateWarningDataPoints(FanCtrl &ctrl);
    void updateVibration(FanCtrl &ctrl);
    void forwardPvDistribution(FanCtrl &ctrl);
    int vitalAlarmCount() const;

    Data::DataStore *m_dataStore;
    Env::Dev::IoController *m_ioController;
    Env::Dev::TxioManager *m_txioManager;
    FanDriveManager *m_fanDriveManager;
    const QString m_catalogueFile;
    const std::optional<EcFanTypes::Password> m_password;
    const EcFanTypes::Timing m_timing;
    std::vector<std::unique_ptr<FanCtrl>> m_fans;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_fanPower;
    std::shared_ptr<Data::Tree::BoolProcessData> m_oneFanWarningActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_oneFanAlarmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_allFansAlarmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_oneFanVitalAlarmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_allFansVitalAlarmActive;
    std::unique_ptr<Data::SqliteConnection> m_catalogueConnection;
    std::unique_ptr<Data::Fan::FanDao> m_fanDao;
    std::shared_ptr<Data::Fan::FanProfile> m_fanProfile;
    int m_fanCombination = 1;
    QTimer m_timer;
    std::unique_ptr<FanManagerFanList> m_fanList;
    std::unique_ptr<Regl::BreakFreeCore> m_breakFreeCore;
    std::unique_ptr<Regl::BypassFanCore> m_bypassFanCore;
    std::shared_ptr<Data::Tree::EnumProcessData> m_deviceType;
    std::shared_ptr<Data::Tree::Int64Param> m_fanCount;
    std::shared_ptr<Data::Tree::EnumParam> m_fanCombinationParam;
    std::shared_ptr<Data::Tree::Int64Param> m_fanId;
};

} // namespace Env::Act::Fan
