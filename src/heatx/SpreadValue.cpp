/*
 * Computes the difference of two temperature data points and writes it to the spread node's own
 * data point. The constructors turn the coil index into source paths, and resolve() looks up the
 * data points once; later calls reuse these pointers. update() goes through difference(), which
 * brings both sources to °C, and then converts to the output's unit. Whatever is missing or
 * unusable on the way ends as an empty value, provided the output exists.
 */
#include "heatx/SpreadValue.h"

#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "lib/units/UnitHelper.h"
#include "util/Logging.h"

#include <cmath>

namespace HeatX {

namespace {

using UnitType = Data::Tree::UnitType;

// The coils that the catalogue can address.
constexpr int coilIndexMax = 4;

// from must not be null, which resolve() ensures. A path without a node gives null, which
// celsius() later treats as no value.
std::shared_ptr<Data::Tree::Float64ProcessData> tempValueAt(const std::shared_ptr<Data::Tree::Node> &from,
    const Data::Tree::PurePath &path)
{
    const std::shared_ptr<Data::Tree::Node> node = from->getNode(path);
    return node ? node->dataPoint<Data::Tree::Float64ProcessData>(Data::Tree::ParamClass::TempValue) : nullptr;
}

std::optional<double> celsius(const std::shared_ptr<Data::Tree::Float64ProcessData> &dataPoint)
{
    if (!dataPoint)
        return std::nullopt;
    const auto content = dataPoint->content();
    const UnitType::Id unit = dataPoint->unitTypeId();
    // The unit is checked before converting. With both sources in °C, differing units can be
    // subtracted: 68 °F enters as 20 °C.
    if (!content || !std::isfinite(*content) || (unit != UnitType::DegC && unit != UnitType::DegF))
        return std::nullopt;
    return Lib::Units::UnitHelper::convert(*content, unit, UnitType::DegC);
}

} // namespace

SpreadValue::SpreadValue(const std::shared_ptr<Data::Tree::Node> &node, PathOfCoil firstPath, PathOfCoil secondPath,
    Sign sign)
    : m_sign(sign)
{
    // The path functions are called only with a checked index; otherwise resolve() still runs, to
    // find the output.
    if (const auto index = coilIndex(node))
        resolve(node, &firstPath(*index), &secondPath(*index));
    else
        resolve(node, nullptr, nullptr);
}

SpreadValue::SpreadValue(const std::shared_ptr<Data::Tree::Node> &node, PathOfCoil firstPath, PlainPath secondPath,
    Sign sign)
    : m_sign(sign)
{
    if (const auto index = coilIndex(node))
        resolve(node, &firstPath(*index), &secondPath());
    else
        resolve(node, nullptr, nullptr);
}

SpreadValue::~SpreadValue() = default;

std::optional<int> SpreadValue::coilIndex(const std::shared_ptr<Data::Tree::Node> &node) const
{
    const std::optional<int> index = node ? node->parentSubidx() : std::nullopt;
    if (!index || *index < 0 || *index > coilIndexMax) {
        qCWarning(logCategoryHeatxCoil) << "Spread" << (node ? node->pathText() : QString()) << "has coil index"
                                        << (index ? QString::number(*index) : QStringLiteral("none")) << "outside 0 to"
                                        << coilIndexMax << "- it stays empty";
        return std::nullopt;
    }
    return index;
}

void SpreadValue::resolve(const std::shared_ptr<Data::Tree::Node> &node, const Data::Tree::PurePath *first,
    const Data::Tree::PurePath *second)
{
    if (!node)
        return;
    if (first && second) {
        m_first = tempValueAt(node, *first);
        m_second = tempValueAt(node, *second);
    }
    // Looked up even without sources, so that update() can replace an earlier value with an empty
    // one.
    m_output = node->dataPoint<Data::Tree::Float64ProcessData>(Data::Tree::ParamClass::RelTempValue);
}

std::optional<double> SpreadValue::difference() const
{
    const auto first = celsius(m_first);
    const auto second = celsius(m_second);
    if (!first || !second)
        return std::nullopt;
    const double difference = *first - *second;
    return m_sign == Sign::Signed ? difference : std::abs(difference);
}

void SpreadValue::update()
{
    if (!m_output)
        return;
    const auto spread = difference();
    const UnitType::Id unit = m_output->unitTypeId();
    std::optional<double> value;
    // A difference converts by the scale factor alone, hence the delta units: 5 K is 9 °F, not 41
    // °F.
    if (spread && (unit == UnitType::DeltaDegC || unit == UnitType::DeltaDegF))
        value = Lib::Units::UnitHelper::convert(*spread, UnitType::DeltaDegC, unit);
    if (value && !std::isfinite(*value))
        value.reset();
    m_output->setContent(value);
}

} // namespace HeatX
