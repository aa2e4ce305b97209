#pragma once

#include "data/tree/UnitType.h"
#include "data/tree/point/Float64DataPoint.h"

#include <memory>
#include <optional>

namespace Env::Io {

// The content of a Float64 data point as a number in the unit the reader expects: empty when the
// data point is missing, holds no value or carries another unit. Nothing is converted.
inline std::optional<double> unitMatched(const Data::Tree::Float64DataPoint *dataPoint, Data::Tree::UnitType::Id unit)
{
    if (!dataPoint)
        return std::nullopt;
    const std::optional<double> content = dataPoint->content();
    if (!content || dataPoint->unitTypeId() != unit)
        return std::nullopt;
    return content;
}

template<typename T>
std::optional<double> unitMatched(const std::shared_ptr<T> &dataPoint, Data::Tree::UnitType::Id unit)
{
    return unitMatched(static_cast<const Data::Tree::Float64DataPoint *>(dataPoint.get()), unit);
}

// The same, as a quantity of the reader's type.
template<typename Q, typename T>
std::optional<Q> unitMatchedQuantity(const std::shared_ptr<T> &dataPoint, Data::Tree::UnitType::Id unit)
{
    if (const std::optional<double> value = unitMatched(dataPoint, unit))
        return Q::from_value(*value);
    return std::nullopt;
}

} // namespace Env::Io
