/*
 * Runs the spray-water control against an in-memory CAN bus and checks both what the master sends
 * and what the data store shows. A test sets values in the store, builds a DawSpray or just its
 * SDO or PDO half, lets events run, then compares bus frames, recorded SDO writes, object
 * dictionary entries, event-log rows or captured log text. Two time sources are at work: the
 * manual clock moves only in run(), while the QTest waits use real time. Objects under test get
 * raw pointers into SprayBus, so they are declared after it and destroyed first.
 */
#include "support/ScriptedSdoNode.h"

#include "net/canbus/CanBusManager.h"
#include "net/canbus/canopen/CanOpenNmt.h"
#include "net/canbus/canopen/DawSpray.h"
#include "net/canbus/canopen/DawSprayPdo.h"
#include "net/canbus/canopen/DawSpraySdo.h"
#include "net/canbus/co/ObjectDictionary.h"

#include "config/Config.h"
#include "data/DataStore.h"
#include "data/enum/HeatExchanger.h"
#include "data/enum/MediumDimension.h"
#include "data/enum/Refrigerant.h"
#include "data/enum/UnitSystem.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"

#include "support/CanBusHub.h"
#include "support/DataStoreCopy.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/MemoryCanBusDevice.h"
#include "support/SqlRows.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::ScriptedSdoNode;

using namespace std::chrono_literals;
using Net::Canbus::Canopen::DawSpray;
using Net::Canbus::Canopen::DawSprayPdo;
using Net::Canbus::Canopen::DawSpraySdo;
namespace Paths = Data::Tree::Paths;
using Data::Tree::ParamClass;

namespace {

// A data store on copies of the default databases, the CAN side on the shipped description and an
// in-memory bus with the spray-water device (node 15): it answers the device type and takes the
// configuration writes, refusing the ones the test names; it does not answer guarding.
struct SprayBus
{
    // The scripted device is connected and has its node before the master is created, so anything
    // the master sends while starting already meets a device on the bus. The answers are lambdas,
    // so a test can still change the outcome later through refusals or removeNode().
    SprayBus()
    {
        store = TestSupport::makeDataStoreCopy(dir);
        slaveDevice.reset(hub.createDevice(QStringLiteral("spray")));
        slaveDevice->connectDevice();
        device = std::make_unique<ScriptedSdoNode>(slaveDevice.get());
        device->addNode(DawSpray::nodeId);
        // Only the device type at 0x1000 can be read. Any other upload is answered with abort code
        // 0x06020000, the CANopen code for an object that does not exist.
        device->onUpload = [](quint8, quint16 index, quint8) {
            return index == 0x1000 ? ScriptedSdoNode::Reply { 0, QByteArray::fromHex("91010f00") }
                                   : ScriptedSdoNode::Reply { 0x06020000, {} };
        };
        device->onDownload = [this](quint8, quint16 index, quint8, const QByteArray &) {
            // removeOne() takes one matching entry out of the list, so an entry refuses exactly
            // one write. With { 0x3013, 0x3013 } the first two writes of 0x3013 are aborted and
            // the third succeeds.
            return refusals.removeOne(index) ? quint32(0x06090030) : quint32(0);
        };
        {
            // Captures the log only while the manager is being built; the capture ends with this
            // block, so a test can start its own afterwards.
            TestSupport::LogCapture quiet;
            canBus = std::make_unique<Net::Canbus::CanBusManager>(nullptr,
                QStringLiteral(TAVO_SOURCE_SHARE_DIR "/co-nmt-master.dcf"),
                [this](QString *) { return hub.createDevice(QStringLiteral("master")); });
        }
        // One round of the stack handles the start-up traffic, and clearing the log then drops it.
        // Tests can therefore compare masterFrames() with an exact list. The transfers recorded by
        // the device are not cleared here.
        run(10ms);
        hub.clearLog();
    }

    template<typename T>
    std::shared_ptr<T> dataPoint(const Data::Tree::PurePath &path, ParamClass::Id paramClass)
    {
        // The node is dereferenced directly, so the path has to exist in the tree of the default
        // databases.
        return store->rootNode()->getNode(path)->dataPoint<T>(paramClass);
    }
    std::shared_ptr<Data::Tree::BoolParam> dawOn()
    {
        return dataPoint<Data::Tree::BoolParam>(Paths::envDevicesDawSpray(), ParamClass::DawOn);
    }
    std::shared_ptr<Data::Tree::BoolProcessData> warning()
    {
        return dataPoint<Data::Tree::BoolProcessData>(Paths::motorManagementFeaturesDiagnosis(),
            ParamClass::DawWarningActive);
    }
    std::shared_ptr<Data::Tree::EnumParam> coilParam(ParamClass::Id paramClass)
    {
        return dataPoint<Data::Tree::EnumParam>(Paths::heatExchangerCoilsCoil(0), paramClass);
    }
    std::shared_ptr<Data::Tree::EnumParam> unitSystem()
    {
        return dataPoint<Data::Tree::EnumParam>(Paths::locale(), ParamClass::UnitSystem);
    }
    std::shared_ptr<Data::Tree::Float64ProcessData> forCoil(ParamClass::Id paramClass)
    {
        return dataPoint<Data::Tree::Float64ProcessData>(Paths::motorManagementRegulationForCoil(0), paramClass);
    }
    Net::Canbus::Co::ObjectDictionary &od() { return *canBus->objectDirectory()->canOpenDevice(); }
    // A missing entry reads as -1, which keeps it apart from an entry that is present and still 0.
    qint32 object(quint16 index) { return od().value<qint32>(index, 0).value_or(-1); }
    Net::Canbus::Canopen::CanOpenNmt *nmt() { return canBus->canOpenManager()->nmt(); }

    // The intervals are cut to 100 ms and 30 ms so that real-time waits stay short. Both setters
    // run after the constructor, which with DawOn on has already asked for the boot. A test that
    // wants the failure check out of the way raises its interval again right after this call.
    std::unique_ptr<DawSpray> spray()
    {
        auto spray = std::make_unique<DawSpray>(store.get(), canBus.get());
        spray->setFailureInterval(100ms);
        spray->setPdoInterval(30ms);
        return spray;
    }

    // Turns each frame sent by the master into text: hexadecimal id, a space, then the payload
    // bytes, or "rtr" for a remote request. Id 0x20f with payload d2 00 gives "20f d2 00". The
    // prefix is matched against that text, so it can select by id or by id and first byte; an
    // empty prefix matches everything.
    QStringList masterFrames(const QString &prefix = {}) const
    {
        QStringList frames;
        for (const QCanBusFrame &frame : hub.framesFrom(QStringLiteral("master"))) {
            const QString text = frame.frameType() == QCanBusFrame::RemoteRequestFrame
                ? QStringLiteral("%1 rtr").arg(frame.frameId(), 0, 16)
                : QStringLiteral("%1 %2")
                      .arg(frame.frameId(), 0, 16)
                      .arg(QString::fromLatin1(frame.payload().toHex(' ')));
            if (text.startsWith(prefix))
                frames << text;
        }
        return frames;
    }
    // Lists the SDO downloads the device received, cut down to "index:subindex data" such as
    // "3012:0 00". Refused writes are included. The list grows from the construction of the bus
    // and is unaffected by hub.clearLog(), so a second configuration run is appended to the first.
    QStringList configuration() const
    {
        QStringList writes;
        for (const QString &transfer : device->transfers) {
            if (transfer.startsWith(QLatin1String("dn")))
                writes << transfer.mid(5);
        }
        return writes;
    }

    // Open and closed events of the spray-water device in the event log.
    QPair<int, int> events() const
    {
        // COUNT(event_objects_stop) skips NULL, so it counts the closed events, and the total
        // minus that number gives the open ones. Two rows of which one has a stop value give { 1,
        // 1 }.
        const auto rows
            = TestSupport::sqlRows(dir.filePath(QFileInfo(Data::DataStore::databaseFile(Data::EventLog)).fileName()),
                QStringLiteral("SELECT COUNT(*), COUNT(event_objects_stop) FROM event_objects "
                               "WHERE event_classes_id = 66"));
        // A COUNT query returns a row even for an empty table, so no row means the query itself
        // failed. The -1 pair keeps that from passing as "no events".
        if (rows.isEmpty())
            return { -1, -1 };
        const int closed = rows.first().value(1).toInt();
        return { rows.first().value(0).toInt() - closed, closed };
    }

    // Handling one event can post another, for instance a frame leading to a reply and that to the
    // next request. Several passes let such short chains finish without waiting for real time.
    void settle()
    {
        for (int i = 0; i < 8; ++i)
            QCoreApplication::processEvents();
    }
    // Advances the manual clock in steps of 10 ms and lets the CANopen stack act after each one.
    // Small steps give timeouts and replies their turn in order; a single jump of 4 s would skip
    // the cycles in between. A span that is not a multiple of 10 ms is rounded up.
    void run(std::chrono::milliseconds span)
    {
        for (auto elapsed = 0ms; elapsed < span; elapsed += 10ms) {
            clock.advance(10ms);
            settle();
            canBus->canOpenManager()->canOpen()->step();
            settle();
        }
    }

    // Members are destroyed in reverse order, and the declaration order relies on that: the
    // manager goes before the hub, the scripted node before the device it uses, and the store
    // before the directory holding its database files.
    TestSupport::ManualClock clock;
    QTemporaryDir dir;
    std::unique_ptr<Data::DataStore> store;
    TestSupport::CanBusHub hub;
    std::unique_ptr<TestSupport::MemoryCanBusDevice> slaveDevice;
    std::unique_ptr<ScriptedSdoNode> device;
    std::unique_ptr<Net::Canbus::CanBusManager> canBus;
    QList<quint16> refusals;
};

} // namespace

// Qt Test calls the private slots in the order of declaration. A slot ending in _data is not a
// test but fills the table for the slot of the same name, which then runs once per row. Each test
// creates its own SprayBus, so no state passes from one to the next.
class TestDawSpray : public QObject
{
    Q_OBJECT

private slots:
    void offAtStart();
    void deviceNotAvailable();
    void bootConfigureAndFeed();
    void ignoredIndications();
    void guardingTimeoutAndSwitchOff();
    void configurationValues_data();
    void configurationValues();
    void processValues_data();
    void processValues();
    void retryBudgetIsShared();
    void refusedBootSaidOnce_data();
    void refusedBootSaidOnce();
};

void TestDawSpray::offAtStart()
{
    SprayBus bus;
    QVERIFY(bus.dawOn()->content() == std::optional<bool>(false));
    auto spray = bus.spray();
    bus.settle();
    // With DawOn off the only frame is an NMT command on id 0: 02 stops the node, 0f is node 15.
    QCOMPARE(bus.masterFrames(), QStringList { QStringLiteral("0 02 0f") });
    QCOMPARE(spray->state(), 0);
    QCOMPARE(bus.warning()->content(), std::optional<bool>(false));
    // Waits longer than the 100 ms failure interval: while switched off, the silence of the device
    // must not count as a failure.
    QTest::qWait(150);
    QCOMPARE(spray->state(), 0);
}

void TestDawSpray::deviceNotAvailable()
{
    SprayBus bus;
    bus.device->removeNode(DawSpray::nodeId);
    // DawOn is set before the object exists, so this covers the start with the function already
    // on, not the reaction to a change.
    QCOMPARE(bus.dawOn()->setContent(true), Data::Tree::DataPointError::None);
    auto spray = bus.spray();
    bus.settle();
    // The boot asks for the device type; nobody answers.
    QCOMPARE(bus.masterFrames(), QStringList { QStringLiteral("60f 40 00 10 00 00 00 00 00") });
    // The failure interval has not passed yet, so the state is still 0. It becomes 1 once the
    // interval ends without a boot.
    QCOMPARE(spray->state(), 0);
    QTRY_COMPARE(spray->state(), 1);
    QCOMPARE(bus.warning()->content(), std::optional<bool>(true));
    QCOMPARE(bus.events(), qMakePair(1, 0));
    // Later checks change nothing.
    QTest::qWait(250);
    // 250 ms cover two further failure intervals. The count of open events stays at 1, so a
    // lasting failure does not open a new event at each check.
    QCOMPARE(spray->state(), 1);
    QCOMPARE(bus.events(), qMakePair(1, 0));
}

void TestDawSpray::bootConfigureAndFeed()
{
    SprayBus bus;
    bus.dawOn()->setContent(true);
    auto spray = bus.spray();
    QTRY_COMPARE(spray->state(), 2);
    QVERIFY(spray->pdoSide());
    QVERIFY(spray->sdoSide());
    QCOMPARE(bus.warning()->content(), std::optional<bool>(false));
    // The three writes follow the boot one after another, so reaching state 2 does not mean that
    // they are done.
    QTRY_COMPARE(bus.configuration().size(), 3);
    QCOMPARE(bus.configuration(),
        (QStringList { QStringLiteral("3012:0 00"), QStringLiteral("3013:0 00"), QStringLiteral("3014:0 00") }));
    for (const QString &write : bus.masterFrames(QStringLiteral("60f 2")))
        QVERIFY2(write.startsWith(QLatin1String("60f 2f")), qPrintable(write)); // expedited, one byte

    // Transmit PDO 1 carries setpoint and process value, PDO 2 the fan control value.
    bus.forCoil(ParamClass::CurTempSp)->setContent(21.0);
    // Values go out in tenths as 32-bit little-endian integers. 21.0 becomes 210, d2 00 00 00.
    // -1.25 becomes -12.5, is rounded away from zero to -13 and is sent as f3 ff ff ff.
    bus.forCoil(ParamClass::CurTempPv)->setContent(-1.25);
    bus.hub.clearLog();
    // Two sendings of PDO 2 after the log was cleared show that the transmission repeats. The fan
    // control value was never set, hence the four zero bytes.
    QTRY_VERIFY(bus.masterFrames(QStringLiteral("30f")).size() >= 2);
    QVERIFY(bus.masterFrames(QStringLiteral("20f")).contains(QStringLiteral("20f d2 00 00 00 f3 ff ff ff")));
    QVERIFY(bus.masterFrames(QStringLiteral("30f")).contains(QStringLiteral("30f 00 00 00 00")));

    // A later change of the heat exchanger runs the rest of the chain again.
    bus.coilParam(ParamClass::HeatExchanger)->setContent(Data::Enum::HeatExchanger::DryCooler);
    QTRY_COMPARE(bus.configuration().size(), 6);
    // The first three entries belong to the boot, so mid(3) leaves the second run. Only 0x3012
    // carries a new value, yet the two objects after it are written again as well.
    QCOMPARE(bus.configuration().mid(3),
        (QStringList { QStringLiteral("3012:0 02"), QStringLiteral("3013:0 00"), QStringLiteral("3014:0 00") }));
}

void TestDawSpray::ignoredIndications()
{
    SprayBus bus;
    // Without the node the real boot gets no answer, and the 10 s interval keeps the failure check
    // away. State changes in this test can then come only from the signals emitted by hand.
    bus.device->removeNode(DawSpray::nodeId);
    bus.dawOn()->setContent(true);
    auto spray = bus.spray();
    spray->setFailureInterval(10s);
    emit bus.nmt()->nmtBootIndication(15, 127, 'C'); // failed boot
    emit bus.nmt()->nmtBootIndication(16, 127, 0);
    emit bus.nmt()->nodeGuardingIndication(15, 1);
    emit bus.nmt()->nodeGuardingIndication(16, 0);
    // None of the four signals may have an effect: they either name node 16, carry the boot error
    // 'C', or are a guarding indication for node 15 with value 1. Only the boot of node 15 with
    // error 0 further down leads to state 2 and creates the PDO side.
    QCOMPARE(spray->state(), 0);
    QVERIFY(!spray->pdoSide());
    emit bus.nmt()->nmtBootIndication(15, 127, 0);
    QCOMPARE(spray->state(), 2);
    QVERIFY(spray->pdoSide());
}

void TestDawSpray::guardingTimeoutAndSwitchOff()
{
    SprayBus bus;
    bus.dawOn()->setContent(true);
    auto spray = bus.spray();
    // With 10 s the failure check cannot come into play during the 4 s below, so state 1 there has
    // to come from guarding.
    spray->setFailureInterval(10s);
    QTRY_COMPARE(spray->state(), 2);
    QTRY_COMPARE(bus.configuration().size(), 3);

    // The device goes silent: its guarding times out after three missed replies.
    bus.device->removeNode(DawSpray::nodeId);
    bus.run(4s);
    QCOMPARE(spray->state(), 1);
    QCOMPARE(bus.warning()->content(), std::optional<bool>(true));
    QCOMPARE(bus.events(), qMakePair(1, 0));
    // A failure leaves the PDO side in place; only switching off removes it.
    QVERIFY(spray->pdoSide());

    bus.hub.clearLog();
    bus.dawOn()->setContent(false);
    // Compared before any event is processed: state, warning, both sides and the event log have to
    // change within setContent() itself. Only the stop frame needs settle() to reach the bus.
    QCOMPARE(spray->state(), 0);
    QCOMPARE(bus.warning()->content(), std::optional<bool>(false));
    QVERIFY(!spray->pdoSide());
    QVERIFY(!spray->sdoSide());
    QCOMPARE(bus.events(), qMakePair(0, 1));
    bus.settle();
    QVERIFY(bus.masterFrames().contains(QStringLiteral("0 02 0f")));
    // No more process data.
    bus.hub.clearLog();
    // 100 ms are more than three PDO intervals, so a transmission still running would show up.
    QTest::qWait(100);
    QVERIFY(bus.masterFrames(QStringLiteral("20f")).isEmpty());
}

void TestDawSpray::configurationValues_data()
{
    QTest::addColumn<int>("heatExchanger");
    QTest::addColumn<int>("refrigerant");
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<QStringList>("writes");

    // Enum values are cast to int because the type streamed into a row must match the type of its
    // column.
    QTest::newRow("condenser, unknown, SI")
        << int(Data::Enum::HeatExchanger::Condenser) << int(Data::Enum::Refrigerant::Unknown)
        << int(Data::Enum::UnitSystem::SiUnits) << QStringList { "3012:0 00", "3013:0 00", "3014:0 00" };
    QTest::newRow("dry cooler, R600a, IP")
        << int(Data::Enum::HeatExchanger::DryCooler) << int(Data::Enum::Refrigerant::R600a)
        << int(Data::Enum::UnitSystem::IpUnits) << QStringList { "3012:0 02", "3013:0 19", "3014:0 01" };
    QTest::newRow("R134a") << int(Data::Enum::HeatExchanger::Condenser) << int(Data::Enum::Refrigerant::R134a)
                           << int(Data::Enum::UnitSystem::SiUnits)
                           << QStringList { "3012:0 00", "3013:0 01", "3014:0 00" };
}

void TestDawSpray::configurationValues()
{
    QFETCH(int, heatExchanger);
    QFETCH(int, refrigerant);
    QFETCH(int, unitSystem);
    QFETCH(QStringList, writes);

    SprayBus bus;
    bus.coilParam(ParamClass::HeatExchanger)->setContent(heatExchanger);
    bus.coilParam(ParamClass::Refrigerant)->setContent(refrigerant);
    bus.unitSystem()->setContent(unitSystem);
    // The SDO side is built alone, without DawSpray or a boot. It starts writing on construction,
    // so the parameters must be set before this line.
    DawSpraySdo side(bus.store.get(), bus.canBus->canOpenManager()->sdo());
    QTRY_COMPARE(bus.configuration().size(), 3);
    QCOMPARE(bus.configuration(), writes);
}

void TestDawSpray::processValues_data()
{
    QTest::addColumn<int>("medium");
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<int>("paramClass");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");

    const int si = Data::Enum::UnitSystem::SiUnits;
    const int ip = Data::Enum::UnitSystem::IpUnits;
    const int temperature = Data::Enum::MediumDimension::Temperature;
    const int pressure = Data::Enum::MediumDimension::Pressure;
    // Expected numbers are tenths in the selected unit system: 20.0 °C gives 200, or 680 for 68.0
    // °F. 10.0 bar is about 145.04 psi and gives 1450.
    QTest::newRow("temperature value, SI") << temperature << si << int(ParamClass::CurTempPv) << 20.0 << 0x3101 << 200;
    QTest::newRow("temperature value, IP") << temperature << ip << int(ParamClass::CurTempPv) << 20.0 << 0x3101 << 680;
    QTest::newRow("pressure setpoint, IP") << pressure << ip << int(ParamClass::CurPressSp) << 10.0 << 0x3100 << 1450;
    QTest::newRow("negative half away from zero")
        << temperature << si << int(ParamClass::CurTempSp) << -2.25 << 0x3100 << -23;
    QTest::newRow("fan control value") << temperature << si << int(ParamClass::FanCv) << 55.5 << 0x3102 << 555;
    QTest::newRow("fan control value, IP: percent unchanged")
        << pressure << ip << int(ParamClass::FanCv) << 55.5 << 0x3102 << 555;
    // For this row and the next the expected 0 is also the starting value, so the first comparison
    // alone would pass if nothing happened. The refresh at the end of the test, which has to
    // replace 12345, proves that 0 is really written.
    QTest::newRow("pressure value while on temperature")
        << temperature << si << int(ParamClass::CurPressPv) << 3.0 << 0x3101 << 0;
    QTest::newRow("not a number") << temperature << si << int(ParamClass::CurTempPv) << qQNaN() << 0x3101 << 0;
}

void TestDawSpray::processValues()
{
    QFETCH(int, medium);
    QFETCH(int, unitSystem);
    QFETCH(int, paramClass);
    QFETCH(double, value);
    QFETCH(int, index);
    QFETCH(int, expected);

    SprayBus bus;
    bus.dataPoint<Data::Tree::EnumProcessData>(Paths::heatExchangerCoilsCoil(0), ParamClass::MediumDimension)
        ->setContent(medium);
    bus.unitSystem()->setContent(unitSystem);
    // The interval of 1 h keeps periodic sending out of the test, which looks only at the object
    // dictionary.
    DawSprayPdo side(bus.store.get(), bus.nmt(), 1h);
    QCOMPARE(bus.object(static_cast<quint16>(index)), 0);
    const auto id = static_cast<ParamClass::Id>(paramClass);
    // The fan control value belongs to the fan group, not to the coil regulation, so it is fetched
    // through a different path.
    const auto dataPoint = id == ParamClass::FanCv
        ? bus.dataPoint<Data::Tree::Float64ProcessData>(Paths::motorManagementRegulationForFanGroupFanCv(0), id)
        : bus.forCoil(id);
    dataPoint->setContent(value);
    QCOMPARE(bus.object(static_cast<quint16>(index)), expected);

    // A change of the unit system refreshes every object the same way.
    bus.od().setValue<qint32>(static_cast<quint16>(index), 0, 12345);
    bus.unitSystem()->setContent(unitSystem == Data::Enum::UnitSystem::SiUnits ? Data::Enum::UnitSystem::IpUnits
                                                                               : Data::Enum::UnitSystem::SiUnits);
    bus.unitSystem()->setContent(unitSystem);
    QCOMPARE(bus.object(static_cast<quint16>(index)), expected);
}

void TestDawSpray::retryBudgetIsShared()
{
    SprayBus bus;
    // The budget of three repeats covers the whole chain: two go to 0x3013, whose third write
    // succeeds, and one to 0x3014. The second refusal of 0x3014 finds the budget at 0 and is not
    // repeated, which makes 1 + 3 + 2 = 6 writes.
    bus.refusals = { 0x3013, 0x3013, 0x3014, 0x3014 };
    TestSupport::LogCapture log;
    DawSpraySdo side(bus.store.get(), bus.canBus->canOpenManager()->sdo());
    // 0x3013 twice refused and repeated, 0x3014 once repeated, then the budget is spent.
    QTRY_COMPARE(bus.configuration().size(), 6);
    // Gives a seventh write time to appear before the list is compared. The index in the log text
    // is decimal: 12307 is 0x3013.
    QTest::qWait(50);
    QCOMPARE(bus.configuration(),
        (QStringList { "3012:0 00", "3013:0 00", "3013:0 00", "3013:0 00", "3014:0 00", "3014:0 00" }));
    QCOMPARE(side.retryBudget(), 0);
    QVERIFY(log.contains(QStringLiteral(
        "Error during the download response from DAWspray SDO index:  12307 SDO error:  ParameterValue")));
}

void TestDawSpray::refusedBootSaidOnce_data()
{
    QTest::addColumn<bool>("rebuilt");
    // A master writes DawOn off and on, or motor management is rebuilt while DawOn is on.
    QTest::newRow("switched off and on") << false;
    QTest::newRow("rebuilt while on") << true;
}

// Each request for the boot of a node that is not a slave of the master is refused; the log says so
// once, and once more that it has ended when a boot of the node starts. A new refusal is said again.
void TestDawSpray::refusedBootSaidOnce()
{
    QFETCH(bool, rebuilt);
    constexpr quint16 slaveAssignment = 0x1F81;
    SprayBus bus;
    // Bit 0 of the node's entry in 0x1F81 marks it as a slave. The original value is kept so that
    // the same assignment can be restored later.
    const quint32 assigned = bus.od().value<quint32>(slaveAssignment, DawSpray::nodeId).value_or(0);
    QVERIFY(assigned & 0x01);
    QVERIFY(bus.od().setValue<quint32>(slaveAssignment, DawSpray::nodeId, 0));
    TestSupport::LogCapture log;
    // Counts the messages containing the text, leaving out debug output, so repeats at debug level
    // would not add to the count.
    const auto said = [&log](const QString &text) {
        int count = 0;
        for (const TestSupport::LogCapture::Message &message : log.messages()) {
            if (message.type != QtDebugMsg && message.text.contains(text))
                ++count;
        }
        return count;
    };
    const QString refused = QStringLiteral("Node 0x0F cannot be booted: it is not a slave of this NMT master (0x1F81)");
    const QString bootable = QStringLiteral("Node 0x0F can be booted now");

    bus.dawOn()->setContent(true);
    auto spray = bus.spray();
    const auto askAgain = [&] {
        if (rebuilt) {
            // The old object is destroyed before the new one is built; a plain assignment would
            // have both alive for a moment. DawOn stays on in the store, so the new object asks
            // for the boot at once.
            spray.reset();
            spray = bus.spray();
        } else {
            bus.dawOn()->setContent(false);
            bus.dawOn()->setContent(true);
        }
    };
    // Together with the request made at construction this makes six refused boots, but only one
    // message.
    for (int i = 0; i < 5; ++i)
        askAgain();
    QCOMPARE(said(refused), 1);
    QCOMPARE(said(bootable), 0);

    QVERIFY(bus.od().setValue<quint32>(slaveAssignment, DawSpray::nodeId, assigned));
    askAgain();
    QTRY_COMPARE(spray->state(), int(DawSpray::Operational));
    QCOMPARE(said(bootable), 1);
    QCOMPARE(said(refused), 1);

    QVERIFY(bus.od().setValue<quint32>(slaveAssignment, DawSpray::nodeId, 0));
    // The successful boot ended the first series of refusals, so the next one is reported again.
    // Two requests still add only one message, giving 2 in total.
    askAgain();
    askAgain();
    QCOMPARE(said(refused), 2);
    QCOMPARE(said(bootable), 1);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class definition. Without it the meta-object code would be missing and the test
// would not link.
QTEST_MAIN(TestDawSpray)
#include "tst_dawspray.moc"
