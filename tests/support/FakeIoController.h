#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;
class QTimer;

namespace TestSupport {

// A fake on-board I/O controller: a Modbus RTU server (address 1) on the master side of a
// pseudo-terminal pair, with its own framing and CRC, independent of Qt's Modbus code. The code
// under test opens portName() as its serial device.
//
// It answers reads of input registers (0x04) and holding registers (0x03) and writes of holding
// registers (0x06, 0x10) from two register banks of 256 registers, and the forwarding codes of the
// gateway: 0x41 stores the embedded request of a channel and answers channel and handle; 0x42
// answers channel, 0 and the response of the device behind that channel, or the exception 0x12
// while the answer is pending. Anything else gets the exception "illegal function".
//
// Every received frame is recorded with its arrival time. A responder installed by the test sees
// each frame first and may answer it its own way (a foreign range, an exception, a wrong channel,
// silence) or change the test's state before the default answer goes out.
class FakeIoController : public QObject
{
    Q_OBJECT

public:
    static constexpr quint8 serverAddress = 1;
    static constexpr int bankSize = 256;

    struct Frame
    {
        // Milliseconds since the fake was made.
        qint64 msecs = 0;
        quint8 address = 0;
        quint8 functionCode = 0;
        QByteArray data;

        // Big-endian word at a data byte offset (0 when the frame is shorter).
        quint16 word(int offset) const;
        // For register reads and writes: the start address and the count.
        quint16 start() const { return word(0); }
        quint16 count() const { return word(2); }
        bool isRead(quint8 code, quint16 start) const;
    };

    // Returns the PDU (function code and data) to answer with, an empty array for no answer, or
    // no value for the default answer.
    using Responder = std::function<std::optional<QByteArray>(const Frame &frame)>;
    // The device behind a forwarding channel: the response PDU to a request PDU.
    using Device = std::function<QByteArray(quint8 channel, quint8 address, const QByteArray &pdu)>;

    // With a link path, portName() is a symbolic link there to the current pseudo-terminal, so
    // that unplug() and plug() can replace the device under the same name.
    explicit FakeIoController(const QString &linkPath = {}, QObject *parent = nullptr);
    ~FakeIoController() override;

    bool isOpen() const { return m_masterFd >= 0; }
    QString portName() const;
    // Closes the pseudo-terminal: the serial port on the other side sees a dead line.
    void unplug();
    // Opens a new pseudo-terminal (and points the link at it).
    bool plug();

    quint16 inputRegister(int address) const { return m_inputRegisters.value(address); }
    void setInputRegister(int address, quint16 value);
    // A float in two input registers from the address on, high word first, as the controller
    // reports an analog input's volts.
    void setInputFloat(int address, float value);
    quint16 holdingRegister(int address) const { return m_holdingRegisters.value(address); }
    void setHoldingRegister(int address, quint16 value);

    // Frames are still recorded, nothing is answered.
    void setSilent(bool silent) { m_silent = silent; }
    void setResponder(Responder responder) { m_responder = std::move(responder); }
    // Replaces the default device, which answers register reads and writes of its own bank.
    void setDevice(Device device) { m_device = std::move(device); }
    // Registers of the default device behind a channel.
    void setDeviceRegister(quint8 channel, quint16 address, quint16 value);
    // 0x42 is answered with the exception 0x12 until this long after the 0x41.
    void setPendingTime(int ms) { m_pendingTimeMs = ms; }

    QList<Frame> frames() const { return m_frames; }
    // The frames with a function code, optionally with a start address.
    QList<Frame> frames(quint8 functionCode, std::optional<quint16> start = std::nullopt) const;
    void clearFrames() { m_frames.clear(); }
    qint64 elapsed() const { return m_clock.elapsed(); }

    static quint16 crc16(const QByteArray &bytes);
    // Address, PDU and CRC.
    static QByteArray adu(quint8 address, const QByteArray &pdu);
    static QByteArray exception(quint8 functionCode, quint8 code);
    // A responder for a gateway with a device behind one channel only: a read of an answer from
    // any other channel gets the exception "target failed to respond", as when no device is there.
    static Responder onlyChannelAnswers(quint8 channel);
    // A gateway with one device, behind that channel: answer gives its response to a request
    // forwarded there (none: no answer), and every other channel answers as onlyChannelAnswers says.
    void setOnlyDevice(quint8 channel, std::function<std::optional<QByteArray>(const QByteArray &pdu)> answer);

signals:
    void frameReceived();

private:
    void onReadable();
    void handleFrame(const QByteArray &adu);
    QByteArray defaultAnswer(const Frame &frame);
    QByteArray forwardAnswer(const Frame &frame);
    QByteArray defaultDevice(quint8 channel, const QByteArray &pdu);
    void send(const QByteArray &pdu);
    void closePty();

    QString m_linkPath;
    QString m_slaveName;
    int m_masterFd = -1;
    // Held open so the master side never sees a hang-up while no serial port is open.
    int m_slaveFd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_staleTimer;
    QByteArray m_buffer;
    QElapsedTimer m_clock;

    QVector<quint16> m_inputRegisters;
    QVector<quint16> m_holdingRegisters;
    bool m_silent = false;
    Responder m_responder;
    Device m_device;
    int m_pendingTimeMs = 0;
    QList<Frame> m_frames;

    struct Forward
    {
        QByteArray request;
        quint8 address = 0;
        quint8 handle = 0;
        QElapsedTimer since;
    };
    QHash<quint8, Forward> m_forwards;
    quint8 m_nextHandle = 0x10;
    QHash<quint8, QHash<quint16, quint16>> m_deviceRegisters;
};

} // namespace TestSupport
