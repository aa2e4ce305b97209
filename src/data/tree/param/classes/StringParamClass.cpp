/*
 * Holds a pattern as text and as a compiled expression, and accepts a text when a search finds a
 * match.
 */
#include "data/tree/param/classes/StringParamClass.h"

namespace Data::Tree {

// The expression is built from the member because the argument has been moved from, so
// m_pcrePattern must stay declared before m_regularExpression.
StringParamClass::StringParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId,
    ContentType defaultContent, QString pcrePattern)
    : ParamClass(id, std::move(name), persistent, dataPointTypeId)
    , m_defaultContent(std::move(defaultContent))
    , m_pcrePattern(std::move(pcrePattern))
    , m_regularExpression(m_pcrePattern)
{
}

StringParamClass::~StringParamClass() = default;

DataPointError::Id StringParamClass::check(const ContentType &content) const
{
    if (!content)
        return DataPointError::BadNull;
    // A pattern that does not compile gives BadCheck, whatever the text.
    if (!m_regularExpression.isValid())
        return DataPointError::BadCheck;
    return m_regularExpression.match(*content).hasMatch() ? DataPointError::None : DataPointError::BadValue;
}

} // namespace Data::Tree
