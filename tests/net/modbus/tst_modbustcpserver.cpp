/*
 * Tests ModbusTcpServerImpl at the level of bytes: requests go out as MBAP frames over loopback
 * sockets, and answers, closes, dataWritten signals and the contents of ModbusStorage are compared
 * with values worked out from a fixed image. init() gives each test a fresh storage and a server
 * that already listens with that image; no register map is connected, so writes are handed on but
 * the image keeps its pattern. Clients and server depend on the same event loop, so waiting for
 * either side has to let it turn. The tests with plain sockets control exactly when that happens.
 */
#include "MbapTestClient.h"

#include "config/Config.h"
#include "data/SettingsReplacement.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcpServerImpl.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QThread>

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

using Net::Modbus::ModbusStorage;
using Net::Modbus::ModbusTcpServerImpl;
using TestSupport::MbapTestClient;

namespace {

constexpr quint8 unitId = 1;
// The last valid address is 0xFFFD; rows that use 0xFFFE ask for the first one past the end.
constexpr int tableSize = 65534;

// The layout the current register map installs: four tables, start 0, 65534 registers each.
// Holding register i holds 0x1000 + i, input register i 0x2000 + i; every third coil and every
// second discrete input is set.
QModbusDataUnitMap imageTables()
{
    QModbusDataUnitMap map;
    QVector<quint16> holding(tableSize), input(tableSize), coils(tableSize), discrete(tableSize);
    for (int i = 0; i < tableSize; ++i) {
        holding[i] = quint16(0x1000 + i);
        input[i] = quint16(0x2000 + i);
        coils[i] = i % 3 == 0;
        discrete[i] = i % 2 == 0;
    }
    map.insert(QModbusDataUnit::HoldingRegisters, { QModbusDataUnit::HoldingRegisters, 0, holding });
    map.insert(QModbusDataUnit::InputRegisters, { QModbusDataUnit::InputRegisters, 0, input });
    map.insert(QModbusDataUnit::Coils, { QModbusDataUnit::Coils, 0, coils });
    map.insert(QModbusDataUnit::DiscreteInputs, { QModbusDataUnit::DiscreteInputs, 0, discrete });
    return map;
}

QByteArray hex(const char *text)
{
    // Blanks only group the fields in the test rows: "03 0010 0002" becomes the five bytes 03 00
    // 10 00 02.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray frame(quint16 transactionId, const char *pdu, quint8 unit = unitId, quint16 protocolId = 0)
{
    // With the defaults, frame(3, "03 0010 0002") yields 00 03 00 00 00 06 01 03 00 10 00 02:
    // transaction 3, protocol 0, length 6 for unit id and PDU, unit 1, then the PDU.
    return MbapTestClient::frame(transactionId, unit, hex(pdu), protocolId);
}

// The answer to a read of `count` holding registers from `start`, by the image's pattern.
QByteArray holdingAnswer(quint16 transactionId, int start, int count)
{
    QByteArray pdu(1, char(QModbusPdu::ReadHoldingRegisters));
    pdu.append(char(2 * count));
    for (int address = start; address < start + count; ++address) {
        // Drops the carry of high addresses as the image does: 0xFFFD gives 0x10FFD and so the
        // bytes 0F FD. The shift binds before the mask.
        pdu.append(char((0x1000 + address) >> 8 & 0xFF));
        pdu.append(char((0x1000 + address) & 0xFF));
    }
    return MbapTestClient::frame(transactionId, unitId, pdu);
}

// The answer to a read of `count` coils (every third set) or discrete inputs (every second set)
// from `start`, by the image's pattern.
QByteArray bitsAnswer(quint16 transactionId, QModbusPdu::FunctionCode code, int start, int count)
{
    // The pattern goes by absolute address, not by position in the answer. The overrides set in
    // conformance() are unknown here, so a row whose range includes address 256 needs its bytes
    // written out.
    const int every = code == QModbusPdu::ReadCoils ? 3 : 2;
    // Lowest bit first: ten coils from 0 have 0, 3, 6 and 9 set, which gives the bytes 49 02.
    QByteArray bits((count + 7) / 8, '\0');
    for (int i = 0; i < count; ++i) {
        if ((start + i) % every == 0)
            bits[i / 8] = char(bits[i / 8] | (1 << (i % 8)));
    }
    return MbapTestClient::frame(transactionId, unitId, QByteArray(1, char(code)) + char(bits.size()) + bits);
}

// A read of holding register 0 after every row: its answer must come next, so nothing unexpected
// was answered in between.
const QByteArray probe = frame(0x7777, "03 0000 0001");
// Transaction id 0x7777 is used by no table row, so this answer cannot be mistaken for one of
// theirs.
const QByteArray probeAnswer = frame(0x7777, "03 02 1000");

struct Write
{
    // Invalid marks a row that expects no write to be handed on.
    int type = QModbusDataUnit::Invalid;
    int address = 0;
    QVector<quint16> values;
};

} // namespace

Q_DECLARE_METATYPE(Write)

class TestModbusTcpServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void conformance_data();
    void conformance();
    void connectionBound();
    void writeNotStored();
    void writesRefusedWhileSettingsAreReplaced_data();
    void writesRefusedWhileSettingsAreReplaced();
    void waitingRequestsAnsweredBeforeTheClose();
    void masterClosingMidFrame();
    void masterReadingLate();
    void closingFromWithinAWrite();
    void triggerWindow();
    void registerAccess_data();
    void registerAccess();
    void servesOnlyWithAMap();
    void openAndClose();

private:
    bool start(ModbusTcpServerImpl *server);

    // Declared before m_server, which is given a raw pointer to it, so the server is destroyed
    // first.
    std::unique_ptr<ModbusStorage> m_storage;
    std::unique_ptr<ModbusTcpServerImpl> m_server;
};

bool TestModbusTcpServer::start(ModbusTcpServerImpl *server)
{
    // Does not install a map, which servesOnlyWithAMap() uses to open a server without one. Port 0
    // has the system pick a free port, and a listeningPort() of 0 counts as a failure.
    server->setServerAddress(unitId);
    server->setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("127.0.0.1"));
    server->setConnectionParameter(QModbusDevice::NetworkPortParameter, 0);
    return server->connectDevice() && server->state() == QModbusDevice::ConnectedState && server->listeningPort() != 0;
}

void TestModbusTcpServer::initTestCase()
{
    qRegisterMetaType<QModbusDevice::State>();
    qRegisterMetaType<QModbusDevice::Error>();
}

void TestModbusTcpServer::init()
{
    m_storage = std::make_unique<ModbusStorage>();
    m_server = std::make_unique<ModbusTcpServerImpl>(m_storage.get());
    // The map goes in before the port opens, as a server without one answers reads and writes with
    // exception 02.
    m_server->setMap(imageTables());
    QVERIFY(start(m_server.get()));
}

void TestModbusTcpServer::cleanup()
{
    // Does nothing when a test has already dropped the server, as
    // waitingRequestsAnsweredBeforeTheClose() does; the storage must go second.
    m_server.reset();
    m_storage.reset();
}

void TestModbusTcpServer::conformance_data()
{
    // Each element of segments goes out on its own; answers is everything the server sends back,
    // in one piece. closed says that the server ends the connection, and write is the one write
    // handed on, or none.
    QTest::addColumn<QByteArrayList>("segments");
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<Write>("write");

    const Write none;

    // Each served function code, read and write, at a valid address.
    QTest::newRow("FC01 read coils") << QByteArrayList { frame(1, "01 0000 000A") } << frame(1, "01 02 4902") << false
                                     << none;
    // Inputs 2, 4, 6 and 8 are set, bits 1, 3, 5 and 7 of the byte: AA.
    QTest::newRow("FC02 read discrete inputs")
        << QByteArrayList { frame(2, "02 0001 0008") } << frame(2, "02 01 AA") << false << none;
    // The largest quantity allowed. It starts at 0x101, just after the overridden coil 256, so
    // bitsAnswer() can compute it.
    QTest::newRow("FC01 2000 coils") << QByteArrayList { frame(17, "01 0101 07D0") }
                                     << bitsAnswer(17, QModbusPdu::ReadCoils, 0x101, 2000) << false << none;
    // 0xFFED + 17 = 0xFFFE, so the last input read is 0xFFFD. 17 inputs need three bytes, the last
    // with one used bit.
    QTest::newRow("FC02 17 inputs up to the last")
        << QByteArrayList { frame(18, "02 FFED 0011") } << bitsAnswer(18, QModbusPdu::ReadDiscreteInputs, 0xFFED, 17)
        << false << none;
    // The server shows coil 256 on and discrete input 256 off over the image...
    QTest::newRow("FC01 over an overridden coil")
        << QByteArrayList { frame(19, "01 00FE 0004") } << frame(19, "01 01 06") << false << none;
    // Of inputs 255 to 257 the image sets 256 alone, and the override clears it. In the row above,
    // 255 comes from the pattern and 256 from the override: bits 1 and 2, so 06.
    QTest::newRow("FC02 over an overridden input")
        << QByteArrayList { frame(19, "02 00FF 0003") } << frame(19, "02 01 00") << false << none;
    // ... and holding register 0x12 as 0xBEEF.
    QTest::newRow("FC03 over an overridden register")
        << QByteArrayList { frame(19, "03 0010 0003") } << frame(19, "03 06 1010 1011 BEEF") << false << none;
    QTest::newRow("FC03 read holding registers")
        << QByteArrayList { frame(3, "03 0010 0002") } << frame(3, "03 04 1010 1011") << false << none;
    // 0xFF81 + 125 = 0xFFFE, so the last register read is 0xFFFD.
    QTest::newRow("FC03 125 registers up to the last")
        << QByteArrayList { frame(3, "03 FF81 007D") } << holdingAnswer(3, 0xFF81, 125) << false << none;
    QTest::newRow("FC04 read input registers")
        << QByteArrayList { frame(4, "04 0020 0001") } << frame(4, "04 02 2020") << false << none;
    // Coil 5 is off in the image, so this is a change and must be handed on.
    QTest::newRow("FC05 write single coil") << QByteArrayList { frame(5, "05 0005 FF00") } << frame(5, "05 0005 FF00")
                                            << false << Write { QModbusDataUnit::Coils, 5, { 1 } };
    QTest::newRow("FC06 write single register")
        << QByteArrayList { frame(6, "06 0100 1234") } << frame(6, "06 0100 1234") << false
        << Write { QModbusDataUnit::HoldingRegisters, 0x100, { 0x1234 } };
    // CD 01 unpacked lowest bit first: CD gives 1 0 1 1 0 0 1 1, and the last two coils come from
    // 01 as 1 0.
    QTest::newRow("FC15 write multiple coils")
        << QByteArrayList { frame(7, "0F 0014 000A 02 CD01") } << frame(7, "0F 0014 000A") << false
        << Write { QModbusDataUnit::Coils, 20, { 1, 0, 1, 1, 0, 0, 1, 1, 1, 0 } };
    QTest::newRow("FC16 write multiple registers")
        << QByteArrayList { frame(8, "10 0200 0002 04 ABCD 0001") } << frame(8, "10 0200 0002") << false
        << Write { QModbusDataUnit::HoldingRegisters, 0x200, { 0xABCD, 0x0001 } };
    // No map is connected here: the image stays as it was, so the read part shows the old value.
    QTest::newRow("FC23 read/write multiple registers")
        << QByteArrayList { frame(14, "17 0000 0001 0000 0001 02 0001") } << frame(14, "17 02 1000") << false
        << Write { QModbusDataUnit::HoldingRegisters, 0, { 0x0001 } };
    // Register 0x10 holds 0x1010: the AND mask keeps 0x1000, the OR mask adds 0x00FF.
    QTest::newRow("FC22 mask write register")
        << QByteArrayList { frame(24, "16 0010 FF00 00FF") } << frame(24, "16 0010 FF00 00FF") << false
        << Write { QModbusDataUnit::HoldingRegisters, 0x10, { 0x10FF } };
    // Coil 6 is a multiple of 3 and so already on.
    QTest::newRow("FC05 coil already on: answered, not handed on")
        << QByteArrayList { frame(9, "05 0006 FF00") } << frame(9, "05 0006 FF00") << false << none;
    QTest::newRow("FC06 unchanged value: answered, not handed on")
        << QByteArrayList { frame(9, "06 0010 1010") } << frame(9, "06 0010 1010") << false << none;

    // Function codes that are not served.
    QTest::newRow("unassigned 0x55") << QByteArrayList { frame(10, "55 0102") } << frame(10, "D5 01") << false << none;
    QTest::newRow("serial line 0x07") << QByteArrayList { frame(11, "07") } << frame(11, "87 01") << false << none;
    QTest::newRow("diagnostics 0x08 (listen-only mode)")
        << QByteArrayList { frame(12, "08 0004 0000") } << frame(12, "88 01") << false << none;
    QTest::newRow("device identification 0x2B/0x0E")
        << QByteArrayList { frame(13, "2B 0E 01 00") } << frame(13, "AB 01") << false << none;
    QTest::newRow("function code 0") << QByteArrayList { frame(15, "00") } << frame(15, "80 01") << false << none;
    // The exception bit is already set in the request, so the answer's function code equals the
    // one received.
    QTest::newRow("function code with the exception bit")
        << QByteArrayList { frame(16, "83 0000 0001") } << frame(16, "83 01") << false << none;

    // Addresses outside the tables.
    QTest::newRow("FC03 at 0xFFF0") << QByteArrayList { frame(20, "03 FFF0 0010") } << frame(20, "83 02") << false
                                    << none;
    QTest::newRow("FC03 one past the end")
        << QByteArrayList { frame(21, "03 FFFE 0001") } << frame(21, "83 02") << false << none;
    QTest::newRow("FC06 one past the end")
        << QByteArrayList { frame(22, "06 FFFE 0001") } << frame(22, "86 02") << false << none;
    // The write part alone would be valid and would change register 0, so expecting no write shows
    // that both ranges are checked before anything is written.
    QTest::newRow("FC23 read reaching past the end: nothing written")
        << QByteArrayList { frame(25, "17 FFFD 0002 0000 0001 02 0001") } << frame(25, "97 02") << false << none;
    QTest::newRow("FC23 write reaching past the end")
        << QByteArrayList { frame(26, "17 0000 0001 FFFD 0002 04 0001 0002") } << frame(26, "97 02") << false << none;
    QTest::newRow("FC22 one past the end")
        << QByteArrayList { frame(27, "16 FFFE FF00 00FF") } << frame(27, "96 02") << false << none;
    QTest::newRow("FC16 reaching past the end")
        << QByteArrayList { frame(23, "10 FFFD 0002 04 0001 0002") } << frame(23, "90 02") << false << none;
    QTest::newRow("FC15 reaching past the end")
        << QByteArrayList { frame(24, "0F FFFD 0002 01 03") } << frame(24, "8F 02") << false << none;

    // Bad quantities, byte counts and values.
    QTest::newRow("FC03 quantity 0") << QByteArrayList { frame(30, "03 0000 0000") } << frame(30, "83 03") << false
                                     << none;
    QTest::newRow("FC03 quantity 126") << QByteArrayList { frame(31, "03 0000 007E") } << frame(31, "83 03") << false
                                       << none;
    QTest::newRow("FC02 reaching past the end")
        << QByteArrayList { frame(25, "02 FFF8 0010") } << frame(25, "82 02") << false << none;
    QTest::newRow("FC01 quantity 0") << QByteArrayList { frame(32, "01 0000 0000") } << frame(32, "81 03") << false
                                     << none;
    QTest::newRow("FC02 without a quantity")
        << QByteArrayList { frame(37, "02 0000") } << frame(37, "82 03") << false << none;
    QTest::newRow("FC01 quantity 2001") << QByteArrayList { frame(32, "01 0000 07D1") } << frame(32, "81 03") << false
                                        << none;
    QTest::newRow("FC05 value 0x1234") << QByteArrayList { frame(33, "05 0005 1234") } << frame(33, "85 03") << false
                                       << none;
    // Byte count 3 matches the three data bytes but not two registers. In the next row 4 fits the
    // quantity while two bytes are present.
    QTest::newRow("FC16 byte count mismatch")
        << QByteArrayList { frame(34, "10 0000 0002 03 AABBCC") } << frame(34, "90 03") << false << none;
    QTest::newRow("FC16 byte count beyond the data")
        << QByteArrayList { frame(35, "10 0000 0002 04 AABB") } << frame(35, "90 03") << false << none;
    QTest::newRow("FC15 byte count for fewer coils")
        << QByteArrayList { frame(36, "0F 0000 000A 01 FF") } << frame(36, "8F 03") << false << none;
    QTest::newRow("FC03 without a quantity")
        << QByteArrayList { frame(37, "03 0000") } << frame(37, "83 03") << false << none;
    QTest::newRow("FC06 with a byte too many")
        << QByteArrayList { frame(38, "06 0000 0001 00") } << frame(38, "86 03") << false << none;

    // MBAP framing.
    QTest::newRow("protocol id 1 dropped, next request answered")
        << QByteArrayList { frame(40, "03 0000 0001", unitId, 1), frame(41, "03 0001 0001") } << frame(41, "03 02 1001")
        << false << none;
    // The dropped frame is a write that would change register 0; its length still has to be
    // honoured for the second frame to be found.
    QTest::newRow("protocol id 1 dropped in the same segment")
        << QByteArrayList { frame(40, "06 0000 4444", unitId, 1) + frame(41, "03 0001 0001") }
        << frame(41, "03 02 1001") << false << none;
    QTest::newRow("other unit id not answered")
        << QByteArrayList { frame(42, "03 0000 0001", 2) } << QByteArray() << false << none;
    QTest::newRow("unit id 255 not answered")
        << QByteArrayList { frame(43, "03 0000 0001", 0xFF) } << QByteArray() << false << none;
    // The length counts the unit id and the PDU, so it is at least 2 and, with the longest PDU of
    // 253 bytes, at most 254. Outside these limits the server closes rather than look for a next
    // frame.
    QTest::newRow("length 0 closes") << QByteArrayList {
        MbapTestClient::frameWithLength(44, unitId, 0, hex("03 0000 0001"))
    } << QByteArray() << true << none;
    QTest::newRow("length 1 closes") << QByteArrayList { MbapTestClient::frameWithLength(45, unitId, 1, hex("03")) }
                                     << QByteArray() << true << none;
    QTest::newRow("length 255 closes") << QByteArrayList {
        MbapTestClient::frameWithLength(46, unitId, 255, QByteArray(254, '\0'))
    } << QByteArray() << true << none;
    QTest::newRow("length 300 closes") << QByteArrayList {
        MbapTestClient::frameWithLength(47, unitId, 300, hex("03 0000 0001"))
    } << QByteArray() << true << none;
    QTest::newRow("answers before a bad length are sent")
        << QByteArrayList { frame(48, "03 0002 0001") + MbapTestClient::frameWithLength(49, unitId, 0, {}) }
        << frame(48, "03 02 1002") << true << none;
    // Unit id, function code, start, quantity and byte count take 7 bytes, the 123 registers 246
    // (F6): 253 together. The temporary string lives until the statement ends, long enough for
    // frame() to read it.
    QTest::newRow("length 253, the longest write")
        << QByteArrayList { frame(50, QByteArray("10 0000 007B F6" + QByteArray(246 * 2, '0')).constData()) }
        << frame(50, "10 0000 007B") << false
        << Write { QModbusDataUnit::HoldingRegisters, 0, QVector<quint16>(123, 0) };
    // One data byte more than F6 announces: the length is accepted, and the PDU is then refused
    // with 03.
    QTest::newRow("length 254 is a frame")
        << QByteArrayList { frame(57, QByteArray("10 0000 007B F6" + QByteArray(247 * 2, '0')).constData()) }
        << frame(57, "90 03") << false << none;
    QTest::newRow("request byte by byte")
        << MbapTestClient::bytewise(frame(51, "03 0003 0002")) << frame(51, "03 04 1003 1004") << false << none;
    QTest::newRow("header and PDU apart")
        << QByteArrayList { frame(52, "04 0000 0001").left(7), frame(52, "04 0000 0001").mid(7) }
        << frame(52, "04 02 2000") << false << none;
    QTest::newRow("two requests in one segment")
        << QByteArrayList { frame(53, "03 0000 0001") + frame(54, "04 0001 0001") }
        << frame(53, "03 02 1000") + frame(54, "04 02 2001") << false << none;
    // Cut after the 7-byte header and two PDU bytes, so the server must keep the half request
    // until the rest arrives.
    QTest::newRow("a request and a half, then the rest")
        << QByteArrayList { frame(55, "03 0000 0001") + frame(56, "03 0005 0001").left(9),
               frame(56, "03 0005 0001").mid(9) }
        << frame(55, "03 02 1000") + frame(56, "03 02 1005") << false << none;
}

void TestModbusTcpServer::conformance()
{
    QFETCH(QByteArrayList, segments);
    QFETCH(QByteArray, answers);
    QFETCH(bool, closed);
    QFETCH(Write, write);

    // Set for each row; the rows that read these addresses say so, and the others stay clear of
    // them.
    m_server->setRegisterOverride(QModbusDataUnit::Coils, 256, 1);
    m_server->setRegisterOverride(QModbusDataUnit::DiscreteInputs, 256, 0);
    m_server->setRegisterOverride(QModbusDataUnit::HoldingRegisters, 0x12, 0xBEEF);
    QSignalSpy written(m_server.get(), &ModbusTcpServerImpl::dataWritten);
    MbapTestClient client;
    QVERIFY(client.connectTo(m_server->listeningPort()));
    client.sendSegments(segments);

    if (closed) {
        QVERIFY(client.waitForClosed());
        // Answers from before the close are still waiting in the client.
        QCOMPARE(client.pending().toHex(' '), answers.toHex(' '));
        QTRY_COMPARE(m_server->connectionCount(), 0);
    } else {
        client.send(probe);
        // An answer too many would stand before the probe's and shift the bytes, so this also
        // catches replies to frames that should be dropped.
        QCOMPARE(client.receive(answers.size() + probeAnswer.size()).toHex(' '), (answers + probeAnswer).toHex(' '));
        QVERIFY(client.isConnected());
    }

    if (write.type == QModbusDataUnit::Invalid) {
        QCOMPARE(written.count(), 0);
        // An invalid unit shows that the storage has not been given a write.
        QVERIFY(!m_storage->dataUnit().isValid());
    } else {
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.at(0).at(0).value<QModbusDataUnit::RegisterType>(), QModbusDataUnit::RegisterType(write.type));
        QCOMPARE(written.at(0).at(1).toInt(), write.address);
        QCOMPARE(written.at(0).at(2).toInt(), write.values.size());
        QCOMPARE(m_storage->dataUnit().values(), write.values);
    }
    // A write reaches the image only through the register map.
    QCOMPARE(m_storage->map().value(QModbusDataUnit::HoldingRegisters).value(0x100), quint16(0x1100));
}

// At the bound, a new master takes the place of the connection idle longest: one that has sent
// nothing since its connect before those that were answered, the least recently answered next. A
// frame that has just begun to arrive keeps its connection.
void TestModbusTcpServer::connectionBound()
{
    // The roles below need at least three connections: client 0 sends half a frame, client 1
    // nothing, client 2 is the first to be answered.
    const int bound = Config::modbusTcpMaxConnections();
    std::vector<std::unique_ptr<MbapTestClient>> clients;
    for (int i = 0; i < bound; ++i) {
        clients.push_back(std::make_unique<MbapTestClient>());
        QVERIFY(clients.back()->connectTo(m_server->listeningPort()));
    }
    QTRY_COMPARE(m_server->connectionCount(), bound);
    MbapTestClient &halfFrame = *clients.at(0);
    MbapTestClient &silent = *clients.at(1);
    // Sent first, so that the server has read it by the time the answers below are in.
    halfFrame.send(probe.left(5));
    for (int i = 2; i < bound; ++i) {
        clients.at(i)->send(probe);
        // One at a time, so the order of the answers, and with it the order of idleness, is known.
        QCOMPARE(clients.at(i)->receiveFrame().toHex(' '), probeAnswer.toHex(' '));
    }

    auto enter = [this] {
        auto next = std::make_unique<MbapTestClient>();
        // A failed connect is not checked here, since QVERIFY cannot be used in a function that
        // returns a value; it shows up as a missing answer in the caller.
        next->connectTo(m_server->listeningPort());
        next->send(probe);
        return next;
    };
    const auto first = enter();
    QCOMPARE(first->receiveFrame().toHex(' '), probeAnswer.toHex(' '));
    QVERIFY(silent.waitForClosed());
    QCOMPARE(m_server->connectionCount(), bound);

    // The rest of the frame makes client 0 the latest to be answered, which leaves client 2 as the
    // one idle longest.
    halfFrame.send(probe.mid(5));
    QCOMPARE(halfFrame.receiveFrame().toHex(' '), probeAnswer.toHex(' '));
    const auto second = enter();
    QCOMPARE(second->receiveFrame().toHex(' '), probeAnswer.toHex(' '));
    QVERIFY(clients.at(2)->waitForClosed());
    QVERIFY(halfFrame.isConnected());
    QCOMPARE(m_server->connectionCount(), bound);
}

// A write that the register map could not store is answered with exception 04.
void TestModbusTcpServer::writeNotStored()
{
    // The handler runs inside the server's signal, before the answer goes out, so refuseWrite()
    // can still turn it into an exception. It refuses each write anew, single and multiple.
    connect(m_server.get(), &ModbusTcpServerImpl::dataWritten, m_storage.get(), [this] { m_storage->refuseWrite(); });
    MbapTestClient client;
    QVERIFY(client.connectTo(m_server->listeningPort()));
    client.send(frame(1, "06 0009 ABCD"));
    QCOMPARE(client.receiveFrame().toHex(' '), frame(1, "86 04").toHex(' '));
    client.send(frame(2, "10 0009 0002 04 ABCD 1234"));
    QCOMPARE(client.receiveFrame().toHex(' '), frame(2, "90 04").toHex(' '));
}

void TestModbusTcpServer::writesRefusedWhileSettingsAreReplaced_data()
{
    QTest::addColumn<QByteArray>("write");
    QTest::addColumn<QByteArray>("refusal");
    QTest::addColumn<QByteArray>("answer");
    // Each row changes the image, as coils 1 and 2 are off and register 9 holds 0x1009. An equal
    // write would not be handed on, and the count of 1 at the end would fail.
    QTest::newRow("single coil") << hex("05 0001 FF00") << hex("85 06") << hex("05 0001 FF00");
    QTest::newRow("single register") << hex("06 0009 ABCD") << hex("86 06") << hex("06 0009 ABCD");
    QTest::newRow("coils") << hex("0F 0001 0002 01 03") << hex("8F 06") << hex("0F 0001 0002");
    QTest::newRow("registers") << hex("10 0009 0002 04 ABCD 1234") << hex("90 06") << hex("10 0009 0002");
}

// From the confirmation of a load until the restart, no write reaches the map, reads go on, and
// a load that fails takes writes again.
void TestModbusTcpServer::writesRefusedWhileSettingsAreReplaced()
{
    QFETCH(QByteArray, write);
    QFETCH(QByteArray, refusal);
    QFETCH(QByteArray, answer);
    QSignalSpy written(m_server.get(), &ModbusTcpServerImpl::dataWritten);
    MbapTestClient client;
    QVERIFY(client.connectTo(m_server->listeningPort()));
    // Called on the class, not on this server; cancel() below has to undo it before the next row.
    Data::SettingsReplacement::begin("Test load");
    // Sent together with a read, to show that the refusal holds back neither the connection nor
    // the reads behind it.
    client.send(MbapTestClient::frame(1, unitId, write) + probe);
    QCOMPARE(client.receiveFrame().toHex(' '), MbapTestClient::frame(1, unitId, refusal).toHex(' '));
    QCOMPARE(client.receiveFrame().toHex(' '), probeAnswer.toHex(' '));
    QCOMPARE(written.count(), 0);

    Data::SettingsReplacement::cancel();
    client.send(MbapTestClient::frame(2, unitId, write));
    QCOMPARE(client.receiveFrame().toHex(' '), MbapTestClient::frame(2, unitId, answer).toHex(' '));
    QCOMPARE(written.count(), 1);
}

// Requests that no turn of the event loop has read when the server goes with its pass: each is
// answered, the write refused, and the connection ends with a close, not a reset.
void TestModbusTcpServer::waitingRequestsAnsweredBeforeTheClose()
{
    QSignalSpy written(m_server.get(), &ModbusTcpServerImpl::dataWritten);
    // A plain socket, because a Qt client needs the event loop to send, and each turn of it would
    // let the server read the requests too early.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_server->listeningPort());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QCOMPARE(::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    // The one wait that turns the event loop, so that the server takes the connection while there
    // is nothing to read yet.
    QTRY_COMPARE(m_server->connectionCount(), 1);
    const QByteArray requests = frame(1, "03 0002 0001") + frame(2, "06 0009 ABCD");
    QCOMPARE(::send(socket, requests.constData(), size_t(requests.size()), 0), ssize_t(requests.size()));
    // On the server's socket without the event loop's notice: waited for by this side's send queue,
    // which empties once the server's side has taken the bytes, not by turning the event loop.
    QDeadlineTimer deadline(5000);
    int unacknowledged = -1;
    while (::ioctl(socket, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0 && !deadline.hasExpired())
        QThread::yieldCurrentThread();
    QCOMPARE(unacknowledged, 0);

    // No event loop turn lies between the two calls. Destroying the server with unread bytes in
    // its socket would make the system send a reset instead of an orderly close.
    m_server->answerWaitingRequests();
    m_server.reset();
    QByteArray received;
    char chunk[256];
    ssize_t size;
    // Blocks until the server's side is closed: 0 marks an orderly end, -1 an error such as a
    // reset.
    while ((size = ::recv(socket, chunk, sizeof chunk, 0)) > 0)
        received.append(chunk, int(size));
    // Taken before close(), which may change errno.
    const int error = size < 0 ? errno : 0;
    ::close(socket);
    QCOMPARE(received.toHex(' '), (frame(1, "03 02 1002") + frame(2, "86 06")).toHex(' '));
    QCOMPARE(size, ssize_t(0));
    QCOMPARE(error, 0);
    QCOMPARE(written.count(), 0);
}

void TestModbusTcpServer::masterClosingMidFrame()
{
    QSignalSpy written(m_server.get(), &ModbusTcpServerImpl::dataWritten);
    {
        MbapTestClient client;
        QVERIFY(client.connectTo(m_server->listeningPort()));
        const QByteArray write = frame(1, "10 0000 0002 04 0001 0002");
        // Two bytes short: the frame announces two registers and the second never arrives.
        client.sendSegments({ write.left(write.size() - 2) });
        QTRY_COMPARE(m_server->connectionCount(), 1);
        client.close();
    }
    QTRY_COMPARE(m_server->connectionCount(), 0);
    QCOMPARE(written.count(), 0);

    // Nothing of the cut frame is left over for the next connection.
    MbapTestClient next;
    QVERIFY(next.connectTo(m_server->listeningPort()));
    // A frame with transaction id 2, cut within the header. Had the server kept the earlier bytes,
    // these would complete the old write.
    next.sendSegments({ hex("0002 0000"), hex("0006 01 03 0000 0001") });
    QCOMPARE(next.receiveFrame().toHex(' '), frame(2, "03 02 1000").toHex(' '));
}

void TestModbusTcpServer::masterReadingLate()
{
    // A master that sends far more requests than its receive buffer holds answers for, and reads
    // only afterwards: the server holds back while the answers pile up, serves other masters
    // meanwhile, and answers everything in order once the master reads.
    const int requests = 30000;
    QByteArray bytes;
    for (int i = 0; i < requests; ++i)
        bytes += frame(quint16(i), "03 0000 007D");
    // Answers differ in their transaction id alone, so the first two bytes are cut off and checked
    // separately.
    const QByteArray answer = holdingAnswer(0, 0, 125).mid(2);

    // Non-blocking, because the server needs this thread's event loop: a blocking send() would
    // stop it from reading, and neither side would move on.
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    // Set before connecting, so that the small window applies from the start.
    const int small = 4096;
    ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_server->listeningPort());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address);

    // One time limit for sending and reading together; when it runs out, the size check below
    // fails.
    QDeadlineTimer deadline(20000);
    for (int sent = 0; sent < bytes.size() && !deadline.hasExpired();) {
        // A full send buffer, or a connection still being set up, gives -1, and the loop tries
        // again after the server had its turn. MSG_NOSIGNAL turns a closed connection into an
        // error instead of a SIGPIPE.
        const ssize_t size = ::send(socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (size > 0)
            sent += int(size);
        QCoreApplication::processEvents();
    }
    QTest::qWait(100);

    MbapTestClient other;
    QVERIFY(other.connectTo(m_server->listeningPort()));
    other.send(probe);
    QCOMPARE(other.receiveFrame().toHex(' '), probeAnswer.toHex(' '));

    QByteArray received;
    // 30000 * 257 + 2 * 30000 = 7,770,000 bytes, the whole frames with their transaction ids.
    while (received.size() < requests * answer.size() + 2 * requests && !deadline.hasExpired()) {
        char chunk[65536];
        const ssize_t size = ::recv(socket, chunk, sizeof chunk, 0);
        if (size > 0)
            received.append(chunk, int(size));
        QCoreApplication::processEvents();
    }
    ::close(socket);
    const int frameSize = 2 + answer.size();
    QCOMPARE(received.size(), requests * frameSize);
    for (int i = 0; i < requests; ++i) {
        const QByteArray frame = received.mid(i * frameSize, frameSize);
        // Ids count up from 0 and stay below 65536, so each answer is pinned to its request.
        QCOMPARE(quint16(quint8(frame[0]) << 8 | quint8(frame[1])), quint16(i));
        QCOMPARE(frame.mid(2), answer);
    }
}

void TestModbusTcpServer::closingFromWithinAWrite()
{
    // A master switching the endpoint off through its own map: the server closes while it is
    // handling that very write. The answer may be lost; nothing may crash.
    const auto switchOff = connect(m_server.get(), &ModbusTcpServerImpl::dataWritten, m_server.get(),
        [this] { m_server->disconnectDevice(); });
    MbapTestClient client;
    QVERIFY(client.connectTo(m_server->listeningPort()));
    // Coil 0x101 is off in the image (257 = 3 * 85 + 2), so the write is handed on. The probe
    // behind it may already be in the server's buffer when the connections go.
    client.send(frame(1, "05 0101 FF00") + probe);
    QVERIFY(client.waitForClosed());
    QCOMPARE(m_server->state(), QModbusDevice::UnconnectedState);
    QCOMPARE(m_server->connectionCount(), 0);

    disconnect(switchOff);
    QVERIFY(m_server->connectDevice());
    MbapTestClient again;
    // The port is asked for again, since port 0 may give another one on reopening.
    QVERIFY(again.connectTo(m_server->listeningPort()));
    again.send(probe);
    QCOMPARE(again.receiveFrame().toHex(' '), probeAnswer.toHex(' '));
}

void TestModbusTcpServer::triggerWindow()
{
    QSignalSpy triggers(m_server.get(), &ModbusTcpServerImpl::triggerReceived);
    MbapTestClient client;
    QVERIFY(client.connectTo(m_server->listeningPort()));

    // Other unit ids are not requests to this unit.
    client.send(frame(1, "03 0000 0001", 2) + probe);
    QVERIFY(!client.receiveFrame().isEmpty());
    QCOMPARE(triggers.count(), 1);
    // Started after the first report, so the time measured here is never longer than the time
    // since that report.
    QElapsedTimer sinceTrigger;
    sinceTrigger.start();

    // Ten requests at once, refused function codes among them: no further report.
    for (int i = 0; i < 10; ++i)
        client.send(i % 2 ? probe : frame(2, "55"));
    // An exception frame has 9 bytes (7 of header, 2 of PDU) and the probe's answer 11, so five of
    // each make 100.
    QCOMPARE(client.receive(5 * (9 + probeAnswer.size())).size(), 5 * (9 + probeAnswer.size()));
    // Guards the next check: on a very slow run the window might have passed, and a second report
    // would then be right.
    QVERIFY(sinceTrigger.elapsed() < 400);
    QCOMPARE(triggers.count(), 1);

    // A master polling every 50 ms: the first request after the window is reported again.
    while (triggers.count() < 2 && sinceTrigger.elapsed() < 3000) {
        QTest::qWait(50);
        client.send(probe);
        QVERIFY(!client.receiveFrame().isEmpty());
    }
    QCOMPARE(triggers.count(), 2);
    // Earlier than this a second report would mean that the window was cut short.
    QVERIFY(sinceTrigger.elapsed() >= 450);
}

void TestModbusTcpServer::registerAccess_data()
{
    // Through QModbusServer's data()/setData(), which run the server's readData/writeData.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("start");
    QTest::addColumn<QVector<quint16>>("values"); // empty: a read of `count` registers
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QVector<quint16>>("read");
    QTest::addColumn<bool>("handedOn");

    const int hr = QModbusDataUnit::HoldingRegisters;
    QTest::newRow("read inside") << hr << 10 << QVector<quint16> {} << 3 << true
                                 << QVector<quint16> { 0x100A, 0x100B, 0x100C } << false;
    QTest::newRow("read the last register") << hr << tableSize - 1 << QVector<quint16> {} << 1 << true
                                            << QVector<quint16> { quint16(0x1000 + tableSize - 1) } << false;
    QTest::newRow("read one past the end")
        << hr << tableSize - 1 << QVector<quint16> {} << 2 << false << QVector<quint16> {} << false;
    QTest::newRow("read a table not installed")
        << int(QModbusDataUnit::Invalid) << 0 << QVector<quint16> {} << 1 << false << QVector<quint16> {} << false;
    // Register 5 already holds 0x1005 and the second value alone is new, yet both are handed on.
    QTest::newRow("write changed") << hr << 5 << QVector<quint16> { 0x1005, 0x0000 } << 2 << true << QVector<quint16> {}
                                   << true;
    QTest::newRow("write equal") << hr << 5 << QVector<quint16> { 0x1005, 0x1006 } << 2 << true << QVector<quint16> {}
                                 << false;
    QTest::newRow("write one past the end")
        << hr << tableSize - 1 << QVector<quint16> { 1, 2 } << 2 << false << QVector<quint16> {} << false;
    // A write with a negative start is refused, although a read takes a start of -1 as the whole
    // table.
    QTest::newRow("write before the start")
        << hr << -2 << QVector<quint16> { 1, 2 } << 2 << false << QVector<quint16> {} << false;
}

void TestModbusTcpServer::registerAccess()
{
    QFETCH(int, type);
    QFETCH(int, start);
    QFETCH(QVector<quint16>, values);
    QFETCH(int, count);
    QFETCH(bool, result);
    QFETCH(QVector<quint16>, read);
    QFETCH(bool, handedOn);

    const auto registerType = QModbusDataUnit::RegisterType(type);
    // A copy of the image, to show at the end that setData() left it alone.
    const QModbusDataUnitMap before = m_storage->map();
    QSignalSpy written(m_server.get(), &ModbusTcpServerImpl::dataWritten);
    if (values.isEmpty()) {
        QModbusDataUnit unit(registerType, start, quint16(count));
        QCOMPARE(m_server->data(&unit), result);
        if (result)
            QCOMPARE(unit.values(), read);
    } else {
        QCOMPARE(m_server->setData(QModbusDataUnit(registerType, start, values)), result);
    }
    QCOMPARE(written.count(), handedOn ? 1 : 0);
    if (handedOn) {
        QCOMPARE(written.at(0).at(1).toInt(), start);
        QCOMPARE(written.at(0).at(2).toInt(), count);
        QCOMPARE(m_storage->dataUnit().values(), values);
    } else {
        QVERIFY(!m_storage->dataUnit().isValid());
    }
    QCOMPARE(m_storage->map().value(QModbusDataUnit::HoldingRegisters).values(),
        before.value(QModbusDataUnit::HoldingRegisters).values());

    // A negative start address reads the whole table.
    QModbusDataUnit whole(QModbusDataUnit::InputRegisters, -1, 0);
    QVERIFY(m_server->data(&whole));
    QCOMPARE(whole.startAddress(), 0);
    QCOMPARE(int(whole.valueCount()), tableSize);
}

void TestModbusTcpServer::servesOnlyWithAMap()
{
    // A server whose map was removed answers 02 to every read and write instead of serving the
    // tables the last map left; the image itself stays for the other endpoint.
    m_server->setRegisterOverride(QModbusDataUnit::Coils, 256, 1);
    m_server->setRegisterOverride(QModbusDataUnit::DiscreteInputs, 256, 0);
    QSignalSpy written(m_server.get(), &ModbusTcpServerImpl::dataWritten);
    MbapTestClient client;
    QVERIFY(client.connectTo(m_server->listeningPort()));
    m_server->detachMap();
    QVERIFY(!m_server->isMapAttached());
    // The fourth request has quantity 0 and gets 03: the quantity is judged before the missing
    // map.
    client.send(frame(1, "03 0000 0001") + frame(2, "10 0000 0001 02 0000") + frame(3, "05 0000 0000")
        + frame(4, "03 0000 0000"));
    QCOMPARE(client.receive(4 * 9).toHex(' '),
        (frame(1, "83 02") + frame(2, "90 02") + frame(3, "85 02") + frame(4, "83 03")).toHex(' '));
    QCOMPARE(written.count(), 0);
    QCOMPARE(m_storage->map().size(), 4);

    m_server->setMap(imageTables());
    client.send(probe);
    QCOMPARE(client.receiveFrame().toHex(' '), probeAnswer.toHex(' '));

    // A server that never had a map answers 02 as well.
    ModbusStorage emptyStorage;
    ModbusTcpServerImpl fresh(&emptyStorage);
    QVERIFY(start(&fresh));
    MbapTestClient other;
    QVERIFY(other.connectTo(fresh.listeningPort()));
    other.send(probe);
    QCOMPARE(other.receiveFrame().toHex(' '), frame(0x7777, "83 02").toHex(' '));
}

void TestModbusTcpServer::openAndClose()
{
    const quint16 port = m_server->listeningPort();
    MbapTestClient client;
    QVERIFY(client.connectTo(port));

    // The port is in use: the error is Qt's connection error with the system's text.
    ModbusStorage storage;
    ModbusTcpServerImpl second(&storage);
    QSignalSpy errors(&second, &QModbusDevice::errorOccurred);
    second.setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("127.0.0.1"));
    // The fixed port is the one m_server occupies, so the first attempt must fail and the last,
    // after it is freed, succeed.
    second.setConnectionParameter(QModbusDevice::NetworkPortParameter, port);
    QVERIFY(!second.connectDevice());
    QCOMPARE(second.state(), QModbusDevice::UnconnectedState);
    QCOMPARE(second.error(), QModbusDevice::ConnectionError);
    QVERIFY(!second.errorString().isEmpty());
    QCOMPARE(errors.count(), 1);

    // A text that does not parse as an address must fail as well and leave the state as it was.
    second.setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("not an address"));
    QVERIFY(!second.connectDevice());
    QCOMPARE(second.state(), QModbusDevice::UnconnectedState);

    // Closing drops the masters and frees the port.
    QSignalSpy states(m_server.get(), &QModbusDevice::stateChanged);
    // The state and port checks follow with no event loop turn, so closing is complete when the
    // call returns; the client learns of it later.
    m_server->disconnectDevice();
    QCOMPARE(m_server->state(), QModbusDevice::UnconnectedState);
    QCOMPARE(m_server->listeningPort(), quint16(0));
    QVERIFY(client.waitForClosed());
    QCOMPARE(states.count(), 2); // closing, unconnected

    second.setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("127.0.0.1"));
    QVERIFY(second.connectDevice());
    QCOMPARE(second.listeningPort(), port);
}

QTEST_GUILESS_MAIN(TestModbusTcpServer)
#include "tst_modbustcpserver.moc"
