/*
 * Sends Modbus requests through the gateway's ports and follows them over the CANopen tunnel to
 * scripted modules and back into the QModbusReply. A request is written to a channel of the module
 * by one SDO download and its answer is fetched by uploads from the same channel. Some tests let
 * the modules answer; others hold them silent and hand a TunnelResponse to the gateway themselves,
 * which gives control over status, channel and timing. The order rule under test is that one port
 * carries one exchange at a time, while different ports overlap.
 */
#include "CanOpenTestBus.h"

#include "net/canbus/canopen/CanOpenGateway.h"
#include "net/canbus/canopen/CanOpenTunnel.h"
#include "net/canbus/canopen/TunnelResponse.h"

#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "util/RepeatedLog.h"

#include <QLoggingCategory>
#include <QModbusReply>
#include <QSignalSpy>
#include <QTest>

#include <map>

using TestSupport::ScriptedSdoNode;

using namespace std::chrono_literals;
using Net::Canbus::Canopen::CanOpenGateway;
using Net::Canbus::Canopen::CanOpenTunnel;
using Net::Canbus::Canopen::TunnelResponse;
using Net::Modbus::ModbusGatewayPort;

namespace {

// The gateway on the manager's tunnel, with every port connected; the modules answer each read
// of a channel of the tunnel object from the request last written to that channel.
struct GatewayBus : CanOpenTestBus
{
    // The scripted callbacks capture this, so the object must not move. The gateway takes the
    // tunnel from the base class, whose members are built before it and destroyed after it.
    GatewayBus()
    {
        gateway = std::make_unique<CanOpenGateway>(manager->tunnel());
        for (const auto &port : gateway->ports()) {
            port->setGatewayState(QModbusDevice::ConnectedState);
            port->connectDevice(gateway.get());
        }
        // Requests are kept per node and channel because exchanges of several ports can be under
        // way together; lastWrite alone would mix them up. Returning 0 accepts the download.
        slaves->onDownload = [this](quint8 node, quint16, quint8 subIndex, const QByteArray &data) {
            lastWrite = data;
            writes[{ node, subIndex }] = data;
            return quint32(0);
        };
        slaves->onUpload = [this](quint8 node, quint16, quint8 subIndex) {
            // A channel that has not been written yields an empty request here, which echo answers
            // with its leading zero byte alone.
            return ScriptedSdoNode::Reply { 0, reply.isEmpty() ? echo(writes[{ node, subIndex }]) : reply };
        };
    }

    // Holding registers 0x2A, 0x07 for a read of two, else the written request back.
    static QByteArray echo(const QByteArray &written)
    {
        // The written request starts with the server address, followed by the function code. 07 03
        // 00 64 00 02 is answered with 00 07 03 04 00 2a 00 07; the size check keeps at(1) in
        // range for shorter data.
        if (written.size() >= 2 && written.at(1) == 0x03)
            return QByteArray::fromHex("00") + written.left(1) + QByteArray::fromHex("0304002a0007");
        return QByteArray::fromHex("00") + written;
    }

    // The registers are the same in each call, so tests that must tell requests apart pass
    // different server addresses, which become the first byte written.
    QModbusReply *readTwo(int port, int serverAddress = 7)
    {
        return gateway->ports()[static_cast<std::size_t>(port)]->sendReadRequest(
            QModbusDataUnit(QModbusDataUnit::HoldingRegisters, 100, 2), serverAddress);
    }

    std::unique_ptr<CanOpenGateway> gateway;
    QByteArray lastWrite;
    // Keyed by node id and channel, the subindex of the tunnel object.
    std::map<std::pair<quint8, quint8>, QByteArray> writes;
    // When not empty, answers each read in place of the echo.
    QByteArray reply;
};

// Gives the PDU as its bytes on the wire. Qt's functionCode() leaves out the exception bit, so it
// is added again: function 3 with exception data 0b becomes "83 0b".
QString hex(const QModbusPdu &pdu)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(pdu.functionCode() | (pdu.isException() ? 0x80 : 0)));
    bytes.append(pdu.data());
    return QString::fromLatin1(bytes.toHex(' '));
}

} // namespace

class TestCanOpenGateway : public QObject
{
    Q_OBJECT

private slots:
    void portsAreNamed();
    void completion_data();
    void completion();
    void refusedTunnelRequest();
    void responseForAPortWithoutRequestIsDropped();
    void requestWithoutResponseTimesOut();
    void keepsTheOrderOfEachPort();
    void overlapsTheExchangesOfDifferentPorts_data();
    void overlapsTheExchangesOfDifferentPorts();
    void readThroughTheModule();
    void secretWriteLeavesNoTrace();
};

void TestCanOpenGateway::portsAreNamed()
{
    GatewayBus bus;
    // Three modules of eight channels.
    QCOMPARE(int(bus.gateway->ports().size()), 24);
    QCOMPARE(bus.gateway->ports()[13]->portId(), 13);
    QCOMPARE(bus.gateway->ports()[13]->connectionParameter(QModbusDevice::SerialPortNameParameter).toString(),
        QStringLiteral("CHNL13"));
}

void TestCanOpenGateway::completion_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rawResult");
    QTest::addColumn<QVector<quint16>>("values");

    // Function 3, a byte count of 4, then the registers 0x1234 and 0x5678.
    const QByteArray answer = QByteArray::fromHex("030412345678");
    const QVector<quint16> none;
    QTest::newRow("answer") << 3 << 0 << answer << int(QModbusDevice::NoError) << QString() << "03 04 12 34 56 78"
                            << QVector<quint16> { 0x1234, 0x5678 };
    // The rows with a status other than 0 hand in no response. The gateway makes up the raw result
    // itself, function 3 with the exception bit and code 0x0B, the same for each status; they
    // differ in the error and its text.
    QTest::newRow("status 1") << 3 << 1 << QByteArray() << int(QModbusDevice::TimeoutError)
                              << "A timeout occurred during I/O."
                              << "83 0b" << none;
    QTest::newRow("status 2") << 3 << 2 << QByteArray() << int(QModbusDevice::UnknownError) << "Unknown Error."
                              << "83 0b" << none;
    QTest::newRow("status 3") << 3 << 3 << QByteArray() << int(QModbusDevice::ReadError)
                              << "An error occurred during a read operation."
                              << "83 0b" << none;
    QTest::newRow("status 4") << 3 << 4 << QByteArray() << int(QModbusDevice::ProtocolError)
                              << "CanOpen Exception Response."
                              << "83 0b" << none;
    // With status 0 the exception comes from the device, so its own code 02 is kept in the raw
    // result.
    QTest::newRow("device's exception") << 3 << 0 << QByteArray::fromHex("8302") << int(QModbusDevice::ProtocolError)
                                        << "Modbus Exception Response."
                                        << "83 02" << none;
    // Three bytes are not a whole number of registers: the reply fails and has no values, yet the
    // raw result still shows what was received.
    QTest::newRow("odd byte count") << 3 << 0 << QByteArray::fromHex("0303123456") << int(QModbusDevice::UnknownError)
                                    << "An invalid response has been received."
                                    << "03 03 12 34 56" << none;
}

void TestCanOpenGateway::completion()
{
    QFETCH(int, channel);
    QFETCH(int, status);
    QFETCH(QByteArray, response);
    QFETCH(int, error);
    QFETCH(QString, text);
    QFETCH(QString, rawResult);
    QFETCH(QVector<quint16>, values);

    // Port 10 is channel 3 of the second module; the module stays silent and the tunnel's
    // response is handed in.
    GatewayBus bus;
    // Silences the modules, so that the response handed in below is the one that completes the
    // request.
    bus.slaves->hold();
    QModbusReply *reply = bus.readTwo(10);
    QVERIFY(reply);
    QSignalSpy finished(reply, &QModbusReply::finished);
    QSignalSpy errors(reply, &QModbusReply::errorOccurred);
    // The request enters the tunnel from the event loop. A response handed in earlier would find
    // no request to complete.
    QTRY_VERIFY(bus.gateway->isBusy());
    QVERIFY(finished.isEmpty());

    TunnelResponse r;
    r.setNodeId(2);
    r.setChannel(static_cast<quint8>(channel));
    r.setStatus(static_cast<quint8>(status));
    // The first byte becomes the function code and the rest the data, so 83 02 turns into an
    // exception response. An empty row leaves the response unset.
    if (!response.isEmpty())
        r.setResponse(QModbusResponse(static_cast<QModbusPdu::FunctionCode>(quint8(response.at(0))), response.mid(1)));
    TestSupport::LogCapture log;
    bus.gateway->tunnelResponse(r);

    // No event loop runs in between: tunnelResponse completes the reply before it returns.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(int(reply->error()), error);
    QCOMPARE(reply->errorString(), text);
    // A failed reply reports its error once, a successful one not at all.
    QCOMPARE(errors.size(), error == QModbusDevice::NoError ? 0 : 1);
    QCOMPARE(hex(reply->rawResult()), rawResult);
    QCOMPARE(reply->result().values(), values);
    QVERIFY(!bus.gateway->isBusy());

    // A second response for the same request is dropped.
    bus.gateway->tunnelResponse(r);
    QCOMPARE(finished.size(), 1);
}

void TestCanOpenGateway::refusedTunnelRequest()
{
    // A request without data bytes cannot travel through the tunnel; the next one is tried 5 ms later.
    GatewayBus bus;
    TestSupport::LogCapture log;
    // Function 7 has no data bytes, which is what makes the tunnel refuse it.
    QModbusReply *refused = bus.gateway->ports()[4]->sendRawRequest(QModbusRequest(QModbusPdu::ReadExceptionStatus), 7);
    QModbusReply *next = bus.readTwo(4);
    // The spies are attached after both requests are sent, so even the refusal has to be reported
    // later from the event loop.
    QSignalSpy refusedDone(refused, &QModbusReply::finished);
    QSignalSpy nextDone(next, &QModbusReply::finished);
    QTRY_COMPARE(refusedDone.size(), 1);
    QCOMPARE(refused->error(), QModbusDevice::ProtocolError);
    QCOMPARE(refused->errorString(), QStringLiteral("Tunnel request was not successful."));
    // 0x87 is function 7 with the exception bit set.
    QCOMPARE(hex(refused->rawResult()), QStringLiteral("87 06"));
    QVERIFY(log.contains(QStringLiteral("port 4: Tunnel request was not successful.")));
    QTRY_COMPARE(nextDone.size(), 1);
    QCOMPARE(next->error(), QModbusDevice::NoError);
    // The refusal is logged once, and the port's next answer ends it once the port has answered for
    // the quiet interval.
    QCOMPARE(log.count(QStringLiteral("Tunnel request was not successful.")), 1);
    const QString again = QStringLiteral("port 4: tunnel responses again");
    QCOMPARE(log.count(again), 0);
    // Created only now, so the exchanges above ran on real time. No further request is sent:
    // passing the quiet interval is enough to bring the message.
    TestSupport::ManualClock clock;
    clock.advance(Util::RepeatedLog::defaultQuietInterval);
    QTRY_COMPARE(log.count(again), 1);
}

// An answer belongs to the port of its module and channel: one for a port without a request in
// the tunnel completes nothing, and the port's own answer still completes its request.
void TestCanOpenGateway::responseForAPortWithoutRequestIsDropped()
{
    GatewayBus bus;
    bus.slaves->hold();
    QModbusReply *reply = bus.readTwo(10);
    QSignalSpy finished(reply, &QModbusReply::finished);
    QTRY_VERIFY(bus.gateway->isBusy(10));

    TunnelResponse r;
    r.setNodeId(2);
    // Channel 2 of module 2 is port 9, while the waiting request belongs to port 10, channel 3.
    r.setChannel(2);
    r.setResponse(QModbusResponse(QModbusPdu::ReadHoldingRegisters, QByteArray::fromHex("0412345678")));
    TestSupport::LogCapture log;
    bus.gateway->tunnelResponse(r);
    QVERIFY(log.contains(QStringLiteral("Response error (wrong channel)!: 2")));
    QVERIFY(finished.isEmpty());
    // The stray response must not free the port, or its own answer would be dropped as well.
    QVERIFY(bus.gateway->isBusy(10));

    // The same response with just the channel corrected completes the request.
    r.setChannel(3);
    bus.gateway->tunnelResponse(r);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(reply->error(), QModbusDevice::NoError);
    QCOMPARE(reply->result().values(), (QVector<quint16> { 0x1234, 0x5678 }));
}

void TestCanOpenGateway::requestWithoutResponseTimesOut()
{
    GatewayBus bus;
    // Shortened before the request is sent, so the test does not sit through the usual timeout.
    bus.gateway->setResponseTimeout(60ms);
    bus.slaves->hold();
    QModbusReply *reply = bus.readTwo(0);
    QSignalSpy finished(reply, &QModbusReply::finished);
    TestSupport::LogCapture log;
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(reply->error(), QModbusDevice::TimeoutError);
    QCOMPARE(reply->errorString(), QStringLiteral("A timeout occurred during I/O."));
    QVERIFY(!bus.gateway->isBusy());

    // The late response of that exchange finds the gateway free and is dropped.
    TunnelResponse late;
    // Channel 1 is the channel of port 0.
    late.setChannel(1);
    bus.gateway->tunnelResponse(late);
    QCOMPARE(finished.size(), 1);
    QVERIFY(!bus.gateway->isBusy());

    // The port's next request waits in its queue until the tunnel has ended the exchange given up. It
    // gets the usual timeout: its answer may take longer than 60 ms on a busy machine.
    bus.gateway->setResponseTimeout(CanOpenGateway::responseTimeout);
    QModbusReply *next = bus.readTwo(0);
    QSignalSpy nextDone(next, &QModbusReply::finished);
    // Gives the gateway time to put the request into the tunnel too early, which the next two
    // checks would show.
    QTest::qWait(20);
    QVERIFY(!bus.gateway->isBusy(0));
    // The one frame is from the exchange that was given up; nothing of the new request is on the
    // bus yet.
    QCOMPARE(bus.masterFrames().size(), 1);
    // The module now answers the old exchange, which lets the tunnel end it and take the queued
    // request.
    bus.slaves->release();
    QTRY_COMPARE(nextDone.size(), 1);
    QCOMPARE(next->error(), QModbusDevice::NoError);
    // The old answer must not finish the first reply a second time.
    QCOMPARE(finished.size(), 1);
}

// Port 5's second request waits for its first; port 6's goes into the tunnel beside port 5's
// first, so it reaches the module before port 5's second.
void TestCanOpenGateway::keepsTheOrderOfEachPort()
{
    GatewayBus bus;
    // The server addresses 1, 3 and 2 mark the requests, so the order can be read from the first
    // byte of each write.
    QList<QModbusReply *> replies { bus.readTwo(5, 1), bus.readTwo(6, 3), bus.readTwo(5, 2) };
    int finished = 0;
    for (QModbusReply *reply : replies)
        connect(reply, &QModbusReply::finished, [&finished] { ++finished; });
    QTRY_COMPARE(finished, 3);
    QStringList writes;
    for (const QString &transfer : qAsConst(bus.slaves->transfers)) {
        // A download is recorded like "dn 32 2000:1 07 03 ..."; fields 2 and 3 are the channel and
        // the server address. Port 5 is channel 6 and port 6 is channel 7.
        if (transfer.startsWith(QLatin1String("dn")))
            writes << transfer.section(QLatin1Char(' '), 2, 3);
    }
    QCOMPARE(writes,
        (QStringList { QStringLiteral("2000:6 01"), QStringLiteral("2000:7 03"), QStringLiteral("2000:6 02") }));
    for (QModbusReply *reply : replies)
        QCOMPARE(reply->error(), QModbusDevice::NoError);
}

void TestCanOpenGateway::overlapsTheExchangesOfDifferentPorts_data()
{
    QTest::addColumn<int>("slowPort");
    QTest::addColumn<int>("otherPort");
    QTest::addColumn<bool>("overlaps");

    QTest::newRow("channels of one module") << 4 << 5 << true;
    // Ports 4 and 12 are both channel 5, of the first and the second module, so a mix-up of nodes
    // would show here.
    QTest::newRow("the same channel of two modules") << 4 << 12 << true;
    QTest::newRow("last port after the first") << 0 << 23 << true;
    QTest::newRow("the same port") << 4 << 4 << false;
}

// The device behind the slow port keeps its module busy. A request of another port is answered
// meanwhile; a second request of the slow port waits for the first.
void TestCanOpenGateway::overlapsTheExchangesOfDifferentPorts()
{
    QFETCH(int, slowPort);
    QFETCH(int, otherPort);
    QFETCH(bool, overlaps);

    GatewayBus bus;
    // Gives the module and the channel, for port 4 module 1 and channel 5.
    const auto slow = CanOpenTunnel::portNumMapVrd(quint8(slowPort));
    bool slowAnswers = false;
    int slowReads = 0;
    // Replaces the fixture's callback. Module n has node id 0x30 + n, hence the subtraction. While
    // the device is slow its channel returns the single byte 02, which makes the gateway read
    // again; other channels get their normal answer.
    bus.slaves->onUpload = [&](quint8 node, quint16, quint8 subIndex) {
        if (node - 0x30 == slow.first && subIndex == slow.second && !slowAnswers) {
            ++slowReads;
            return ScriptedSdoNode::Reply { 0, QByteArray::fromHex("02") };
        }
        return ScriptedSdoNode::Reply { 0, GatewayBus::echo(bus.writes[{ node, subIndex }]) };
    };
    QModbusReply *first = bus.readTwo(slowPort, 1);
    QModbusReply *second = bus.readTwo(otherPort, 2);
    QSignalSpy firstDone(first, &QModbusReply::finished);
    QSignalSpy secondDone(second, &QModbusReply::finished);

    if (overlaps) {
        QTRY_COMPARE(secondDone.size(), 1);
        QCOMPARE(second->error(), QModbusDevice::NoError);
        QCOMPARE(second->result().values(), (QVector<quint16> { 0x2A, 0x07 }));
        // The other port finished while the slow exchange was still in the tunnel, so the two did
        // overlap.
        QVERIFY(bus.gateway->isBusy(slowPort));
    } else {
        // Three reads show that the first exchange is being polled, which gives the second request
        // ample chance to slip in.
        QTRY_VERIFY(slowReads >= 3);
        QVERIFY(secondDone.isEmpty());
        const auto slowChannel = std::make_pair(quint8(0x30 + slow.first), slow.second);
        // The last request written to the channel still begins with server address 1; a premature
        // second one would have left 2.
        QCOMPARE(bus.writes[slowChannel].at(0), char(1));
    }
    QVERIFY(firstDone.isEmpty());

    // The next read of the slow channel now gets the echo. With the same port on both sides, the
    // second request can only start after that.
    slowAnswers = true;
    QTRY_COMPARE(firstDone.size(), 1);
    QTRY_COMPARE(secondDone.size(), 1);
    QCOMPARE(first->error(), QModbusDevice::NoError);
    QCOMPARE(second->error(), QModbusDevice::NoError);
    QVERIFY(!bus.gateway->isBusy());
}

void TestCanOpenGateway::readThroughTheModule()
{
    GatewayBus bus;
    QModbusReply *reply = bus.readTwo(8);
    QVERIFY(reply);
    QSignalSpy finished(reply, &QModbusReply::finished);
    QTRY_COMPARE(finished.size(), 1);
    // One download and one upload suffice when the module answers at once. The request bytes are
    // server address 7, function 3, start 0x0064 = 100 and count 2.
    QCOMPARE(bus.slaves->transfers,
        (QStringList { QStringLiteral("dn 32 2000:1 07 03 00 64 00 02"), QStringLiteral("up 32 2000:1") }));
    QCOMPARE(reply->error(), QModbusDevice::NoError);
    // A Modbus read response carries no start address, so this one has to come from the request.
    QCOMPARE(reply->result().startAddress(), 100);
    QCOMPARE(reply->result().values(), (QVector<quint16> { 0x2A, 0x07 }));
}

// A password written through a module: with every trace on, no log line holds its words.
void TestCanOpenGateway::secretWriteLeavesNoTrace()
{
    GatewayBus bus;
    // The rules apply to the whole process and are reset once the reply has finished, so that
    // other tests do not log with them.
    QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=true"));
    TestSupport::LogCapture log;
    QModbusReply *reply = bus.gateway->ports()[5]->sendWriteRequest(
        QModbusDataUnit(QModbusDataUnit::HoldingRegisters, 0xD002, { 0x1A2B, 0x3C4D, 0x5E6F }), 1, true);
    QVERIFY(reply);
    QSignalSpy finished(reply, &QModbusReply::finished);
    QTRY_COMPARE(finished.size(), 1);
    QLoggingCategory::setFilterRules(QString());
    // The words reach the module.
    QCOMPARE(bus.lastWrite, QByteArray::fromHex("0110d0020003061a2b3c4d5e6f"));
    // Shows that the write was traced at all; with nothing logged the loop below would pass
    // without proving anything.
    QVERIFY(log.contains(QStringLiteral("<redacted>")));
    for (const auto &message : log.messages()) {
        // Lower case without spaces, so that a dump such as "1A 2B" is found as well.
        const QString flat = message.text.toLower().remove(QLatin1Char(' '));
        // The three words in hex and in decimal, for example 0x1A2B = 6699.
        for (const char *word : { "1a2b", "3c4d", "5e6f", "6699", "15437", "24175" })
            QVERIFY2(!flat.contains(QLatin1String(word)), qPrintable(message.text));
    }
}

QTEST_MAIN(TestCanOpenGateway)
#include "tst_canopengateway.moc"
