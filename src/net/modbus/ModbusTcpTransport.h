#pragma once

#include "net/modbus/ModbusTcpConnection.h"

#include <QElapsedTimer>
#include <QList>
#include <QTcpServer>

namespace Net::Modbus {

// The listening side of the Modbus TCP slave: accepts up to a fixed number of masters at once and
// refuses the next one, so a flood of connections cannot harm the masters being served.
// An idle connection stays open as long as its master keeps it.
class ModbusTcpTransport : public QTcpServer
{
    Q_OBJECT

public:
    ModbusTcpTransport(int maxConnections, ModbusTcpConnection::RequestHandler handler,
                       QObject *parent = nullptr);
    ~ModbusTcpTransport() override;

    // Stops listening and drops every connection; safe from within the request handler.
    void closeAll();

    int connectionCount() const;
    int maxConnections() const;

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void removeConnection(ModbusTcpConnection *connection);
    void warn(const QString &text);

    const int m_maxConnections;
    ModbusTcpConnection::RequestHandler m_handler;
    QList<ModbusTcpConnection *> m_connections;
    // Bad traffic is reported at most once a second, with the number of reports left out.
    QElapsedTimer m_lastWarning;
    int m_suppressedWarnings = 0;
};

} // namespace Net::Modbus
