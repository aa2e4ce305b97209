/*
 * Binds a proxy to one service object, given by its path, and sends property writes to it
 * asynchronously.
 */
#include "dbus/connman/NetConnmanServiceInterface.h"

namespace DBus::Connman {

NetConnmanServiceInterface::NetConnmanServiceInterface(const QString &service, const QString &path,
    const QDBusConnection &connection, QObject *parent)
    : QDBusAbstractInterface(service, path, "net.connman.Service", connection, parent)
{
}

NetConnmanServiceInterface::~NetConnmanServiceInterface() = default;

// A refused write shows up only as an error in the returned reply.
QDBusPendingReply<> NetConnmanServiceInterface::SetProperty(const QString &name, const QDBusVariant &value)
{
    return asyncCall(QStringLiteral("SetProperty"), name, QVariant::fromValue(value));
}

} // namespace DBus::Connman
