#include "data/tree/point/StringDataPoint.h"

#include "util/OptionalConversions.h"

namespace Data::Tree {

StringDataPoint::~StringDataPoint() = default;

QDebug StringDataPoint::debugPrint(QDebug debug) const
{
    return printContent(debug, "StringDataPoint", content());
}

QVariant StringDataPoint::variantContent() const
{
    return Util::convertStdOptionalToQVariant(content());
}

void StringDataPoint::setVariantContent(const QVariant &content)
{
    setContent(Util::convertQVariantToStdOptional<QString>(content));
}

DataPointError::Id StringDataPoint::setContentFrom(const StringDataPoint &other)
{
    return setContent(other.content());
}

} // namespace Data::Tree
