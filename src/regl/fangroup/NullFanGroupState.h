#pragma once

#include "regl/fangroup/FanGroupState.h"

namespace Regl {

// The state of a group without a known fan drive: nothing runs, no air moves, and orders go
// nowhere. The group's minimum control value is left as it was.
class NullFanGroupState : public FanGroupState
{
public:
    using FanGroupState::FanGroupState;
    ~NullFanGroupState() override;

    bool isFanActive() const override;
    std::optional<double> fanAirVolume() const override;
    std::optional<double> curPolicyEcFanCvMin() const override;
    void setInverse(int direction) override;
    void setFanCv(double percent) override;
};

} // namespace Regl
