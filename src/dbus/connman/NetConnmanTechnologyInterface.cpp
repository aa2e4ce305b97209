/*
 * Binds a proxy to one technology object by path; it sends no calls and only carries the signal
 * declared in its class.
 */
#include "dbus/connman/NetConnmanTechnologyInterface.h"

namespace DBus::Connman {

NetConnmanTechnologyInterface::NetConnmanTechnologyInterface(const QString &service, const QString &path,
    const QDBusConnection &connection, QObject *parent)
    : QDBusAbstractInterface(service, path, "net.connman.Technology", connection, parent)
{
}

NetConnmanTechnologyInterface::~NetConnmanTechnologyInterface() = default;

} // namespace DBus::Connman
