#pragma once

#include <QDBusAbstractInterface>
#include <QDBusPendingReply>

namespace DBus {

// Proxy of login1's manager ("org.freedesktop.login1.Manager") with the two requests the unit makes.
class OrgFreedesktopLogin1ManagerInterface : public QDBusAbstractInterface
{
    Q_OBJECT

public:
    OrgFreedesktopLogin1ManagerInterface(const QString &service, const QString &path, const QDBusConnection &connection,
        QObject *parent = nullptr);
    ~OrgFreedesktopLogin1ManagerInterface() override;

    QDBusPendingReply<> PowerOff(bool interactive);
    QDBusPendingReply<> Reboot(bool interactive);
};

} // namespace DBus
