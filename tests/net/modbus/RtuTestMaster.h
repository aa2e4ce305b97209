#pragma once

#include <QByteArray>
#include <QString>

namespace TestSupport {

// The master side of a pseudo-terminal pair for Modbus RTU tests. It speaks raw RTU frames with
// its own CRC, independent of Qt's Modbus code; the slave under test opens slaveName(). Waiting
// for a reply keeps the calling thread's Qt event loop running.
class RtuTestMaster
{
public:
    RtuTestMaster();
    ~RtuTestMaster();
    RtuTestMaster(const RtuTestMaster &) = delete;
    RtuTestMaster &operator=(const RtuTestMaster &) = delete;

    bool isValid() const { return m_masterFd >= 0; }
    QString slaveName() const { return m_slaveName; }
    int masterFd() const { return m_masterFd; }

    static quint16 crc16(const QByteArray &data);
    // Address, PDU and CRC (low byte first).
    static QByteArray adu(quint8 address, const QByteArray &pdu);
    // "03 0000 0002" -> bytes.
    static QByteArray hex(const char *text);

    // Writes raw bytes to the line.
    void write(const QByteArray &bytes);
    void send(quint8 address, const QByteArray &pdu) { write(adu(address, pdu)); }
    // Discards whatever the slave has sent so far.
    void drain();
    // Collects the slave's next frame: returns once a complete frame is there, or what has come
    // when the time is up (empty: no reply). Without runEventLoop the calling thread's events
    // wait meanwhile, so a test can hold back the main thread's part of the work.
    QByteArray receive(int timeoutMs = 2000, bool runEventLoop = true);
    // The PDU of a received frame whose CRC checks; empty otherwise.
    static QByteArray pduOf(const QByteArray &frame);

private:
    int m_masterFd = -1;
    int m_slaveFd = -1;
    QString m_slaveName;
    QByteArray m_buffer;
};

} // namespace TestSupport
