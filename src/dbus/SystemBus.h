#pragma once

#include <QString>

class QDBusConnection;

namespace DBus {

// The bus on which the clients reach the system services: the machine's system bus on the unit,
// the configured private bus in a developer build (Config::systemBusAddress), so that a developer's
// run never talks to the host's connman, RAUC or login1.
class SystemBus
{
public:
    SystemBus() = delete;

    // Not connected when the bus is absent; the proxies built on it are then not valid.
    static QDBusConnection connection();
    // For tests: the private bus to use instead, set before the first connection.
    static void setAddress(const QString &address);

private:
    static QString &address();
};

} // namespace DBus
