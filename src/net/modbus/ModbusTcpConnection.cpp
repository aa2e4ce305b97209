#include "net/modbus/ModbusTcpConnection.h"

#include <QHostAddress>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Net::Modbus {

namespace {

// MBAP header: transaction id, protocol id, length (2 bytes each), unit id.
constexpr int headerSize = 7;
// The length field counts the unit id and the PDU: a function code at least, 253 PDU bytes at most.
constexpr int minLength = 2;
constexpr int maxLength = 254;
// Answers not yet taken by a master that keeps sending: stop reading until it catches up,
// so a master that never reads cannot make the buffers grow without end.
constexpr int maxPendingOutput = 64 * 1024;
constexpr int chunkSize = 4096;
// Answers are collected up to this size and then written at once.
constexpr int answerBatchSize = 16 * 1024;
// A frame still unfinished after this long no longer keeps its connection from counting as idle.
constexpr qint64 partialFrameGraceMs = 3000;

quint16 word(const char *bytes)
{
    return quint16(quint8(bytes[0]) << 8 | quint8(bytes[1]));
}

void appendWord(QByteArray *out, quint16 value)
{
    out->append(char(value >> 8));
    out->append(char(value & 0xFF));
}

} // namespace

ModbusTcpConnection::ModbusTcpConnection(qintptr socketDescriptor, RequestHandler handler, QObject *parent)
    : QObject(parent)
    , m_descriptor(int(socketDescriptor))
    , m_readNotifier(new QSocketNotifier(socketDescriptor, QSocketNotifier::Read, this))
    , m_writeNotifier(new QSocketNotifier(socketDescriptor, QSocketNotifier::Write, this))
    , m_handler(std::move(handler))
    , m_peer(peerName(socketDescriptor))
{
    ::fcntl(m_descriptor, F_SETFL, ::fcntl(m_descriptor, F_GETFL) | O_NONBLOCK);
    // Answers go out at once instead of waiting for the acknowledgement of the previous segment.
    const int on = 1;
    ::setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // A master that vanished without closing (power cut, cable pulled) would hold one of the few
    // places for ever; keep-alive probes find it out, while a live master's idle connection stays.
    const int idleSeconds = 60, intervalSeconds = 10, probes = 3;
    ::setsockopt(m_descriptor, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    ::setsockopt(m_descriptor, IPPROTO_TCP, TCP_KEEPIDLE, &idleSeconds, sizeof idleSeconds);
    ::setsockopt(m_descriptor, IPPROTO_TCP, TCP_KEEPINTVL, &intervalSeconds, sizeof intervalSeconds);
    ::setsockopt(m_descriptor, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
    m_writeNotifier->setEnabled(false);
    m_lastFrame.start();
    connect(m_readNotifier, &QSocketNotifier::activated, this, &ModbusTcpConnection::onReadable);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &ModbusTcpConnection::onWritable);
}

ModbusTcpConnection::~ModbusTcpConnection()
{
    closeSocket();
}

QString ModbusTcpConnection::peerName(qintptr socketDescriptor)
{
    sockaddr_storage address {};
    socklen_t size = sizeof address;
    if (::getpeername(int(socketDescriptor), reinterpret_cast<sockaddr *>(&address), &size) != 0)
        return QStringLiteral("an unknown peer");
    const QHostAddress host(reinterpret_cast<const sockaddr *>(&address));
    const quint16 port
        = ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6 *>(&address)->sin6_port
                                              : reinterpret_cast<const sockaddr_in *>(&address)->sin_port);
    return host.toString() + QLatin1Char(':') + QString::number(port);
}

qint64 ModbusTcpConnection::idleMilliseconds() const
{
    if (m_partialSince.isValid() && m_partialSince.elapsed() < partialFrameGraceMs)
        return 0;
    return m_lastFrame.elapsed();
}

void ModbusTcpConnection::abort()
{
    if (m_closed)
        return;
    closeSocket();
    finish();
}

void ModbusTcpConnection::deleteWhenIdle()
{
    m_deleteWhenIdle = true;
    if (!m_processing)
        deleteLater();
}

void ModbusTcpConnection::closeSocket()
{
    if (m_descriptor < 0)
        return;
    // The notifiers must let go of the descriptor before it is closed and handed out again.
    m_readNotifier->setEnabled(false);
    m_writeNotifier->setEnabled(false);
    ::close(m_descriptor);
    m_descriptor = -1;
}

void ModbusTcpConnection::finish()
{
    if (m_closed)
        return;
    m_closed = true;
    m_input.clear();
    m_output.clear();
    emit closed();
}

void ModbusTcpConnection::onReadable()
{
    m_readable = true;
    processInput();
}

void ModbusTcpConnection::answerWaitingRequests()
{
    onReadable();
}

void ModbusTcpConnection::onWritable()
{
    send({});
    if (m_closed || !m_output.isEmpty())
        return;
    if (m_closing) {
        // The answers before a bad frame are out: now the connection goes.
        abort();
        return;
    }
    // The master has caught up: go on with what it sent meanwhile.
    m_readNotifier->setEnabled(true);
    m_readable = true;
    processInput();
}

bool ModbusTcpConnection::readChunk()
{
    char chunk[chunkSize];
    ssize_t size;
    do {
        size = ::recv(m_descriptor, chunk, chunkSize, 0);
    } while (size < 0 && errno == EINTR);
    if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        m_readable = false;
        return false;
    }
    if (size <= 0) {
        // The master has closed the connection, or it broke.
        abort();
        return false;
    }
    m_input.append(chunk, int(size));
    // A full chunk may have left more behind; otherwise wait for the next notification instead of
    // asking the system once more for nothing.
    m_readable = size == chunkSize;
    return true;
}

void ModbusTcpConnection::processInput()
{
    // A handler that runs the event loop must not re-enter the cutting of the same buffer.
    if (m_processing || m_closing || m_closed)
        return;
    m_processing = true;

    QByteArray answers;
    bool badFrame = false;
    int position = 0;
    for (;;) {
        if (answers.size() >= answerBatchSize) {
            send(answers);
            answers.clear();
            if (m_closed)
                break;
        }
        if (m_output.size() > maxPendingOutput) {
            // The write notifier is on while output is pending, and it resumes the reading.
            m_readNotifier->setEnabled(false);
            break;
        }
        const int available = m_input.size() - position;
        int needed = headerSize;
        if (available >= 6) {
            const quint16 length = word(m_input.constData() + position + 4);
            if (length < minLength || length > maxLength) {
                emit protocolError(QStringLiteral("Modbus TCP frame with the invalid length %1 from %2; "
                                                  "the connection is closed")
                                       .arg(length)
                                       .arg(m_peer));
                badFrame = true;
                break;
            }
            needed = 6 + length;
        }
        if (available < needed) {
            if (!m_readable)
                break;
            m_input.remove(0, position);
            position = 0;
            if (!readChunk())
                break;
            continue;
        }

        const char *frame = m_input.constData() + position;
        const quint16 transactionId = word(frame);
        const quint16 protocolId = word(frame + 2);
        const quint8 unitId = quint8(frame[6]);
        const QModbusRequest request(QModbusPdu::FunctionCode(quint8(frame[7])), QByteArray(frame + 8, needed - 8));
        position += needed;
        m_lastFrame.start();
        m_partialSince.invalidate();
        if (protocolId != 0)
            continue;
        QModbusResponse response;
        if (!m_handler(unitId, request, &response))
            continue;
        // The handler may have closed the server and with it this connection.
        if (m_closed)
            break;
        appendAnswer(&answers, transactionId, unitId, request, response);
    }

    if (!m_closed) {
        m_input.remove(0, position);
        if (m_input.isEmpty())
            m_partialSince.invalidate();
        else if (!m_partialSince.isValid())
            m_partialSince.start();
        // The answers to one read in one write: one segment with the no-delay option.
        if (!answers.isEmpty())
            send(answers);
        if (badFrame && !m_closed) {
            // Whatever the master sends from here on is ignored; the connection goes once the
            // answers before the bad frame have been sent.
            m_closing = true;
            m_input.clear();
            m_readNotifier->setEnabled(false);
            if (m_output.isEmpty())
                abort();
        }
    }
    m_processing = false;
    if (m_deleteWhenIdle)
        deleteLater();
}

void ModbusTcpConnection::send(const QByteArray &bytes)
{
    m_output.append(bytes);
    while (!m_output.isEmpty()) {
        const ssize_t sent = ::send(m_descriptor, m_output.constData(), size_t(m_output.size()), MSG_NOSIGNAL);
        if (sent > 0) {
            m_output.remove(0, int(sent));
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            abort();
            return;
        }
    }
    m_writeNotifier->setEnabled(!m_output.isEmpty());
}

void ModbusTcpConnection::appendAnswer(QByteArray *out, quint16 transactionId, quint8 unitId,
    const QModbusRequest &request, const QModbusResponse &response) const
{
    quint8 functionCode = quint8(response.functionCode()) | (response.isException() ? 0x80 : 0x00);
    QByteArray data = response.data();
    // Never an answer that breaks the frame rules, whatever the request processing returned.
    if (!response.isValid() || data.size() > 252) {
        functionCode = quint8(request.functionCode()) | 0x80;
        data = QByteArray(1, char(QModbusExceptionResponse::ServerDeviceFailure));
    }
    appendWord(out, transactionId);
    appendWord(out, 0);
    appendWord(out, quint16(data.size() + 2));
    out->append(char(unitId));
    out->append(char(functionCode));
    out->append(data);
}

} // namespace Net::Modbus
