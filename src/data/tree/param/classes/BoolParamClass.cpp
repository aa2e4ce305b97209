/*
 * Keeps a boolean class's default and refuses empty contents.
 */
#include "data/tree/param/classes/BoolParamClass.h"

namespace Data::Tree {

BoolParamClass::BoolParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId,
    ContentType defaultContent)
    : ParamClass(id, std::move(name), persistent, dataPointTypeId)
    , m_defaultContent(std::move(defaultContent))
{
}

BoolParamClass::~BoolParamClass() = default;

DataPointError::Id BoolParamClass::check(const ContentType &content) const
{
    // Tests whether a value is present, not the value itself: a content holding false answers
    // None, and only an empty one answers BadNull.
    return content ? DataPointError::None : DataPointError::BadNull;
}

} // namespace Data::Tree
