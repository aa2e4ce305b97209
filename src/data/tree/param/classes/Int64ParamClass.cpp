/*
 * Holds the unit, limits and default of an integer class and sorts a content into empty, too low,
 * too high or accepted.
 */
#include "data/tree/param/classes/Int64ParamClass.h"

namespace Data::Tree {

Int64ParamClass::Int64ParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId,
    UnitType::Id unitTypeId, qint64 minValue, qint64 maxValue, ContentType defaultContent)
    : ParamClass(id, std::move(name), persistent, dataPointTypeId)
    , m_unitTypeId(unitTypeId)
    , m_minValue(minValue)
    , m_maxValue(maxValue)
    , m_defaultContent(defaultContent)
{
}

Int64ParamClass::~Int64ParamClass() = default;

DataPointError::Id Int64ParamClass::check(const ContentType &content) const
{
    if (!content)
        return DataPointError::BadNull;
    // Strict comparisons keep both limits allowed: with limits 1 and 5, 0 answers BadValueLow, 1
    // and 5 answer None, and 6 answers BadValueHigh.
    if (*content < m_minValue)
        return DataPointError::BadValueLow;
    if (*content > m_maxValue)
        return DataPointError::BadValueHigh;
    return DataPointError::None;
}

} // namespace Data::Tree
