#include "regl/fangroup/NullFanGroupState.h"

namespace Regl {

NullFanGroupState::~NullFanGroupState() = default;

bool NullFanGroupState::isFanActive() const
{
    return false;
}

std::optional<double> NullFanGroupState::fanAirVolume() const
{
    return 0.0;
}

std::optional<double> NullFanGroupState::curPolicyEcFanCvMin() const
{
    return std::nullopt;
}

void NullFanGroupState::setInverse(int)
{
}

void NullFanGroupState::setFanCv(double)
{
}

} // namespace Regl
