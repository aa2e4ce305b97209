#pragma once

#include "data/tree/point/DataPoint.h"
#include <QString>

#include <optional>

namespace Data::Tree {

// The typed interface of every String data point, parameter or process data.
class StringDataPoint : public virtual DataPoint
{
public:
    using ContentType = std::optional<QString>;

    ~StringDataPoint() override;

    DataType::Id dataTypeId() const override { return DataType::StringType; }
    QDebug debugPrint(QDebug debug) const override;
    QVariant variantContent() const override;
    void setVariantContent(const QVariant &content) override;

    virtual ContentType content() const = 0;
    // None when accepted.
    virtual DataPointError::Id setContent(const ContentType &content) = 0;
    // Implemented by the concrete classes as their Qt signal: the new content first.
    virtual void contentChanged(const ContentType &newContent, const ContentType &oldContent) = 0;

    // Copies the other data point's content through this one's setter.
    DataPointError::Id setContentFrom(const StringDataPoint &other);
};

} // namespace Data::Tree
