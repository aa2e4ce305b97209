#include "dbus/Systemd.h"

#include "dbus/OrgFreedesktopLogin1ManagerInterface.h"
#include "dbus/SystemBus.h"
#include "util/Logging.h"

#include <QDBusPendingCallWatcher>

namespace DBus {

const QString Systemd::login1_dbus_service = QStringLiteral("org.freedesktop.login1");
const QString Systemd::login1_dbus_object_path = QStringLiteral("/org/freedesktop/login1");

Systemd::Systemd()
    : m_login1(std::make_unique<OrgFreedesktopLogin1ManagerInterface>(login1_dbus_service, login1_dbus_object_path,
        SystemBus::connection()))
{
}

Systemd::~Systemd() = default;

void Systemd::powerOff()
{
    watch(m_login1->PowerOff(false), QStringLiteral("PowerOff"));
}

void Systemd::reboot()
{
    watch(m_login1->Reboot(false), QStringLiteral("Reboot"));
}

void Systemd::setReplyTimeout(int milliseconds)
{
    m_login1->setTimeout(milliseconds);
}

Systemd::Failure Systemd::failureOf(QDBusError::ErrorType error)
{
    switch (error) {
    case QDBusError::ServiceUnknown:
    case QDBusError::NoServer:
    case QDBusError::Disconnected:
        return Failure::ServiceAbsent;
    // The reply timeout ran out, or login1 left the bus without answering.
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return Failure::NoAnswer;
    default:
        return Failure::Refused;
    }
}

void Systemd::watch(const QDBusPendingCall &call, const QString &request)
{
    auto *watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, request] {
        watcher->deleteLater();
        if (!watcher->isError())
            return;
        const QDBusError error = watcher->error();
        qCWarning(logCategoryDbusSystemd).noquote() << request << "refused:" << error.name() << error.message();
        emit requestFailed(failureOf(error.type()), error.message());
    });
}

} // namespace DBus
