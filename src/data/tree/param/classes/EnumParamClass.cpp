#include "data/tree/param/classes/EnumParamClass.h"

namespace Data::Tree {

EnumParamClass::EnumParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId,
    ContentType defaultContent, const EnumType *enumType)
    : ParamClass(id, std::move(name), persistent, dataPointTypeId)
    , m_defaultContent(defaultContent)
    , m_enumType(enumType)
{
}

EnumParamClass::~EnumParamClass() = default;

DataPointError::Id EnumParamClass::check(const ContentType &content) const
{
    if (!content)
        return DataPointError::BadNull;
    // By subidx, not by position: the subidx values of a type may have gaps.
    return m_enumType->contains(*content) ? DataPointError::None : DataPointError::BadValue;
}

} // namespace Data::Tree
