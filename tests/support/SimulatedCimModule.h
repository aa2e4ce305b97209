#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <chrono>
#include <optional>

namespace TestSupport {

class FakeIoController;

// A pump's CIM interface module as the Modbus server that carries GENIpro telegrams: holding
// registers 1000 to 1068 take a request (1000 its sequence number, from 1001 the telegram's
// length, destination, source and APDUs, one byte per register), input registers 1069 to 1137
// give the reply (1069 the sequence number of the request answered, from 1070 the telegram).
// Writing 1000 submits the telegram in 1001 onwards; once the reply delay has passed on
// Util::Clock, the next read of the input registers finds the reply and its sequence number.
// Items answer from a scripted table. The PDUs and telegrams are coded here, independently of
// the program's code, and every PDU is logged with its answer.
//
// Beside the tunnel it shows the input registers of a MAGNA3-D twin pump (29-31, 200-205,
// 219-221, 300-301, 307, 311-312, 326-327, 331-332, 354, 400-407, 410-417) and scripts the items
// its driver asks for (4: 241; 7: 1, 8, 9; 11: 123, 124, 131, 132, 143, 144, 151, 152; 14: 45,
// 46; 15: 106). They start as a paired pump whose head 0 runs: unit information (38, 10, 0), 1.5
// bar at 12.3 m3/h, setpoint 50 % of a 0-10 bar sensor, 20 degC medium, twin-pump mode 1. A read
// that reaches past these registers is refused as an illegal address.
class SimulatedCimModule
{
public:
    static constexpr quint8 defaultServerAddress = 11;
    static constexpr int requestAreaStart = 1000;
    static constexpr int replyAreaStart = 1069;
    static constexpr int areaSize = 69;

    struct Pdu
    {
        // Milliseconds since the module was made.
        qint64 msecs = 0;
        QByteArray request;
        // Empty when the module stayed silent.
        QByteArray response;

        quint8 functionCode() const { return quint8(request.at(0)); }
        // For register reads and writes: the start address.
        quint16 start() const;
        // The request in short: "03 1000x1" (reads), "10 1001x15" (a multiple write), "06 1000=42".
        QString toString() const { return describe(request); }
    };

    static QString describe(const QByteArray &requestPdu);

    SimulatedCimModule();

    // The value of an item, high byte first; a text item (class 7) holds its characters. An item
    // without a value answers zero bytes of its class's width (none for a text).
    void setItem(quint8 apduClass, quint8 id, const QByteArray &value);

    // The response PDU to a request PDU sent to a server address; empty for silence.
    QByteArray respond(quint8 serverAddress, const QByteArray &pdu);
    // Becomes the device behind the fake I/O controller's forwarding channel.
    void plugInto(FakeIoController &fake, quint8 channel = 0);

    quint16 holdingRegister(int address) const { return m_holding.value(address - requestAreaStart); }
    void setHoldingRegister(int address, quint16 value);
    // A register of the reply area or of the pump.
    void setInputRegister(int address, quint16 value);

    QList<Pdu> pdus() const { return m_pdus; }
    // The logged PDUs of a function code, optionally with a start address.
    QList<Pdu> pdus(quint8 functionCode, std::optional<quint16> start = std::nullopt) const;
    // The APDU bytes of every telegram submitted so far.
    QList<QByteArray> requests() const { return m_requests; }

    // Fault knobs; each stays until changed.
    void setServerAddress(quint8 address) { m_serverAddress = address; }
    void setSilent(bool silent) { m_silent = silent; }
    // The next count requests of the function code get the exception.
    void failRequests(quint8 functionCode, int count, quint8 exceptionCode = 0x04);
    void setReplyDelay(std::chrono::milliseconds delay) { m_replyDelay = delay; }
    // 1069 keeps its value: the reply never shows.
    void setSequenceFrozen(bool frozen) { m_sequenceFrozen = frozen; }
    // 1070 announces this instead of the reply's own length.
    void setAnnouncedLength(std::optional<quint16> length) { m_announcedLength = length; }
    // A reply register that holds this value instead of its telegram byte.
    void setReplyRegister(int address, quint16 value) { m_replyRegisterOverrides.insert(address, value); }
    // The reply's destination and source (right: the request's source and destination).
    void setReplyAddresses(quint8 destination, quint8 source);
    // Every APDU of the class is answered with this acknowledge code and no data.
    void setAcknowledgeCode(quint8 apduClass, quint8 code) { m_acknowledgeCodes.insert(apduClass, code); }
    // The reply leaves out the APDU answering the request's last one.
    void setLastApduMissing(bool missing) { m_lastApduMissing = missing; }

private:
    QByteArray handle(const QByteArray &pdu);
    QByteArray readRegisters(quint8 code, const QVector<quint16> &area, int areaStart, quint16 start, quint16 count);
    QByteArray readPumpRegisters(quint16 start, quint16 count) const;
    void scriptPump();
    QByteArray writeRegisters(quint8 code, quint16 start, const QVector<quint16> &values, const QByteArray &echo);
    void submitRequest();
    QByteArray replyApdus(const QByteArray &requestApdus) const;
    QByteArray itemValue(quint8 apduClass, quint8 id) const;
    void showReplyWhenDue();

    QVector<quint16> m_holding;
    QVector<quint16> m_input;
    QHash<int, quint16> m_pumpInputs;
    QHash<quint16, QByteArray> m_items;
    QElapsedTimer m_clock;
    QList<Pdu> m_pdus;
    QList<QByteArray> m_requests;

    struct PendingReply
    {
        quint16 sequence;
        QVector<quint16> telegram;
        std::chrono::steady_clock::time_point due;
    };
    std::optional<PendingReply> m_pending;

    quint8 m_serverAddress = defaultServerAddress;
    bool m_silent = false;
    quint8 m_failingCode = 0;
    int m_failuresLeft = 0;
    quint8 m_exceptionCode = 0x04;
    std::chrono::milliseconds m_replyDelay { 0 };
    bool m_sequenceFrozen = false;
    std::optional<quint16> m_announcedLength;
    QHash<int, quint16> m_replyRegisterOverrides;
    std::optional<quint8> m_replyDestination;
    std::optional<quint8> m_replySource;
    QHash<quint8, quint8> m_acknowledgeCodes;
    bool m_lastApduMissing = false;
};

} // namespace TestSupport
