/*
 * Describes date parameters by a default and a validity check, with no earliest or latest date.
 */
#pragma once

#include "data/tree/DataPointError.h"
#include "data/tree/ParamClass.h"

#include <QDate>

#include <optional>

namespace Data::Tree {

class DateParamClass : public ParamClass
{
public:
    using ContentType = std::optional<QDate>;

    // The default is stored as given, without a call to check.
    DateParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId, ContentType defaultContent);
    ~DateParamClass() override;

    DataType::Id dataTypeId() const override { return DataType::DateType; }

    ContentType defaultContent() const { return m_defaultContent; }
    // Tells an absent date (BadNull) from a present but impossible one (BadValue).
    DataPointError::Id check(const ContentType &content) const;

private:
    ContentType m_defaultContent;
};

} // namespace Data::Tree
