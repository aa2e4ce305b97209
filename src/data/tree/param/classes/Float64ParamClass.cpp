/*
 * Holds the unit, limits, default and decimals of a floating-point class and checks contents
 * against the limits. The check reads the limits only; decimals plays no part in it, so a content
 * with more decimals is neither rounded nor refused.
 */
#include "data/tree/param/classes/Float64ParamClass.h"

namespace Data::Tree {

Float64ParamClass::Float64ParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId,
    UnitType::Id unitTypeId, double minValue, double maxValue, ContentType defaultContent, int decimals)
    : ParamClass(id, std::move(name), persistent, dataPointTypeId)
    , m_unitTypeId(unitTypeId)
    , m_minValue(minValue)
    , m_maxValue(maxValue)
    , m_defaultContent(defaultContent)
    , m_decimals(decimals)
{
}

Float64ParamClass::~Float64ParamClass() = default;

DataPointError::Id Float64ParamClass::check(const ContentType &content) const
{
    // An empty content has no number to compare, so it is answered before the dereferences below.
    if (!content)
        return DataPointError::BadNull;
    // NaN fails both comparisons and passes; callers that must refuse it do so themselves.
    if (*content < m_minValue)
        return DataPointError::BadValueLow;
    // With limits 0 and 10, 10 passes and 10.5 answers BadValueHigh.
    if (*content > m_maxValue)
        return DataPointError::BadValueHigh;
    return DataPointError::None;
}

} // namespace Data::Tree
