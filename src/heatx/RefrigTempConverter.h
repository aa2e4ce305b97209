#pragma once

#include "data/enum/Refrigerant.h"

#include <map>
#include <optional>

namespace HeatX {

// Turns a gauge pressure into the saturation temperature of one refrigerant:
// T = (A + C·√p + E·p) / (1 + B·√p + D·p) with p the absolute pressure in bar, T in °C, within
// the refrigerant's pressure range (both bounds included).
class RefrigTempConverter
{
public:
    // The coefficients of one refrigerant.
    class Config
    {
    public:
        // Units of the coefficients for a pressure in bar and a temperature in °C.
        static constexpr const char *polyAUnit = "°C";
        static constexpr const char *polyBUnit = "1/√bar";
        static constexpr const char *polyCUnit = "°C/√bar";
        static constexpr const char *polyDUnit = "1/bar";
        static constexpr const char *polyEUnit = "°C/bar";

        Config(double polyA, double polyB, double polyC, double polyD, double polyE, double pressMin, double pressMax);
        virtual ~Config();
        Config(const Config &) = default;
        Config &operator=(const Config &) = default;

        double polyA() const { return m_polyA; }
        double polyB() const { return m_polyB; }
        double polyC() const { return m_polyC; }
        double polyD() const { return m_polyD; }
        double polyE() const { return m_polyE; }
        // The absolute pressures in bar between which a pressure is converted.
        double pressMin() const { return m_pressMin; }
        double pressMax() const { return m_pressMax; }

    private:
        double m_polyA;
        double m_polyB;
        double m_polyC;
        double m_polyD;
        double m_polyE;
        double m_pressMin;
        double m_pressMax;
    };

    using ConfigMap = std::map<Data::Enum::Refrigerant::Id, Config>;

    // Added to every gauge pressure (bar); a round bar, as the coefficients were fitted with it.
    static constexpr double atmosphericPress = 1.0;

    explicit RefrigTempConverter(const Config &config);
    virtual ~RefrigTempConverter();
    RefrigTempConverter(const RefrigTempConverter &) = default;
    RefrigTempConverter &operator=(const RefrigTempConverter &) = default;

    // The saturation temperature in °C for a gauge pressure in bar; empty outside the range or
    // for a non-finite pressure.
    std::optional<double> saturationTemp(double gaugePress) const;
    const Config &config() const { return m_config; }

    static std::optional<RefrigTempConverter> create(Data::Enum::Refrigerant::Id refrigerant);
    static std::optional<Config> findConfig(Data::Enum::Refrigerant::Id refrigerant);
    static bool isSupported(Data::Enum::Refrigerant::Id refrigerant);
    // The built-in table; built by the first caller (thread-safe) and never changed.
    static const ConfigMap &configs();

private:
    // Defined in the source generated from the table file.
    static ConfigMap buildConfigs();

    Config m_config;
};

} // namespace HeatX
