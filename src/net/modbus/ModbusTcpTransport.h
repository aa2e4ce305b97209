#pragma once

#include "net/modbus/ModbusTcpConnection.h"
#include "util/RepeatedLog.h"

#include <QList>
#include <QTcpServer>
#include <QTimer>

#include <chrono>
#include <memory>

class QSocketNotifier;

namespace Net::Modbus {

// The listening side of the Modbus TCP slave: serves up to a fixed number of masters at once. A
// master that connects while all places are taken gets the place of the connection that has been
// idle longest (one that keeps an unfinished frame counts as idle, see
// ModbusTcpConnection::idleMilliseconds), so connections that hold a place and send nothing, or
// one byte now and then, never lock out a live master. Otherwise an idle connection stays open as
// long as its master keeps it.
//
// Bad traffic (malformed frames, connections taken over) is logged when it starts, one line for
// each kind, with a reminder and the count every five minutes while it goes on, and once with the
// count of its faults when none has come for the quiet interval.
//
// It accepts the masters itself: an accept that fails for want of a descriptor (in the process or
// the system) or of memory stops the accepting for a pause instead of waking the event loop again
// at once while the master waits in the backlog. It is tried again after each pause, or as soon as
// one of its connections has closed; logged when it starts and once every waiting master has been
// accepted for the quiet interval, so that shortages a moment apart are one. (Qt's own accepting
// is not used: after a failed accept its socket engine reports every later one, "nothing to
// accept" included, as the same error, and it does not resume by itself.)
class ModbusTcpTransport : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds defaultQuietInterval = Util::RepeatedLog::defaultQuietInterval;
    static constexpr std::chrono::seconds defaultAcceptPause { 1 };

    ModbusTcpTransport(int maxConnections, ModbusTcpConnection::RequestHandler handler, QObject *parent = nullptr,
        std::chrono::milliseconds quietInterval = defaultQuietInterval,
        std::chrono::milliseconds acceptPause = defaultAcceptPause);
    ~ModbusTcpTransport() override;

    // QTcpServer::listen, with the accepting done here.
    bool listen(const QHostAddress &address = QHostAddress::Any, quint16 port = 0);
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
    void warn(const QString &kind, const QString &text);
    // Says how many faults the bad traffic brought, once none has come for the quiet interval.
    void endBadTraffic();
    void acceptWaiting();
    void pauseAfterFailedAccept(int error);
    void resumeAfterPause();

    const int m_maxConnections;
    ModbusTcpConnection::RequestHandler m_handler;
    QList<ModbusTcpConnection *> m_connections;
    Util::RepeatedLog m_badTrafficLog;
    // Malformed frames and connections taken over since the bad traffic began.
    int m_badTrafficFaults = 0;
    // Runs from the latest bad traffic; its end ends the bad traffic's log.
    QTimer m_quietTimer;
    // On the listening socket while it listens.
    std::unique_ptr<QSocketNotifier> m_acceptNotifier;
    Util::RepeatedLog m_acceptLog;
    // Runs while the accepting is paused after a failed accept; its end resumes it.
    QTimer m_acceptPause;
};

} // namespace Net::Modbus
