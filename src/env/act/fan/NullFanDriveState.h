#pragma once

#include "env/act/fan/FanDriveState.h"

namespace Env::Act::Fan {

// The state without a usable fan drive: no fan value (0 %), nothing runs, no feature, no step.
class NullFanDriveState : public FanDriveState
{
    Q_OBJECT

public:
    NullFanDriveState(std::shared_ptr<Data::Tree::Node> node, FanDriveManager *manager);
    ~NullFanDriveState() override;

    std::optional<double> fanAirVolume() const override { return 0.0; }
    bool fanActive() const override { return false; }
    bool fanInverseAvail() const override { return false; }
    bool fanBreakFreeAvail() const override { return false; }
};

} // namespace Env::Act::Fan
