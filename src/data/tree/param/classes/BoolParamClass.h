/*
 * Describes boolean parameters: the base class takes the identity and persistence, while this
 * class adds an optional default and the check for new contents.
 */
#pragma once

#include "data/tree/DataPointError.h"
#include "data/tree/ParamClass.h"

#include <optional>

namespace Data::Tree {

class BoolParamClass : public ParamClass
{
public:
    using ContentType = std::optional<bool>;

    BoolParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId, ContentType defaultContent);
    ~BoolParamClass() override;

    DataType::Id dataTypeId() const override { return DataType::BoolType; }

    // May be empty; TypedParam::resetContent then writes the empty content without calling check.
    ContentType defaultContent() const { return m_defaultContent; }
    DataPointError::Id check(const ContentType &content) const;

private:
    ContentType m_defaultContent;
};

} // namespace Data::Tree
