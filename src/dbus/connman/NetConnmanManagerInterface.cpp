/*
 * Turns method calls on connman's manager into asynchronous bus messages; each returns at once
 * with a reply to be watched or waited for.
 */
#include "dbus/connman/NetConnmanManagerInterface.h"

namespace DBus::Connman {

NetConnmanManagerInterface::NetConnmanManagerInterface(const QString &service, const QString &path,
    const QDBusConnection &connection, QObject *parent)
    : QDBusAbstractInterface(service, path, "net.connman.Manager", connection, parent)
{
}

NetConnmanManagerInterface::~NetConnmanManagerInterface() = default;

QDBusPendingReply<Properties> NetConnmanManagerInterface::GetProperties()
{
    return asyncCall(QStringLiteral("GetProperties"));
}

QDBusPendingReply<ObjectPropertiesArray> NetConnmanManagerInterface::GetServices()
{
    return asyncCall(QStringLiteral("GetServices"));
}

// fromValue keeps the QDBusVariant wrapper, so the value travels as D-Bus type v; unwrapped, a
// bool would go out as b.
QDBusPendingReply<> NetConnmanManagerInterface::SetProperty(const QString &name, const QDBusVariant &value)
{
    return asyncCall(QStringLiteral("SetProperty"), name, QVariant::fromValue(value));
}

} // namespace DBus::Connman
