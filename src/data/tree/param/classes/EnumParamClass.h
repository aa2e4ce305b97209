#pragma once

#include "data/tree/DataPointError.h"
#include "data/tree/EnumType.h"
#include "data/tree/ParamClass.h"

#include <optional>

namespace Data::Tree {

// An enum content is the subidx of one value of the class's enum type.
class EnumParamClass : public ParamClass
{
public:
    using ContentType = std::optional<int>;

    // enumType points into the EnumTypes of the same schema and must not be null.
    EnumParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId, ContentType defaultContent,
        const EnumType *enumType);
    ~EnumParamClass() override;

    DataType::Id dataTypeId() const override { return DataType::EnumType; }

    ContentType defaultContent() const { return m_defaultContent; }
    DataPointError::Id check(const ContentType &content) const;

    const EnumType *enumType() const { return m_enumType; }
    int valueCount() const { return m_enumType->count(); }
    int subidxAt(int position) const { return m_enumType->subidxAt(position); }
    QString textAt(int position) const { return m_enumType->nameAt(position); }

private:
    ContentType m_defaultContent;
    const EnumType *m_enumType;
};

} // namespace Data::Tree
