/*
 * Describes a time-of-day parameter: it carries the default content and the check that tells a
 * missing time from an invalid one.
 */
#pragma once

#include "data/tree/DataPointError.h"
#include "data/tree/ParamClass.h"

#include <QTime>

#include <optional>

namespace Data::Tree {

class TimeParamClass : public ParamClass
{
public:
    using ContentType = std::optional<QTime>;

    TimeParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId, ContentType defaultContent);
    ~TimeParamClass() override;

    DataType::Id dataTypeId() const override { return DataType::TimeType; }

    ContentType defaultContent() const { return m_defaultContent; }
    DataPointError::Id check(const ContentType &content) const;

private:
    // Kept as given: the constructor does not run check() on it, so it may be empty.
    ContentType m_defaultContent;
};

} // namespace Data::Tree
