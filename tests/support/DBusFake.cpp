/*
 * Runs a Python script as a child process on a private bus and talks to it over a connection of
 * its own. start() must succeed before the control calls can reach the service. Recorded calls
 * come back as JSON text in one reply and are turned into variant maps, which can then be filtered
 * by member.
 */
#include "support/DBusFake.h"

#include "BuildPaths.h"
#include "support/PrivateSystemBus.h"

#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QThread>

namespace TestSupport {

// The connection name is built from the service name, because Qt keeps connections in a registry
// by name; the destructor releases it by the same name.
DBusFake::DBusFake(const PrivateSystemBus &bus, const QString &script, const QString &service)
    : m_connection(QDBusConnection::connectToBus(bus.address(), QStringLiteral("tavo.test.") + service))
    , m_script(QString::fromUtf8(BuildPaths::dbusFakes) + QLatin1Char('/') + script)
    , m_service(service)
    , m_address(bus.address())
{
}

DBusFake::~DBusFake()
{
    if (m_process.state() != QProcess::NotRunning) {
        // The script gets three seconds to end by itself before it is killed; the last wait reaps
        // it, so that no running process is left for QProcess to destroy.
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    QDBusConnection::disconnectFromBus(m_connection.name());
}

bool DBusFake::start()
{
    if (!m_connection.isConnected())
        return false;
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    // Nothing is written into the source tree.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    m_process.setProcessEnvironment(environment);
    // The script learns which bus to join from its only argument, the address.
    m_process.start(QStringLiteral("/usr/bin/python3"), { m_script, m_address });
    if (!m_process.waitForStarted())
        return false;
    QElapsedTimer timer;
    timer.start();
    // A running process does not own its name yet, so this polls every 10 ms for up to 10 seconds,
    // and gives up early when the script exits.
    while (timer.elapsed() < 10000 && m_process.state() == QProcess::Running) {
        if (m_connection.interface()->isServiceRegistered(m_service))
            return true;
        QThread::msleep(10);
    }
    return false;
}

QDBusMessage DBusFake::control(const QString &method, const QVariantList &arguments) const
{
    QDBusMessage message
        = QDBusMessage::createMethodCall(m_service, QStringLiteral("/"), QStringLiteral("tavo.test.Control"), method);
    message.setArguments(arguments);
    return m_connection.call(message);
}

QVariantList DBusFake::calls() const
{
    const QDBusMessage reply = control(QStringLiteral("Calls"));
    // A failed call gives an empty list, just like a fake that recorded nothing.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return QJsonDocument::fromJson(reply.arguments().constFirst().toString().toUtf8()).toVariant().toList();
}

QVariantList DBusFake::calls(const QString &member) const
{
    QVariantList found;
    for (const QVariant &call : calls()) {
        if (call.toMap().value(QStringLiteral("member")).toString() == member)
            found << call;
    }
    return found;
}

bool DBusFake::clearCalls() const
{
    return control(QStringLiteral("ClearCalls")).type() == QDBusMessage::ReplyMessage;
}

} // namespace TestSupport
