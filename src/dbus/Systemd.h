#pragma once

#include <QDBusError>
#include <QObject>
#include <QString>

#include <memory>

class QDBusPendingCall;

namespace DBus {

class OrgFreedesktopLogin1ManagerInterface;

// Power off and reboot through login1. Once granted, the operating system ends this process with
// everything else, so only a refusal (or no login1 on the bus) comes back, as requestRefused.
class Systemd : public QObject
{
    Q_OBJECT

public:
    static const QString login1_dbus_service;
    static const QString login1_dbus_object_path;

    Systemd();
    ~Systemd() override;

    Q_INVOKABLE void powerOff();
    Q_INVOKABLE void reboot();

signals:
    // login1 refused the request or did not take it; reason is the bus's error message, and
    // serviceAbsent says that no login1 is on the bus (or no bus at all) to take it.
    void requestRefused(const QString &reason, bool serviceAbsent);

private:
    void watch(const QDBusPendingCall &call, const QString &request);
    static bool isServiceAbsent(QDBusError::ErrorType error);

    std::unique_ptr<OrgFreedesktopLogin1ManagerInterface> m_login1;
};

} // namespace DBus
