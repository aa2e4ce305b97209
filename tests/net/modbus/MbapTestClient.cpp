/*
 * Exchanges raw Modbus TCP bytes with a server while keeping the thread's event loop running.
 * Incoming data is gathered in one buffer by the readyRead handler, and the receive methods cut
 * their bytes from its front, so whatever they leave is there for the next call. The static
 * helpers build frames, including deliberately wrong ones, for send() and sendSegments().
 */
#include "MbapTestClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

namespace TestSupport {

namespace {

void appendWord(QByteArray *out, quint16 value)
{
    out->append(char(value >> 8));
    out->append(char(value & 0xFF));
}

// The condition is tested before the deadline, so one that already holds succeeds even with a
// timeout of 0.
template<typename Condition>
bool spinUntil(Condition condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qSleep(1);
    }
    return true;
}

} // namespace

MbapTestClient::MbapTestClient()
{
    QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { collect(); });
}

bool MbapTestClient::connectTo(quint16 port, const QHostAddress &host, int timeoutMs)
{
    // Bytes left over from an earlier connection must not be read as answers on the new one.
    m_received.clear();
    m_socket.connectToHost(host, port);
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return spinUntil([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, timeoutMs);
}

void MbapTestClient::close()
{
    // Drops the connection at once, without waiting for unsent data; bytes already received stay
    // in the buffer.
    m_socket.abort();
}

void MbapTestClient::send(const QByteArray &bytes)
{
    m_socket.write(bytes);
    m_socket.flush();
}

void MbapTestClient::sendSegments(const QByteArrayList &segments)
{
    for (const QByteArray &segment : segments) {
        send(segment);
        // Let the segment leave and the server read it before the next one follows.
        spinUntil([this] { return m_socket.bytesToWrite() == 0; }, 1000);
        QTest::qWait(2);
    }
}

// When time runs out, the result holds the fewer bytes that came, possibly none, and they are
// removed from the buffer as well.
QByteArray MbapTestClient::receive(int byteCount, int timeoutMs)
{
    spinUntil([&] { return m_received.size() >= byteCount; }, timeoutMs);
    const QByteArray taken = m_received.left(byteCount);
    m_received.remove(0, taken.size());
    return taken;
}

QByteArray MbapTestClient::receiveFrame(int timeoutMs)
{
    auto frameSize = [this] {
        if (m_received.size() < 6)
            return -1;
        // The length field counts what follows its own six-byte prefix: bytes 00 06 mean a frame
        // of 12 bytes.
        const int length = quint8(m_received[4]) << 8 | quint8(m_received[5]);
        return m_received.size() >= 6 + length ? 6 + length : -1;
    };
    if (!spinUntil([&] { return frameSize() > 0; }, timeoutMs))
        return {};
    // No events run between the wait and this line, so the size is still the one that ended the
    // wait.
    const QByteArray frame = m_received.left(frameSize());
    m_received.remove(0, frame.size());
    return frame;
}

bool MbapTestClient::waitForClosed(int timeoutMs)
{
    // Data arriving before the close is still collected, as the event loop runs meanwhile.
    return spinUntil([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; }, timeoutMs);
}

bool MbapTestClient::isConnected() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

QByteArray MbapTestClient::pending() const
{
    return m_received;
}

QTcpSocket &MbapTestClient::socket()
{
    return m_socket;
}

void MbapTestClient::collect()
{
    m_received.append(m_socket.readAll());
}

QByteArray MbapTestClient::frame(quint16 transactionId, quint8 unitId, const QByteArray &pdu, quint16 protocolId)
{
    QByteArray out;
    appendWord(&out, transactionId);
    appendWord(&out, protocolId);
    // The unit id counts towards the length: a PDU of 5 bytes gives 6.
    appendWord(&out, quint16(pdu.size() + 1));
    out.append(char(unitId));
    out.append(pdu);
    return out;
}

// The length goes out unchecked, so a test can announce more or fewer bytes than it sends.
QByteArray MbapTestClient::frameWithLength(quint16 transactionId, quint8 unitId, quint16 length, const QByteArray &pdu)
{
    QByteArray out;
    appendWord(&out, transactionId);
    appendWord(&out, 0);
    appendWord(&out, length);
    out.append(char(unitId));
    out.append(pdu);
    return out;
}

// Together with sendSegments() this feeds a server one byte at a time.
QByteArrayList MbapTestClient::bytewise(const QByteArray &bytes)
{
    QByteArrayList segments;
    for (char byte : bytes)
        segments.append(QByteArray(1, byte));
    return segments;
}

} // namespace TestSupport
