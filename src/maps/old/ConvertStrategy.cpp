/*
 * Supplies the out-of-line destructor and a write that does nothing.
 */
#include "maps/old/ConvertStrategy.h"

namespace Net::Modbus::Old {

ConvertStrategy::~ConvertStrategy() = default;

void ConvertStrategy::convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint>, quint16)
{
}

} // namespace Net::Modbus::Old
