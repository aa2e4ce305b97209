#include "data/tree/point/Int64DataPoint.h"

#include "util/OptionalConversions.h"

namespace Data::Tree {

Int64DataPoint::~Int64DataPoint() = default;

QDebug Int64DataPoint::debugPrint(QDebug debug) const
{
    return printContent(debug, "Int64DataPoint", content());
}

QVariant Int64DataPoint::variantContent() const
{
    return Util::convertStdOptionalToQVariant(content());
}

void Int64DataPoint::setVariantContent(const QVariant &content)
{
    setContent(Util::convertQVariantToStdOptional<long long>(content));
}

DataPointError::Id Int64DataPoint::setContentFrom(const Int64DataPoint &other)
{
    return setContent(other.content());
}

} // namespace Data::Tree
