#include "net/modbus/ModbusTcpTransport.h"

#include "util/Logging.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>

#include <algorithm>
#include <utility>

namespace Net::Modbus {

ModbusTcpTransport::ModbusTcpTransport(int maxConnections, ModbusTcpConnection::RequestHandler handler, QObject *parent,
    std::chrono::milliseconds quietInterval, std::chrono::milliseconds acceptPause)
    : QTcpServer(parent)
    , m_maxConnections(qMax(1, maxConnections))
    , m_handler(std::move(handler))
    , m_badTrafficLog(logCategoryNetModbusModbusTcpServer())
    , m_acceptLog(logCategoryNetModbusModbusTcpServer(), Util::RepeatedLog::defaultQuietInterval)
{
    m_acceptPause.setSingleShot(true);
    m_acceptPause.setInterval(int(acceptPause.count()));
    connect(&m_acceptPause, &QTimer::timeout, this, &ModbusTcpTransport::resumeAfterPause);
    m_quietTimer.setSingleShot(true);
    m_quietTimer.setInterval(int(quietInterval.count()));
    connect(&m_quietTimer, &QTimer::timeout, this, &ModbusTcpTransport::endBadTraffic);
}

ModbusTcpTransport::~ModbusTcpTransport()
{
    closeAll();
}

bool ModbusTcpTransport::listen(const QHostAddress &address, quint16 port)
{
    if (!QTcpServer::listen(address, port))
        return false;
    // Qt's notifier stays off; this one accepts.
    QTcpServer::pauseAccepting();
    m_acceptNotifier = std::make_unique<QSocketNotifier>(socketDescriptor(), QSocketNotifier::Read);
    connect(m_acceptNotifier.get(), &QSocketNotifier::activated, this, &ModbusTcpTransport::acceptWaiting);
    return true;
}

void ModbusTcpTransport::closeAll()
{
    m_acceptPause.stop();
    // Before the socket goes, so that no notifier is left on its descriptor.
    m_acceptNotifier.reset();
    close();
    // The connections are deleted from the event loop once idle: this may run inside one of their
    // handlers.
    const QList<ModbusTcpConnection *> connections = std::exchange(m_connections, {});
    for (ModbusTcpConnection *connection : connections) {
        connection->disconnect(this);
        connection->abort();
        connection->deleteWhenIdle();
    }
}

void ModbusTcpTransport::answerWaitingRequests()
{
    // A connection that breaks meanwhile leaves the list; it is deleted later.
    const QList<ModbusTcpConnection *> connections = m_connections;
    for (ModbusTcpConnection *connection : connections)
        connection->answerWaitingRequests();
}

int ModbusTcpTransport::connectionCount() const
{
    return m_connections.size();
}

int ModbusTcpTransport::maxConnections() const
{
    return m_maxConnections;
}

void ModbusTcpTransport::incomingConnection(qintptr socketDescriptor)
{
    if (m_connections.size() >= m_maxConnections)
        makeRoom(ModbusTcpConnection::peerName(socketDescriptor));
    auto *connection = new ModbusTcpConnection(socketDescriptor, m_handler, this);
    connect(connection, &ModbusTcpConnection::protocolError, this,
        [this](const QString &text) { warn(QStringLiteral("malformed frame"), text); });
    connect(connection, &ModbusTcpConnection::closed, this, [this, connection] { removeConnection(connection); });
    m_connections.append(connection);
}

void ModbusTcpTransport::makeRoom(const QString &newPeer)
{
    ModbusTcpConnection *idlest = *std::max_element(m_connections.cbegin(), m_connections.cend(),
        [](const ModbusTcpConnection *a, const ModbusTcpConnection *b) {
            return a->idleMilliseconds() < b->idleMilliseconds();
        });
    warn(QStringLiteral("connection taken over"),
        QStringLiteral("Modbus TCP connection from %1 closed after %2 ms without a request: %3 masters "
                       "are connected, %4 takes its place")
            .arg(idlest->peer())
            .arg(idlest->idleMilliseconds())
            .arg(m_connections.size())
            .arg(newPeer));
    // Its closed() removes it from the list.
    idlest->abort();
}

void ModbusTcpTransport::removeConnection(ModbusTcpConnection *connection)
{
    m_connections.removeOne(connection);
    // Its descriptor is free again: a master waiting since a failed accept need not wait for the
    // pause to end. From the event loop: this may run inside the accepting or a request.
    if (m_acceptPause.isActive()) {
        m_acceptPause.stop();
        QTimer::singleShot(0, this, &ModbusTcpTransport::resumeAfterPause);
    }
    connection->deleteWhenIdle();
}

void ModbusTcpTransport::acceptWaiting()
{
    for (;;) {
        const int descriptor = ::accept4(int(socketDescriptor()), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor >= 0) {
            incomingConnection(descriptor);
            continue;
        }
        switch (errno) {
        case EAGAIN:
#if EAGAIN != EWOULDBLOCK
        case EWOULDBLOCK:
#endif
            // Every waiting master has been taken: a shortage that stopped the accepting is over.
            m_acceptLog.end(QtInfoMsg, QStringLiteral("Modbus TCP connections are accepted again"));
            return;
        case EINTR:
        case ECONNABORTED:
        case EPROTO:
            // This master is gone (or the call was interrupted); the next one may be there.
            continue;
        default:
            pauseAfterFailedAccept(errno);
            return;
        }
    }
}

void ModbusTcpTransport::resumeAfterPause()
{
    if (!m_acceptNotifier)
        return;
    m_acceptNotifier->setEnabled(true);
    // Also when no master waits any more: the accept that finds none ends the shortage.
    acceptWaiting();
}

void ModbusTcpTransport::pauseAfterFailedAccept(int error)
{
    // The waiting master keeps the listening socket readable: without the pause the event loop
    // would try again at once, over and over.
    m_acceptNotifier->setEnabled(false);
    m_acceptPause.start();
    m_acceptLog.repeat(QtWarningMsg, QStringLiteral("accept"),
        QStringLiteral("Modbus TCP connections cannot be accepted: %1; trying again every %2 ms")
            .arg(QString::fromLocal8Bit(std::strerror(error)))
            .arg(m_acceptPause.interval()));
}

void ModbusTcpTransport::warn(const QString &kind, const QString &text)
{
    ++m_badTrafficFaults;
    m_badTrafficLog.repeat(QtWarningMsg, kind, text);
    m_quietTimer.start();
}

void ModbusTcpTransport::endBadTraffic()
{
    m_badTrafficLog.end(QtInfoMsg,
        QStringLiteral("Modbus TCP traffic without faults again (%1 %2)")
            .arg(m_badTrafficFaults)
            .arg(m_badTrafficFaults == 1 ? QStringLiteral("fault") : QStringLiteral("faults")));
    m_badTrafficFaults = 0;
}

} // namespace Net::Modbus
