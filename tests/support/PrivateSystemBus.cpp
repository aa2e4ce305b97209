/*
 * Runs a dbus-daemon on a Unix socket for as long as the object lives. start() writes the
 * configuration into the temporary folder, launches the daemon with it and waits for the socket's
 * file; clients then connect to address().
 */
#include "support/PrivateSystemBus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace TestSupport {

namespace {

// Every user may own every name and send and receive everything: the bus serves one test.
QByteArray privateBusConfig(const QString &socketPath)
{
    return QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>tavo-test</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
)")
        .arg(socketPath)
        .toUtf8();
}

} // namespace

// m_dir is declared before m_socketPath and so already exists when its path is used here.
PrivateSystemBus::PrivateSystemBus(const QString &socketPath)
    : m_socketPath(socketPath.isEmpty() ? m_dir.filePath(QStringLiteral("system_bus_socket")) : socketPath)
{
}

PrivateSystemBus::~PrivateSystemBus()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    // The daemon gets three seconds to end by itself. Both waits happen before the members are
    // destroyed, so the temporary folder goes only after the process.
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(3000)) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
}

bool PrivateSystemBus::start()
{
    if (!m_dir.isValid() || !QDir().mkpath(QFileInfo(m_socketPath).path()))
        return false;
    QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
    if (!config.open(QIODevice::WriteOnly) || config.write(privateBusConfig(m_socketPath)) < 0)
        return false;
    // Closing flushes the buffered text, which the daemon must find complete.
    config.close();
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With --nofork the daemon stays the process that m_daemon started and can stop.
    m_daemon.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
            QStringLiteral("--nopidfile") });
    if (!m_daemon.waitForStarted())
        return false;
    // A started process need not be listening yet. 500 looks 10 ms apart give the socket about 5 s
    // to appear.
    for (int i = 0; i < 500 && m_daemon.state() == QProcess::Running; ++i) {
        if (QFileInfo::exists(m_socketPath))
            return true;
        QThread::msleep(10);
    }
    return false;
}

QString PrivateSystemBus::address() const
{
    return QStringLiteral("unix:path=") + m_socketPath;
}

} // namespace TestSupport
