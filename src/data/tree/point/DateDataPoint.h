#pragma once

#include "data/tree/point/DataPoint.h"
#include <QDate>

#include <optional>

namespace Data::Tree {

// The typed interface of every Date data point, parameter or process data.
class DateDataPoint : public virtual DataPoint
{
public:
    using ContentType = std::optional<QDate>;

    ~DateDataPoint() override;

    DataType::Id dataTypeId() const override { return DataType::DateType; }
    QDebug debugPrint(QDebug debug) const override;
    QVariant variantContent() const override;
    void setVariantContent(const QVariant &content) override;

    virtual ContentType content() const = 0;
    // None when accepted.
    virtual DataPointError::Id setContent(const ContentType &content) = 0;
    // Implemented by the concrete classes as their Qt signal: the new content first.
    virtual void contentChanged(const ContentType &newContent, const ContentType &oldContent) = 0;

    // Copies the other data point's content through this one's setter.
    DataPointError::Id setContentFrom(const DateDataPoint &other);
};

} // namespace Data::Tree
