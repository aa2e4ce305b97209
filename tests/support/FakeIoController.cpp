/*
 * Plays a Modbus RTU server on the master end of a pseudo-terminal, whose slave end serves as the
 * serial port. Incoming bytes are gathered until their CRC matches; the frame is then recorded,
 * offered to the responder and, failing an answer there, handled by the built-in register banks.
 * Codes 0x41 and 0x42 work as a pair: the first stores a request for a channel, the second fetches
 * the device's response. Everything is driven by a socket notifier, so answers need a running
 * event loop.
 */
#include "support/FakeIoController.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <QtDebug>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace TestSupport {

namespace {

constexpr quint8 exceptionBit = 0x80;
constexpr quint8 illegalFunction = 0x01;
constexpr quint8 illegalAddress = 0x02;
constexpr quint8 answerPending = 0x12;
// A partial frame older than this is line noise.
constexpr int staleFrameMs = 20;

void appendWord(QByteArray &bytes, quint16 word)
{
    bytes.append(char(word >> 8));
    bytes.append(char(word & 0xFF));
}

quint16 wordAt(const QByteArray &bytes, int offset)
{
    // Words beyond the end read as 0, so a short frame needs no length check before its fields are
    // read.
    if (offset + 1 >= bytes.size())
        return 0;
    return quint16((quint8(bytes.at(offset)) << 8) | quint8(bytes.at(offset + 1)));
}

QByteArray readAnswer(quint8 code, const QVector<quint16> &bank, quint16 start, quint16 count)
{
    // The byte count must fit one byte: 125 registers make 250. The sum is taken as int, so start
    // 65535 with count 1 gives 65536 and does not wrap to 0.
    if (count < 1 || count > 125 || int(start) + int(count) > bank.size())
        return FakeIoController::exception(code, illegalAddress);
    QByteArray pdu(1, char(code));
    pdu.append(char(2 * count));
    for (int i = 0; i < count; ++i)
        appendWord(pdu, bank.at(start + i));
    return pdu;
}

} // namespace

quint16 FakeIoController::Frame::word(int offset) const
{
    return wordAt(data, offset);
}

bool FakeIoController::Frame::isRead(quint8 code, quint16 startAddress) const
{
    return functionCode == code && start() == startAddress;
}

FakeIoController::FakeIoController(const QString &linkPath, QObject *parent)
    : QObject(parent)
    , m_linkPath(linkPath)
    , m_staleTimer(std::make_unique<QTimer>())
    , m_inputRegisters(bankSize, 0)
    , m_holdingRegisters(bankSize, 0)
{
    m_clock.start();
    m_staleTimer->setSingleShot(true);
    m_staleTimer->setInterval(staleFrameMs);
    // Each incomplete piece restarts the timer, so the leftovers go 20 ms after the last one and
    // do not spoil the CRC of the next frame.
    connect(m_staleTimer.get(), &QTimer::timeout, this, [this]() { m_buffer.clear(); });
    plug();
}

FakeIoController::~FakeIoController()
{
    closePty();
}

QString FakeIoController::portName() const
{
    // The slave's name can change with each plug(); the link path stays the same.
    return m_linkPath.isEmpty() ? m_slaveName : m_linkPath;
}

bool FakeIoController::plug()
{
    closePty();
    termios raw {};
    // Raw mode keeps the terminal layer from echoing, translating line ends or acting on control
    // characters in binary frames.
    cfmakeraw(&raw);
    char name[256] = {};
    // The slave end stays open here too: on Linux a master whose slave nobody holds open reports a
    // hang-up, which would wake the notifier again and again.
    if (::openpty(&m_masterFd, &m_slaveFd, name, &raw, nullptr) != 0) {
        qWarning() << "openpty failed:" << strerror(errno);
        m_masterFd = m_slaveFd = -1;
        return false;
    }
    ::fcntl(m_masterFd, F_SETFL, ::fcntl(m_masterFd, F_GETFL) | O_NONBLOCK);
    // Not inherited by a program the test starts: a copy of the master there would keep the line
    // alive after unplug().
    for (const int fd : { m_masterFd, m_slaveFd })
        ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    m_slaveName = QString::fromLocal8Bit(name);
    if (!m_linkPath.isEmpty()) {
        // A link left over from earlier would make QFile::link fail.
        QFile::remove(m_linkPath);
        if (!QFile::link(m_slaveName, m_linkPath))
            qWarning() << "cannot link" << m_linkPath << "to" << m_slaveName;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_masterFd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &FakeIoController::onReadable);
    return true;
}

void FakeIoController::unplug()
{
    closePty();
}

void FakeIoController::closePty()
{
    // The notifier goes before its descriptor is closed, or it would watch a number that the
    // system may hand out again.
    m_notifier.reset();
    if (m_masterFd >= 0)
        ::close(m_masterFd);
    if (m_slaveFd >= 0)
        ::close(m_slaveFd);
    m_masterFd = m_slaveFd = -1;
    m_buffer.clear();
    if (!m_linkPath.isEmpty())
        QFile::remove(m_linkPath);
}

void FakeIoController::setInputRegister(int address, quint16 value)
{
    if (address >= 0 && address < bankSize)
        m_inputRegisters[address] = value;
}

void FakeIoController::setInputFloat(int address, float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // High word first: 1.0 is 0x3F800000, so the address gets 0x3F80 and the next one 0.
    setInputRegister(address, quint16(bits >> 16));
    setInputRegister(address + 1, quint16(bits & 0xFFFF));
}

void FakeIoController::setHoldingRegister(int address, quint16 value)
{
    if (address >= 0 && address < bankSize)
        m_holdingRegisters[address] = value;
}

void FakeIoController::setDeviceRegister(quint8 channel, quint16 address, quint16 value)
{
    m_deviceRegisters[channel][address] = value;
}

QList<FakeIoController::Frame> FakeIoController::frames(quint8 functionCode, std::optional<quint16> start) const
{
    QList<Frame> result;
    for (const Frame &frame : m_frames) {
        if (frame.functionCode == functionCode && (!start || frame.start() == *start))
            result.append(frame);
    }
    return result;
}

quint16 FakeIoController::crc16(const QByteArray &bytes)
{
    quint16 crc = 0xFFFF;
    for (const char byte : bytes) {
        // Without the cast a signed char such as 0x80 would extend to 0xFF80 and disturb the high
        // byte.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

QByteArray FakeIoController::adu(quint8 address, const QByteArray &pdu)
{
    QByteArray frame(1, char(address));
    frame.append(pdu);
    const quint16 crc = crc16(frame);
    // The CRC travels low byte first.
    frame.append(char(crc & 0xFF));
    frame.append(char(crc >> 8));
    return frame;
}

QByteArray FakeIoController::exception(quint8 functionCode, quint8 code)
{
    // Function 0x03 with code 0x02 gives the bytes 83 02.
    QByteArray pdu(1, char(functionCode | exceptionBit));
    pdu.append(char(code));
    return pdu;
}

FakeIoController::Responder FakeIoController::onlyChannelAnswers(quint8 channel)
{
    constexpr quint8 readForward = 0x42;
    constexpr quint8 targetFailedToRespond = 0x11;
    // Only the fetch is refused for other channels; an empty optional leaves every other frame to
    // the default answer.
    return [channel](const Frame &frame) -> std::optional<QByteArray> {
        if (frame.functionCode == readForward && !frame.data.isEmpty() && quint8(frame.data.at(0)) != channel)
            return exception(readForward, targetFailedToRespond);
        return std::nullopt;
    };
}

void FakeIoController::setOnlyDevice(quint8 channel,
    std::function<std::optional<QByteArray>(const QByteArray &pdu)> answer)
{
    // When the callback gives no value, the response is empty, and the fetch answer then holds
    // just the code, the channel and a zero byte.
    setDevice([channel, answer = std::move(answer)](quint8 at, quint8, const QByteArray &pdu) {
        return at == channel ? answer(pdu).value_or(QByteArray()) : QByteArray();
    });
    setResponder(onlyChannelAnswers(channel));
}

void FakeIoController::onReadable()
{
    char chunk[512];
    for (;;) {
        // The master is non-blocking, so the read fails once the line is drained and the loop
        // ends.
        const ssize_t n = ::read(m_masterFd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        m_buffer.append(chunk, int(n));
    }
    // The master sends one frame and waits for its answer, so the buffer holds one frame at
    // most; it is complete when its CRC matches.
    if (m_buffer.size() >= 4) {
        // Four bytes are the least a frame can have: address, function code and two CRC bytes.
        // handleFrame() relies on that.
        const QByteArray body = m_buffer.left(m_buffer.size() - 2);
        const quint16 received
            = quint16(quint8(m_buffer.at(m_buffer.size() - 2)) | (quint8(m_buffer.at(m_buffer.size() - 1)) << 8));
        if (crc16(body) == received) {
            m_staleTimer->stop();
            // The buffer is emptied first, since a slot on frameReceived() may unplug the line or
            // run an event loop that leads back here.
            const QByteArray frame = m_buffer;
            m_buffer.clear();
            handleFrame(frame);
            return;
        }
    }
    m_staleTimer->start();
}

void FakeIoController::handleFrame(const QByteArray &adu)
{
    Frame frame;
    frame.msecs = m_clock.elapsed();
    frame.address = quint8(adu.at(0));
    frame.functionCode = quint8(adu.at(1));
    frame.data = adu.mid(2, adu.size() - 4);
    m_frames.append(frame);
    emit frameReceived();

    std::optional<QByteArray> answer;
    // The responder sees every frame, even when the controller is silent or another address is
    // meant; its answer is then dropped.
    if (m_responder)
        answer = m_responder(frame);
    if (m_silent || frame.address != serverAddress)
        return;
    if (!answer)
        answer = defaultAnswer(frame);
    // An empty answer sends nothing, so a responder can keep quiet for one frame; no value at all
    // asks for the default.
    if (!answer->isEmpty())
        send(*answer);
}

void FakeIoController::send(const QByteArray &pdu)
{
    // A slot or the responder may have unplugged the line in the meantime.
    if (m_masterFd < 0)
        return;
    const QByteArray frame = adu(serverAddress, pdu);
    if (::write(m_masterFd, frame.constData(), size_t(frame.size())) != frame.size())
        qWarning() << "fake I/O controller: short write";
}

QByteArray FakeIoController::defaultAnswer(const Frame &frame)
{
    const quint8 code = frame.functionCode;
    switch (code) {
    case 0x03:
        return readAnswer(code, m_holdingRegisters, frame.start(), frame.count());
    case 0x04:
        return readAnswer(code, m_inputRegisters, frame.start(), frame.count());
    case 0x06:
        if (frame.start() >= bankSize)
            return exception(code, illegalAddress);
        m_holdingRegisters[frame.start()] = frame.word(2);
        return QByteArray(1, char(code)) + frame.data.left(4);
    case 0x10: {
        const int start = frame.start();
        const int count = frame.count();
        // Start, count and the byte count take five bytes before the values, so two registers need
        // nine.
        if (start + count > bankSize || frame.data.size() < 5 + 2 * count)
            return exception(code, illegalAddress);
        for (int i = 0; i < count; ++i)
            m_holdingRegisters[start + i] = frame.word(5 + 2 * i);
        return QByteArray(1, char(code)) + frame.data.left(4);
    }
    case 0x41:
    case 0x42:
        return forwardAnswer(frame);
    default:
        return exception(code, illegalFunction);
    }
}

QByteArray FakeIoController::forwardAnswer(const Frame &frame)
{
    const quint8 code = frame.functionCode;
    if (frame.data.size() < 2)
        return exception(code, illegalAddress);
    const quint8 channel = quint8(frame.data.at(0));
    if (code == 0x41) {
        // The third byte guarantees a request of at least one byte, whose function code
        // defaultDevice() reads unchecked.
        if (frame.data.size() < 3)
            return exception(code, illegalAddress);
        // A new request replaces the channel's earlier one and restarts its waiting time.
        Forward &forward = m_forwards[channel];
        forward.address = quint8(frame.data.at(1));
        forward.request = frame.data.mid(2);
        forward.handle = m_nextHandle++;
        forward.since.start();
        QByteArray pdu(1, char(code));
        pdu.append(char(channel));
        pdu.append(char(forward.handle));
        return pdu;
    }
    const auto found = m_forwards.constFind(channel);
    if (found == m_forwards.constEnd())
        return exception(code, illegalAddress);
    if (found->since.elapsed() < m_pendingTimeMs)
        return exception(code, answerPending);
    // The device runs on the fetch, not when the request arrives, so a forwarded write takes
    // effect here. The entry stays, and a second fetch runs it again.
    const QByteArray response
        = m_device ? m_device(channel, found->address, found->request) : defaultDevice(channel, found->request);
    QByteArray pdu(1, char(code));
    pdu.append(char(channel));
    pdu.append('\0');
    pdu.append(response);
    return pdu;
}

QByteArray FakeIoController::defaultDevice(quint8 channel, const QByteArray &pdu)
{
    const quint8 code = quint8(pdu.at(0));
    const QByteArray data = pdu.mid(1);
    const quint16 start = wordAt(data, 0);
    const quint16 count = wordAt(data, 2);
    QHash<quint16, quint16> &registers = m_deviceRegisters[channel];
    switch (code) {
    case 0x03:
    case 0x04: {
        QByteArray answer(1, char(code));
        answer.append(char(2 * count));
        // Registers never set read as 0, and addresses wrap from 65535 to 0.
        for (int i = 0; i < count; ++i)
            appendWord(answer, registers.value(quint16(start + i)));
        return answer;
    }
    case 0x01:
    case 0x02: {
        QByteArray answer(1, char(code));
        // Eight coils share a byte, rounded up: 10 coils need 2 bytes. All of them read as off.
        const int bytes = (count + 7) / 8;
        answer.append(char(bytes));
        answer.append(QByteArray(bytes, '\0'));
        return answer;
    }
    case 0x06:
        // In this request the second word is the value to write, not a count.
        registers[start] = count;
        return pdu.left(5);
    case 0x05:
        // Coil writes are acknowledged by echoing the first five bytes but not stored.
        return pdu.left(5);
    case 0x0F:
        return pdu.left(5);
    case 0x10:
        for (int i = 0; i < count; ++i)
            registers[quint16(start + i)] = wordAt(data, 5 + 2 * i);
        return pdu.left(5);
    default:
        return exception(code, illegalFunction);
    }
}

} // namespace TestSupport
