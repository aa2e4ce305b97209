/*
 * Sends random traffic from six masters to a ModbusTcpServerImpl and compares its answers, closes
 * and handed-on writes with a model of a conformant slave. FuzzMaster::step() checks the received
 * bytes against queued answers and, once none is due, sends the next batch; expectedAnswer() works
 * out each answer and notes a changing write in a list shared by the masters. The server's
 * dataWritten handler strikes matching writes off that list. The model holds only while the image
 * stays fixed, so no register map may be connected to the server. Masters and server advance
 * together through processEvents().
 */
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcpServerImpl.h"

#include "MbapTestClient.h"
#include "ModbusRequestFuzzer.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>

#include <deque>
#include <memory>
#include <random>

using Net::Modbus::ModbusStorage;
using Net::Modbus::ModbusTcpServerImpl;
using TestSupport::MbapTestClient;

namespace {

constexpr quint8 unitId = 1;
// Valid addresses run from 0 to 65533, so 65534 and 65535 can be sent in a request but lie
// outside.
constexpr int tableSize = 65534;
constexpr int masterCount = 6;
constexpr int fuzzMs = 2500;
constexpr int answerTimeoutMs = 2000;

// The image: holding register a = 0x1000 + a, input register a = 0x2000 + a, every third coil
// and every second discrete input set. No map is connected, so writes never change it.
quint16 imageValue(int type, int address)
{
    switch (type) {
    case QModbusDataUnit::HoldingRegisters:
        // The sum is cut to 16 bits: address 65533 gives 0x0FFD here and 0x1FFD for input
        // registers.
        return quint16(0x1000 + address);
    case QModbusDataUnit::InputRegisters:
        return quint16(0x2000 + address);
    case QModbusDataUnit::Coils:
        return address % 3 == 0;
    default:
        return address % 2 == 0;
    }
}

QModbusDataUnitMap imageTables()
{
    QModbusDataUnitMap map;
    for (auto type : { QModbusDataUnit::DiscreteInputs, QModbusDataUnit::Coils, QModbusDataUnit::InputRegisters,
             QModbusDataUnit::HoldingRegisters }) {
        QVector<quint16> values(tableSize);
        for (int a = 0; a < tableSize; ++a)
            values[a] = imageValue(type, a);
        map.insert(type, QModbusDataUnit(type, 0, values));
    }
    return map;
}

struct Write
{
    int type;
    int address;
    QVector<quint16> values;
    bool operator==(const Write &other) const
    {
        return type == other.type && address == other.address && values == other.values;
    }
};

// What a conformant slave answers to a PDU addressed to it, worked out from the protocol rules
// alone; a write that changes the image is added to `writes`.
QByteArray expectedAnswer(const QByteArray &pdu, std::vector<Write> *writes)
{
    // The PDU must hold at least its function code. In each served case the length and the
    // quantity or value are judged first (exception 3), the address range after that (exception
    // 2), so a request with both faults gets a 3.
    const quint8 code = quint8(pdu.at(0));
    const QByteArray d = pdu.mid(1);
    const auto exception
        = [code](quint8 exceptionCode) { return QByteArray(1, char(code | 0x80)) + char(exceptionCode); };
    // Big-endian 16-bit field at offset i of the data after the function code; the caller has
    // checked that both bytes are there.
    const auto word = [&d](int i) { return int(quint8(d[i]) << 8 | quint8(d[i + 1])); };
    // Works on int, so 65535 + 1 does not wrap around to 0 and is refused.
    const auto inImage = [](int start, int count) { return start + count <= tableSize; };
    // One differing value is enough to note the whole write, once; a write equal to the image is
    // answered but not expected to be handed on. Comparing with imageValue() is right only because
    // the image never changes.
    const auto noteWrite = [writes](int type, int start, const QVector<quint16> &values) {
        for (int i = 0; i < values.size(); ++i) {
            if (values[i] != imageValue(type, start + i)) {
                writes->push_back({ type, start, values });
                return;
            }
        }
    };

    switch (code) {
    case 1:
    case 2: {
        if (d.size() != 4)
            return exception(3);
        const int start = word(0), count = word(2);
        if (count < 1 || count > 2000)
            return exception(3);
        if (!inImage(start, count))
            return exception(2);
        // Eight bits per byte, lowest bit first, unused bits zero: 10 coils need (10 + 7) / 8 = 2
        // bytes, and the ninth coil is bit 0 of the second.
        QByteArray bits((count + 7) / 8, '\0');
        for (int i = 0; i < count; ++i) {
            if (imageValue(code == 1 ? QModbusDataUnit::Coils : QModbusDataUnit::DiscreteInputs, start + i))
                bits[i / 8] = char(bits[i / 8] | (1 << (i % 8)));
        }
        return QByteArray(1, char(code)) + char(bits.size()) + bits;
    }
    case 3:
    case 4: {
        if (d.size() != 4)
            return exception(3);
        const int start = word(0), count = word(2);
        // 125 registers make 250 data bytes, so the byte count still fits its single byte.
        if (count < 1 || count > 125)
            return exception(3);
        if (!inImage(start, count))
            return exception(2);
        QByteArray answer(1, char(code));
        answer.append(char(2 * count));
        for (int i = 0; i < count; ++i) {
            const quint16 v = imageValue(
                code == 3 ? QModbusDataUnit::HoldingRegisters : QModbusDataUnit::InputRegisters, start + i);
            answer.append(char(v >> 8)).append(char(v & 0xFF));
        }
        return answer;
    }
    case 5: {
        if (d.size() != 4)
            return exception(3);
        const int value = word(2);
        if (value != 0 && value != 0xFF00)
            return exception(3);
        if (!inImage(word(0), 1))
            return exception(2);
        noteWrite(QModbusDataUnit::Coils, word(0), { quint16(value ? 1 : 0) });
        return pdu;
    }
    case 6:
        if (d.size() != 4)
            return exception(3);
        if (!inImage(word(0), 1))
            return exception(2);
        noteWrite(QModbusDataUnit::HoldingRegisters, word(0), { quint16(word(2)) });
        return pdu;
    case 15: {
        // Data bytes 0 to 3 hold start and quantity, byte 4 the byte count, the rest the coils.
        // The byte count has to agree with the bytes present and, below, with the quantity.
        if (d.size() < 6 || quint8(d[4]) != d.size() - 5)
            return exception(3);
        const int start = word(0), count = word(2);
        if (count < 1 || count > 1968 || (count + 7) / 8 != quint8(d[4]))
            return exception(3);
        if (!inImage(start, count))
            return exception(2);
        QVector<quint16> values;
        for (int i = 0; i < count; ++i)
            values.append((quint8(d[5 + i / 8]) >> (i % 8)) & 1);
        noteWrite(QModbusDataUnit::Coils, start, values);
        return pdu.left(5);
    }
    case 16: {
        if (d.size() < 7 || quint8(d[4]) != d.size() - 5)
            return exception(3);
        const int start = word(0), count = word(2);
        if (count < 1 || count > 123 || 2 * count != quint8(d[4]))
            return exception(3);
        if (!inImage(start, count))
            return exception(2);
        QVector<quint16> values;
        for (int i = 0; i < count; ++i)
            values.append(quint16(word(5 + 2 * i)));
        noteWrite(QModbusDataUnit::HoldingRegisters, start, values);
        return pdu.left(5);
    }
    case 22: {
        if (d.size() != 6)
            return exception(3);
        const int address = word(0), andMask = word(2), orMask = word(4);
        if (!inImage(address, 1))
            return exception(2);
        // Bits set in andMask keep the register's value, the others come from orMask: 0x1010 with
        // masks 0xFF00 and 0x00FF gives 0x10FF. orMask has no bits beyond the lowest 16, so the
        // high bits of ~andMask drop out.
        const int value = (imageValue(QModbusDataUnit::HoldingRegisters, address) & andMask) | (orMask & ~andMask);
        noteWrite(QModbusDataUnit::HoldingRegisters, address, { quint16(value) });
        return pdu;
    }
    case 23: {
        // Nine bytes precede the written values. Length 9 with byte count 0 passes here and is
        // refused by the writeCount check below.
        if (d.size() < 9 || quint8(d[8]) != d.size() - 9)
            return exception(3);
        const int readStart = word(0), readCount = word(2), writeStart = word(4), writeCount = word(6);
        if (2 * writeCount != quint8(d[8]) || readCount < 1 || readCount > 125 || writeCount < 1 || writeCount > 121)
            return exception(3);
        // Both ranges, before anything is written.
        if (!inImage(readStart, readCount) || !inImage(writeStart, writeCount))
            return exception(2);
        QVector<quint16> values;
        for (int i = 0; i < writeCount; ++i)
            values.append(quint16(word(9 + 2 * i)));
        noteWrite(QModbusDataUnit::HoldingRegisters, writeStart, values);
        // No map is connected: the image, and so the read, stays as it was.
        QByteArray answer(1, char(code));
        answer.append(char(2 * readCount));
        for (int i = 0; i < readCount; ++i) {
            const quint16 v = imageValue(QModbusDataUnit::HoldingRegisters, readStart + i);
            answer.append(char(v >> 8)).append(char(v & 0xFF));
        }
        return answer;
    }
    default:
        return exception(1);
    }
}

// One master: sends a batch of frames cut into random segments and waits for exactly the answers
// (or the close) that a conformant slave gives, before it sends the next batch.
class FuzzMaster
{
public:
    // random and writes are shared by the masters and not owned; both must outlive them. Because
    // the draws of all masters come from one generator, what one master sends depends on when the
    // others take their turn.
    FuzzMaster(std::mt19937 *random, quint16 port, std::vector<Write> *writes)
        : m_requests(random, tableSize)
        , m_port(port)
        , m_writes(writes)
    {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { m_received += m_socket.readAll(); });
        // Every piece of a batch leaves as a segment of its own.
        QObject::connect(&m_socket, &QTcpSocket::connected,
            [this] { m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1); });
    }

    // Checks what has arrived and sends the next batch when allowed; returns an error text, or
    // nothing while all is well.
    QString step(bool mayStartBatch)
    {
        // Answers are compared in the order of the requests, and only when as many bytes are in as
        // the expected one has. A wrong answer that is shorter stays in m_received and may
        // therefore end in the no-answer timeout.
        while (!m_expected.empty() && m_received.size() >= m_expected.front().size()) {
            const QByteArray got = m_received.left(m_expected.front().size());
            if (got != m_expected.front())
                return QStringLiteral("answer %1, expected %2")
                    .arg(QString(got.toHex(' ')), QString(m_expected.front().toHex(' ')));
            m_received.remove(0, got.size());
            m_expected.pop_front();
        }
        if (m_expected.empty() && !m_received.isEmpty())
            return QStringLiteral("unexpected bytes %1").arg(QString(m_received.toHex(' ')));

        switch (m_socket.state()) {
        case QAbstractSocket::UnconnectedState:
            // Covers a bad-length frame too: the requests ahead of it still have to be answered
            // before the close.
            if (!m_expected.empty())
                return QStringLiteral("closed with answers still due");
            if (m_open && !m_expectClose)
                return QStringLiteral("closed by the slave without cause");
            // Either no connection was open or a close that was due has come: the state is cleared
            // and, if allowed, a new connection begun. The batch itself waits for a later step()
            // that finds the socket connected.
            reset();
            if (mayStartBatch) {
                m_socket.connectToHost(QHostAddress::LocalHost, m_port);
                m_open = true;
            }
            return {};
        case QAbstractSocket::ConnectedState:
            break;
        default:
            return {};
        }
        if (!m_expected.empty() || m_expectClose) {
            if (m_waiting.elapsed() > answerTimeoutMs)
                return m_expectClose ? QStringLiteral("not closed") : QStringLiteral("no answer");
            return {};
        }
        if (mayStartBatch)
            sendBatch();
        return {};
    }

    bool idle() const { return m_expected.empty() && !m_expectClose; }
    int batches() const { return m_batches; }

private:
    int pick(int low, int high) { return m_requests.pick(low, high); }
    QByteArray servedRequest() { return m_requests.servedRequest(); }
    QByteArray randomPdu() { return m_requests.randomPdu(); }

    void reset()
    {
        m_expected.clear();
        m_received.clear();
        m_expectClose = false;
        m_open = false;
    }

    void sendBatch()
    {
        QByteArray bytes;
        bool junk = false;
        const int count = pick(1, 5);
        // A bad length or junk ends the batch, since nothing after it can be expected to be
        // answered.
        for (int i = 0; i < count && !m_expectClose && !junk; ++i) {
            const quint16 transactionId = quint16(pick(0, 0xFFFF));
            const int kind = pick(0, 99);
            if (kind < 70) {
                const QByteArray pdu = kind < 55 ? servedRequest() : randomPdu();
                bytes += MbapTestClient::frame(transactionId, unitId, pdu);
                // expectedAnswer() notes a changing write now, before the bytes leave, so the
                // server's handler finds it in the list whenever it runs.
                m_expected.push_back(MbapTestClient::frame(transactionId, unitId, expectedAnswer(pdu, m_writes)));
            } else if (kind < 80) {
                bytes += MbapTestClient::frame(transactionId, unitId, randomPdu(), quint16(pick(1, 0xFFFF)));
            } else if (kind < 90) {
                // Steps over the served id: 0 stays 0, 1 becomes 2 and 254 becomes 255.
                int otherUnit = pick(0, 254);
                otherUnit += otherUnit >= unitId;
                bytes += MbapTestClient::frame(transactionId, quint8(otherUnit), randomPdu());
            } else if (kind < 95) {
                // Lengths 0 and 1 are too short, 255 and more too long; 2 to 254 would be a frame.
                const int length = pick(0, 1) ? pick(0, 1) : pick(255, 0xFFFF);
                bytes += MbapTestClient::frameWithLength(transactionId, unitId, quint16(length), randomPdu());
                m_expectClose = true;
            } else if (i == 0) {
                // Bytes without sense, then the master leaves in the middle of them.
                for (int n = pick(1, 40); n > 0; --n)
                    bytes.append(char(pick(0, 255)));
                // Happens only as the first item of a batch, when no answer is due, since leaving
                // drops whatever was outstanding. Later in a batch this draw adds nothing.
                junk = true;
            }
        }
        ++m_batches;

        int sent = 0;
        while (sent < bytes.size()) {
            // 0 cuts off a piece of random size, 1 and 2 send all that is left; flush() hands each
            // piece to the system before the next one is written.
            const int size = pick(0, 2) ? bytes.size() - sent : pick(1, bytes.size() - sent);
            m_socket.write(bytes.mid(sent, size));
            m_socket.flush();
            sent += size;
        }
        m_waiting.start();
        if (junk) {
            // Leaves either abruptly or with an orderly close. reset() clears m_open, so that the
            // following unconnected state is not taken for a close by the server.
            if (pick(0, 1))
                m_socket.abort();
            else
                m_socket.disconnectFromHost();
            reset();
        }
    }

    TestSupport::ModbusRequestFuzzer m_requests;
    const quint16 m_port;
    std::vector<Write> *m_writes;
    QTcpSocket m_socket;
    QByteArray m_received;
    std::deque<QByteArray> m_expected;
    bool m_expectClose = false;
    bool m_open = false;
    QElapsedTimer m_waiting;
    int m_batches = 0;
};

} // namespace

// Random and mutated traffic from several masters at once. Built with AddressSanitizer.
class TestModbusTcpFuzz : public QObject
{
    Q_OBJECT

private slots:
    void hostileTraffic();
};

void TestModbusTcpFuzz::hostileTraffic()
{
    // Outlives the server, which is given a raw pointer to it.
    ModbusStorage storage;
    // Room for the connections that masters have left but the server has not yet seen closing.
    ModbusTcpServerImpl server(&storage, nullptr, 2 * masterCount);
    server.setMap(imageTables());
    server.setServerAddress(unitId);
    server.setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("127.0.0.1"));
    // Port 0 lets the system choose a free one; listeningPort() tells which.
    server.setConnectionParameter(QModbusDevice::NetworkPortParameter, 0);
    QVERIFY(server.connectDevice());
    const quint16 port = server.listeningPort();

    // Every write handed on must be one that a conformant slave applies.
    std::vector<Write> expectedWrites;
    QStringList unexpectedWrites;
    connect(&server, &ModbusTcpServerImpl::dataWritten, &server,
        [&](QModbusDataUnit::RegisterType type, int address, int size) {
            const Write write { type, address, storage.dataUnit().values() };
            // Searched through the whole list, as the masters' writes arrive interleaved. A match
            // is removed, so the same write handed on twice is reported the second time unless it
            // was also sent twice.
            const auto it = std::find(expectedWrites.begin(), expectedWrites.end(), write);
            if (it == expectedWrites.end() || write.values.size() != size)
                unexpectedWrites << QStringLiteral("%1 at %2, %3 values").arg(type).arg(address).arg(size);
            else
                expectedWrites.erase(it);
        });

    std::mt19937 random(20240611);
    std::vector<std::unique_ptr<FuzzMaster>> masters;
    for (int i = 0; i < masterCount; ++i)
        masters.push_back(std::make_unique<FuzzMaster>(&random, port, &expectedWrites));

    QElapsedTimer elapsed;
    elapsed.start();
    // Send for a while, then wait for the answers still due.
    for (bool sending = true;;) {
        // Once false, sending stays false, so the last answers are waited for without new batches.
        sending = sending && elapsed.elapsed() < fuzzMs;
        bool idle = true;
        for (auto &master : masters) {
            const QString error = master->step(sending);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            idle = idle && master->idle();
        }
        if (!sending && idle)
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    int batches = 0;
    for (auto &master : masters)
        batches += master->batches();
    qInfo("%d batches sent", batches);
    QVERIFY2(unexpectedWrites.isEmpty(), qPrintable(unexpectedWrites.join(QStringLiteral("; "))));
    // A write left over here was expected by the model but not handed on.
    QCOMPARE(expectedWrites.size(), size_t(0));

    // Masters gone, nothing left behind.
    masters.clear();
    QTRY_COMPARE(server.connectionCount(), 0);

    // A valid request is answered within 1 s.
    MbapTestClient client;
    QElapsedTimer answerTime;
    answerTime.start();
    QVERIFY(client.connectTo(port, QHostAddress::LocalHost, 1000));
    client.send(MbapTestClient::frame(9, unitId, QByteArray::fromHex("0300100002")));
    QCOMPARE(client.receiveFrame(1000).toHex(' '),
        MbapTestClient::frame(9, unitId, QByteArray::fromHex("03041010 1011")).toHex(' '));
    QVERIFY(answerTime.elapsed() < 1000);

    // A master switches the endpoint off through its write while others have requests pending.
    const auto switchOff
        = connect(&server, &ModbusTcpServerImpl::dataWritten, &server, [&server] { server.disconnectDevice(); });
    std::vector<std::unique_ptr<MbapTestClient>> others(3);
    for (auto &other : others) {
        other = std::make_unique<MbapTestClient>();
        QVERIFY(other->connectTo(port));
    }
    QTRY_COMPARE(server.connectionCount(), 4);
    for (auto &other : others)
        other->send(MbapTestClient::frame(1, unitId, QByteArray::fromHex("0300000010")).repeated(20));
    // Register 0x20 holds 0x1020, so writing 0 changes it and the handler closes the server in the
    // middle of this write, with one read behind it and up to 20 per other master unanswered.
    // Answers may be lost; what counts is that each connection is closed.
    client.send(MbapTestClient::frame(2, unitId, QByteArray::fromHex("0600200000"))
        + MbapTestClient::frame(3, unitId, QByteArray::fromHex("0300000001")));
    QVERIFY(client.waitForClosed());
    for (auto &other : others)
        QVERIFY(other->waitForClosed());
    QCOMPARE(server.state(), QModbusDevice::UnconnectedState);
    disconnect(switchOff);
    QVERIFY(server.connectDevice());
}

QTEST_GUILESS_MAIN(TestModbusTcpFuzz)
#include "tst_modbustcpfuzz.moc"
