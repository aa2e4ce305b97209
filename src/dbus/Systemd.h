#pragma once

#include <QDBusError>
#include <QObject>
#include <QString>

#include <memory>

class QDBusPendingCall;

namespace DBus {

class OrgFreedesktopLogin1ManagerInterface;

// Power off and reboot through login1. Once granted, the operating system ends this process with
// everything else, so only a request that came to nothing comes back, as requestFailed.
class Systemd : public QObject
{
    Q_OBJECT

public:
    // Why a request came to nothing: login1 answered with an error, no login1 was on the bus (or
    // there was no bus) to take it, or login1 gave no answer within the reply timeout.
    enum class Failure { Refused, ServiceAbsent, NoAnswer };
    Q_ENUM(Failure)

    static const QString login1_dbus_service;
    static const QString login1_dbus_object_path;

    Systemd();
    ~Systemd() override;

    Q_INVOKABLE void powerOff();
    Q_INVOKABLE void reboot();

    // How long a request waits for login1's answer before it fails as NoAnswer; the bus's own
    // timeout (about 25 s) until set.
    void setReplyTimeout(int milliseconds);

signals:
    // reason is the bus's error message.
    void requestFailed(DBus::Systemd::Failure failure, const QString &reason);

private:
    void watch(const QDBusPendingCall &call, const QString &request);
    static Failure failureOf(QDBusError::ErrorType error);

    std::unique_ptr<OrgFreedesktopLogin1ManagerInterface> m_login1;
};

} // namespace DBus
