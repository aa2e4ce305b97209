#include "dbus/OrgFreedesktopLogin1ManagerInterface.h"

namespace DBus {

OrgFreedesktopLogin1ManagerInterface::OrgFreedesktopLogin1ManagerInterface(const QString &service, const QString &path,
    const QDBusConnection &connection, QObject *parent)
    : QDBusAbstractInterface(service, path, "org.freedesktop.login1.Manager", connection, parent)
{
}

OrgFreedesktopLogin1ManagerInterface::~OrgFreedesktopLogin1ManagerInterface() = default;

QDBusPendingReply<> OrgFreedesktopLogin1ManagerInterface::PowerOff(bool interactive)
{
    return asyncCallWithArgumentList(QStringLiteral("PowerOff"), { QVariant::fromValue(interactive) });
}

QDBusPendingReply<> OrgFreedesktopLogin1ManagerInterface::Reboot(bool interactive)
{
    return asyncCallWithArgumentList(QStringLiteral("Reboot"), { QVariant::fromValue(interactive) });
}

} // namespace DBus
