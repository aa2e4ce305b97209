/*
 * Decides whether a fan type can stand in for the profile's own and narrows speed ranges to what
 * both sides allow.
 */
#include "data/fan/FanProfile.h"

#include "data/fan/FanCatalogueEntry.h"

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

bool FanProfile::isCompatible(const FanSpec &fanSpec) const
{
    const VtNumber own = m_fanSpec->vtNumber();
    const VtNumber other = fanSpec.vtNumber();
    return other.number() == own.number() && other.version() >= own.version();
}

double FanProfile::limitedRpmMax(double limit) const
{
    // NaN is tested first because std::min(limit, m_rpmMax) would return a NaN limit, as an
    // ordering comparison with NaN is false.
    return std::isnan(limit) ? m_rpmMax : std::min(limit, m_rpmMax);
}

double FanProfile::combinedRpmMin(const FanSpec &fanSpec) const
{
    return std::max(m_fanSpec->rpmMin(), fanSpec.rpmMin());
}

} // namespace Data::Fan
