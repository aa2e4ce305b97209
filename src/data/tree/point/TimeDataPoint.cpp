#include "data/tree/point/TimeDataPoint.h"

#include "util/OptionalConversions.h"

namespace Data::Tree {

TimeDataPoint::~TimeDataPoint() = default;

QDebug TimeDataPoint::debugPrint(QDebug debug) const
{
    return printContent(debug, "TimeDataPoint", content());
}

QVariant TimeDataPoint::variantContent() const
{
    return Util::convertStdOptionalToQVariant(content());
}

void TimeDataPoint::setVariantContent(const QVariant &content)
{
    setContent(Util::convertQVariantToStdOptional<QTime>(content));
}

DataPointError::Id TimeDataPoint::setContentFrom(const TimeDataPoint &other)
{
    return setContent(other.content());
}

} // namespace Data::Tree
