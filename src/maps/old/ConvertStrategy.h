#pragma once

#include "maps/old/MetaDataPoint.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace Data::Tree {
class DataPoint;
}

namespace Net::Modbus::Old {

// How one register of the compatibility map is computed from its data points and how a master's
// value is applied to them. A strategy never writes the register image itself.
class ConvertStrategy
{
public:
    using Points = std::vector<MetaDataPoint>;

    virtual ~ConvertStrategy();

    // The register value from the current contents; changes no data point.
    virtual quint16 convertFromDataPoints(const Points &points) = 0;
    // Applies a written value; dataPoint is that of the register's first record. Read-only
    // registers keep this default, which ignores the write.
    // Not called for the value the register shows (see DataStoreConverter::writeRegister).
    virtual void convertFromModDataPoint(std::shared_ptr<Data::Tree::DataPoint> dataPoint, quint16 value);
};

} // namespace Net::Modbus::Old
