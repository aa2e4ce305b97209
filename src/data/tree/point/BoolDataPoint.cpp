/*
 * Bridges the typed Bool content and the untyped DataPoint interface: reads go through content(),
 * writes through the virtual setContent() of the concrete class.
 */
#include "data/tree/point/BoolDataPoint.h"

#include "util/OptionalConversions.h"

namespace Data::Tree {

BoolDataPoint::~BoolDataPoint() = default;

QDebug BoolDataPoint::debugPrint(QDebug debug) const
{
    return printContent(debug, "BoolDataPoint", content());
}

QVariant BoolDataPoint::variantContent() const
{
    return Util::convertStdOptionalToQVariant(content());
}

void BoolDataPoint::setVariantContent(const QVariant &content)
{
    setContent(Util::convertQVariantToStdOptional<bool>(content));
}

// Returns the setter's answer, which setVariantContent() drops; an empty content is passed on as
// empty.
DataPointError::Id BoolDataPoint::setContentFrom(const BoolDataPoint &other)
{
    return setContent(other.content());
}

} // namespace Data::Tree
