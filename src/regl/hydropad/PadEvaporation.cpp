#include "regl/hydropad/PadEvaporation.h"

#include "heatx/WetBulbTemp.h"

#include <algorithm>
#include <cmath>

namespace Regl::Hydropad {

namespace {

constexpr double evaporationZeroCelsius = 273.15;
// Gas constants of dry air and of water vapour, J/(kg·K).
constexpr double evaporationDryAirGasConstant = 287.058;
constexpr double evaporationVapourGasConstant = 461.523;

} // namespace

double barometricPressure(double altitude)
{
    return 101325.0 * std::pow(1.0 - 0.0065 * altitude / 288.15, 5.255);
}

double saturationVapourPressure(double temp)
{
    return 611.657 * std::exp(17.2799 - 4102.99 / (temp + 237.431));
}

double humidAirDensity(double altitude, double absoluteTemp, double relHumidity)
{
    const double pressure = barometricPressure(altitude);
    const double vapourPressure = relHumidity * saturationVapourPressure(absoluteTemp - evaporationZeroCelsius);
    return ((pressure - vapourPressure) / evaporationDryAirGasConstant + vapourPressure / evaporationVapourGasConstant)
        / absoluteTemp;
}

double humidityRatio(double vapourPressure, double airPressure)
{
    return 0.6219800858985514 * vapourPressure / (airPressure - vapourPressure);
}

std::optional<double> evaporationRate(double airVolumeFlow, double altitude, double dryBulbTemp, double relHumidity)
{
    using HeatX::WetBulbTemp;
    if (!std::isfinite(dryBulbTemp) || !std::isfinite(relHumidity))
        return std::nullopt;
    // The temperature is limited once for every step; the humidity only for the wet bulb, so
    // that very dry air still counts with its real vapour pressure.
    const double temp = std::clamp(dryBulbTemp, WetBulbTemp::dryBulbTempMin(), WetBulbTemp::dryBulbTempMax());
    const auto wetBulbTemp = WetBulbTemp::calcWetBulbTempClamped(temp, 100.0 * relHumidity);
    if (!wetBulbTemp)
        return std::nullopt;

    const double pressure = barometricPressure(altitude);
    const double massFlow = airVolumeFlow * humidAirDensity(altitude, temp + evaporationZeroCelsius, relHumidity);
    const double ratioIn = humidityRatio(relHumidity * saturationVapourPressure(temp), pressure);
    const double ratioOut = humidityRatio(saturationVapourPressure(*wetBulbTemp), pressure);
    // kg of water per hour, the same number of litres at 1000 kg/m³.
    const double result = (ratioOut - ratioIn) * massFlow;
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

} // namespace Regl::Hydropad
