#include "CanOpenTestBus.h"

#include "net/canbus/canopen/CanOpenSdo.h"
#include "net/canbus/canopen/CanOpenSdoFrame.h"
#include "net/canbus/canopen/CustomCanOpenSdo.h"

#include "support/LogCapture.h"

#include <QSignalSpy>
#include <QTest>

using TestSupport::ScriptedSdoNode;

using namespace std::chrono_literals;
using Net::Canbus::Canopen::CanOpenSdo;
using Net::Canbus::Canopen::CanOpenSdoFrame;
using Net::Canbus::Canopen::CustomCanOpenSdo;
using Bytes = std::vector<quint8>;

namespace {

CanOpenSdoFrame frame(quint16 index, quint8 subIndex, Bytes data = { 0x00 })
{
    return CanOpenSdoFrame(index, subIndex, data);
}

// "2 2200:1 NoError 00": client, object, abort code and data of one response.
QString describe(const QList<QVariant> &arguments)
{
    const auto f = arguments.at(1).value<CanOpenSdoFrame>();
    QByteArray data(reinterpret_cast<const char *>(f.data().data()), static_cast<int>(f.data().size()));
    return QStringLiteral("%1 %2:%3 %4 %5")
        .arg(arguments.at(0).value<quint8>())
        .arg(f.index(), 0, 16)
        .arg(f.subIndex())
        .arg(CanOpenSdoFrame::abortCodeName(f.abortCode()))
        .arg(QString::fromLatin1(data.toHex(' ')));
}

QStringList responses(const QSignalSpy &spy)
{
    QStringList list;
    for (const auto &arguments : spy)
        list << describe(arguments);
    return list;
}

} // namespace

class TestCanOpenSdo : public QObject
{
    Q_OBJECT

private slots:
    void frameDefaultsAndAbortCodes_data();
    void frameDefaultsAndAbortCodes();
    void secondRequestStartsAfterTheFirstConfirmation();
    void requestsOfOneClientKeepTheirOrder();
    void missingClient();
    void refusedRequests();
    void timeoutIsReported();
    void uploadConfirmation_data();
    void uploadConfirmation();
    void dispatch_data();
    void dispatch();
};

void TestCanOpenSdo::frameDefaultsAndAbortCodes_data()
{
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<QString>("name");

    QTest::newRow("object does not exist") << quint32(0x06020000) << quint32(0x06020000) << "NoObj";
    QTest::newRow("hardware error keeps its key") << quint32(0x06060000) << quint32(0x06060000) << "HardwereError";
    QTest::newRow("last of the table") << quint32(0x08000024) << quint32(0x08000024) << "NoData";
    QTest::newRow("unknown code") << quint32(0x06060001) << quint32(0x08000000) << "Error";
    QTest::newRow("above every int") << quint32(0xF6020000) << quint32(0x08000000) << "Error";
}

void TestCanOpenSdo::frameDefaultsAndAbortCodes()
{
    QFETCH(quint32, raw);
    QFETCH(quint32, stored);
    QFETCH(QString, name);

    CanOpenSdoFrame f;
    QCOMPARE(f.data(), Bytes { 0x00 });
    QCOMPARE(f.abortCode(), CanOpenSdoFrame::NoError);
    QCOMPARE(f.index(), quint16(0));
    QCOMPARE(f.nodeId(), quint8(0));
    f.setRawAbortCode(raw);
    QCOMPARE(quint32(f.abortCode()), stored);
    QCOMPARE(CanOpenSdoFrame::abortCodeName(f.abortCode()), name);
}

void TestCanOpenSdo::secondRequestStartsAfterTheFirstConfirmation()
{
    CanOpenTestBus bus;
    QSignalSpy done(bus.sdo(), &CanOpenSdo::sdoDownloadResponse);
    bus.slaves->hold();

    QCOMPARE(bus.sdo()->sdoDownloadRequest(1, frame(0x2200, 1, { 0x10 })), 0);
    QCOMPARE(bus.sdo()->sdoDownloadRequest(1, frame(0x2200, 2, { 0x11 })), 0);
    QCOMPARE(bus.sdo()->queuedCount(), 1);
    QTest::qWait(20);
    // Only the first is on the bus while the module has not answered.
    QCOMPARE(bus.masterFrames(), QStringList { QStringLiteral("631 2f 00 22 01 10 00 00 00") });
    QVERIFY(done.isEmpty());

    bus.slaves->release();
    QTRY_COMPARE(done.size(), 2);
    QCOMPARE(responses(done),
        (QStringList { QStringLiteral("1 2200:1 NoError 00"), QStringLiteral("1 2200:2 NoError 00") }));
    QCOMPARE(bus.masterFrames(),
        (QStringList { QStringLiteral("631 2f 00 22 01 10 00 00 00"), QStringLiteral("631 2f 00 22 02 11 00 00 00") }));
    QCOMPARE(bus.sdo()->queuedCount(), 0);
}

void TestCanOpenSdo::requestsOfOneClientKeepTheirOrder()
{
    // A later write must not overtake an earlier one; other clients pass freely.
    CanOpenTestBus bus;
    QSignalSpy uploads(bus.sdo(), &CanOpenSdo::sdoUploadResponse);
    QSignalSpy downloads(bus.sdo(), &CanOpenSdo::sdoDownloadResponse);
    bus.slaves->onUpload = [](quint8, quint16, quint8) { return ScriptedSdoNode::Reply { 0, QByteArray("\x07", 1) }; };
    bus.slaves->hold();

    QCOMPARE(bus.sdo()->sdoDownloadRequest(1, frame(0x2230, 1, { 0x01 })), 0); // keeps client 1 busy
    QCOMPARE(bus.sdo()->sdoDownloadRequest(1, frame(0x2230, 1, { 0x02 })), 0); // A1
    QCOMPARE(bus.sdo()->sdoUploadRequest(1, 0x100A, 0), 0); // A2
    QCOMPARE(bus.sdo()->sdoDownloadRequest(1, frame(0x2230, 1, { 0x03 })), 0); // A3
    QCOMPARE(bus.sdo()->sdoDownloadRequest(2, frame(0x2230, 1, { 0x04 })), 0); // another client: at once
    QTest::qWait(20);
    QCOMPARE(bus.masterFrames().size(), 2);

    // A request made from the first confirmation finds the client idle but waits behind A1 to A3.
    bool first = true;
    connect(bus.sdo(), &CanOpenSdo::sdoDownloadResponse, this, [&](quint8 client) {
        if (client == 1 && std::exchange(first, false))
            QCOMPARE(bus.sdo()->sdoDownloadRequest(1, frame(0x2230, 1, { 0x05 })), 0);
    });
    bus.slaves->release();
    QTRY_COMPARE(bus.slaves->transfers.size(), 6);
    QCOMPARE(bus.slaves->transfers,
        (QStringList { QStringLiteral("dn 31 2230:1 01"), QStringLiteral("dn 32 2230:1 04"),
            QStringLiteral("dn 31 2230:1 02"), QStringLiteral("up 31 100a:0"), QStringLiteral("dn 31 2230:1 03"),
            QStringLiteral("dn 31 2230:1 05") }));
    QTRY_COMPARE(downloads.size(), 5);
    QCOMPARE(responses(uploads), QStringList { QStringLiteral("1 100a:0 NoError 07") });
}

void TestCanOpenSdo::missingClient()
{
    CanOpenTestBus bus;
    QSignalSpy uploads(bus.sdo(), &CanOpenSdo::sdoUploadResponse);
    QSignalSpy downloads(bus.sdo(), &CanOpenSdo::sdoDownloadResponse);
    TestSupport::LogCapture log;

    QCOMPARE(bus.sdo()->sdoDownloadRequest(6, frame(0x2200, 1)), -1);
    QCOMPARE(bus.sdo()->sdoUploadRequest(6, 0x1000, 0), -1);
    QCOMPARE(bus.sdo()->sdoUploadRequest(0, 0x1000, 0), -1);
    QTest::qWait(20);
    QVERIFY(log.contains(QStringLiteral("SDO client: 6 does not exist")));
    QVERIFY(uploads.isEmpty());
    QVERIFY(downloads.isEmpty());
    QVERIFY(bus.masterFrames().isEmpty());
}

void TestCanOpenSdo::refusedRequests()
{
    // More than the stack carries: refused at once on an idle client; dropped with an answer when
    // it had to wait, so that its requester is not left waiting.
    CanOpenTestBus bus;
    QSignalSpy downloads(bus.sdo(), &CanOpenSdo::sdoDownloadResponse);
    const Bytes tooLong(5000, 0x55);
    QCOMPARE(bus.sdo()->sdoDownloadRequest(3, frame(0x2200, 1, tooLong)), -1);
    QCOMPARE(bus.sdo()->queuedCount(), 0);

    bus.slaves->hold();
    QCOMPARE(bus.sdo()->sdoDownloadRequest(3, frame(0x2200, 1, { 0x01 })), 0);
    TestSupport::LogCapture log;
    QCOMPARE(bus.sdo()->sdoDownloadRequest(3, frame(0x2200, 2, tooLong)), 0);
    QCOMPARE(bus.sdo()->sdoDownloadRequest(3, frame(0x2200, 3, { 0x03 })), 0);
    bus.slaves->release();
    QTRY_COMPARE(downloads.size(), 3);
    QCOMPARE(responses(downloads),
        (QStringList { QStringLiteral("3 2200:1 NoError 00"), QStringLiteral("3 2200:2 Error 00"),
            QStringLiteral("3 2200:3 NoError 00") }));
    QVERIFY(log.contains(QStringLiteral("Queued SDO request dropped")));
}

void TestCanOpenSdo::timeoutIsReported()
{
    // A direct download waits 1 s for the server; the abort is the response.
    CanOpenTestBus bus;
    QSignalSpy downloads(bus.sdo(), &CanOpenSdo::sdoDownloadResponse);
    bus.slaves->hold();
    QCOMPARE(bus.sdo()->sdoDownloadRequest(5, frame(0x3012, 0, { 0x02 })), 0);
    bus.run(990ms);
    QVERIFY(downloads.isEmpty());
    bus.run(10ms);
    QCOMPARE(responses(downloads), QStringList { QStringLiteral("5 3012:0 Timeout 00") });
}

void TestCanOpenSdo::uploadConfirmation_data()
{
    QTest::addColumn<quint32>("abortCode");
    QTest::addColumn<bool>("withData");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("response");

    QTest::newRow("data") << quint32(0) << true << QByteArray("\x01\x02\x03", 3) << "4 2000:6 NoError 01 02 03";
    QTest::newRow("size 0") << quint32(0) << true << QByteArray() << "4 2000:6 NoError ";
    QTest::newRow("no data") << quint32(0) << false << QByteArray() << "4 2000:6 Error 00";
    QTest::newRow("abort") << quint32(0x06020000) << false << QByteArray() << "4 2000:6 NoObj 00";
    QTest::newRow("unknown abort") << quint32(0x01020304) << true << QByteArray("\x01", 1) << "4 2000:6 Error 00";
}

void TestCanOpenSdo::uploadConfirmation()
{
    QFETCH(quint32, abortCode);
    QFETCH(bool, withData);
    QFETCH(QByteArray, data);
    QFETCH(QString, response);

    CanOpenTestBus bus;
    QSignalSpy uploads(bus.sdo(), &CanOpenSdo::sdoUploadResponse);
    QSignalSpy downloads(bus.sdo(), &CanOpenSdo::sdoDownloadResponse);
    const char empty = 0;
    const auto *bytes = reinterpret_cast<const quint8 *>(data.isEmpty() ? &empty : data.constData());
    Net::Canbus::Canopen::onUpSegment(4, 0x2000, 6, abortCode, withData ? bytes : nullptr,
        static_cast<std::size_t>(data.size()), bus.sdo());
    QCOMPARE(responses(uploads), QStringList { response });

    // A download response carries the default data whatever was written.
    Net::Canbus::Canopen::onDownload(4, 0x2000, 6, abortCode, bus.sdo());
    QCOMPARE(responses(downloads).value(0).section(QLatin1Char(' '), -1), QStringLiteral("00"));
}

void TestCanOpenSdo::dispatch_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<int>("client");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("warning");

    const QString none;
    QTest::newRow("module output mode") << false << 2 << 0x2200 << "zpeSdoDownloadResponse" << none;
    QTest::newRow("module analog output") << false << 4 << 0x2230 << "zpeSdoDownloadResponse" << none;
    QTest::newRow("tunnel write") << false << 1 << 0x2000 << "tunnelSdoDownloadResponse" << none;
    QTest::newRow("tunnel read") << true << 3 << 0x2000 << "tunnelSdoUploadResponse" << none;
    QTest::newRow("module software version") << true << 1 << 0x100A << "txioSdoUploadResponse" << none;
    QTest::newRow("module serial number") << true << 2 << 0x3001 << "txioSdoUploadResponse" << none;
    QTest::newRow("extension plug and play id") << true << 2 << 0x2111 << "zpeSdoUploadResponse" << none;
    QTest::newRow("client 6") << false << 6 << 0x2200 << none << none;
    QTest::newRow("client 0") << true << 0 << 0x2000 << none << none;
    QTest::newRow("spray water read, any index") << true << 5 << 0x3012 << "dawSpraySdoUploadResponse" << none;
    QTest::newRow("spray water write") << false << 5 << 0x1018 << "dawSpraySdoDownloadResponse" << none;
    QTest::newRow("unknown module index")
        << true << 1 << 0x1018 << none << "The following SDO index does not exist: 1018";
    QTest::newRow("module index without upload entry") << true << 3 << 0x2240 << none << none;
    QTest::newRow("module index without download entry") << false << 3 << 0x2240 << none << none;
    QTest::newRow("identification is never written") << false << 1 << 0x100A << none << none;
}

void TestCanOpenSdo::dispatch()
{
    QFETCH(bool, upload);
    QFETCH(int, client);
    QFETCH(int, index);
    QFETCH(QString, signal);
    QFETCH(QString, warning);

    CanOpenTestBus bus;
    CustomCanOpenSdo *custom = bus.sdo()->customSdo();
    const std::map<QString, std::shared_ptr<QSignalSpy>> spies {
        { "txioSdoUploadResponse", std::make_shared<QSignalSpy>(custom, &CustomCanOpenSdo::txioSdoUploadResponse) },
        { "tunnelSdoUploadResponse", std::make_shared<QSignalSpy>(custom, &CustomCanOpenSdo::tunnelSdoUploadResponse) },
        { "zpeSdoUploadResponse", std::make_shared<QSignalSpy>(custom, &CustomCanOpenSdo::zpeSdoUploadResponse) },
        { "dawSpraySdoUploadResponse",
            std::make_shared<QSignalSpy>(custom, &CustomCanOpenSdo::dawSpraySdoUploadResponse) },
        { "txioSdoDownloadResponse", std::make_shared<QSignalSpy>(custom, &CustomCanOpenSdo::txioSdoDownloadResponse) },
        { "tunnelSdoDownloadResponse",
            std::make_shared<QSignalSpy>(custom, &CustomCanOpenSdo::tunnelSdoDownloadResponse) },
        { "zpeSdoDownloadResponse", std::make_shared<QSignalSpy>(custom, &CustomCanOpenSdo::zpeSdoDownloadResponse) },
        { "dawSpraySdoDownloadResponse",
            std::make_shared<QSignalSpy>(custom, &CustomCanOpenSdo::dawSpraySdoDownloadResponse) },
    };
    TestSupport::LogCapture log;
    CanOpenSdoFrame f(static_cast<quint16>(index), 7, { 0x2A }, CanOpenSdoFrame::NoObj);
    if (upload)
        emit bus.sdo()->sdoUploadResponse(static_cast<quint8>(client), f);
    else
        emit bus.sdo()->sdoDownloadResponse(static_cast<quint8>(client), f);

    for (const auto &[name, spy] : spies) {
        QCOMPARE(spy->size(), name == signal ? 1 : 0);
        if (name != signal)
            continue;
        const QList<QVariant> arguments = spy->first();
        // The spray-water signals carry the frame only.
        const bool withClient = arguments.size() == 2;
        QCOMPARE(withClient, client != 5);
        if (withClient)
            QCOMPARE(arguments.at(0).value<quint8>(), quint8(client));
        const auto routed = arguments.last().value<CanOpenSdoFrame>();
        QCOMPARE(routed.index(), quint16(index));
        QCOMPARE(routed.subIndex(), quint8(7));
        QCOMPARE(routed.abortCode(), CanOpenSdoFrame::NoObj);
        QCOMPARE(routed.data(), Bytes { 0x2A });
    }
    if (warning.isEmpty())
        QVERIFY(log.messages(QtWarningMsg).isEmpty());
    else
        QVERIFY(log.contains(warning));
}

QTEST_MAIN(TestCanOpenSdo)
#include "tst_canopensdo.moc"
