/*
 * Plays the master of a Modbus RTU line over a pseudo-terminal: the test writes requests on one
 * end, and the slave under test opens the other. receive() gathers bytes and finds the end of a
 * reply from its function code, not from pauses on the line. adu() and pduOf() are counterparts
 * that add and check the address and CRC around a PDU.
 */
#include "RtuTestMaster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtDebug>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace TestSupport {

namespace {

// The length of the frame at the start of the buffer (address, PDU, CRC), or -1 while unknown.
int frameLength(const QByteArray &buffer)
{
    if (buffer.size() < 2)
        return -1;
    const quint8 function = quint8(buffer.at(1));
    // An exception reply is address, function, exception code and two CRC bytes.
    if (function & 0x80)
        return 5;
    switch (function) {
    case 0x01:
    case 0x02:
    case 0x03:
    case 0x04:
    case 0x17: // read/write multiple
        // Address, function and byte count come before the data, the CRC after it: two registers
        // make a byte count of 4 and a frame of 9.
        return buffer.size() < 3 ? -1 : 3 + quint8(buffer.at(2)) + 2;
    case 0x16: // mask write: address, AND and OR mask
        return 10;
    default:
        // Replies to plain writes repeat two words: 1 + 1 + 2 + 2 bytes and the CRC.
        return 8;
    }
}

} // namespace

RtuTestMaster::RtuTestMaster()
{
    char name[128] = {};
    termios raw {};
    ::cfmakeraw(&raw);
    ::cfsetispeed(&raw, B9600);
    ::cfsetospeed(&raw, B9600);
    if (::openpty(&m_masterFd, &m_slaveFd, name, &raw, nullptr) != 0) {
        qWarning() << "openpty failed:" << std::strerror(errno);
        // Marks both ends as not open, which the destructor checks before closing.
        m_masterFd = m_slaveFd = -1;
        return;
    }
    // The slave end stays open here as well, so the line never hangs up between two opens.
    m_slaveName = QString::fromLatin1(name);
    ::fcntl(m_masterFd, F_SETFL, ::fcntl(m_masterFd, F_GETFL) | O_NONBLOCK);
}

RtuTestMaster::~RtuTestMaster()
{
    if (m_slaveFd >= 0)
        ::close(m_slaveFd);
    if (m_masterFd >= 0)
        ::close(m_masterFd);
}

quint16 RtuTestMaster::crc16(const QByteArray &data)
{
    quint16 crc = 0xFFFF;
    for (const char byte : data) {
        // Each byte enters at the low end and is shifted out to the right, which is why the
        // polynomial is used in its bit-reversed form.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

QByteArray RtuTestMaster::adu(quint8 address, const QByteArray &pdu)
{
    QByteArray frame(1, char(address));
    frame += pdu;
    const quint16 crc = crc16(frame);
    // RTU sends the CRC low byte first, unlike the words of the PDU: 0x1234 goes out as 34 12.
    frame.append(char(crc & 0xFF));
    frame.append(char(crc >> 8));
    return frame;
}

QByteArray RtuTestMaster::hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

void RtuTestMaster::write(const QByteArray &bytes)
{
    const ssize_t written = ::write(m_masterFd, bytes.constData(), size_t(bytes.size()));
    if (written != bytes.size())
        qWarning() << "pty write failed:" << std::strerror(errno);
}

void RtuTestMaster::drain()
{
    char chunk[512];
    // The master end is non-blocking, so the loop ends as soon as nothing is waiting.
    while (::read(m_masterFd, chunk, sizeof chunk) > 0) { }
    m_buffer.clear();
}

// Returns one frame as soon as it is complete and keeps later bytes for the next call. Without
// runEventLoop the thread only sleeps between reads, so a slave that depends on this thread's
// events could not answer.
QByteArray RtuTestMaster::receive(int timeoutMs, bool runEventLoop)
{
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        char chunk[512];
        ssize_t count;
        while ((count = ::read(m_masterFd, chunk, sizeof chunk)) > 0)
            m_buffer.append(chunk, int(count));
        const int length = frameLength(m_buffer);
        if (length > 0 && m_buffer.size() >= length) {
            const QByteArray frame = m_buffer.left(length);
            m_buffer.remove(0, length);
            return frame;
        }
        // Checked after reading, so even a timeout of 0 picks up what has already arrived.
        if (elapsed.elapsed() >= timeoutMs)
            break;
        if (runEventLoop)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        ::usleep(500);
    }
    // On timeout the unfinished bytes are handed over, so a test can tell a broken reply from
    // silence, and the next call starts with an empty buffer.
    const QByteArray partial = m_buffer;
    m_buffer.clear();
    return partial;
}

QByteArray RtuTestMaster::pduOf(const QByteArray &frame)
{
    // Address, function and CRC are the least a frame can have. An empty result stands for both a
    // short frame and a wrong CRC.
    if (frame.size() < 4)
        return {};
    const int size = frame.size();
    const quint16 crc = quint16(quint8(frame.at(size - 2)) | quint8(frame.at(size - 1)) << 8);
    if (crc16(frame.left(size - 2)) != crc)
        return {};
    // Leaves out the address and the two CRC bytes: a frame of 8 yields a PDU of 5.
    return frame.mid(1, frame.size() - 3);
}

} // namespace TestSupport
