/*
 * Compares fans by value: motor type and serial number must both match, the latter
 * case-sensitively, so serial numbers 12a and 12A make two fans.
 */
#include "data/health/EcFanIdentity.h"

namespace Data::Health {

EcFanIdentity::EcFanIdentity(int motorType, const QString &serialNumber)
    : m_motorType(motorType)
    , m_serialNumber(serialNumber)
{
}

EcFanIdentity::~EcFanIdentity() = default;

bool operator==(const EcFanIdentity &left, const EcFanIdentity &right)
{
    return left.motorType() == right.motorType() && left.serialNumber() == right.serialNumber();
}

bool operator!=(const EcFanIdentity &left, const EcFanIdentity &right)
{
    return !(left == right);
}

} // namespace Data::Health
