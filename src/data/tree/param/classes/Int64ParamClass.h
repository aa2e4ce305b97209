/*
 * Describes integer parameters as a unit, a range and an optional default, all set at
 * construction. The check compares a content with the range and reports which side it missed; it
 * neither clamps nor converts the number.
 */
#pragma once

#include "data/tree/DataPointError.h"
#include "data/tree/ParamClass.h"
#include "data/tree/UnitType.h"

#include <optional>

namespace Data::Tree {

// A number held and checked in the class's unit; both limits are inclusive.
class Int64ParamClass : public ParamClass
{
public:
    using ContentType = std::optional<qint64>;

    // Limits and default are stored as given: their order is not compared, and the default is not
    // run through check.
    Int64ParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId, UnitType::Id unitTypeId,
        qint64 minValue, qint64 maxValue, ContentType defaultContent);
    ~Int64ParamClass() override;

    DataType::Id dataTypeId() const override { return DataType::Int64Type; }

    ContentType defaultContent() const { return m_defaultContent; }
    // Answers BadNull for an empty content, before either limit is looked at.
    DataPointError::Id check(const ContentType &content) const;

    UnitType::Id unitTypeId() const { return m_unitTypeId; }
    qint64 minValue() const { return m_minValue; }
    qint64 maxValue() const { return m_maxValue; }

private:
    UnitType::Id m_unitTypeId;
    qint64 m_minValue;
    qint64 m_maxValue;
    ContentType m_defaultContent;
};

} // namespace Data::Tree
