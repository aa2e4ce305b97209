/*
 * Converts data point contents between the unit a data point shows and the unit the regulation
 * computes in. The named readers each pick a quantity and go through metricValue, which ends in
 * toMetric; setMetricValue is the way back. A missing value or an unfit unit travels as an empty
 * optional, so callers have one case to handle.
 */
#include "regl/blocks/UnitValues.h"

#include "data/tree/link/LinkedFloat64Content.h"
#include "data/tree/point/Float64DataPoint.h"
#include "data/tree/point/Int64DataPoint.h"
#include "env/sen/QuantityUnits.h"

#include <algorithm>
#include <cmath>

namespace Regl {

namespace {

std::optional<double> toMetric(std::optional<double> content, Data::Tree::UnitType::Id unit,
    const Env::Sen::QuantityUnits &units)
{
    return content ? units.toMetric(*content, unit) : std::nullopt;
}

} // namespace

std::optional<double> celsiusValue(const Data::Tree::Float64DataPoint *dataPoint)
{
    return metricValue(dataPoint, Env::Sen::QuantityUnits::temperature());
}

std::optional<double> kelvinValue(const Data::Tree::Float64DataPoint *dataPoint)
{
    return metricValue(dataPoint, Env::Sen::QuantityUnits::temperatureDifference());
}

std::optional<double> percentValue(const Data::Tree::Float64DataPoint *dataPoint)
{
    return metricValue(dataPoint, Env::Sen::QuantityUnits::percent());
}

std::optional<double> factorValue(const Data::Tree::Float64DataPoint *dataPoint)
{
    // The empty second unit leaves the factor without an imperial counterpart.
    static constexpr Env::Sen::QuantityUnits factor(Data::Tree::UnitType::Factor, std::nullopt);
    return metricValue(dataPoint, factor);
}

std::optional<double> metricValue(const Data::Tree::Float64DataPoint *dataPoint, const Env::Sen::QuantityUnits &units)
{
    if (!dataPoint)
        return std::nullopt;
    return toMetric(dataPoint->content(), dataPoint->unitTypeId(), units);
}

std::optional<double> metricValue(const Data::Tree::LinkedFloat64Content &linked, const Env::Sen::QuantityUnits &units)
{
    return toMetric(linked.content(), linked.unitTypeId(), units);
}

std::optional<qint64> int64Value(const Data::Tree::Int64DataPoint *dataPoint, Data::Tree::UnitType::Id unit)
{
    // Integers are not converted: a content in another unit reads as empty rather than as a wrong
    // number.
    if (!dataPoint || dataPoint->unitTypeId() != unit)
        return std::nullopt;
    return dataPoint->content();
}

void setInt64Value(Data::Tree::Int64DataPoint *dataPoint, std::optional<qint64> value, Data::Tree::UnitType::Id unit)
{
    if (dataPoint)
        dataPoint->setContent(dataPoint->unitTypeId() == unit ? value : std::nullopt);
}

std::optional<double> analogSignalOf(std::optional<double> percent)
{
    // std::clamp would pass NaN through and turn infinity into a full signal, so both are refused
    // first.
    if (!percent || !std::isfinite(*percent))
        return std::nullopt;
    // 45 % gives 0.45, 130 % gives 1.0 and -5 % gives 0.0.
    return std::clamp(*percent / 100.0, 0.0, 1.0);
}

void setMetricValue(Data::Tree::Float64DataPoint *dataPoint, std::optional<double> metric,
    const Env::Sen::QuantityUnits &units)
{
    if (!dataPoint)
        return;
    // An empty result is written as well, so that no old value stays behind.
    const auto shown = metric ? units.fromMetric(*metric, dataPoint->unitTypeId()) : std::nullopt;
    dataPoint->setContent(shown);
}

} // namespace Regl
