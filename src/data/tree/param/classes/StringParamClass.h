#pragma once

#include "data/tree/DataPointError.h"
#include "data/tree/ParamClass.h"

#include <QRegularExpression>
#include <QString>

#include <optional>

namespace Data::Tree {

// A text that must contain a match of a Perl-compatible pattern. The search is not anchored;
// a pattern that must cover the whole text carries its own anchors.
class StringParamClass : public ParamClass
{
public:
    using ContentType = std::optional<QString>;

    StringParamClass(Id id, QString name, bool persistent, DataPointType::Id dataPointTypeId,
        ContentType defaultContent, QString pcrePattern);
    ~StringParamClass() override;

    DataType::Id dataTypeId() const override { return DataType::StringType; }

    ContentType defaultContent() const { return m_defaultContent; }
    DataPointError::Id check(const ContentType &content) const;

    QString pcrePattern() const { return m_pcrePattern; }

private:
    ContentType m_defaultContent;
    QString m_pcrePattern;
    QRegularExpression m_regularExpression;
};

} // namespace Data::Tree
