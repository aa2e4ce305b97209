/*
 * Runs the master's CANopen stack against a peer on an in-memory bus and checks both directions:
 * frames handed in reach the network's receivers, and frames sent out show up in the hub's log.
 * Time has two parts here: the stack's step runs on the real event loop, while its deadlines
 * follow the manual clock. A test therefore advances the clock and then lets the loop run before
 * it looks for a frame. Each test builds its own Fixture.
 */
#include "net/canbus/CanDevice.h"
#include "net/canbus/canopen/CanOpen.h"
#include "net/canbus/canopen/ObjectDirectory.h"

#include "support/CanBusHub.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/MemoryCanBusDevice.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using Net::Canbus::CanDevice;
using Net::Canbus::Canopen::CanOpen;
using Net::Canbus::Canopen::ObjectDirectory;
namespace Co = Net::Canbus::Co;
using TestSupport::CanBusHub;
using TestSupport::MemoryCanBusDevice;

namespace {

// The master's stack on an in-memory bus with a peer, on the shipped description and manual time.
struct Fixture
{
    // The stack holds pointers to the directory and the device, so both are built before it and,
    // by member order, destroyed after it.
    Fixture()
        : directory(QStringLiteral(TAVO_SOURCE_SHARE_DIR "/co-nmt-master.dcf"))
    {
        peer.reset(hub.createDevice(QStringLiteral("peer")));
        peer->connectDevice();
        // The callback captures this, so the fixture must stay at the address where it was built.
        device = std::make_unique<CanDevice>(&directory, nullptr, [this](QString *) {
            master = hub.createDevice(QStringLiteral("master"));
            return master;
        });
        canOpen = std::make_unique<CanOpen>(&directory, device.get());
        // Without this connection frames written by the peer would not reach the stack; the
        // heartbeat test depends on it.
        QObject::connect(device.get(), &CanDevice::canOpenFrameAvailable, canOpen.get(), &CanOpen::framesReceived);
    }

    // Gives the identifier in hex without a prefix, then the payload bytes, as in "730 05".
    QStringList masterFrames() const
    {
        QStringList frames;
        for (const QCanBusFrame &frame : hub.framesFrom(QStringLiteral("master")))
            frames << QStringLiteral("%1 %2")
                          .arg(frame.frameId(), 0, 16)
                          .arg(QString::fromLatin1(frame.payload().toHex(' ')));
        return frames;
    }

    // Declared first, so it is in place before the stack is built and goes after it.
    TestSupport::ManualClock clock;
    CanBusHub hub;
    ObjectDirectory directory;
    std::unique_ptr<MemoryCanBusDevice> peer;
    // Null until the device calls the factory; kept so that a test can make its writes fail.
    MemoryCanBusDevice *master = nullptr;
    std::unique_ptr<CanDevice> device;
    std::unique_ptr<CanOpen> canOpen;
};

} // namespace

class TestCanOpen : public QObject
{
    Q_OBJECT

private slots:
    void receivedFramesReachTheNetwork_data();
    void receivedFramesReachTheNetwork();
    void heartbeatRunsOnTheStep();
    void sendReportsTheDevice();
};

void TestCanOpen::receivedFramesReachTheNetwork_data()
{
    QTest::addColumn<QCanBusFrame>("frame");
    QTest::addColumn<QString>("reached");

    QTest::newRow("8 data bytes") << QCanBusFrame(0x731, QByteArray::fromHex("0501020304050607"))
                                  << "0x731 [05 01 02 03 04 05 06 07]";
    // The payload byte only sets the length, which appears as the 1 after RTR.
    QCanBusFrame remote(0x731, QByteArray(1, '\0'));
    remote.setFrameType(QCanBusFrame::RemoteRequestFrame);
    QTest::newRow("remote request") << remote << "0x731 RTR 1";
    // An identifier above 0x7FF makes QCanBusFrame choose the extended format by itself. The low
    // 11 bits are 0x731 again, so the output shows that the upper bits are kept.
    QTest::newRow("29-bit identifier") << QCanBusFrame(0x1000731, QByteArray::fromHex("01")) << "0x01000731 [01]";
    QCanBusFrame fd(0x731, QByteArray(12, '\x05'));
    fd.setFlexibleDataRateFormat(true);
    // The empty text means that the frame must not reach the receiver.
    QTest::newRow("12 bytes") << fd << "";
}

void TestCanOpen::receivedFramesReachTheNetwork()
{
    QFETCH(QCanBusFrame, frame);
    QFETCH(QString, reached);

    Fixture f;
    QStringList seen;
    f.canOpen->network().addReceiver(frame.frameId(), [&](const Co::Frame &in) { seen << in.toString(); });
    // Starts after the fixture is built, so messages from construction do not enter the counts.
    TestSupport::LogCapture log;
    f.canOpen->framesReceived(frame);
    if (reached.isEmpty()) {
        QVERIFY(seen.isEmpty());
        const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.net.canbus"));
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings[0].text, QStringLiteral("The number of received bytes: 12 is bigger as the maximum: 8"));
    } else {
        QCOMPARE(seen, QStringList { reached });
        QVERIFY(log.messages().isEmpty());
    }
}

void TestCanOpen::heartbeatRunsOnTheStep()
{
    Fixture f;
    // Lets the step run several times while the manual clock stands still.
    QTest::qWait(3 * CanOpen::stepMs);
    QVERIFY(f.hub.log().isEmpty()); // construction sends nothing

    f.canOpen->nmt().csInd(Co::Nmt::Command::ResetNode);
    // The boot-up message: 0x700 plus node id 0x30, with one zero byte.
    QCOMPARE(f.masterFrames(), QStringList { QStringLiteral("730 00") });

    // A peer sets the producer heartbeat time through the master's SDO server.
    f.peer->writeFrame(QCanBusFrame(0x630, QByteArray::fromHex("2b17100030750000")));
    // The request carried 30 75, low byte first, so 0x7530 = 30000 ms for object 0x1017. The
    // answer comes on 0x580 + 0x30 and starts with 0x60, the confirmation of a write.
    QTRY_COMPARE(f.masterFrames().size(), 2);
    QCOMPARE(f.masterFrames().last(), QStringLiteral("5b0 60 17 10 00 00 00 00 00"));

    // 10 ms short of the period. The wait gives the step its chance to send too early, and the
    // next 10 ms then complete the 30 s.
    f.clock.advance(29990ms);
    QTest::qWait(3 * CanOpen::stepMs);
    QCOMPARE(f.masterFrames().size(), 2);
    f.clock.advance(10ms);
    QTRY_COMPARE(f.masterFrames().size(), 3);
    QCOMPARE(f.masterFrames().last(), QStringLiteral("730 05"));
    f.clock.advance(30s);
    QTRY_COMPARE(f.masterFrames().size(), 4);
    QCOMPARE(f.masterFrames().last(), QStringLiteral("730 05"));
}

void TestCanOpen::sendReportsTheDevice()
{
    Fixture f;
    QCOMPARE(f.canOpen->send(Co::Frame(0x20F, { 0x01, 0x02 })), 1);
    // From here the in-memory device refuses writes, and send returns 0 instead of 1.
    f.master->setWriteFails(true);
    TestSupport::LogCapture log;
    QCOMPARE(f.canOpen->send(Co::Frame(0x20F, { 0x01, 0x02 })), 0);
    QVERIFY(log.contains(QStringLiteral("The CAN message could not be sent")));
    // The network sends through the same device, so the refusal comes back to its caller as false.
    QVERIFY(!f.canOpen->network().send(Co::Frame(0x20F, {})));
}

QTEST_GUILESS_MAIN(TestCanOpen)
#include "tst_canopen.moc"
