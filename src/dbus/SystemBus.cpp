#include "dbus/SystemBus.h"

#include "config/Config.h"

#include <QDBusConnection>

namespace DBus {

QDBusConnection SystemBus::connection()
{
    const QString &bus = address();
    if (bus.isEmpty())
        return QDBusConnection::systemBus();
    return QDBusConnection::connectToBus(bus, QStringLiteral("tavo.systemBus"));
}

void SystemBus::setAddress(const QString &address)
{
    SystemBus::address() = address;
}

QString &SystemBus::address()
{
    static QString bus = Config::systemBusAddress();
    return bus;
}

} // namespace DBus
