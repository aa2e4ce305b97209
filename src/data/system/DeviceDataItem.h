#pragma once

#include <QString>

namespace Data::System {

// One entry of the device-data file.
struct DeviceDataItem
{
    QString key;
    QString value;
};

} // namespace Data::System
