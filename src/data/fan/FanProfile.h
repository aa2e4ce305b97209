#pragma once

#include <memory>

namespace Data::Fan {

class FanSpec;

// One fan connection of the catalogue: the fan ID configured in the unit, its maximum speed and
// the fan type it is built with. Always holds a FanSpec.
class FanProfile
{
public:
    FanProfile(int fanId, double rpmMax, std::unique_ptr<FanSpec> fanSpec);
    virtual ~FanProfile();

    int fanId() const { return m_fanId; }
    double rpmMax() const { return m_rpmMax; }
    const FanSpec *fanSpecRaw() const { return m_fanSpec.get(); }

    // Same type number as the profile's fan, in the same or a newer version.
    bool isCompatible(const FanSpec &fanSpec) const;
    // The smaller of the limit and the maximum speed; the maximum speed for a limit that is NaN.
    double limitedRpmMax(double limit) const;
    double combinedRpmMin(const FanSpec &fanSpec) const;

private:
    int m_fanId;
    double m_rpmMax;
    std::unique_ptr<FanSpec> m_fanSpec;
};

} // namespace Data::Fan
