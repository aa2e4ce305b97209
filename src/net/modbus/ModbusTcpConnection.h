#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QModbusPdu>
#include <QObject>

#include <functional>

class QSocketNotifier;

namespace Net::Modbus {

// One master's connection to the Modbus TCP slave: cuts the byte stream into MBAP frames by their
// length field, hands each request to the handler and writes the answers back in order.
// A frame whose protocol id is not 0 is dropped; a length field outside 2 to 254 closes the
// connection, since the stream can no longer be cut into frames.
//
// It works on the accepted socket itself: one read per notification and one write per batch of
// answers, with no buffer of Qt's in between whose notifiers would cost further turns of the event
// loop for every request.
class ModbusTcpConnection : public QObject
{
    Q_OBJECT

public:
    // Decides on one request: false leaves it unanswered, true sends the response it filled in.
    using RequestHandler = std::function<bool(quint8 unitId, const QModbusRequest &request, QModbusResponse *response)>;

    // Takes ownership of the connected socket descriptor.
    ModbusTcpConnection(qintptr socketDescriptor, RequestHandler handler, QObject *parent = nullptr);
    ~ModbusTcpConnection() override;

    // Drops the connection at once, also from within the handler; closed() follows.
    void abort();
    // Deletes the connection from the event loop once none of its requests is being handled: a
    // handler may run the event loop, in which the connection would otherwise be deleted under it.
    void deleteWhenIdle();
    // Reads and answers what the master has sent, as a read notification would.
    void answerWaitingRequests();

    // "address:port" of the other end of a connected socket.
    static QString peerName(qintptr socketDescriptor);
    QString peer() const { return m_peer; }

    // How long the master has sent no whole frame (since the connect before the first one). A
    // frame that began arriving less than three seconds ago counts as a request on its way (0);
    // one that stays unfinished longer does not.
    qint64 idleMilliseconds() const;

signals:
    // The connection is gone; the owner deletes the object with deleteWhenIdle().
    void closed();
    void protocolError(const QString &text);

private:
    void onReadable();
    void onWritable();
    bool readChunk();
    void processInput();
    void send(const QByteArray &bytes);
    void closeSocket();
    void finish();
    void appendAnswer(QByteArray *out, quint16 transactionId, quint8 unitId, const QModbusRequest &request,
        const QModbusResponse &response) const;

    int m_descriptor;
    QSocketNotifier *m_readNotifier;
    QSocketNotifier *m_writeNotifier;
    RequestHandler m_handler;
    QByteArray m_input;
    QByteArray m_output; // what the system did not take yet
    QString m_peer;
    QElapsedTimer m_lastFrame;
    // Since the first byte of the unfinished frame in m_input; invalid while there is none.
    QElapsedTimer m_partialSince;
    bool m_readable = false;
    bool m_closing = false;
    bool m_closed = false;
    bool m_processing = false;
    bool m_deleteWhenIdle = false;
};

} // namespace Net::Modbus
