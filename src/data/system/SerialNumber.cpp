/*
 * Holds the five numbers of a device serial number as 16-bit values, formats them as text and
 * tells whether the type is a known one.
 */
#include "data/system/SerialNumber.h"

#include "data/enum/DeviceType.h"

namespace Data::System {

SerialNumber::SerialNumber(quint16 deviceType, quint16 hardwareRevision, quint16 year, quint16 week, quint16 serial)
    : m_deviceType(deviceType)
    , m_hardwareRevision(hardwareRevision)
    , m_year(year)
    , m_week(week)
    , m_serial(serial)
{
}

SerialNumber::~SerialNumber() = default;

// An unknown type is kept rather than refused: type 7 gives no id here, yet toString() still
// prints it as "07".
std::optional<int> SerialNumber::deviceTypeId() const
{
    if (m_deviceType == Enum::DeviceType::TavoEc || m_deviceType == Enum::DeviceType::TavoRail)
        return m_deviceType;
    return std::nullopt;
}

QString SerialNumber::toString() const
{
    const QLatin1Char zero('0');
    // The widths are minimums, so nothing is cut off.
    return QStringLiteral("%1-%2-%3-%4-%5")
        .arg(m_deviceType, 2, 10, zero)
        .arg(m_hardwareRevision, 2, 10, zero)
        .arg(m_year, 2, 10, zero)
        .arg(m_week, 2, 10, zero)
        .arg(m_serial, 5, 10, zero);
}

} // namespace Data::System
