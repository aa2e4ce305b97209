/*
 * Binds a proxy to the installer interface and asks for the slot status asynchronously.
 */
#include "dbus/rauc/DePengutronixRaucInstallerInterface.h"

namespace DBus::Rauc {

DePengutronixRaucInstallerInterface::DePengutronixRaucInstallerInterface(const QString &service, const QString &path,
    const QDBusConnection &connection, QObject *parent)
    : QDBusAbstractInterface(service, path, "de.pengutronix.rauc.Installer", connection, parent)
{
}

DePengutronixRaucInstallerInterface::~DePengutronixRaucInstallerInterface() = default;

// The array type must be registered with QtDBus beforehand, or the reply cannot be decoded into
// it.
QDBusPendingReply<RaucSlotStatusArray> DePengutronixRaucInstallerInterface::GetSlotStatus()
{
    return asyncCall(QStringLiteral("GetSlotStatus"));
}

} // namespace DBus::Rauc
