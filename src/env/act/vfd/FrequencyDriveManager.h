#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "env/act/vfd/FrequencyDriveTiming.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolProcessData;
class Float64ProcessData;
class Int64Param;
} // namespace Data::Tree
namespace Env::Dev {
class TxioManager;
}
namespace Net::Modbus {
class ModbusGatewayPort;
}

namespace Env::Act::Vfd {

class FrequencyDrive;

// The fans behind frequency drives, bound to Server/HeatExchanger/Fans: one drive per fan on its
// I/O module port, rebuilt whole on every change of FanCount and announced with signals shaped for
// list models. Its cyclic step brings every drive up, steps it and publishes the fan alarm and
// warning summaries; it keeps FanPower the sum of the fans' powers.
class FrequencyDriveManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    using Drives = std::vector<std::unique_ptr<FrequencyDrive>>;

    static constexpr int serverAddress = 248;

    FrequencyDriveManager(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        Env::Dev::TxioManager *txioManager, const FrequencyDriveTiming &timing = FrequencyDriveTiming());
    ~FrequencyDriveManager() override;

    void process() override;

    Drives::const_iterator begin() const { return m_drives.cbegin(); }
    Drives::const_iterator end() const { return m_drives.cend(); }
    const Drives &drives() const { return m_drives; }
    int driveCount() const { return int(m_drives.size()); }
    // FanCount in Count within the fans the path catalogue covers, else 0; a count outside them
    // is logged each time it is read.
    int fanCount() const;

signals:
    void preVfdAdded(int index);
    void postVfdAdded();
    void preAllVfdsRemoved();
    void postAllVfdsRemoved();
    void vfdStatusChanged(int index);

public slots:
    void onFanCountChanged();
    void onFansPowerChanged();

private:
    void rebuildDrives(int count);
    void addDrive(int index, const std::shared_ptr<Data::Tree::Node> &actuators);
    // Claims the port of a drive on the module that serves its interface; empty when missing.
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> claimPort(int index);
    void rebuildFanPowerList(int count);
    void releaseFanPowerList();
    void updateFansPower();
    void superviseConnections();
    void publishSummaries();

    Env::Dev::TxioManager *m_txioManager;
    FrequencyDriveTiming m_timing;
    Drives m_drives;
    std::shared_ptr<Data::Tree::Int64Param> m_fanCount;
    std::vector<std::shared_ptr<Data::Tree::Float64ProcessData>> m_fanPowers;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_fanPower;
    std::shared_ptr<Data::Tree::BoolProcessData> m_oneFanVitalAlarmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_allFansVitalAlarmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_oneFanWarningActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_oneFanAlarmActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_allFansAlarmActive;
    Data::Evt::EventManager *m_eventManager;
};

} // namespace Env::Act::Vfd
