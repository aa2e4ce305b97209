#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// A dbus-daemon of the test's own that allows every name and call, listening on a socket in a
// temporary folder or at a path given (the unit folder of a program under test). The D-Bus clients
// under test and the fakes (DBusFake) meet there, never on the machine's system bus.
class PrivateSystemBus
{
public:
    // Empty: a socket in a temporary folder.
    explicit PrivateSystemBus(const QString &socketPath = {});
    ~PrivateSystemBus();
    PrivateSystemBus(const PrivateSystemBus &) = delete;
    PrivateSystemBus &operator=(const PrivateSystemBus &) = delete;

    // Starts the daemon and waits until it accepts connections.
    bool start();
    // "unix:path=…".
    QString address() const;

private:
    QTemporaryDir m_dir;
    QString m_socketPath;
    QProcess m_daemon;
};

} // namespace TestSupport
