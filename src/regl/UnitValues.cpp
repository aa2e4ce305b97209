/*
 * Reads a data point and converts its content from the point's own unit into the one asked for.
 * Both public functions differ only in the quantity they hand to metricValue(), for example 68
 * DegF read through celsiusValue() gives 20.
 */
#include "regl/UnitValues.h"

#include "data/tree/Float64DataPoint.h"
#include "env/sen/QuantityUnits.h"

namespace Regl {

namespace {

std::optional<double> metricValue(
    const Data::Tree::Float64DataPoint *dataPoint, const Env::Sen::QuantityUnits &units)
{
    const auto content = dataPoint ? dataPoint->content() : std::nullopt;
    return content ? units.toMetric(*content, dataPoint->unitTypeId()) : std::nullopt;
}

} // namespace

std::optional<double> celsiusValue(const Data::Tree::Float64DataPoint *dataPoint)
{
    return metricValue(dataPoint, Env::Sen::QuantityUnits::temperature());
}

std::optional<double> percentValue(const Data::Tree::Float64DataPoint *dataPoint)
{
    return metricValue(dataPoint, Env::Sen::QuantityUnits::percent());
}

} // namespace Regl
