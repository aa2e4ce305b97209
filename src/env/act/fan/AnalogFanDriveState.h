#pragma once

#include "env/act/fan/FanDriveState.h"

namespace Data::Tree {
class Int64ProcessData;
}

namespace Env::Act::Fan {

class FanDriveStartupFactory;

// Fans on analogue outputs, one per fan group: the fan-group regulation drives them; this state
// only aggregates the groups' air volumes and activity flags. Neither inverse operation nor
// break-free is available.
class AnalogFanDriveState : public FanDriveState
{
    Q_OBJECT

public:
    // Without a factory the state has no commissioning validator.
    AnalogFanDriveState(std::shared_ptr<Data::Tree::Node> node, FanDriveManager *manager,
        const FanDriveStartupFactory *startupFactory = nullptr);
    ~AnalogFanDriveState() override;

    std::optional<double> fanAirVolume() const override { return airVolumeMean(m_groups.airVolumes); }
    bool fanActive() const override { return anyActive(m_groups.actives); }
    bool fanInverseAvail() const override { return false; }
    bool fanBreakFreeAvail() const override { return false; }

    int fanGroupCount() const;
    void updateFanGroups();

public slots:
    void onFanGroupCountChanged();

private:
    std::shared_ptr<Data::Tree::Int64ProcessData> m_fanGroupCount;
    UnitPoints m_groups;
};

} // namespace Env::Act::Fan
