/*
 * Binds a QDBusAbstractInterface to connman's clock interface name and sends its one method call
 * without blocking.
 */
#include "dbus/connman/NetConnmanClockInterface.h"

namespace DBus::Connman {

NetConnmanClockInterface::NetConnmanClockInterface(const QString &service, const QString &path,
    const QDBusConnection &connection, QObject *parent)
    : QDBusAbstractInterface(service, path, "net.connman.Clock", connection, parent)
{
}

NetConnmanClockInterface::~NetConnmanClockInterface() = default;

// The reply is still pending on return; its dictionary or error must be fetched later.
QDBusPendingReply<Properties> NetConnmanClockInterface::GetProperties()
{
    return asyncCall(QStringLiteral("GetProperties"));
}

} // namespace DBus::Connman
