#pragma once

#include <QObject>

#include <memory>

namespace DBus {

class OrgFreedesktopLogin1ManagerInterface;

// Power off and reboot through login1. The requests are sent and never awaited: once granted, the
// operating system ends this process with everything else.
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

private:
    std::unique_ptr<OrgFreedesktopLogin1ManagerInterface> m_login1;
};

} // namespace DBus
