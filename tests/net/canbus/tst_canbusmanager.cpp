/*
 * Drives a CanBusManager end to end on an in-memory bus: a change of one enum data point in the
 * tree goes in, and the tests look at the frames handed to the CANopen network and the frames sent
 * on the bus. The fixture fills the database, opens the tree and connects a peer before it builds
 * the manager, because building the manager already asks for the bus device and sends the boot-up
 * frame. Time comes from a manual clock, so minutes of heartbeat pass in a short wait. One test
 * loads the shipped description, the other a path that does not exist.
 */
#include "net/canbus/CanBusManager.h"

#include "data/SqliteConnection.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/EnumProcessData.h"
#include "net/canbus/co/ObjectDictionary.h"

#include "support/CanBusHub.h"
#include "support/DataTreeFixture.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/MemoryCanBusDevice.h"

#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using Data::Tree::EnumProcessData;
using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::PathItem;
using Data::Tree::PurePath;
using Net::Canbus::CanBusManager;
namespace Co = Net::Canbus::Co;

namespace {

// The CAN side on an in-memory bus, with a data tree that knows the extension module's node.
struct Fixture
{
    explicit Fixture(const QString &dcf = QStringLiteral(TAVO_SOURCE_SHARE_DIR "/co-nmt-master.dcf"))
    {
        // The rows have to be in the database before the connection below opens it, because the
        // nodes and the data point looked up further down rest on them. Enum value 1 of type 32 is
        // the value the tests later set.
        const bool schema = tree.exec(
            QStringLiteral("INSERT INTO node_classes VALUES (11, 'Env'), (13, 'Communication'), (15, 'Devices'),"
                           " (18, 'Txio8'), (156, 'Zpe');\n"
                           "INSERT INTO enum_types VALUES (32, 'ZpePlugAndPlayId');\n"
                           "INSERT INTO enum_values VALUES (3201, 32, 1, 'ZpeUio');\n"
                           "INSERT INTO param_classes VALUES (536, 'ZpePlugAndPlayId', 0, 2);\n"
                           "INSERT INTO param_enum_classes VALUES (536, 32, NULL);\n"));
        // The insert runs in its own statement and not inside the assertion: Q_ASSERT does not
        // evaluate its argument in a build without assertions.
        Q_ASSERT(schema && tree.isValid());
        connection = std::make_unique<Data::SqliteConnection>(tree.filePath());
        root = Data::Tree::Node::createRoot(*connection);
        const auto communication = root->getNode(
            PurePath { PathItem::Root, NodeKey(NodeClass::Server, 0), NodeKey(NodeClass::Communication, 0) });
        peer.reset(hub.createDevice(QStringLiteral("peer")));
        peer->connectDevice();
        manager = std::make_unique<CanBusManager>(communication, dcf, [this](QString *) {
            asked = true;
            return hub.createDevice(QStringLiteral("master"));
        });
        // Added once the manager exists, so handed starts empty. 0x630 is 0x600 + 0x30, the
        // CANopen SDO request to node 0x30.
        network().addReceiver(0x630, [this](const Co::Frame &frame) { handed << frame.toString(); });
        plugAndPlayId = root->getNode(Data::Tree::Paths::envDevicesTxio8Zpe(0))
                            ->dataPoint<EnumProcessData>(Data::Tree::ParamClass::ZpePlugAndPlayId);
        Q_ASSERT(plugAndPlayId);
    }

    Co::Network &network() { return manager->canOpenManager()->canOpen()->network(); }
    Co::ObjectDictionary &dictionary() { return *manager->objectDirectory()->canOpenDevice(); }

    // Frames sent by the master alone, in sending order, as "id payload" in hex: id 0x730 with one
    // zero byte gives "730 00".
    QStringList busFrames() const
    {
        QStringList frames;
        for (const QCanBusFrame &frame : hub.framesFrom(QStringLiteral("master")))
            frames << QStringLiteral("%1 %2")
                          .arg(frame.frameId(), 0, 16)
                          .arg(QString::fromLatin1(frame.payload().toHex(' ')));
        return frames;
    }

    // Lets the CANopen cycle see the clock's time.
    void step(std::chrono::milliseconds advance)
    {
        // The clock moves first; the real wait of three step lengths then lets the cycle run and
        // meet the new time. Waiting alone would not bring a heartbeat due.
        clock.advance(advance);
        QTest::qWait(3 * Net::Canbus::Canopen::CanOpen::stepMs);
    }

    // Members are destroyed in reverse order, so the manager goes before the peer, the hub, the
    // tree nodes and the connection.
    TestSupport::ManualClock clock;
    TestSupport::DataTreeFixture tree;
    std::unique_ptr<Data::SqliteConnection> connection;
    std::shared_ptr<Data::Tree::Node> root;
    TestSupport::CanBusHub hub;
    std::unique_ptr<TestSupport::MemoryCanBusDevice> peer;
    bool asked = false;
    std::unique_ptr<CanBusManager> manager;
    std::shared_ptr<EnumProcessData> plugAndPlayId;
    QStringList handed;
};

} // namespace

class TestCanBusManager : public QObject
{
    Q_OBJECT

private slots:
    void masterBootsAndFollowsTheExtensionModule();
    void runsWithoutItsDescription();
};

void TestCanBusManager::masterBootsAndFollowsTheExtensionModule()
{
    Fixture f;
    QVERIFY(f.asked);
    // The id is 0x700 + node id 0x30 = 0x730.
    QCOMPARE(f.busFrames(), QStringList { QStringLiteral("730 00") }); // boot-up, no heartbeat frame
    QVERIFY(f.handed.isEmpty());
    QCOMPARE(f.manager->canOpenManager()->canOpen()->nmt().state(), Co::Nmt::State::Operational);

    f.plugAndPlayId->setContent(1);
    // An SDO write of two bytes, low byte first: 2B is the command, 17 10 is index 0x1017, 00 the
    // subindex, and 30 75 is 0x7530 = 30000 ms. No event loop runs between setting the content and
    // this check, so the frame must be handed over within setContent.
    QCOMPARE(f.handed, QStringList { QStringLiteral("0x630 [2B 17 10 00 30 75 00 00]") });
    QCOMPARE(f.dictionary().value<quint16>(0x1017, 0), std::optional<quint16>(30000));
    // The answer goes out on 0x580 + 0x30 = 0x5b0, and 60 confirms the write.
    QCOMPARE(f.busFrames().last(), QStringLiteral("5b0 60 17 10 00 00 00 00 00"));

    f.hub.clearLog();
    // 29990 ms stays 10 ms short of the 30000 ms heartbeat time; the next step reaches it exactly.
    // The payload 05 is the state Operational.
    f.step(29990ms);
    QVERIFY(f.busFrames().isEmpty());
    f.step(10ms);
    QCOMPARE(f.busFrames(), QStringList { QStringLiteral("730 05") });
    f.step(30s);
    QCOMPARE(f.busFrames(), (QStringList { QStringLiteral("730 05"), QStringLiteral("730 05") }));

    // Clearing the content writes heartbeat time 0, which turns the heartbeat off. The two minutes
    // below would otherwise hold four periods.
    f.plugAndPlayId->setContent(std::nullopt);
    QCOMPARE(f.handed.last(), QStringLiteral("0x630 [2B 17 10 00 00 00 00 00]"));
    QCOMPARE(f.dictionary().value<quint16>(0x1017, 0), std::optional<quint16>(0));
    QCOMPARE(f.busFrames().last(), QStringLiteral("5b0 60 17 10 00 00 00 00 00"));
    f.hub.clearLog();
    f.step(2min);
    QVERIFY(f.busFrames().isEmpty());
}

void TestCanBusManager::runsWithoutItsDescription()
{
    // Capturing starts before the fixture is built, because the expected warning is logged during
    // its construction.
    TestSupport::LogCapture log;
    Fixture f(QStringLiteral("/nonexistent/co-nmt-master.dcf"));
    const auto warnings = log.messages(QtWarningMsg);
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings[0].category, QStringLiteral("tavo.net.canbus"));
    QVERIFY(warnings[0].text.contains(QStringLiteral("/nonexistent/co-nmt-master.dcf: cannot be opened")));
    QVERIFY(!f.asked); // the device stays closed
    QVERIFY(!f.manager->objectDirectory()->isLoaded());

    // The extension module comes and goes: nothing answers, nothing breaks.
    f.plugAndPlayId->setContent(1);
    f.step(1min);
    f.plugAndPlayId->setContent(std::nullopt);
    QVERIFY(f.hub.log().isEmpty());
    // Both changes are still handed to the network as requests, although the hub's log shows no
    // answer to them.
    QCOMPARE(f.handed.size(), 2);
}

QTEST_GUILESS_MAIN(TestCanBusManager)
#include "tst_canbusmanager.moc"
