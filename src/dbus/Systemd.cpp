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

bool Systemd::isServiceAbsent(QDBusError::ErrorType error)
{
    return error == QDBusError::ServiceUnknown || error == QDBusError::NoServer || error == QDBusError::Disconnected;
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
        emit requestRefused(error.message(), isServiceAbsent(error.type()));
    });
}

} // namespace DBus
