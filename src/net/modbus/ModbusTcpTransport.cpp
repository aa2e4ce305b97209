#include "net/modbus/ModbusTcpTransport.h"

#include "util/Logging.h"

#include <algorithm>
#include <utility>

namespace Net::Modbus {

ModbusTcpTransport::ModbusTcpTransport(int maxConnections, ModbusTcpConnection::RequestHandler handler, QObject *parent,
    std::chrono::milliseconds quietInterval)
    : QTcpServer(parent)
    , m_maxConnections(qMax(1, maxConnections))
    , m_handler(std::move(handler))
    , m_badTrafficLog(logCategoryNetModbusModbusTcpServer())
{
    m_quietTimer.setSingleShot(true);
    m_quietTimer.setInterval(int(quietInterval.count()));
    connect(&m_quietTimer, &QTimer::timeout, this,
        [this] { m_badTrafficLog.end(QtInfoMsg, QStringLiteral("Modbus TCP traffic without faults again")); });
}

ModbusTcpTransport::~ModbusTcpTransport()
{
    closeAll();
}

void ModbusTcpTransport::closeAll()
{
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
    connection->deleteWhenIdle();
}

void ModbusTcpTransport::warn(const QString &kind, const QString &text)
{
    m_badTrafficLog.repeat(QtWarningMsg, kind, text);
    m_quietTimer.start();
}

} // namespace Net::Modbus
