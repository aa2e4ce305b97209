#pragma once

#include "dbus/rauc/RaucSlotStatus.h"

#include <QDBusAbstractInterface>
#include <QDBusPendingReply>

namespace DBus::Rauc {

// Proxy of the update service's installer ("de.pengutronix.rauc.Installer"), with the members the
// client uses: the slot status and the completion signal. Nothing is installed from here.
class DePengutronixRaucInstallerInterface : public QDBusAbstractInterface
{
    Q_OBJECT

public:
    DePengutronixRaucInstallerInterface(const QString &service, const QString &path, const QDBusConnection &connection,
        QObject *parent = nullptr);
    ~DePengutronixRaucInstallerInterface() override;

    QDBusPendingReply<DBus::Rauc::RaucSlotStatusArray> GetSlotStatus();

signals:
    void Completed(int result);
};

} // namespace DBus::Rauc
