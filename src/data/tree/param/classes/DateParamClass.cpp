/*
 * Keeps a date class's default and accepts only contents that hold a real calendar date.
 */
#include "data/tree/param/classes/DateParamClass.h"

namespace Data::Tree {

DateParamClass::DateParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId,
    ContentType defaultContent)
    : ParamClass(id, std::move(name), persistent, dataPointTypeId)
    , m_defaultContent(std::move(defaultContent))
{
}

DateParamClass::~DateParamClass() = default;

DataPointError::Id DateParamClass::check(const ContentType &content) const
{
    // Must come first, because the validity test below dereferences the content. A present but
    // default-constructed QDate gets past this line and answers BadValue.
    if (!content)
        return DataPointError::BadNull;
    return content->isValid() ? DataPointError::None : DataPointError::BadValue;
}

} // namespace Data::Tree
