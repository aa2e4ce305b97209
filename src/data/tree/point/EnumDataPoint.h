#pragma once

#include "data/tree/EnumType.h"
#include "data/tree/point/DataPoint.h"

#include <optional>

namespace Data::Tree {

// The typed interface of every Enum data point, parameter or process data.
// The content is the subidx of one value of the class's enum type.
class EnumDataPoint : public virtual DataPoint
{
public:
    using ContentType = std::optional<int>;

    ~EnumDataPoint() override;

    DataType::Id dataTypeId() const override { return DataType::EnumType; }
    QDebug debugPrint(QDebug debug) const override;
    QVariant variantContent() const override;
    void setVariantContent(const QVariant &content) override;

    // The enum type of the parameter class.
    virtual const EnumType *enumType() const = 0;
    virtual EnumType::Id enumTypeId() const = 0;
    virtual ContentType content() const = 0;
    // None when accepted.
    virtual DataPointError::Id setContent(const ContentType &content) = 0;
    // Implemented by the concrete classes as their Qt signal: the new content first.
    virtual void contentChanged(const ContentType &newContent, const ContentType &oldContent) = 0;

    // Copies the other data point's content through this one's setter.
    DataPointError::Id setContentFrom(const EnumDataPoint &other);
};

} // namespace Data::Tree
