#pragma once

#include <QString>

namespace Net::Canbus::Canopen {

// SDO indexes and abort codes as the logs show them: hexadecimal without a prefix.
inline QString hex(quint32 value)
{
    return QString::number(value, 16);
}

} // namespace Net::Canbus::Canopen
