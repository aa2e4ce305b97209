/*
 * Sends state changes and keep-alives to systemd through one helper. The constructor reads the
 * granted timeout once and starts the periodic timer only when there is one; the state
 * notifications are static and work without an instance.
 */
#include "util/SystemdWatchdog.h"

#include "util/Logging.h"

#include <systemd/sd-daemon.h>

namespace Util {

namespace {

void notify(const char *state)
{
    // 0: keep the notify socket in the environment for the later passes.
    sd_notify(0, state);
}

} // namespace

SystemdWatchdog::SystemdWatchdog(QObject *parent)
    : QObject(parent)
    , m_watchdogTimeout(watchdogTimeout())
{
    // Without a watchdog the timer stays stopped and the interval empty.
    if (!m_watchdogTimeout)
        return;
    // Half the timeout leaves room for a late tick: 30000 ms granted gives a keep-alive every
    // 15000 ms.
    m_notifyInterval = *m_watchdogTimeout / 2;
    connect(&m_keepAliveTimer, &QTimer::timeout, this, &SystemdWatchdog::notifyPeriodic);
    m_keepAliveTimer.start(*m_notifyInterval);
    qCInfo(logCategorySystemd) << "watchdog is enabled with timeout:" << m_watchdogTimeout->count();
    qCInfo(logCategorySystemd) << "watchdog will be notified with interval:" << m_notifyInterval->count();
    // The timer first fires after a whole interval, so the first keep-alive goes out here.
    notifyPeriodic();
}

void SystemdWatchdog::notifyReady()
{
    notify("READY=1");
    qCInfo(logCategorySystemd) << "daemon is READY now";
}

void SystemdWatchdog::notifyReloading()
{
    notify("RELOADING=1");
    qCInfo(logCategorySystemd) << "daemon is RELOADING now";
}

QProcessEnvironment SystemdWatchdog::childEnvironment()
{
    // Only this copy is changed; the process keeps its variables, which its own later
    // notifications need.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "NOTIFY_SOCKET", "WATCHDOG_USEC", "WATCHDOG_PID" })
        environment.remove(QString::fromLatin1(name));
    return environment;
}

void SystemdWatchdog::notifyStopping()
{
    notify("STOPPING=1");
    qCInfo(logCategorySystemd) << "daemon is STOPPING now";
}

std::optional<std::chrono::milliseconds> SystemdWatchdog::watchdogTimeout()
{
    uint64_t usec = 0;
    // Zero means no watchdog for this process, a negative result an error; both read as none.
    if (sd_watchdog_enabled(0, &usec) <= 0)
        return std::nullopt;
    return std::chrono::milliseconds(usec / 1000);
}

void SystemdWatchdog::notifyPeriodic()
{
    notify("WATCHDOG=1");
    qCDebug(logCategorySystemd) << "watchdog notified";
}

void SystemdWatchdog::notifySporadic()
{
    if (!m_watchdogTimeout)
        return;
    notify("WATCHDOG=1");
    qCDebug(logCategorySystemd) << "watchdog notified (sporadic)";
}

} // namespace Util
