/*
 * Turns the tuning parameters of a PID loop into plain numbers: a factor for the gain and seconds
 * for the times. The getters hold no copy and read the parameters at each call, falling back to a
 * default where a value cannot be used. writeTuning() goes the other way, from seconds into the
 * unit of each parameter.
 */
#include "regl/blocks/PidParameters.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "lib/units/UnitHelper.h"

#include <cmath>

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::Float64Param;

constexpr double defaultGain = 1.0;

// An infinite or NaN content is treated like an empty one, so the getters hand out their default
// instead of it.
std::optional<double> finiteContent(const std::shared_ptr<Float64Param> &param)
{
    const auto content = param ? param->content() : std::nullopt;
    if (!content || !std::isfinite(*content))
        return std::nullopt;
    return content;
}

// A content of 2 in a unit of 60 seconds gives 120. A unit without a length in seconds gives the
// fallback, whatever the content is.
double secondsOf(const std::shared_ptr<Float64Param> &param, double fallback)
{
    const auto content = finiteContent(param);
    if (!content)
        return fallback;
    const auto perUnit = Lib::Units::UnitHelper::secondsPerUnit(param->unitTypeId());
    return perUnit ? *content * *perUnit : fallback;
}

// The inverse of secondsOf(): 120 seconds in a unit of 60 seconds are written as 2.
void writePidParameterTime(const std::shared_ptr<Float64Param> &param, double seconds)
{
    if (!param)
        return;
    const auto perUnit = Lib::Units::UnitHelper::secondsPerUnit(param->unitTypeId());
    param->setContent(perUnit ? std::optional(seconds / *perUnit) : std::nullopt);
}

} // namespace

// Without a derivative-time class the pointer stays null, and derivativeTimeSeconds() then returns
// its default.
PidParameters::PidParameters(std::shared_ptr<Data::Tree::Node> node, Data::Tree::ParamClass::Id gainClassId,
    Data::Tree::ParamClass::Id integralTimeClassId, std::optional<Data::Tree::ParamClass::Id> derivativeTimeClassId)
    : TreeProcessor(node)
    , m_gain(dataPointOf<Float64Param>(node, gainClassId))
    , m_integralTime(dataPointOf<Float64Param>(node, integralTimeClassId))
    , m_derivativeTime(derivativeTimeClassId ? dataPointOf<Float64Param>(node, *derivativeTimeClassId) : nullptr)
{
}

PidParameters::~PidParameters() = default;

// Writes to the fixed classes PidGain, PidTi and PidTd, whereas an instance reads the classes
// given to its constructor; a loop sees this tuning only if it was built with these classes on the
// same node.
void PidParameters::writeTuning(const std::shared_ptr<Data::Tree::Node> &pidNode, double gain,
    double integralTimeSeconds, double derivativeTimeSeconds)
{
    if (const auto param = dataPointOf<Float64Param>(pidNode, Data::Tree::ParamClass::PidGain)) {
        param->setContent(param->unitTypeId() == Data::Tree::UnitType::Factor ? std::optional(gain) : std::nullopt);
    }
    writePidParameterTime(dataPointOf<Float64Param>(pidNode, Data::Tree::ParamClass::PidTi), integralTimeSeconds);
    writePidParameterTime(dataPointOf<Float64Param>(pidNode, Data::Tree::ParamClass::PidTd), derivativeTimeSeconds);
}

double PidParameters::gain() const
{
    // A gain is a plain factor; in any other unit it reads as no value.
    if (!m_gain || m_gain->unitTypeId() != Data::Tree::UnitType::Factor)
        return defaultGain;
    return finiteContent(m_gain).value_or(defaultGain);
}

double PidParameters::integralTimeSeconds() const
{
    return secondsOf(m_integralTime, defaultIntegralTime);
}

double PidParameters::derivativeTimeSeconds() const
{
    return secondsOf(m_derivativeTime, defaultDerivativeTime);
}

} // namespace Regl
