#pragma once

#include "env/act/fan/FanDriveState.h"
#include "env/act/fan/FanManagerOptions.h"

namespace Data {
class DataStore;
}
namespace Data::Tree {
class Int64Param;
class Int64ProcessData;
} // namespace Data::Tree
namespace Env::Dev {
class IoController;
class TxioManager;
} // namespace Env::Dev

namespace Env::Act::Fan {

class FanManager;

// EC fans over Modbus: owns the fan manager, runs its value update as the cyclic step, and answers
// from every fan's FanAirVolume, FanActive and EcFanProtocolVersion. Inverse operation needs every
// fan at protocol version 8 or higher, break-free one such fan.
class EcFanState : public FanDriveState
{
    Q_OBJECT

public:
    // The lowest protocol version with inverse operation and break-free.
    static constexpr long long ProtocolVersion5 = 8;

    EcFanState(std::shared_ptr<Data::Tree::Node> node, Data::DataStore *dataStore, Env::Dev::IoController *ioController,
        Env::Dev::TxioManager *txioManager, FanDriveManager *manager, const FanManagerOptions &options = {});
    ~EcFanState() override;

    void process() override;

    std::optional<double> fanAirVolume() const override { return airVolumeMean(m_fans.airVolumes); }
    bool fanActive() const override { return anyActive(m_fans.actives); }
    bool fanInverseAvail() const override;
    bool fanBreakFreeAvail() const override;

    int fanCount() const;
    void updateFans();
    FanManager *fanManager() const { return m_fanManager.get(); }

public slots:
    void onFanCountChanged();

private:
    void releaseProtocolVersions();

    std::unique_ptr<FanManager> m_fanManager;
    std::shared_ptr<Data::Tree::Int64Param> m_fanCount;
    UnitPoints m_fans;
    std::vector<std::shared_ptr<Data::Tree::Int64ProcessData>> m_protocolVersions;
    std::vector<QMetaObject::Connection> m_protocolVersionConnections;
};

} // namespace Env::Act::Fan
