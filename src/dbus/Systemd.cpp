#include "dbus/Systemd.h"

#include "dbus/OrgFreedesktopLogin1ManagerInterface.h"
#include "dbus/SystemBus.h"

namespace DBus {

const QString Systemd::login1_dbus_service = QStringLiteral("org.freedesktop.login1");
const QString Systemd::login1_dbus_object_path = QStringLiteral("/org/freedesktop/login1");

Systemd::Systemd()
    : m_login1(std::make_unique<OrgFreedesktopLogin1ManagerInterface>(login1_dbus_service,
          login1_dbus_object_path, SystemBus::connection()))
{
}

Systemd::~Systemd() = default;

void Systemd::powerOff()
{
    m_login1->PowerOff(false);
}

void Systemd::reboot()
{
    m_login1->Reboot(false);
}

} // namespace DBus
