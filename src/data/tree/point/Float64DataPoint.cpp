#include "data/tree/point/Float64DataPoint.h"

#include "util/OptionalConversions.h"

namespace Data::Tree {

Float64DataPoint::~Float64DataPoint() = default;

QDebug Float64DataPoint::debugPrint(QDebug debug) const
{
    return printContent(debug, "Float64DataPoint", content());
}

QVariant Float64DataPoint::variantContent() const
{
    return Util::convertStdOptionalToQVariant(content());
}

void Float64DataPoint::setVariantContent(const QVariant &content)
{
    setContent(Util::convertQVariantToStdOptional<double>(content));
}

DataPointError::Id Float64DataPoint::setContentFrom(const Float64DataPoint &other)
{
    return setContent(other.content());
}

} // namespace Data::Tree
