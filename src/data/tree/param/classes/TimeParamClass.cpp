/*
 * Stores a default time and accepts a content only if it is present and a valid QTime.
 */
#include "data/tree/param/classes/TimeParamClass.h"

namespace Data::Tree {

TimeParamClass::TimeParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId,
    ContentType defaultContent)
    : ParamClass(id, std::move(name), persistent, dataPointTypeId)
    , m_defaultContent(std::move(defaultContent))
{
}

TimeParamClass::~TimeParamClass() = default;

DataPointError::Id TimeParamClass::check(const ContentType &content) const
{
    if (!content)
        return DataPointError::BadNull;
    // Midnight, QTime(0, 0), is valid and passes; a default-constructed QTime is null and gives
    // BadValue.
    return content->isValid() ? DataPointError::None : DataPointError::BadValue;
}

} // namespace Data::Tree
