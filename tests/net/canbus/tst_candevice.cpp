/*
 * Runs CanDevice on an in-memory bus and, where the plug-in is installed, on Qt's virtual CAN bus:
 * opening with receive filters, passing received frames on as signals, sending, and the warnings
 * logged on failure. CanDevice gets its bus device from a factory given to the constructor, so a
 * test can hand it a working device, one that refuses to connect, or a plug-in. The object
 * directory is built first, since the device is not requested when the directory has no
 * description. Received frames come through the event loop, so those checks wait, while the
 * results of sending are checked right after the call.
 */
#include "net/canbus/CanDevice.h"
#include "net/canbus/ReceiveFilter.h"
#include "net/canbus/canopen/ObjectDirectory.h"

#include "support/CanBusHub.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/MemoryCanBusDevice.h"
#include "util/RepeatedLog.h"

#include <QCanBus>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>

using Net::Canbus::CanDevice;
using Net::Canbus::ReceiveFilter;
using Net::Canbus::Canopen::ObjectDirectory;
using TestSupport::CanBusHub;
using TestSupport::MemoryCanBusDevice;

namespace {

const QString shippedFile = QStringLiteral(TAVO_SOURCE_SHARE_DIR "/co-nmt-master.dcf");

// The CAN device of the master and a peer on one in-memory bus.
struct Fixture
{
    explicit Fixture(const QString &dcf = shippedFile)
        : directory(dcf)
    {
        // The peer is on the bus before the CAN device is built, because the constructor already
        // calls the factory and opens the device.
        peer.reset(hub.createDevice(QStringLiteral("peer")));
        peer->connectDevice();
        device = std::make_unique<CanDevice>(&directory, nullptr, [this](QString *) {
            master = hub.createDevice(QStringLiteral("master"));
            return master;
        });
    }

    // Destruction runs from the bottom up: the CAN device goes first, while the directory and the
    // hub it was built on still exist.
    CanBusHub hub;
    ObjectDirectory directory;
    std::unique_ptr<MemoryCanBusDevice> peer;
    // Set by the factory for the tests to inspect and configure; it stays null if the factory is
    // not called, which is why the first test checks it.
    MemoryCanBusDevice *master = nullptr;
    std::unique_ptr<CanDevice> device;
};

// Turns hex text into the payload: frame(0x5B1, "6017100000000000") carries eight bytes, beginning
// with 60 17 10.
QCanBusFrame frame(quint32 id, const char *hex)
{
    return QCanBusFrame(id, QByteArray::fromHex(hex));
}

// Port 0 lets the system choose a free port. The server closes when the function returns, so the
// number can then be used by the virtual bus.
quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace

class TestCanDevice : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheFiltersOfTheOwnNodeId();
    void handsOnEveryWaitingFrameInOrder();
    void sendFrame();
    void noBusDevice_data();
    void noBusDevice();
    void busErrorsAreLogged();
    void virtualCanBus();
};

void TestCanDevice::opensWithTheFiltersOfTheOwnNodeId()
{
    Fixture f;
    QVERIFY(f.master);
    QCOMPARE(f.device->busDevice(), f.master);
    QCOMPARE(f.master->state(), QCanBusDevice::ConnectedState);
    QCOMPARE(f.master->configurationParameter(QCanBusDevice::CanFdKey), QVariant(false));
    // The parameter is a QVariant. If it were missing or held another type, value() would give an
    // empty list and the comparison would fail.
    const auto filters
        = f.master->configurationParameter(QCanBusDevice::RawFilterKey).value<QList<QCanBusDevice::Filter>>();
    QCOMPARE(filters, ReceiveFilter::list(0x30));
}

void TestCanDevice::handsOnEveryWaitingFrameInOrder()
{
    Fixture f;
    // The two spies count different things: how often the bus device announces waiting frames, and
    // how many frames the CAN device passes on. Three writes lead to one announcement, so the CAN
    // device has to read until nothing is waiting; reading one frame per announcement would leave
    // two behind.
    QSignalSpy notifications(f.master, &QCanBusDevice::framesReceived);
    QSignalSpy received(f.device.get(), &CanDevice::canOpenFrameAvailable);
    QVERIFY(f.peer->writeFrame(frame(0x731, "05")));
    QVERIFY(f.peer->writeFrame(frame(0x5B1, "6017100000000000")));
    QVERIFY(f.peer->writeFrame(frame(0x1B1, "0000803f01000000")));
    QCOMPARE(received.size(), 0); // never inside the write

    // Waits in the event loop for the delivery. The arguments are then compared by position, which
    // proves the order 0x731, 0x5B1, 0x1B1.
    QTRY_COMPARE(received.size(), 3);
    QCOMPARE(notifications.size(), 1);
    QCOMPARE(received[0][0].value<QCanBusFrame>().frameId(), 0x731u);
    QCOMPARE(received[1][0].value<QCanBusFrame>().frameId(), 0x5B1u);
    QCOMPARE(received[2][0].value<QCanBusFrame>().payload(), QByteArray::fromHex("0000803f01000000"));
}

void TestCanDevice::sendFrame()
{
    Fixture f;
    QSignalSpy peerReceived(f.peer.get(), &QCanBusDevice::framesReceived);
    TestSupport::LogCapture log;

    QVERIFY(f.device->sendFrame(frame(0x630, "2b17100030750000")));
    // The hub has logged the frame as soon as sendFrame returns, whereas the peer hears of it
    // through the event loop.
    QCOMPARE(f.hub.framesFrom(QStringLiteral("master")).size(), 1);
    QTRY_COMPARE(peerReceived.size(), 1);
    QCOMPARE(f.peer->readFrame().payload(), QByteArray::fromHex("2b17100030750000"));

    // Nine bytes exceed the eight of a classic CAN frame. The frame is refused before it reaches
    // the bus, so the master's count stays at 1.
    QVERIFY(!f.device->sendFrame(QCanBusFrame(0x630, QByteArray(9, '\0'))));
    QVERIFY(log.contains(QStringLiteral("The CAN message to be sent is invalid")));
    QCOMPARE(f.hub.framesFrom(QStringLiteral("master")).size(), 1);

    f.master->setWriteFails(true);
    QVERIFY(!f.device->sendFrame(frame(0x630, "00")));
    // The device reports its error, then the refused write is logged.
    const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.net.canbus"));
    // The first of the three is the warning about the invalid frame above; the other two come from
    // the failed write.
    QCOMPARE(warnings.size(), 3);
    QCOMPARE(warnings[1].text, QStringLiteral("The following error occurred on the CAN bus: WriteError"));
    QCOMPARE(warnings[2].text, QStringLiteral("The CAN message could not be sent"));

    // Said once while the writes keep failing; once more when frames have gone out again for the
    // quiet interval.
    QVERIFY(!f.device->sendFrame(frame(0x630, "01")));
    QVERIFY(!f.device->sendFrame(frame(0x630, "02")));
    // Still three after two more failed writes: neither the device's error nor the refused write
    // is logged again.
    QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.net.canbus")).size(), 3);
    f.master->setWriteFails(false);
    QVERIFY(f.device->sendFrame(frame(0x630, "03")));
    // One successful write is not enough to report the recovery; the quiet interval has to pass
    // first.
    QCOMPARE(log.count(QStringLiteral("CAN messages are sent again")), 0);
    TestSupport::ManualClock clock;
    clock.advance(Util::RepeatedLog::defaultQuietInterval);
    // No further frame is sent here, so the message has to come from the event loop once the clock
    // has moved on.
    QTRY_COMPARE(log.count(QStringLiteral("CAN messages are sent again")), 1);
}

void TestCanDevice::noBusDevice_data()
{
    QTest::addColumn<QString>("dcf");
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<bool>("openFails");
    QTest::addColumn<QString>("warning");

    // An empty plugin selects the in-memory device, and an empty warning means that the factory
    // must not be called at all. openFails matters only for the in-memory device.
    QTest::newRow("unknown plug-in") << shippedFile << "nosuchplugin" << false << "nosuchplugin";
    QTest::newRow("connecting fails") << shippedFile << "" << true << "The memory CAN bus refused to connect";
    QTest::newRow("no object directory") << "/nonexistent.dcf"
                                         << "" << false << "";
}

void TestCanDevice::noBusDevice()
{
    QFETCH(QString, dcf);
    QFETCH(QString, plugin);
    QFETCH(bool, openFails);
    QFETCH(QString, warning);

    TestSupport::LogCapture log;
    CanBusHub hub;
    ObjectDirectory directory(dcf);
    std::unique_ptr<MemoryCanBusDevice> made;
    bool asked = false;
    // A named plug-in goes through the real busFactory. The other rows use a lambda that notes the
    // call and makes the device refuse the connection before CanDevice sees it.
    const CanDevice::DeviceFactory factory = !plugin.isEmpty()
        ? CanDevice::busFactory(plugin, QStringLiteral("can0"))
        : CanDevice::DeviceFactory([&](QString *) -> QCanBusDevice * {
              asked = true;
              auto *device = hub.createDevice(QStringLiteral("master"));
              device->setOpenFails(openFails);
              return device;
          });
    log.clear(); // only what the CAN device says
    CanDevice device(&directory, nullptr, factory);

    const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.net.canbus"));
    if (warning.isEmpty()) {
        QVERIFY(!asked); // the device is not even created
        QVERIFY(warnings.isEmpty());
    } else {
        QVERIFY(!warnings.isEmpty());
        // Looks at the last warning, so others may precede it; the message is printed if the text
        // is not found.
        QVERIFY2(warnings.last().text.contains(warning), qPrintable(warnings.last().text));
    }

    // Without an open bus the failure is said once, not once per frame.
    log.clear();
    QVERIFY(!device.sendFrame(frame(0x630, "00")));
    QVERIFY(!device.sendFrame(frame(0x630, "01")));
    QVERIFY(hub.log().isEmpty());
    // The log was cleared before the two sends, so one warning for both shows that the second
    // failure is kept quiet.
    QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.net.canbus")).size(), 1);
    QCOMPARE(log.messages(QtWarningMsg).first().text, QStringLiteral("The CAN message could not be sent"));
}

void TestCanDevice::busErrorsAreLogged()
{
    Fixture f;
    TestSupport::LogCapture log;
    // The handler is called directly, without a fault on the bus. NoError must log nothing;
    // ReadError must appear under its enum name in the text.
    f.device->errorOccurred(QCanBusDevice::NoError);
    QVERIFY(log.messages().isEmpty());
    f.device->errorOccurred(QCanBusDevice::ReadError);
    QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.net.canbus")).size(), 1);
    QCOMPARE(log.messages().at(0).text, QStringLiteral("The following error occurred on the CAN bus: ReadError"));
}

void TestCanDevice::virtualCanBus()
{
    // Qt's virtual CAN bus over TCP; it ignores the receive filters.
    if (!QCanBus::instance()->plugins().contains(QStringLiteral("virtualcan")))
        QSKIP("The virtualcan plug-in is not installed");
    // Both ends are created with this one URL, since the port and the channel name decide which
    // virtual bus they join.
    const QString url = QStringLiteral("tcp://127.0.0.1:%1/can0").arg(freePort());
    ObjectDirectory directory(shippedFile);
    CanDevice device(&directory, nullptr, CanDevice::busFactory(QStringLiteral("virtualcan"), url));
    QVERIFY(device.busDevice());
    // Connecting over TCP completes in the event loop, so the state is awaited here and again for
    // the peer. A frame written earlier could be lost.
    QTRY_COMPARE(device.busDevice()->state(), QCanBusDevice::ConnectedState);

    QString error;
    std::unique_ptr<QCanBusDevice> peer(QCanBus::instance()->createDevice(QStringLiteral("virtualcan"), url, &error));
    QVERIFY2(peer, qPrintable(error));
    QVERIFY(peer->connectDevice());
    QTRY_COMPARE(peer->state(), QCanBusDevice::ConnectedState);

    QSignalSpy received(&device, &CanDevice::canOpenFrameAvailable);
    QVERIFY(peer->writeFrame(frame(0x733, "05")));
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received[0][0].value<QCanBusFrame>().frameId(), 0x733u);

    QVERIFY(device.sendFrame(frame(0x630, "2b17100030750000")));
    // The peer has no spy, so the test polls its queue until the frame has come through the
    // socket.
    QTRY_VERIFY(peer->framesAvailable() > 0);
    QCOMPARE(peer->readFrame().payload(), QByteArray::fromHex("2b17100030750000"));
}

QTEST_GUILESS_MAIN(TestCanDevice)
#include "tst_candevice.moc"
