#pragma once

#include <QString>

namespace Data::Health {

// A physical EC fan: its motor type (the fan's VT number) and serial number. The permanent log
// keys a fan's statistics by this pair, so they follow the fan and not its mounting position.
class EcFanIdentity
{
public:
    EcFanIdentity(int motorType, const QString &serialNumber);
    virtual ~EcFanIdentity();
    EcFanIdentity(const EcFanIdentity &) = default;
    EcFanIdentity &operator=(const EcFanIdentity &) = default;

    int motorType() const { return m_motorType; }
    QString serialNumber() const { return m_serialNumber; }

private:
    int m_motorType;
    QString m_serialNumber;
};

bool operator==(const EcFanIdentity &left, const EcFanIdentity &right);
bool operator!=(const EcFanIdentity &left, const EcFanIdentity &right);

} // namespace Data::Health
