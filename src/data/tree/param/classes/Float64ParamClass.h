#pragma once

#include "data/tree/DataPointError.h"
#include "data/tree/ParamClass.h"
#include "data/tree/UnitType.h"

#include <optional>

namespace Data::Tree {

// A number held and checked in the class's unit; both limits are inclusive.
class Float64ParamClass : public ParamClass
{
public:
    using ContentType = std::optional<double>;

    Float64ParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId, UnitType::Id unitTypeId,
        double minValue, double maxValue, ContentType defaultContent, int decimals);
    ~Float64ParamClass() override;

    DataType::Id dataTypeId() const override { return DataType::Float64Type; }

    ContentType defaultContent() const { return m_defaultContent; }
    DataPointError::Id check(const ContentType &content) const;

    UnitType::Id unitTypeId() const { return m_unitTypeId; }
    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    // Number of decimals that the data point publishes.
    int decimals() const { return m_decimals; }

private:
    UnitType::Id m_unitTypeId;
    double m_minValue;
    double m_maxValue;
    ContentType m_defaultContent;
    int m_decimals;
};

} // namespace Data::Tree
