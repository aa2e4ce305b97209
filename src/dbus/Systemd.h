#pragma once

#include <QObject>

namespace DBus {

// Power off and reboot through login1. Stand-in until the system management is built: the
// requests are logged and not carried out.
class Systemd : public QObject
{
    Q_OBJECT

public:
    Systemd();

    Q_INVOKABLE void powerOff();
    Q_INVOKABLE void reboot();
};

} // namespace DBus
