#pragma once

#include "heatx/Temp.h"

#include <memory>
#include <optional>

namespace Data::Tree {
class Float64ProcessData;
}

namespace HeatX {

// The wet-bulb temperature of the ambient air: the lowest temperature to which evaporating water
// can cool it. Follows the heat exchanger's ambient temperature and humidity; the closed-form
// approximation and its bounds are offered statically for the pad water-flow setpoint as well.
class WetBulbTemp : public Temp
{
    Q_OBJECT

public:
    // Bounds of the approximation: dry-bulb temperature in °C, relative humidity in percent.
    static constexpr double dryBulbTempMin() { return 1.0; }
    static constexpr double dryBulbTempMax() { return 45.0; }
    static constexpr double relHumidityMin() { return 5.0; }
    static constexpr double relHumidityMax() { return 100.0; }

    // The approximation for T in °C and RH in percent; empty only when its denominator is 0 or
    // an input is not finite. Applies no bounds.
    static std::optional<double> calcWetBulbTemp(const double &dryBulbTemp, const double &relHumidity);
    // Empty when T or RH lies outside its bounds (the bounds themselves are allowed).
    static std::optional<double> calcWetBulbTempInRange(const double &dryBulbTemp, const double &relHumidity);
    // T and RH clamped to their bounds first.
    static std::optional<double> calcWetBulbTempClamped(const double &dryBulbTemp, const double &relHumidity);

    explicit WetBulbTemp(const std::shared_ptr<Data::Tree::Node> &node);
    // Leaves the last written value in place.
    ~WetBulbTemp() override;

    // Recomputes the own value from the present ambient values.
    void updateWetBulbTemp();

private:
    std::shared_ptr<Data::Tree::Float64ProcessData> m_ambientTemp;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_ambientHumidity;
    std::shared_ptr<Data::Tree::Float64ProcessData> m_wetBulbTemp;
};

} // namespace HeatX
