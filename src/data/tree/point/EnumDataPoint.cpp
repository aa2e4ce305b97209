/*
 * Bridges the typed Enum content and the untyped DataPoint interface: reads go through content(),
 * writes through the virtual setContent() of the concrete class.
 */
#include "data/tree/point/EnumDataPoint.h"

#include "util/OptionalConversions.h"

namespace Data::Tree {

EnumDataPoint::~EnumDataPoint() = default;

QDebug EnumDataPoint::debugPrint(QDebug debug) const
{
    return printContent(debug, "EnumDataPoint", content());
}

QVariant EnumDataPoint::variantContent() const
{
    return Util::convertStdOptionalToQVariant(content());
}

void EnumDataPoint::setVariantContent(const QVariant &content)
{
    setContent(Util::convertQVariantToStdOptional<int>(content));
}

// Copies the bare subidx without comparing the enum types of the two data points; this one's
// setter judges it.
DataPointError::Id EnumDataPoint::setContentFrom(const EnumDataPoint &other)
{
    return setContent(other.content());
}

} // namespace Data::Tree
