/*
 * Bridges the typed Date content and the untyped DataPoint interface: reads go through content(),
 * writes through the virtual setContent() of the concrete class.
 */
#include "data/tree/point/DateDataPoint.h"

#include "util/OptionalConversions.h"

namespace Data::Tree {

DateDataPoint::~DateDataPoint() = default;

QDebug DateDataPoint::debugPrint(QDebug debug) const
{
    return printContent(debug, "DateDataPoint", content());
}

QVariant DateDataPoint::variantContent() const
{
    return Util::convertStdOptionalToQVariant(content());
}

void DateDataPoint::setVariantContent(const QVariant &content)
{
    setContent(Util::convertQVariantToStdOptional<QDate>(content));
}

// Returns the setter's answer, so a caller can see a refusal that setVariantContent() would hide.
DataPointError::Id DateDataPoint::setContentFrom(const DateDataPoint &other)
{
    return setContent(other.content());
}

} // namespace Data::Tree
