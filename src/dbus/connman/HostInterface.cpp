/*
 * Copies the name and hardware address of each network interface Qt reports, asking the system
 * afresh on every call.
 */
#include "dbus/connman/HostInterface.h"

#include <QNetworkInterface>

namespace DBus::Connman {

QVector<HostInterface> hostInterfaces()
{
    QVector<HostInterface> found;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces())
        found.append({ interface.name(), interface.hardwareAddress() });
    return found;
}

} // namespace DBus::Connman
