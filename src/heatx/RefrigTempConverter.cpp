/*
 * Looks up a refrigerant's coefficients in a table built once and evaluates with them a rational
 * function of the absolute pressure and its square root. create() copies the table entry into the
 * converter, so saturationTemp() needs no further lookup and depends on no changing state. Both
 * report a miss as an empty optional: create() for an unlisted refrigerant, saturationTemp() for a
 * pressure it cannot convert.
 */
#include "heatx/RefrigTempConverter.h"

#include "util/Logging.h"

#include <cmath>

namespace HeatX {

RefrigTempConverter::Config::Config(double polyA, double polyB, double polyC, double polyD, double polyE,
    double pressMin, double pressMax)
    : m_polyA(polyA)
    , m_polyB(polyB)
    , m_polyC(polyC)
    , m_polyD(polyD)
    , m_polyE(polyE)
    , m_pressMin(pressMin)
    , m_pressMax(pressMax)
{
}

RefrigTempConverter::Config::~Config() = default;

RefrigTempConverter::RefrigTempConverter(const Config &config)
    : m_config(config)
{
}

RefrigTempConverter::~RefrigTempConverter() = default;

std::optional<double> RefrigTempConverter::saturationTemp(double gaugePress) const
{
    // A NaN would pass both range tests below.
    if (!std::isfinite(gaugePress))
        return std::nullopt;
    // The limits are absolute pressures, so the offset has to be added before the comparison: 3
    // bar gauge is tested as 4 bar.
    const double press = atmosphericPress + gaugePress;
    if (press < m_config.pressMin()) {
        qCDebug(logCategoryHeatxRefrigTempConverter)
            << "pressure is below lower threshold:" << press << "<" << m_config.pressMin();
        return std::nullopt;
    }
    if (press > m_config.pressMax()) {
        qCDebug(logCategoryHeatxRefrigTempConverter)
            << "pressure is above upper threshold:" << press << ">" << m_config.pressMax();
        return std::nullopt;
    }
    // For 3 bar gauge, press is 4 and root is 2, which gives (A + 2C + 4E) / (1 + 2B + 4D).
    const double root = std::sqrt(press);
    const double temp = (m_config.polyA() + m_config.polyC() * root + m_config.polyE() * press)
        / (1.0 + m_config.polyB() * root + m_config.polyD() * press);
    // A zero denominator yields infinity or NaN, which must not leave as a temperature.
    if (!std::isfinite(temp))
        return std::nullopt;
    return temp;
}

std::optional<RefrigTempConverter> RefrigTempConverter::create(Data::Enum::Refrigerant::Id refrigerant)
{
    if (const auto config = findConfig(refrigerant))
        return RefrigTempConverter(*config);
    return std::nullopt;
}

std::optional<RefrigTempConverter::Config> RefrigTempConverter::findConfig(Data::Enum::Refrigerant::Id refrigerant)
{
    const ConfigMap &table = configs();
    const auto it = table.find(refrigerant);
    if (it == table.end())
        return std::nullopt;
    return it->second;
}

bool RefrigTempConverter::isSupported(Data::Enum::Refrigerant::Id refrigerant)
{
    return configs().count(refrigerant) != 0;
}

const RefrigTempConverter::ConfigMap &RefrigTempConverter::configs()
{
    // Initialised on first use, so callers do not depend on the order in which globals are set up.
    static const ConfigMap table = buildConfigs();
    return table;
}

} // namespace HeatX
