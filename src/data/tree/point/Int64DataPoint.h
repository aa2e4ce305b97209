#pragma once

#include "data/tree/UnitType.h"
#include "data/tree/point/DataPoint.h"

#include <optional>

namespace Data::Tree {

// The typed interface of every Int64 data point, parameter or process data.
class Int64DataPoint : public virtual DataPoint
{
public:
    using ContentType = std::optional<long long>;

    ~Int64DataPoint() override;

    DataType::Id dataTypeId() const override { return DataType::Int64Type; }
    QDebug debugPrint(QDebug debug) const override;
    QVariant variantContent() const override;
    void setVariantContent(const QVariant &content) override;

    virtual UnitType::Id unitTypeId() const = 0;
    virtual ContentType content() const = 0;
    // None when accepted.
    virtual DataPointError::Id setContent(const ContentType &content) = 0;
    // Implemented by the concrete classes as their Qt signal: the new content first.
    virtual void contentChanged(const ContentType &newContent, const ContentType &oldContent) = 0;

    // Copies the other data point's content through this one's setter.
    DataPointError::Id setContentFrom(const Int64DataPoint &other);
};

} // namespace Data::Tree
