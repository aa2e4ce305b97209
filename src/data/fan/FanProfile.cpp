#include "data/fan/FanProfile.h"

#include "data/fan/FanSpec.h"

#include <algorithm>
#include <cmath>

namespace Data::Fan {

FanProfile::FanProfile(int fanId, double rpmMax, std::unique_ptr<FanSpec> fanSpec)
    : m_fanId(fanId)
    , m_rpmMax(rpmMax)
    , m_fanSpec(std::move(fanSpec))
{
}

FanProfile::~FanProfile() = default;

bool FanProfile::isCompatible(const FanSpec &spec) const
{
    const VtNumber own = m_fanSpec->vtNumber();
    const VtNumber other = spec.vtNumber();
    return other.number() == own.number() && other.version() >= own.version();
}

double FanProfile::limitedRpmMax(double limit) const
{
    return std::isnan(limit) ? m_rpmMax : std::min(limit, m_rpmMax);
}

double FanProfile::combinedRpmMin(const FanSpec &spec) const
{
    return std::max(m_fanSpec->rpmMin(), spec.rpmMin());
}

} // namespace Data::Fan
