#pragma once

#include "env/act/fan/FanDriveState.h"
#include "env/act/vfd/FrequencyDriveTiming.h"

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class Int64Param;
}
namespace Env::Dev {
class TxioManager;
}
namespace Env::Act::Fan {
class FanDriveStartupFactory;
}

namespace Env::Act::Vfd {

class FrequencyDriveManager;

// Fans behind frequency drives: owns the frequency-drive manager, forwards the cyclic step to it
// and answers from every fan's FanAirVolume and FanActive. Drives offer neither inverse operation
// nor break-free.
class FrequencyDriveState : public Fan::FanDriveState
{
    Q_OBJECT

public:
    FrequencyDriveState(std::shared_ptr<Data::Tree::Node> node, Data::Evt::EventManager *eventManager,
        Env::Dev::TxioManager *txioManager, Fan::FanDriveManager *manager,
        const FrequencyDriveTiming &timing = FrequencyDriveTiming(),
        const Fan::FanDriveStartupFactory *startupFactory = nullptr);
    ~FrequencyDriveState() override;

    void process() override;

    std::optional<double> fanAirVolume() const override { return airVolumeMean(m_fans.airVolumes); }
    bool fanActive() const override { return anyActive(m_fans.actives); }
    bool fanInverseAvail() const override { return false; }
    bool fanBreakFreeAvail() const override { return false; }

    int fanCount() const;
    void updateFans();
    FrequencyDriveManager *driveManager() const { return m_driveManager.get(); }

public slots:
    void onFanCountChanged();

private:
    std::unique_ptr<FrequencyDriveManager> m_driveManager;
    std::shared_ptr<Data::Tree::Int64Param> m_fanCount;
    UnitPoints m_fans;
};

} // namespace Env::Act::Vfd
