/*
 * Approximates the wet-bulb temperature by a quotient of two second-degree polynomials in
 * temperature and humidity and keeps a data point up to date with it. The static functions do the
 * arithmetic and differ in how they treat inputs outside the bounds: compute anyway, return empty,
 * or clamp. The object looks up its data points once, and each change of an ambient value runs
 * updateWetBulbTemp(), which converts to °C, uses the range-checked variant and converts back to
 * its own unit.
 */
#include "heatx/WetBulbTemp.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "lib/units/UnitHelper.h"

#include <algorithm>
#include <cmath>

namespace HeatX {

namespace {

using UnitType = Data::Tree::UnitType;

// Accepts a null starting node, so the constructor's initialisers need no checks; every lookup
// failure ends as null.
std::shared_ptr<Data::Tree::Float64ProcessData> valueAt(const std::shared_ptr<Data::Tree::Node> &from,
    const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id paramClassId)
{
    const std::shared_ptr<Data::Tree::Node> node = from ? from->getNode(path) : nullptr;
    return node ? node->dataPoint<Data::Tree::Float64ProcessData>(paramClassId) : nullptr;
}

} // namespace

std::optional<double> WetBulbTemp::calcWetBulbTemp(const double &dryBulbTemp, const double &relHumidity)
{
    if (!std::isfinite(dryBulbTemp) || !std::isfinite(relHumidity))
        return std::nullopt;
    const double t = dryBulbTemp;
    const double rh = relHumidity;
    // Sums accumulated left to right in table order; the mixed term as (T·coefficient)·RH.
    double numerator = -5.574972557952803;
    // Floating-point addition is not associative, so regrouping these terms can change the last
    // digits of the result.
    numerator += 0.6638427924630781 * t;
    numerator += 0.0428173791036348 * rh;
    numerator += -0.008189935569887804 * t * t;
    numerator += 0.0001213084478488115 * rh * rh;
    numerator += t * 0.006024283383594296 * rh;
    double denominator = 1.0;
    denominator += -0.0107661132180707 * t;
    denominator += 0.002483017017429925 * rh;
    denominator += -1.712359779240068e-05 * t * t;
    denominator += -4.463737800645101e-07 * rh * rh;
    denominator += t * 3.782911053035198e-05 * rh;
    if (denominator == 0.0)
        return std::nullopt;
    // For 20 °C and 50 % the sums are about 12.894 and 0.9387, which gives about 13.74 °C.
    const double result = numerator / denominator;
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

std::optional<double> WetBulbTemp::calcWetBulbTempInRange(const double &dryBulbTemp, const double &relHumidity)
{
    // Written so that NaN fails every test.
    if (!(dryBulbTemp >= dryBulbTempMin()) || !(dryBulbTemp <= dryBulbTempMax()) || !(relHumidity >= relHumidityMin())
        || !(relHumidity <= relHumidityMax()))
        return std::nullopt;
    return calcWetBulbTemp(dryBulbTemp, relHumidity);
}

std::optional<double> WetBulbTemp::calcWetBulbTempClamped(const double &dryBulbTemp, const double &relHumidity)
{
    // Has to come before the clamping, which would turn an infinite input into a bound and so into
    // a plausible result.
    if (!std::isfinite(dryBulbTemp) || !std::isfinite(relHumidity))
        return std::nullopt;
    // 50 °C at 3 % is computed as 45 °C at 5 %. std::clamp returns a reference, possibly to a
    // temporary bound; that lives until the end of this call, so the result must not be kept by
    // reference.
    return calcWetBulbTemp(std::clamp(dryBulbTemp, dryBulbTempMin(), dryBulbTempMax()),
        std::clamp(relHumidity, relHumidityMin(), relHumidityMax()));
}

WetBulbTemp::WetBulbTemp(const std::shared_ptr<Data::Tree::Node> &node)
    : Temp(node)
    , m_ambientTemp(valueAt(node, Data::Tree::Paths::heatExchangerAmbientTemp(), Data::Tree::ParamClass::TempValue))
    , m_ambientHumidity(
          valueAt(node, Data::Tree::Paths::heatExchangerAmbientHumidity(), Data::Tree::ParamClass::HumidityValue))
    , m_wetBulbTemp(node ? node->dataPoint<Data::Tree::Float64ProcessData>(Data::Tree::ParamClass::TempValue) : nullptr)
{
    if (m_ambientTemp)
        connect(m_ambientTemp.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &WetBulbTemp::updateWetBulbTemp);
    if (m_ambientHumidity)
        connect(m_ambientHumidity.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
            &WetBulbTemp::updateWetBulbTemp);
    // Runs last, once the members are set, to publish a value without waiting for an ambient
    // change.
    updateWetBulbTemp();
}

WetBulbTemp::~WetBulbTemp() = default;

void WetBulbTemp::updateWetBulbTemp()
{
    if (!m_wetBulbTemp)
        return;
    std::optional<double> temp;
    if (m_ambientTemp) {
        const auto content = m_ambientTemp->content();
        const UnitType::Id unit = m_ambientTemp->unitTypeId();
        if (content && (unit == UnitType::DegC || unit == UnitType::DegF))
            temp = Lib::Units::UnitHelper::convert(*content, unit, UnitType::DegC);
    }
    std::optional<double> humidity;
    // A humidity in a unit other than percent is left out rather than converted, and the result is
    // then empty.
    if (m_ambientHumidity && m_ambientHumidity->unitTypeId() == UnitType::Percent)
        humidity = m_ambientHumidity->content();

    std::optional<double> result;
    // Content that is NaN or out of bounds is rejected here: 0 °C lies below the minimum of 1 °C
    // and gives no result.
    if (temp && humidity)
        result = calcWetBulbTempInRange(*temp, *humidity);
    const UnitType::Id ownUnit = m_wetBulbTemp->unitTypeId();
    std::optional<double> value;
    if (result && (ownUnit == UnitType::DegC || ownUnit == UnitType::DegF))
        value = Lib::Units::UnitHelper::convert(*result, UnitType::DegC, ownUnit);
    // Also reached without a result, so that a stale temperature does not remain when an input
    // fails.
    m_wetBulbTemp->setContent(value);
}

} // namespace HeatX
