#pragma once

#include "net/modbus/ModbusTcpConnection.h"

#include <QElapsedTimer>
#include <QList>
#include <QTcpServer>

namespace Net::Modbus {

// The listening side of the Modbus TCP slave: serves up to a fixed number of masters at once. A
// master that connects while all places are taken gets the place of the connection that has been
// idle longest (one that keeps an unfinished frame counts as idle, see
// ModbusTcpConnection::idleMilliseconds), so connections that hold a place and send nothing, or
// one byte now and then, never lock out a live master. Otherwise an idle connection stays open as
// long as its master keeps it.
class ModbusTcpTransport : public QTcpServer
{
    Q_OBJECT

public:
    ModbusTcpTransport(int maxConnections, ModbusTcpConnection::RequestHandler handler, QObject *parent = nullptr);
    ~ModbusTcpTransport() override;

    // Stops listening and drops every connection; safe from within the request handler.
    void closeAll();
    // Reads what every master has sent and answers the whole frames at once, without the event loop.
    void answerWaitingRequests();

    int connectionCount() const;
    int maxConnections() const;

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void removeConnection(ModbusTcpConnection *connection);
    // Closes the connection idle longest.
    void makeRoom(const QString &newPeer);
    void warn(const QString &text);

    const int m_maxConnections;
    ModbusTcpConnection::RequestHandler m_handler;
    QList<ModbusTcpConnection *> m_connections;
    // Bad traffic is reported at most once a second, with the number of reports left out.
    QElapsedTimer m_lastWarning;
    int m_suppressedWarnings = 0;
};

} // namespace Net::Modbus
