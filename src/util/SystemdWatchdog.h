#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QTimer>

#include <chrono>
#include <optional>

namespace Util {

// Reports to systemd through the notify protocol: the state of the process and, when the service
// has a watchdog, keep-alives at half its timeout from the event loop, so a blocked loop lets
// systemd act. Outside systemd every notification is without effect.
class SystemdWatchdog : public QObject
{
    Q_OBJECT

public:
    explicit SystemdWatchdog(QObject *parent = nullptr);

    static void notifyReady();
    static void notifyReloading();
    static void notifyStopping();

    // This process's environment without systemd's notify and watchdog settings, for every
    // program it starts: they address this process alone, and a child that used them would
    // report to systemd in its name.
    static QProcessEnvironment childEnvironment();

    // The timeout systemd grants, empty without a watchdog.
    static std::optional<std::chrono::milliseconds> watchdogTimeout();

    void notifyPeriodic();
    // A keep-alive before work that keeps the event loop away for a while; nothing without a watchdog.
    void notifySporadic();

private:
    std::optional<std::chrono::milliseconds> m_watchdogTimeout;
    std::optional<std::chrono::milliseconds> m_notifyInterval;
    QTimer m_keepAliveTimer;
};

} // namespace Util
