/*
 * Takes over the passed pointer; bit index and register address stay 0 until set.
 */
#include "maps/old/MetaDataPoint.h"

#include "data/tree/point/DataPoint.h"

namespace Net::Modbus::Old {

MetaDataPoint::MetaDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint)
    : m_dataPoint(std::move(dataPoint))
{
}

MetaDataPoint::~MetaDataPoint() = default;

} // namespace Net::Modbus::Old
