/*
 * Binds a proxy to the standard D-Bus properties interface of one object, so that its change
 * signal can be connected like a Qt signal.
 */
#include "dbus/rauc/OrgFreedesktopDBusPropertiesInterface.h"

namespace DBus::Rauc {

OrgFreedesktopDBusPropertiesInterface::OrgFreedesktopDBusPropertiesInterface(const QString &service,
    const QString &path, const QDBusConnection &connection, QObject *parent)
    : QDBusAbstractInterface(service, path, "org.freedesktop.DBus.Properties", connection, parent)
{
}

OrgFreedesktopDBusPropertiesInterface::~OrgFreedesktopDBusPropertiesInterface() = default;

} // namespace DBus::Rauc
