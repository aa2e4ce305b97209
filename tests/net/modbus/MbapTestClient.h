#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QHostAddress>
#include <QTcpSocket>

namespace TestSupport {

// A Modbus TCP master that speaks raw MBAP over a plain socket, written apart from the endpoint so
// that the tests share no framing code with it. It runs in the test thread: every wait spins the
// event loop, so a server in the same thread keeps working.
class MbapTestClient
{
public:
    MbapTestClient();

    bool connectTo(quint16 port, const QHostAddress &host = QHostAddress::LocalHost, int timeoutMs = 2000);
    void close();

    // Each segment is written and flushed on its own, with the event loop run in between, so that
    // it reaches the server as a TCP segment of its own.
    void send(const QByteArray &bytes);
    void sendSegments(const QByteArrayList &segments);

    // Waits until at least byteCount bytes have arrived (or the time is up) and takes them.
    QByteArray receive(int byteCount, int timeoutMs = 2000);
    // Waits for one whole MBAP frame, cut by its length field; empty when none arrived in time.
    QByteArray receiveFrame(int timeoutMs = 2000);
    // True once the server has closed the connection; the bytes received until then stay readable.
    bool waitForClosed(int timeoutMs = 2000);
    bool isConnected() const;
    QByteArray pending() const;

    QTcpSocket &socket();

    // An MBAP frame around a PDU, with the length field set from the PDU or given explicitly.
    static QByteArray frame(quint16 transactionId, quint8 unitId, const QByteArray &pdu, quint16 protocolId = 0);
    static QByteArray frameWithLength(quint16 transactionId, quint8 unitId, quint16 length, const QByteArray &pdu);
    static QByteArrayList bytewise(const QByteArray &bytes);

private:
    void collect();

    QTcpSocket m_socket;
    QByteArray m_received;
};

} // namespace TestSupport
