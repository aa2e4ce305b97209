/*
 * Puts pump and drive readings into data points under one rule: a number appears only in the unit
 * the point shows. The helpers test for null themselves, so callers pass unbound points without
 * checking.
 */
#include "env/act/pump/ValueWrites.h"

#include "data/tree/point/Float64DataPoint.h"
#include "data/tree/point/Int64DataPoint.h"
#include "data/tree/process/ProcessData.h"
#include "lib/units/UnitHelper.h"

namespace Env::Act::Pump {

void writeInUnit(Data::Tree::Float64DataPoint *point, const std::optional<double> &value, Data::Tree::UnitType::Id unit)
{
    // A mismatch writes an empty content instead of skipping the write, so an older number does
    // not stay visible.
    if (point)
        point->setContent(point->unitTypeId() == unit ? value : std::nullopt);
}

void writeInUnit(Data::Tree::Int64DataPoint *point, const std::optional<qint64> &value, Data::Tree::UnitType::Id unit)
{
    if (point)
        point->setContent(point->unitTypeId() == unit ? value : std::nullopt);
}

void writeConverted(Data::Tree::Float64DataPoint *point, const std::optional<double> &value,
    Data::Tree::UnitType::Id unit)
{
    if (!point)
        return;
    // An empty value never reaches the conversion, whose own result may be empty too.
    point->setContent(value ? Lib::Units::UnitHelper::convert(*value, unit, point->unitTypeId()) : std::nullopt);
}

void clearValues(std::initializer_list<Data::Tree::ProcessData *> points)
{
    for (Data::Tree::ProcessData *point : points) {
        if (point)
            point->invalidate();
    }
}

} // namespace Env::Act::Pump
