#include "CanOpenTestBus.h"

#include "net/canbus/canopen/CanOpenSdo.h"
#include "net/canbus/canopen/CanOpenTunnel.h"
#include "net/canbus/canopen/TunnelResponse.h"
#include "net/canbus/co/ObjectDictionary.h"

#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "util/RepeatedLog.h"

#include <QModbusPdu>
#include <QSignalSpy>
#include <QTest>

using TestSupport::ScriptedSdoNode;

using namespace std::chrono_literals;
using Net::Canbus::Canopen::CanOpenSdoFrame;
using Net::Canbus::Canopen::CanOpenTunnel;
using Net::Canbus::Canopen::TunnelResponse;

namespace {

QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

// The I/O modules' tunnel object: writes are accepted (or refused with an abort code), reads
// answer the scripted replies in order, the last one again and again.
struct TunnelBus : CanOpenTestBus
{
    TunnelBus()
    {
        tunnel = manager->tunnel();
        slaves->onDownload = [this](quint8, quint16, quint8, const QByteArray &) { return writeAbort; };
        slaves->onUpload = [this](quint8, quint16, quint8) {
            ++reads;
            if (readAbort != 0)
                return ScriptedSdoNode::Reply { readAbort, {} };
            const QByteArray reply = replies.isEmpty() ? QByteArray()
                : replies.size() > 1                   ? replies.takeFirst()
                                                       : replies.first();
            return ScriptedSdoNode::Reply { 0, reply };
        };
    }

    std::shared_ptr<CanOpenTunnel> tunnel;
    QList<QByteArray> replies;
    quint32 writeAbort = 0;
    quint32 readAbort = 0;
    int reads = 0;
};

QModbusRequest readHolding(quint16 address, quint16 count)
{
    return QModbusRequest(QModbusPdu::ReadHoldingRegisters, address, count);
}

} // namespace

class TestCanOpenTunnel : public QObject
{
    Q_OBJECT

private slots:
    void writesTheRequestToThePortsChannel_data();
    void writesTheRequestToThePortsChannel();
    void refusedRequests();
    void overlapsTheExchangesOfDifferentPorts_data();
    void overlapsTheExchangesOfDifferentPorts();
    void replies_data();
    void replies();
    void busyModuleIsGivenUp();
    void abortedTransfers_data();
    void abortedTransfers();
    void readThatCannotStartEndsTheExchange();
    void confirmationOfAnotherExchangeIsIgnored();
};

void TestCanOpenTunnel::writesTheRequestToThePortsChannel_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("functionCode");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("client");
    QTest::addColumn<int>("channel");

    QTest::newRow("port 13") << 13 << 0x03 << "dn 32 2000:6 11 03 00 10 00 02" << 2 << 6;
    QTest::newRow("exception bit cleared") << 0 << 0x83 << "dn 31 2000:1 11 03 00 10 00 02" << 1 << 1;
    QTest::newRow("last port") << 23 << 0x04 << "dn 33 2000:8 11 04 00 10 00 02" << 3 << 8;
}

void TestCanOpenTunnel::writesTheRequestToThePortsChannel()
{
    QFETCH(int, port);
    QFETCH(int, functionCode);
    QFETCH(QString, written);
    QFETCH(int, client);
    QFETCH(int, channel);

    TunnelBus bus;
    bus.replies << bytes("01");
    QSignalSpy done(bus.tunnel.get(), &CanOpenTunnel::tunnelResponse);
    const QModbusRequest request(static_cast<QModbusPdu::FunctionCode>(functionCode), bytes("00100002"));
    QCOMPARE(bus.tunnel->tunnelRequest(static_cast<quint8>(port), 17, request), 0);
    QVERIFY(!bus.tunnel->isReady());
    QTRY_COMPARE(done.size(), 1);
    QCOMPARE(bus.slaves->transfers,
        (QStringList { written, QStringLiteral("up %1 2000:%2").arg(0x30 + client, 0, 16).arg(channel) }));
    const auto response = done.first().first().value<TunnelResponse>();
    QCOMPARE(response.nodeId(), quint8(client));
    QCOMPARE(response.channel(), quint8(channel));
    QVERIFY(bus.tunnel->isReady());
}

void TestCanOpenTunnel::refusedRequests()
{
    TunnelBus bus;
    bus.slaves->hold();
    QCOMPARE(bus.tunnel->tunnelRequest(24, 1, readHolding(0, 1)), -1);
    QVERIFY(bus.tunnel->isReady());
    QCOMPARE(bus.tunnel->tunnelRequest(0, 1, QModbusRequest(QModbusPdu::ReadExceptionStatus)), -1);
    QVERIFY(bus.tunnel->isReady());

    // A port carries one exchange at a time.
    QCOMPARE(bus.tunnel->tunnelRequest(2, 1, readHolding(0, 1)), 0);
    QCOMPARE(bus.tunnel->tunnelRequest(2, 1, readHolding(0, 1)), -1);
    QTest::qWait(20);
    // Only the first request went out.
    QCOMPARE(bus.masterFrames().size(), 1);
    QVERIFY(!bus.tunnel->isReady(2));
    QVERIFY(!bus.tunnel->isReady());
    QVERIFY(bus.tunnel->isReady(3));
}

void TestCanOpenTunnel::overlapsTheExchangesOfDifferentPorts_data()
{
    QTest::addColumn<int>("slowPort");
    QTest::addColumn<int>("fastPort");

    QTest::newRow("channels of one module") << 2 << 3;
    QTest::newRow("the same channel of two modules") << 2 << 10;
    QTest::newRow("first and last port") << 23 << 0;
}

// The device behind the slow port keeps its module busy; the fast port's exchange runs and ends
// meanwhile, and each answer reaches the port whose channel it was read from.
void TestCanOpenTunnel::overlapsTheExchangesOfDifferentPorts()
{
    QFETCH(int, slowPort);
    QFETCH(int, fastPort);

    TunnelBus bus;
    const auto slow = CanOpenTunnel::portNumMapVrd(quint8(slowPort));
    bool slowAnswers = false;
    bus.slaves->onUpload = [&](quint8 node, quint16, quint8 subIndex) {
        ++bus.reads;
        if (node - 0x30 == slow.first && subIndex == slow.second && !slowAnswers)
            return ScriptedSdoNode::Reply { 0, bytes("02") };
        // Holding register 0x0NSS: N the module, SS the channel.
        return ScriptedSdoNode::Reply { 0, bytes("0011030201") + QByteArray(1, char(((node - 0x30) << 4) | subIndex)) };
    };
    QSignalSpy done(bus.tunnel.get(), &CanOpenTunnel::tunnelResponse);
    QCOMPARE(bus.tunnel->tunnelRequest(quint8(slowPort), 17, readHolding(0x10, 1)), 0);
    QCOMPARE(bus.tunnel->tunnelRequest(quint8(fastPort), 17, readHolding(0x10, 1)), 0);

    const auto expect = [](const TunnelResponse &response, int port) {
        const auto [client, channel] = CanOpenTunnel::portNumMapVrd(quint8(port));
        QCOMPARE(response.nodeId(), client);
        QCOMPARE(response.channel(), channel);
        QCOMPARE(response.status(), quint8(0));
        QCOMPARE(response.response().data(), bytes("0201") + QByteArray(1, char((client << 4) | channel)));
    };
    QTRY_COMPARE(done.size(), 1);
    expect(done.at(0).at(0).value<TunnelResponse>(), fastPort);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(bus.tunnel->isReady(quint8(fastPort)));
    QVERIFY(!bus.tunnel->isReady(quint8(slowPort)));
    // The slow port was read again while the fast one was served.
    QTRY_VERIFY(bus.reads >= 3);
    QCOMPARE(done.size(), 1);

    slowAnswers = true;
    QTRY_COMPARE(done.size(), 2);
    expect(done.at(1).at(0).value<TunnelResponse>(), slowPort);
    QVERIFY(bus.tunnel->isReady());
}

void TestCanOpenTunnel::replies_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("serverAddress");
    QTest::addColumn<int>("functionCode");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("reads");
    QTest::addColumn<QString>("warning");

    const QString none;
    QTest::newRow("time-out") << QList<QByteArray> { bytes("01") } << 1 << 0 << 0 << QByteArray() << 1 << none;
    QTest::newRow("read error") << QList<QByteArray> { bytes("03") } << 3 << 0 << 0 << QByteArray() << 1 << none;
    QTest::newRow("busy, busy, answer") << QList<QByteArray> { bytes("02"), bytes("02"), bytes("0011030200 2a") } << 0
                                        << 17 << 3 << bytes("02002a") << 3 << none;
    for (const char *status : { "00", "04", "07" })
        QTest::newRow(qPrintable(QStringLiteral("undefined status %1").arg(status)))
            << QList<QByteArray> { bytes(status) } << 4 << 0 << 0 << QByteArray() << 1
            << QStringLiteral("SDO upload failed: undefined status");
    QTest::newRow("three bytes") << QList<QByteArray> { bytes("001103") } << 4 << 0 << 0 << QByteArray() << 1
                                 << "SDO upload failed: unexpected size";
    QTest::newRow("no bytes") << QList<QByteArray> { QByteArray() } << 4 << 0 << 0 << QByteArray() << 1
                              << "SDO upload failed: unexpected size";
    QTest::newRow("device's answer") << QList<QByteArray> { bytes("001103040 02a0007") } << 0 << 17 << 3
                                     << bytes("04002a0007") << 1 << none;
    QTest::newRow("device's exception") << QList<QByteArray> { bytes("00118302") } << 0 << 17 << 0x83 << bytes("02")
                                        << 1 << none;
    QTest::newRow("status of a long reply passes")
        << QList<QByteArray> { bytes("051103020001") } << 5 << 17 << 3 << bytes("020001") << 1 << none;
}

void TestCanOpenTunnel::replies()
{
    QFETCH(QList<QByteArray>, replies);
    QFETCH(int, status);
    QFETCH(int, serverAddress);
    QFETCH(int, functionCode);
    QFETCH(QByteArray, data);
    QFETCH(int, reads);
    QFETCH(QString, warning);

    TunnelBus bus;
    bus.replies = replies;
    QSignalSpy done(bus.tunnel.get(), &CanOpenTunnel::tunnelResponse);
    TestSupport::LogCapture log;
    QCOMPARE(bus.tunnel->tunnelRequest(13, 17, readHolding(0x10, 2)), 0);
    QTRY_COMPARE(done.size(), 1);
    QTest::qWait(20);
    QCOMPARE(done.size(), 1);
    QCOMPARE(bus.reads, reads);

    const auto response = done.first().first().value<TunnelResponse>();
    QCOMPARE(int(response.status()), status);
    QCOMPARE(int(response.serverAddress()), serverAddress);
    QCOMPARE(response.nodeId(), quint8(2));
    QCOMPARE(response.channel(), quint8(6));
    if (functionCode == 0) {
        QVERIFY(!response.response().isValid());
    } else {
        QCOMPARE(response.response().isException(), (functionCode & 0x80) != 0);
        QCOMPARE(int(response.response().functionCode()), functionCode & 0x7F);
    }
    QCOMPARE(response.response().data(), data);
    if (warning.isEmpty())
        QVERIFY(log.messages(QtWarningMsg).isEmpty());
    else
        QVERIFY(log.contains(warning));
    QVERIFY(bus.tunnel->isReady());
}

void TestCanOpenTunnel::busyModuleIsGivenUp()
{
    TunnelBus bus;
    bus.replies << bytes("02");
    bus.tunnel->setBusyLimit(80ms);
    QSignalSpy done(bus.tunnel.get(), &CanOpenTunnel::tunnelResponse);
    TestSupport::LogCapture log;
    QCOMPARE(bus.tunnel->tunnelRequest(13, 17, readHolding(0x10, 2)), 0);
    QTRY_COMPARE(done.size(), 1);
    // Read again every 5 ms: several reads within the limit, then a time-out.
    QVERIFY2(bus.reads >= 3, qPrintable(QString::number(bus.reads)));
    QCOMPARE(done.first().first().value<TunnelResponse>().status(), quint8(1));
    QVERIFY(log.contains(QStringLiteral("still busy")));
    QVERIFY(bus.tunnel->isReady());
}

void TestCanOpenTunnel::abortedTransfers_data()
{
    QTest::addColumn<quint32>("writeAbort");
    QTest::addColumn<quint32>("readAbort");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("reads");

    QTest::newRow("write") << quint32(0x06090011) << quint32(0) << "SDO download failed: abort code: 6090011" << 0;
    QTest::newRow("read") << quint32(0) << quint32(0x06020000) << "SDO upload failed: abort code: 6020000" << 1;
}

void TestCanOpenTunnel::abortedTransfers()
{
    QFETCH(quint32, writeAbort);
    QFETCH(quint32, readAbort);
    QFETCH(QString, warning);
    QFETCH(int, reads);

    TunnelBus bus;
    bus.writeAbort = writeAbort;
    bus.readAbort = readAbort;
    QSignalSpy done(bus.tunnel.get(), &CanOpenTunnel::tunnelResponse);
    TestSupport::LogCapture log;
    QCOMPARE(bus.tunnel->tunnelRequest(9, 17, readHolding(0x10, 2)), 0);
    QTRY_COMPARE(done.size(), 1);
    const auto response = done.first().first().value<TunnelResponse>();
    QCOMPARE(response.status(), quint8(4));
    QCOMPARE(response.channel(), quint8(2));
    QVERIFY(!response.response().isValid());
    QVERIFY(log.contains(warning));
    QCOMPARE(bus.reads, reads);

    // Aborted again and again: said once; the first reply that comes through again ends it.
    for (int exchange = 1; exchange < 5; ++exchange) {
        QCOMPARE(bus.tunnel->tunnelRequest(9, 17, readHolding(0x10, 2)), 0);
        QTRY_COMPARE(done.size(), exchange + 1);
    }
    QCOMPARE(log.count(warning), 1);
    bus.writeAbort = 0;
    bus.readAbort = 0;
    bus.replies << bytes("00 11 03 04 00 01 00 02");
    QCOMPARE(bus.tunnel->tunnelRequest(9, 17, readHolding(0x10, 2)), 0);
    QTRY_COMPARE(done.size(), 6);
    QCOMPARE(done.last().first().value<TunnelResponse>().status(), quint8(0));
    // Said once the replies have come through for the quiet interval.
    const QString again = QStringLiteral("SDO tunnel of port 9 carries replies again");
    QCOMPARE(log.count(again), 0);
    TestSupport::ManualClock clock;
    clock.advance(Util::RepeatedLog::defaultQuietInterval);
    QTRY_COMPARE(log.count(again), 1);
    QCOMPARE(log.count(warning), 1);
}

void TestCanOpenTunnel::readThatCannotStartEndsTheExchange()
{
    TunnelBus bus;
    // The module's client is taken away while the write is on its way.
    bus.slaves->onDownload = [&bus](quint8, quint16, quint8, const QByteArray &) {
        bus.directory->canOpenDevice()->setValue<quint32>(0x1281, 1, 0x80000632u);
        return quint32(0);
    };
    QSignalSpy done(bus.tunnel.get(), &CanOpenTunnel::tunnelResponse);
    TestSupport::LogCapture log;
    QCOMPARE(bus.tunnel->tunnelRequest(8, 17, readHolding(0x10, 2)), 0);
    QTRY_COMPARE(done.size(), 1);
    QCOMPARE(done.first().first().value<TunnelResponse>().status(), quint8(4));
    QVERIFY(
        log.contains(QStringLiteral("SDO upload request to the client: 2 failed SDO index: 2000 , SDO subindex: 1")));
    QVERIFY(bus.tunnel->isReady());
}

void TestCanOpenTunnel::confirmationOfAnotherExchangeIsIgnored()
{
    TunnelBus bus;
    bus.slaves->hold();
    QSignalSpy done(bus.tunnel.get(), &CanOpenTunnel::tunnelResponse);
    QCOMPARE(bus.tunnel->tunnelRequest(0, 17, readHolding(0x10, 2)), 0);
    auto *custom = bus.sdo()->customSdo();
    // Another module's, another channel's of the same module, and a read's before the write is confirmed.
    emit custom->tunnelSdoDownloadResponse(3, CanOpenSdoFrame(0x2000, 1, { 0x00 }, CanOpenSdoFrame::NoObj));
    emit custom->tunnelSdoUploadResponse(3, CanOpenSdoFrame(0x2000, 1, { 0x01 }));
    emit custom->tunnelSdoDownloadResponse(1, CanOpenSdoFrame(0x2000, 2, { 0x00 }, CanOpenSdoFrame::NoObj));
    emit custom->tunnelSdoUploadResponse(1, CanOpenSdoFrame(0x2000, 1, { 0x01 }));
    QTest::qWait(40);
    QVERIFY(done.isEmpty());
    QVERIFY(!bus.tunnel->isReady());
    QCOMPARE(bus.masterFrames().size(), 1);

    // The module's own confirmation goes on as usual.
    bus.replies << bytes("01");
    bus.slaves->release();
    QTRY_COMPARE(done.size(), 1);
    QCOMPARE(done.first().first().value<TunnelResponse>().status(), quint8(1));
}

QTEST_MAIN(TestCanOpenTunnel)
#include "tst_canopentunnel.moc"
