#include "dbus/Systemd.h"

#include "util/Logging.h"

namespace DBus {

Systemd::Systemd() = default;

void Systemd::powerOff()
{
    qCWarning(logCategoryServer) << "power off is not available in this build";
}

void Systemd::reboot()
{
    qCWarning(logCategoryServer) << "reboot is not available in this build";
}

} // namespace DBus
