/*
 * Tests how the frequency drive managers follow the data tree, from a lone FrequencyDriveManager
 * up to a FanDriveManager talking to a simulated drive. RailUnit supplies the store, the bus and
 * shortcuts to the tree's nodes, and a test sets parameters, builds a manager and reads the
 * results back from the same tree. Changes of fan count or drive type take effect inside the
 * setContent call, so most tests compare straight afterwards. The alarm summaries are compared
 * after a call of process(), and the end-to-end test calls it from a timer while it waits.
 */
#include "DriveRig.h"

#include "data/DataStore.h"
#include "data/enum/BypassFanMode.h"
#include "data/enum/DeviceType.h"
#include "data/enum/FanDriveType.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/fan/FanDriveManager.h"
#include "env/act/vfd/FrequencyDrive.h"
#include "env/act/vfd/FrequencyDriveManager.h"
#include "env/act/vfd/FrequencyDriveState.h"
#include "support/EepromFiles.h"
#include "support/HeldValues.h"
#include "support/LogCapture.h"
#include "support/SimulatedFrequencyDrive.h"
#include "support/StandInStartupFactory.h"
#include "support/TxioBus.h"
#include "support/UnitTree.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

using Data::Tree::BoolProcessData;
using Data::Tree::Float64ProcessData;
using Data::Tree::Node;
using Data::Tree::ParamClass;
using Env::Act::Fan::FanDriveManager;
using Env::Act::Vfd::FrequencyDriveManager;
using Env::Act::Vfd::FrequencyDriveProxy;
using TestSupport::LogCapture;
using TestSupport::SimulatedFrequencyDrive;
namespace Paths = Data::Tree::Paths;

namespace {

// Upper limit for one wait, not a fixed delay: the QTRY macros go on as soon as their condition
// holds.
constexpr int sequenceMs = 8000;

// A rail unit whose variant allows frequency drives, with the real I/O module manager on the
// in-memory CAN bus.
struct RailUnit
{
    // Leaves the unit with no fans, so a test decides whether the count is set before a manager is
    // built or changed under a running one.
    RailUnit()
        : bus(TestSupport::EepromFiles::board(Data::Enum::DeviceType::TavoRail, Data::Enum::SystemVariant::PellAc1))
    {
        bus.make();
        fanCount()->setContent(0);
        options.driveTiming = DriveRig::shortTiming();
        options.passwordFile = QStringLiteral("no-password");
        // The options keep the address of a member of this same object, so a copied RailUnit would
        // still point at the factory of its source.
        options.startupFactory = &startupFactory;
    }

    std::shared_ptr<Node> root() const { return bus.store->rootNode(); }
    std::shared_ptr<Node> fans() const { return root()->getNode(Paths::heatExchangerFans()); }
    std::shared_ptr<Node> fan(int index) const { return root()->getNode(Paths::envActuatorsEcFan(index)); }
    std::shared_ptr<Node> vfd(int index) const { return root()->getNode(Paths::envActuatorsVfd(index)); }
    std::shared_ptr<Data::Tree::Int64Param> fanCount() const
    {
        return fans()->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount);
    }
    std::shared_ptr<Float64ProcessData> fanPoint(int index, ParamClass::Id id) const
    {
        return fan(index)->dataPoint<Float64ProcessData>(id);
    }
    // Returns the optional as it is, so a summary that was never written stays distinct from one
    // that is false.
    std::optional<bool> diagnosis(ParamClass::Id id) const
    {
        return root()->getNode(Paths::motorManagementFeaturesDiagnosis())->dataPoint<BoolProcessData>(id)->content();
    }
    // The caller owns the manager, which is given plain pointers into this unit's bus. Declare the
    // unit first in a test, so that the manager is destroyed before it.
    std::unique_ptr<FrequencyDriveManager> makeManager() const
    {
        return std::make_unique<FrequencyDriveManager>(fans(), bus.store->eventManager(), bus.manager.get(),
            DriveRig::shortTiming());
    }
    // Builds the level above makeManager(): this one picks the fan-drive state from the
    // FanDriveType parameter, and a FrequencyDriveState brings its own FrequencyDriveManager. The
    // options must be filled before the call.
    std::unique_ptr<FanDriveManager> makeFanDriveManager() const
    {
        return std::make_unique<FanDriveManager>(fans(), bus.store.get(), nullptr, bus.manager.get(), options);
    }
    // With a FanDriveManager already running, this call swaps the state before it returns, so a
    // state pointer taken earlier must not be used afterwards.
    void setFanDriveType(int type) const
    {
        fans()->dataPoint<Data::Tree::EnumParam>(ParamClass::FanDriveType)->setContent(type);
    }

    TestSupport::TxioBus bus;
    TestSupport::StandInStartupFactory startupFactory;
    Env::Act::Fan::FanManagerOptions options;
};

// The five summaries: OneFanVital, AllFansVital, OneFanWarning, OneFanAlarm, AllFansAlarm.
QList<std::optional<bool>> summaries(const RailUnit &unit)
{
    // The expected lists in the tests are matched by position, so this order must not change
    // without them.
    return { unit.diagnosis(ParamClass::OneFanVitalAlarmActive), unit.diagnosis(ParamClass::AllFansVitalAlarmActive),
        unit.diagnosis(ParamClass::OneFanWarningActive), unit.diagnosis(ParamClass::OneFanAlarmActive),
        unit.diagnosis(ParamClass::AllFansAlarmActive) };
}

} // namespace

class TestFrequencyDriveManager : public QObject
{
    Q_OBJECT

private slots:
    // Without fans no drive is in alarm, and so not all of them are.
    void noFans()
    {
        RailUnit unit;
        const auto manager = unit.makeManager();
        manager->process();
        QCOMPARE(manager->driveCount(), 0);
        QCOMPARE(summaries(unit), (QList<std::optional<bool>> { false, false, false, false, false }));
        // The power sum over no fans is 0.0, not empty.
        QCOMPARE(unit.fans()->dataPoint<Float64ProcessData>(ParamClass::FanPower)->content(), std::optional(0.0));
    }

    // The list is rebuilt whole; the drive that goes leaves its data empty, the power sum follows.
    void countChange()
    {
        RailUnit unit;
        unit.fanCount()->setContent(3);
        const auto manager = unit.makeManager();
        QCOMPARE(manager->driveCount(), 3);
        const auto power = unit.fans()->dataPoint<Float64ProcessData>(ParamClass::FanPower);
        unit.fanPoint(0, ParamClass::EcFanPower)->setContent(100.0);
        // A fan without a value adds nothing and does not empty the sum: 100 + 50 = 150.
        unit.fanPoint(1, ParamClass::EcFanPower)->setContent(std::nullopt);
        unit.fanPoint(2, ParamClass::EcFanPower)->setContent(50.0);
        QCOMPARE(power->content(), std::optional(150.0));

        // All four signals write into one list, so their order relative to each other is compared
        // too, not just how often each came.
        QStringList signalLog;
        connect(manager.get(), &FrequencyDriveManager::preAllVfdsRemoved, this, [&] { signalLog << "preAllRemoved"; });
        connect(manager.get(), &FrequencyDriveManager::postAllVfdsRemoved, this,
            [&] { signalLog << "postAllRemoved"; });
        connect(manager.get(), &FrequencyDriveManager::preVfdAdded, this,
            [&](int index) { signalLog << QStringLiteral("preAdded %1").arg(index); });
        connect(manager.get(), &FrequencyDriveManager::postVfdAdded, this, [&] { signalLog << "postAdded"; });
        // Going from 3 to 2 does not just drop the last drive: both remaining ones are removed and
        // added again, as the expected list shows. No event loop runs before the comparison, so
        // the rebuild must be complete when the call returns.
        unit.fanCount()->setContent(2);
        // The lambdas hold a reference to signalLog, which is declared after the manager and
        // destroyed before it. Without the disconnect, a signal sent while the manager is torn
        // down would write into a list that is gone.
        disconnect(manager.get(), nullptr, this, nullptr);

        QCOMPARE(signalLog,
            (QStringList { "preAllRemoved", "postAllRemoved", "preAdded 0", "postAdded", "preAdded 1", "postAdded" }));
        QCOMPARE(manager->driveCount(), 2);
        QCOMPARE(unit.fanPoint(2, ParamClass::EcFanPower)->content(), std::optional<double>());
        QCOMPARE(unit.fanPoint(2, ParamClass::FanAirVolume)->content(), std::optional<double>());
        // Fan 2 no longer belongs to the sum, so its 70 is ignored, while the 30 of fan 0 counts;
        // fan 1 has no value.
        unit.fanPoint(2, ParamClass::EcFanPower)->setContent(70.0);
        unit.fanPoint(0, ParamClass::EcFanPower)->setContent(30.0);
        QCOMPARE(power->content(), std::optional(30.0));
    }

    // Drive k takes port k of the module that serves interface k + 1, and claims both.
    void placement()
    {
        RailUnit unit;
        unit.fanCount()->setContent(18);
        const auto manager = unit.makeManager();
        QCOMPARE(manager->driveCount(), 18);
        const auto &drives = manager->drives();
        // The pairs sit at the borders: drives 0 to 7 belong to module 0, drive 8 is the first on
        // module 1, and drive 17, the last of the 18, is on module 2.
        for (const auto &[drive, module] : { std::pair(0, 0), std::pair(7, 0), std::pair(8, 1), std::pair(17, 2) }) {
            // The index is the number of the drive in the whole unit, not its place within the
            // module: drive 8 is looked up at 8 in the list of module 1.
            const auto &port = unit.bus.txio(module).gatewayPorts().at(std::size_t(drive));
            QVERIFY2(drives.at(std::size_t(drive))->port() == port, qPrintable(QString::number(drive)));
            QCOMPARE(port->portMode(), 1);
            QVERIFY(unit.bus.txio(module).used());
        }
    }

    // One drive in alarm raises the "one" summaries, all three the "all" ones.
    void alarmSummaries()
    {
        RailUnit unit;
        unit.fanCount()->setContent(3);
        const auto manager = unit.makeManager();
        const auto &drives = manager->drives();
        // Emitting the proxy's own signal puts a drive in alarm without traffic on the bus. The
        // manager turns it into summaries when process() runs, hence the call before each
        // comparison.
        emit drives.at(1)->proxy().updateError(20, true);
        manager->process();
        // An error on one drive of three sets OneFanVital and OneFanAlarm; there is no warning
        // yet, and the two "all" summaries stay false.
        QCOMPARE(summaries(unit), (QList<std::optional<bool>> { true, false, false, true, false }));
        // Drive 1 keeps its error from above, so with errors on drives 0 and 2 all three are in
        // alarm. The one warning, on drive 2, is enough for OneFanWarning.
        emit drives.at(0)->proxy().updateError(16, true);
        emit drives.at(2)->proxy().updateWarning(36, true);
        emit drives.at(2)->proxy().updateError(162, true);
        manager->process();
        QCOMPARE(summaries(unit), (QList<std::optional<bool>> { true, true, true, true, true }));
    }

    // A count beyond the fans the paths cover builds the covered drives and names the count.
    void countAboveTheCatalogue()
    {
        // Raises the maximum of the parameter class, so that the tree itself accepts 30 and the
        // limit under test is the manager's own.
        TestSupport::UnitTree tree(
            QStringLiteral("UPDATE param_int64_classes SET param_int64_classes_max = 30 WHERE param_classes_id = 198"));
        QVERIFY(tree.isValid());
        const auto fans = tree.node(Paths::heatExchangerFans());
        fans->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount)->setContent(0);
        FrequencyDriveManager manager(fans, tree.eventManager(), nullptr);
        LogCapture capture;
        // Set after the manager and the log capture exist, so the refusal is logged where it can
        // be counted. The parameter keeps 30; the manager goes on with the number of fans the
        // paths cover.
        fans->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount)->setContent(30);
        QCOMPARE(fans->dataPoint<Data::Tree::Int64Param>(ParamClass::FanCount)->content(),
            std::optional<long long>(30));
        QCOMPARE(capture.count("FanCount 30 refused"), 1);
        QCOMPARE(manager.fanCount(), Paths::fanCount);
        // Without modules no drive is placed; the power sum covers the 24 fans.
        QCOMPARE(manager.driveCount(), 0);
        // Index 23 is the last of the 24 fans, so its value reaching the sum shows that the whole
        // range is covered.
        tree.point<Float64ProcessData>(Paths::envActuatorsEcFan(23), ParamClass::EcFanPower)->setContent(10.0);
        QCOMPARE(fans->dataPoint<Float64ProcessData>(ParamClass::FanPower)->content(), std::optional(10.0));
    }

    // The state answers the mean over all fans, a fan without value counting 0; after a smaller
    // count it answers over the remaining fans at once.
    void stateAggregation()
    {
        RailUnit unit;
        unit.fanCount()->setContent(4);
        // Set before the FanDriveManager is built, so that it starts with the frequency drive
        // state and no switch takes place.
        unit.setFanDriveType(Data::Enum::FanDriveType::FrequencyDrive);
        LogCapture quiet;
        const auto driveManager = unit.makeFanDriveManager();
        auto *state = qobject_cast<Env::Act::Vfd::FrequencyDriveState *>(driveManager->fanDriveState());
        QVERIFY(state);
        // The pair of the frequency drives, made over the state's drive manager and the start-up node.
        QCOMPARE(driveManager->fanDriveStartupModel()->objectName(), QStringLiteral("FrequencyDriveModel"));
        QCOMPARE(driveManager->fanDriveStartupValidator()->objectName(), QStringLiteral("FrequencyDriveValidator"));
        // The factory keeps the manager as an untyped pointer, so this compares identity: the
        // model and validator must work on the very manager the state owns.
        QCOMPARE(unit.startupFactory.lastManager, static_cast<const void *>(state->driveManager()));
        QCOMPARE(unit.startupFactory.lastNode->purePath(), Paths::heatExchangerFansStartup());
        const auto airVolume = unit.fans()->dataPoint<Float64ProcessData>(ParamClass::FanAirVolume);
        // (100 + 50 + 0 + 50) / 4 = 50. Leaving the empty fan out of the count would give 66.7
        // instead.
        for (const auto &[index, value] : { std::pair(0, std::optional(100.0)), std::pair(1, std::optional(50.0)),
                 std::pair(2, std::optional<double>()), std::pair(3, std::optional(50.0)) })
            unit.fanPoint(index, ParamClass::FanAirVolume)->setContent(value);
        QCOMPARE(airVolume->content(), std::optional(50.0));

        unit.fanCount()->setContent(2);
        QCOMPARE(state->driveManager()->driveCount(), 2);
        // The rebuild empties the values of the remaining fans too, so the mean over two fans
        // without a value is 0.0, not the 75 of their earlier values.
        QCOMPARE(airVolume->content(), std::optional(0.0));
        // Fan 3 is beyond the new count, so its value must not move the mean; the 100 on fan 1
        // below does, as (0 + 100) / 2 = 50.
        unit.fanPoint(3, ParamClass::FanAirVolume)->setContent(100.0);
        QCOMPARE(airVolume->content(), std::optional(0.0));
        unit.fanPoint(1, ParamClass::FanAirVolume)->setContent(100.0);
        QCOMPARE(airVolume->content(), std::optional(50.0));
    }

    // From EC fans, which this variant does not allow, to frequency drives: the old state is gone
    // before the new one is built; drives offer neither inverse operation nor break-free.
    void switchFromEcFans()
    {
        RailUnit unit;
        unit.fanCount()->setContent(1);
        unit.setFanDriveType(Data::Enum::FanDriveType::EcFan);
        LogCapture quiet;
        const auto driveManager = unit.makeFanDriveManager();
        auto *oldState = driveManager->fanDriveState();
        QVERIFY(oldState);
        // A type the variant does not allow still yields a state object, just not one for
        // frequency drives, and CurFanDriveType stays empty.
        QVERIFY(!qobject_cast<Env::Act::Vfd::FrequencyDriveState *>(oldState));
        QCOMPARE(unit.fans()->dataPoint<Data::Tree::EnumProcessData>(ParamClass::CurFanDriveType)->content(),
            std::optional<int>());
        // Three outcomes can be told apart: empty if the old state was never destroyed, false if
        // the manager still returned a state at that moment, true if its pointer had been cleared
        // before.
        std::optional<bool> stateEmptyWhenGone;
        connect(oldState, &QObject::destroyed, this, [&] { stateEmptyWhenGone = !driveManager->fanDriveState(); });

        unit.setFanDriveType(Data::Enum::FanDriveType::FrequencyDrive);
        QCOMPARE(stateEmptyWhenGone, std::optional(true));
        QVERIFY(qobject_cast<Env::Act::Vfd::FrequencyDriveState *>(driveManager->fanDriveState()));
        QCOMPARE(unit.fans()->dataPoint<Data::Tree::EnumProcessData>(ParamClass::CurFanDriveType)->content(),
            std::optional(3));
        QCOMPARE(unit.fans()->dataPoint<BoolProcessData>(ParamClass::FanInverseAvail)->content(), std::optional(false));
        QCOMPARE(unit.fans()->dataPoint<BoolProcessData>(ParamClass::FanBreakFreeAvail)->content(),
            std::optional(false));
    }

    // The drive is configured for code 1234 below, so the digits of the first text match and those
    // of the second are off by one.
    void endToEnd_data()
    {
        QTest::addColumn<QByteArray>("identification");
        QTest::newRow("matching drive") << QByteArray("FAW01234");
        QTest::newRow("drive of another configuration") << QByteArray("FAW01235");
    }

    // One fan behind a drive on module 0, port 0, from the fan-drive type to the wire and back
    // into the tree and the event log.
    void endToEnd()
    {
        QFETCH(QByteArray, identification);
        RailUnit unit;
        SimulatedFrequencyDrive simulated;
        DriveRig::benchDrive(simulated);
        // Set after benchDrive(), so that the text of the row is the one in force.
        simulated.setIdentification(identification);
        QSet<QString> reached;
        // Stands in for the serial line behind the module. Each request notes its route as node,
        // channel and address, and since a set drops repeats, one entry at the end means that the
        // traffic took a single route. An address other than the drive's gets an empty answer.
        unit.bus.tunnelDevice = [&](quint8 node, quint8 channel, quint8 address, const QByteArray &pdu) {
            reached << QStringLiteral("%1/%2/%3").arg(node, 0, 16).arg(channel).arg(address);
            return address == SimulatedFrequencyDrive::serverAddress ? simulated.answer(pdu).value_or(QByteArray())
                                                                     : QByteArray();
        };
        emit unit.bus.nmt()->nmtBootIndication(0x31, 5, 0);
        unit.bus.txio(0).setGatewayPortConnection();

        // The values add up to one working point. 1000 rpm at 50 Hz is 1200 rpm at the drive's 60
        // Hz; a control value of 50 % of 1100 rpm is 550 rpm, which needs 60 * 550 / 1200 = 27.5
        // Hz.
        unit.vfd(0)->dataPoint<Data::Tree::Int64Param>(ParamClass::VfdFawCode)->setContent(1234);
        unit.vfd(0)->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdMotorFreqNominal)->setContent(50.0);
        unit.vfd(0)->dataPoint<Data::Tree::Float64Param>(ParamClass::VfdFanSpeedNominal)->setContent(1000.0);
        unit.fan(0)->dataPoint<Data::Tree::Float64Param>(ParamClass::EcFanSpeedMax)->setContent(1100.0);
        unit.root()
            ->getNode(Paths::motorManagementFeaturesBypass())
            ->dataPoint<Data::Tree::EnumParam>(ParamClass::BypassFanMode)
            ->setContent(Data::Enum::BypassFanMode::KeepLastValue);
        unit.root()
            ->getNode(Paths::motorManagementRegulationForFanFanCv(0))
            ->dataPoint<Float64ProcessData>(ParamClass::FanCv)
            ->setContent(50.0);
        unit.setFanDriveType(Data::Enum::FanDriveType::FrequencyDrive);
        unit.fanCount()->setContent(1);
        LogCapture quiet;
        const auto driveManager = unit.makeFanDriveManager();
        // Plays the part of the main loop by calling process() every 20 ms while the QTRY macros
        // run the event loop. Declared after the manager, the timer is destroyed before it.
        QTimer tick;
        connect(&tick, &QTimer::timeout, driveManager.get(), &FanDriveManager::process);
        tick.start(20);

        // The lambdas read the tree anew at each call, which the QTRY macros need, as they repeat
        // the expression until it matches.
        const auto fanValue = [&](ParamClass::Id id) { return unit.fanPoint(0, id)->content(); };
        const auto fanFlag = [&](ParamClass::Id id) { return unit.fan(0)->dataPoint<BoolProcessData>(id)->content(); };
        if (identification == "FAW01234") {
            // 27.5 Hz goes out as 275 tenths. The speed is awaited separately, because it comes
            // from a later read of the motor frequency.
            QTRY_VERIFY_WITH_TIMEOUT(simulated.indexOf(QStringLiteral("W 8502=275")) >= 0, sequenceMs);
            QTRY_COMPARE_WITH_TIMEOUT(fanValue(ParamClass::EcFanSpeedRpm), std::optional(550.0), sequenceMs);
            // Module 0 (node 0x31), its first channel (sub-index 1), the drive's address.
            QCOMPARE(reached, QSet<QString> { QStringLiteral("31/1/248") });
            // 550 of 1100 rpm, in percent.
            QCOMPARE(fanValue(ParamClass::FanAirVolume), std::optional(50.0));
            QCOMPARE(unit.fan(0)->dataPoint<Data::Tree::EnumProcessData>(ParamClass::EcFanErrorState)->content(),
                std::optional(1));
            QCOMPARE(unit.fan(0)->dataPoint<Data::Tree::Int64ProcessData>(ParamClass::EcFanMotorType)->content(),
                std::optional<long long>(1234));
            QCOMPARE(fanValue(ParamClass::CurPolicyEcFanSpeedMax), std::optional(1100.0));
            QCOMPARE(fanValue(ParamClass::EcFanSpeedCurMax), std::optional(1100.0));
            QCOMPARE(fanValue(ParamClass::CurEcFanSpeedMaxLimit), std::optional(1200.0));
            QCOMPARE(unit.vfd(0)->dataPoint<Float64ProcessData>(ParamClass::CurVfdMotorFreq)->content(),
                std::optional(27.5));
            QCOMPARE(unit.vfd(0)->dataPoint<Float64ProcessData>(ParamClass::CurVfdMotorFreqMax)->content(),
                std::optional(60.0));
            auto *state = qobject_cast<Env::Act::Vfd::FrequencyDriveState *>(driveManager->fanDriveState());
            QCOMPARE(state->driveManager()->drives().at(0)->proxy().enableLevel(), FrequencyDriveProxy::Operate);
            QCOMPARE(DriveRig::eventRows(unit.bus.store->workingFile(Data::EventLog)), QStringList());

            // EC fans, which this variant does not allow: the drive goes, and what it told goes
            // with it, the fans' total power included.
            unit.setFanDriveType(Data::Enum::FanDriveType::EcFan);
            // Joins whatever the two nodes still hold, so a failure prints the values left behind.
            QCOMPARE((TestSupport::heldValues(*unit.fan(0)) + TestSupport::heldValues(*unit.vfd(0))).join(' '),
                QString());
            // Empty here, unlike the 0.0 that a frequency drive manager without fans reports: no
            // manager is left to form a sum.
            QCOMPARE(unit.fans()->dataPoint<Float64ProcessData>(ParamClass::FanPower)->content(),
                std::optional<double>());
            // Ends the row of the matching drive; what follows applies to the other one.
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(
            unit.vfd(0)->dataPoint<BoolProcessData>(ParamClass::VfdErrorDriveConfiguration)->content(),
            std::optional(true), sequenceMs);
        QTRY_COMPARE_WITH_TIMEOUT(DriveRig::eventRows(unit.bus.store->workingFile(Data::EventLog)),
            QStringList { "120 0 - open" }, sequenceMs);
        // The message counts drives from 1, while the tree and the event row use index 0.
        QCOMPARE(DriveRig::messages(unit.bus.store->eventManager()), QStringList { "VFD 1 invalid configuration." });
        QCOMPARE(fanFlag(ParamClass::EcFanAlarmActive), std::optional(true));
        QCOMPARE(unit.fan(0)
                     ->getNode(Paths::envActuatorsEcFanAlarms(0))
                     ->dataPoint<BoolProcessData>(ParamClass::EcFanAlarmUnknown)
                     ->content(),
            std::optional(true));
        const QStringList requests = simulated.log();
        // none_of is true for an empty list, so the check below needs at least one logged request
        // to mean anything.
        QVERIFY(!requests.isEmpty());
        // The prefix leaves the value out: a write of whatever word to 8501 fails the test.
        QVERIFY(std::none_of(requests.cbegin(), requests.cend(),
            [](const QString &request) { return request.startsWith(QLatin1String("W 8501")); }));
    }
};

QTEST_GUILESS_MAIN(TestFrequencyDriveManager)
#include "tst_frequencydrivemanager.moc"
