/*
 * Runs a FrequencyDrive against a simulated drive behind a Modbus gateway and checks the values it
 * writes into the unit tree, the frequency it commands and what its destruction leaves behind. The
 * fixture builds tree, simulation and gateway anew for each data row. A test then sets parameters
 * and registers, and calls makeDrive() after that, so that the drive starts with them in place.
 * bringTo() or reach() takes the proxy through start, connect and operate while the event loop
 * carries the traffic; some tests also run process() by hand.
 */
#include "DriveRig.h"

#include "data/enum/BypassFanMode.h"
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/vfd/FrequencyDrive.h"
#include "support/EventLoopWait.h"
#include "support/LogCapture.h"
#include "support/SimulatedFrequencyDrive.h"
#include "support/TestModbusGateway.h"
#include "support/UnitTree.h"

#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Env::Act::Vfd::FrequencyDrive;
using Env::Act::Vfd::FrequencyDriveProxy;
using TestSupport::EventLoopWait;
using TestSupport::SimulatedFrequencyDrive;
namespace Paths = Data::Tree::Paths;

// QTest::addColumn and QFETCH pass their values through the meta type system, so the optional
// column types of the data tables are declared to it here.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Limit for a single wait, not for a whole sequence: reach(Lost) waits three times in a row and so
// may take up to 24 s before it gives up.
constexpr int sequenceMs = 8000;

// The power of the fans counted as a plain number instead of watts.
const QString powerAsPlainNumber
    = QStringLiteral("UPDATE param_float64_classes SET unit_types_id = 23 WHERE param_classes_id = 252");

// Parameters that start without value.
const QString noSpeedMaxDefault = QStringLiteral(
    "UPDATE param_float64_classes SET param_float64_classes_default = NULL WHERE param_classes_id = 160");
// The bypass test writes an empty mode as well, but takes the default away first, so that no
// default can stand in for the missing value.
const QString noBypassModeDefault
    = QStringLiteral("UPDATE param_enum_classes SET param_enum_classes_default = NULL WHERE param_classes_id = 213");

} // namespace

class TestFrequencyDrive : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    // Held by value and read by the gateway's answer function through this, so a register,
    // identification or silence set in the middle of a test takes effect from the next request on.
    SimulatedFrequencyDrive m_simulated;
    std::unique_ptr<TestSupport::TestModbusGateway> m_gateway;
    // Empty after init(); each test creates it through makeDrive(). As the last member it is also
    // destroyed first, before the gateway and the tree it was built on.
    std::unique_ptr<FrequencyDrive> m_drive;

    // Looks the node up in the current m_tree on each call, so these helpers keep working after a
    // test has replaced the tree. A node fetched before the replacement would belong to the old
    // one.
    std::shared_ptr<Data::Tree::Node> fan() const { return m_tree->node(Paths::envActuatorsEcFan(0)); }
    std::shared_ptr<Data::Tree::Node> vfd() const { return m_tree->node(Paths::envActuatorsVfd(0)); }
    template<typename T>
    std::shared_ptr<T> fanPoint(ParamClass::Id id) const
    {
        return fan()->dataPoint<T>(id);
    }
    std::shared_ptr<Float64ProcessData> fanCv() const
    {
        return m_tree->point<Float64ProcessData>(Paths::motorManagementRegulationForFanFanCv(0), ParamClass::FanCv);
    }
    std::shared_ptr<Data::Tree::EnumParam> bypassMode() const
    {
        return m_tree->point<Data::Tree::EnumParam>(Paths::motorManagementFeaturesBypass(), ParamClass::BypassFanMode);
    }

    // The unit's configuration of fan 1: FAW 1234 at 50 Hz nominal, 1000 rpm there.
    void configure(std::optional<double> speedMax)
    {
        vfd()->dataPoint<Data::Tree::Int64Param>(ParamClass::VfdFawCode)->setContent(1234);
        vfd()->dataPoint<Float64Param>(ParamClass::VfdMotorFreqNominal)->setContent(50.0);
        vfd()->dataPoint<Float64Param>(ParamClass::VfdFanSpeedNominal)->setContent(1000.0);
        // An empty speedMax is written as no value, which speedLimits() needs for its case without
        // a setting.
        fanPoint<Float64Param>(ParamClass::EcFanSpeedMax)->setContent(speedMax);
    }

    // Needs m_tree and m_gateway to exist. The index 0 is the same one that fan(), vfd() and
    // fanCv() use, so the drive and the checks look at the same nodes.
    void makeDrive()
    {
        m_drive = std::make_unique<FrequencyDrive>(fan(), m_tree->eventManager(), m_gateway->port(),
            SimulatedFrequencyDrive::serverAddress, 0, DriveRig::shortTiming());
    }

    // Travels through the data table of identity() as int and is cast back there. Connected,
    // Operating and Lost build on each other: reach() goes through the earlier ones on its way to
    // the later.
    enum Stage { NeverAnswered, Connected, Operating, Lost };

    // A drive silent from the start, connected but not yet operated, operating with its values
    // read, or silent after that until a connect has failed.
    bool reach(Stage stage)
    {
        auto &proxy = m_drive->proxy();
        proxy.start();
        proxy.enableConnect();
        const auto until
            = [](const std::function<bool()> &condition) { return EventLoopWait::runUntil(condition, sequenceMs); };
        // Here the caller has silenced the simulation before creating the drive, so there is no
        // Connected to wait for; the connection state leaving Ok ends the wait instead.
        if (stage == NeverAnswered)
            return until([&] { return proxy.connectionState() != FrequencyDriveProxy::Ok; });
        if (!until([&] { return proxy.driveState() == FrequencyDriveProxy::Connected; }))
            return false;
        if (stage == Connected)
            return true;
        proxy.setEnableLevel(FrequencyDriveProxy::Operate);
        // Until the operate passes have read the running motor's frequency, its power and its hours.
        if (!until([&] {
                // Called inside the condition, so that each check looks at outputs a cycle has
                // just written.
                m_drive->process();
                // The numbers depend on what identity() has set up: a control value of 50 % of the
                // 60 Hz high speed gives 30 Hz, 15 in register 3294 gives 1500 W and 1234 in
                // register 3275 gives 123 h. With another setup this condition would not be met
                // and the wait would run to its limit.
                return shown(ParamClass::CurVfdMotorFreq) == 30.0 && shown(ParamClass::EcFanPower) == 1500.0
                    && shown(ParamClass::EcFanOperatingTime) == 123.0;
            }))
            return false;
        if (stage == Operating)
            return true;
        // Silenced only after the values have been read, so the test can tell a drive that has
        // forgotten them from one that never had them. The high speed losing its value marks the
        // point where that has happened.
        m_simulated.bank().setSilent(true);
        return until([&] { return !proxy.highSpeed(); });
    }

    // A number output of the fan or its drive.
    std::optional<double> shown(ParamClass::Id id) const
    {
        // The fan's node is searched before the drive's, and a number point may be floating or
        // integer. Integers are widened to double, so identity() can keep the FAW code and the
        // hours in one list with frequencies and powers.
        for (const auto &node : { fan(), vfd() }) {
            if (const auto point = std::dynamic_pointer_cast<Float64ProcessData>(node->findDataPoint(id)))
                return point->content();
            if (const auto point = std::dynamic_pointer_cast<Data::Tree::Int64ProcessData>(node->findDataPoint(id))) {
                const auto content = point->content();
                return content ? std::optional(double(*content)) : std::nullopt;
            }
        }
        // Neither node has a number point of this class; the caller sees the same empty result as
        // for a point without value.
        return std::nullopt;
    }

    // What the manager does: start the proxy, let it connect, then let it operate.
    bool bringTo(FrequencyDriveProxy::DriveState state)
    {
        auto &proxy = m_drive->proxy();
        proxy.start();
        proxy.enableConnect();
        // A drive with the wrong identification goes to local mode and not to Connected, so both
        // ends have to stop the wait.
        if (!EventLoopWait::runUntil(
                [&] { return proxy.driveState() != FrequencyDriveProxy::Disconnected || proxy.localMode(); },
                sequenceMs))
            return false;
        // Local mode counts as success, whatever state was asked for; a test that cares has to
        // check localMode() itself, as speedLimits() does.
        if (proxy.localMode())
            return true;
        proxy.setEnableLevel(FrequencyDriveProxy::Operate);
        // Compares with >=, which relies on the drive states being declared in ascending order. A
        // request for Connected is therefore also met by a drive that has already gone on to
        // Operational.
        return EventLoopWait::runUntil([&] { return proxy.driveState() >= state; }, sequenceMs);
    }

private slots:
    void init()
    {
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
        // The simulation is a plain member that outlives a single test, so registers,
        // identification and silence left by the previous one are wiped before the bench values
        // are loaded.
        m_simulated = SimulatedFrequencyDrive();
        DriveRig::benchDrive(m_simulated);
        // A request to another address and one the simulated drive leaves unanswered both come
        // back as an empty byte array.
        m_gateway = std::make_unique<TestSupport::TestModbusGateway>([this](quint8 address, const QByteArray &pdu) {
            return address == SimulatedFrequencyDrive::serverAddress ? m_simulated.answer(pdu).value_or(QByteArray())
                                                                     : QByteArray();
        });
    }

    void cleanup()
    {
        // QTest calls this after a failed test too. The drive goes first because it was built with
        // the gateway's port and with the tree's nodes and event manager; where a test has already
        // destroyed it, the reset does nothing.
        m_drive.reset();
        m_gateway.reset();
        m_tree.reset();
    }

    void speedLimits_data()
    {
        QTest::addColumn<QByteArray>("identification");
        QTest::addColumn<std::optional<double>>("speedMax");
        QTest::addColumn<double>("limit");
        QTest::addColumn<bool>("reachable");

        // The drive's high speed is its nominal 50 Hz: 1000 rpm at most.
        QTest::newRow("set above the drive's top speed")
            << QByteArray("FAW01234") << std::optional(1200.0) << 1000.0 << false;
        // The smaller of setting and top speed becomes the limit: 900 against 1000 gives 900,
        // while 1200 in the row above was cut to 1000. Only a setting above the top speed counts
        // as out of reach, so equal values still pass.
        QTest::newRow("set below") << QByteArray("FAW01234") << std::optional(900.0) << 900.0 << true;
        QTest::newRow("set equal") << QByteArray("FAW01234") << std::optional(1000.0) << 1000.0 << true;
        // Without a setting there is nothing the drive could fall short of, so the maximum is
        // reachable.
        QTest::newRow("not set: the drive's top speed")
            << QByteArray("FAW01234") << std::optional<double>() << 1000.0 << true;
        // 1235 does not match the configured code 1234. The limit still follows the setting, but
        // the maximum counts as not reachable although 900 is below 1000.
        QTest::newRow("local mode after a wrong identification")
            << QByteArray("FAW01235") << std::optional(900.0) << 900.0 << false;
    }

    void speedLimits()
    {
        QFETCH(QByteArray, identification);
        QFETCH(std::optional<double>, speedMax);
        QFETCH(double, limit);
        QFETCH(bool, reachable);
        if (!speedMax)
            m_tree = std::make_unique<TestSupport::UnitTree>(noSpeedMaxDefault);
        m_simulated.setIdentification(identification);
        // The register counts tenths of a hertz: 500 is 50 Hz, in place of the 60 Hz the bench
        // drive has otherwise.
        m_simulated.setHolding(3104, 500);
        configure(speedMax);
        // Makes sure the empty setting really reads as empty; a default showing through would turn
        // that row into a different case.
        QCOMPARE(fanPoint<Float64Param>(ParamClass::EcFanSpeedMax)->content(), speedMax);
        TestSupport::LogCapture quiet;
        makeDrive();
        QVERIFY(bringTo(FrequencyDriveProxy::Connected));
        const double atHighSpeed = 1000.0;

        QCOMPARE(m_drive->proxy().maxSpeedRpm(), limit);
        QCOMPARE(fanPoint<Float64ProcessData>(ParamClass::CurPolicyEcFanSpeedMax)->content(), std::optional(limit));
        QCOMPARE(fanPoint<Float64ProcessData>(ParamClass::EcFanSpeedCurMax)->content(), std::optional(limit));
        // Shows what the drive itself can do, 50 Hz / 50 Hz * 1000 rpm, and so stays at 1000 in
        // every row, whatever the setting or the identification.
        QCOMPARE(fanPoint<Float64ProcessData>(ParamClass::CurEcFanSpeedMaxLimit)->content(),
            std::optional(atHighSpeed));
        QCOMPARE(m_drive->fanSpeedMaxReachable(), reachable);
        QCOMPARE(m_drive->proxy().localMode(), identification != "FAW01234");
    }

    // No control value commands full speed; the reference follows the control value.
    void controlValue()
    {
        configure(1200.0);
        makeDrive();
        QVERIFY(bringTo(FrequencyDriveProxy::Connected));
        const double full = m_drive->proxy().referenceFrequency().value();
        // With a full frequency of 0 the comparisons below would hold without proving anything,
        // since half of 0 is 0 as well.
        QVERIFY(full > 0);
        fanCv()->setContent(50.0);
        // Read directly after the write, without a cycle or the event loop in between, so the
        // proxy has to take the new control value at once.
        QCOMPARE(m_drive->proxy().referenceFrequency().value(), full / 2);
        fanCv()->setContent(100.0);
        QCOMPARE(m_drive->proxy().referenceFrequency().value(), full);
    }

    void bypass_data()
    {
        QTest::addColumn<std::optional<int>>("mode");
        QTest::addColumn<bool>("modbusChannel");

        QTest::newRow("use the bypass value") << std::optional<int>(Data::Enum::BypassFanMode::UseBypassValue) << false;
        QTest::newRow("keep the last value") << std::optional<int>(Data::Enum::BypassFanMode::KeepLastValue) << true;
        QTest::newRow("no mode: keep the last value") << std::optional<int>() << true;
    }

    // With the bypass on, the initialisation hands the command to the drive's terminals.
    void bypass()
    {
        QFETCH(std::optional<int>, mode);
        QFETCH(bool, modbusChannel);
        if (!mode)
            m_tree = std::make_unique<TestSupport::UnitTree>(noBypassModeDefault);
        configure(1200.0);
        bypassMode()->setContent(mode);
        QCOMPARE(bypassMode()->content(), mode);
        makeDrive();
        // Waits for Operational and not just Connected, because the channel is written by the
        // initialisation that follows the operate request.
        QVERIFY(bringTo(FrequencyDriveProxy::Operational));
        QCOMPARE(m_simulated.holding(8423) == 10, modbusChannel);
    }

    // A power point in another unit gets no value, each cycle again.
    void powerInAnotherUnit()
    {
        m_tree = std::make_unique<TestSupport::UnitTree>(powerAsPlainNumber);
        QVERIFY(m_tree->isValid());
        makeDrive();
        const auto power = fanPoint<Float64ProcessData>(ParamClass::EcFanPower);
        m_drive->process();
        QCOMPARE(power->content(), std::optional<double>());
        // A value put in from outside shows that the cycle clears the point each time, and that
        // the check above did not merely find it still empty from the start.
        power->setContent(5.0);
        m_drive->process();
        QCOMPARE(power->content(), std::optional<double>());
        // The air volume is still written, so the unsuitable power unit does not keep the cycle
        // from its other outputs.
        QCOMPARE(fanPoint<Float64ProcessData>(ParamClass::FanAirVolume)->content(), std::optional(0.0));
    }

    void identity_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("connectTold");
        QTest::addColumn<bool>("operationTold");
        QTest::newRow("never answered") << int(NeverAnswered) << false << false;
        QTest::newRow("connected") << int(Connected) << true << false;
        QTest::newRow("operating") << int(Operating) << true << true;
        QTest::newRow("lost after operating") << int(Lost) << false << false;
    }

    // Each output shows what the drive told and no value before it has, or once a connect that
    // failed has forgotten it: the connect tells the FAW code and the high speed, and with them
    // the speed limits; the operation its motor frequency, run time and power, and with them the
    // fan's speed.
    void identity()
    {
        QFETCH(int, stage);
        QFETCH(bool, connectTold);
        QFETCH(bool, operationTold);
        configure(1200.0);
        fanCv()->setContent(50.0);
        // 123.4 h, 1.5 kW.
        m_simulated.setHolding(3275, 1234);
        m_simulated.setHolding(3294, 15);
        // Has to come before makeDrive() and the connect, otherwise the drive could answer the
        // first requests.
        if (stage == NeverAnswered)
            m_simulated.bank().setSilent(true);
        TestSupport::LogCapture quiet;
        makeDrive();
        QVERIFY(reach(Stage(stage)));
        // One more cycle after the stage is reached, so the outputs reflect the proxy's final
        // state. This matters for the lost drive, whose earlier values have to disappear again.
        m_drive->process();
        // The drive's 60 Hz high speed against its nominal 50 Hz at 1000 rpm, the motor at half of it.
        const QList<std::pair<ParamClass::Id, double>> connectValues { { ParamClass::EcFanMotorType, 1234 },
            { ParamClass::CurVfdMotorFreqMax, 60 }, { ParamClass::CurEcFanSpeedMaxLimit, 1200 },
            { ParamClass::CurPolicyEcFanSpeedMax, 1200 }, { ParamClass::EcFanSpeedCurMax, 1200 } };
        // 30 Hz / 50 Hz * 1000 rpm gives 600 rpm, which is 50 % of the 1200 rpm limit. The 123.4 h
        // appear as whole hours.
        const QList<std::pair<ParamClass::Id, double>> operationValues { { ParamClass::CurVfdMotorFreq, 30 },
            { ParamClass::EcFanSpeedRpm, 600 }, { ParamClass::EcFanSpeedPercent, 50 }, { ParamClass::EcFanPower, 1500 },
            { ParamClass::EcFanOperatingTime, 123 } };
        for (const auto &[told, values] :
            { std::pair(connectTold, connectValues), std::pair(operationTold, operationValues) }) {
            // The message prints the point's class and its value, with -1 for none.
            for (const auto &[id, value] : values)
                QVERIFY2(shown(id) == (told ? std::optional(value) : std::nullopt),
                    qPrintable(QStringLiteral("%1: %2").arg(id).arg(shown(id).value_or(-1))));
        }
        // No air without a speed told, as from an EC fan out of operation.
        QCOMPARE(shown(ParamClass::FanAirVolume), std::optional(operationTold ? 50.0 : 0.0));
    }

    // A drive that goes leaves its thirteen outputs without value; its inputs keep theirs.
    void destructionEmptiesOutputs()
    {
        configure(1200.0);
        makeDrive();
        m_drive->process();
        // A value written by the cycle beforehand proves that the emptiness checked below comes
        // from the destruction. The drive has not been started here, so this needs no connection.
        QCOMPARE(fanPoint<Data::Tree::EnumProcessData>(ParamClass::EcFanErrorState)->content(), std::optional(1));
        m_drive.reset();
        for (const auto id : { ParamClass::EcFanPower, ParamClass::EcFanSpeedRpm, ParamClass::EcFanSpeedPercent,
                 ParamClass::FanAirVolume, ParamClass::CurPolicyEcFanSpeedMax, ParamClass::CurEcFanSpeedMaxLimit,
                 ParamClass::EcFanSpeedCurMax })
            QVERIFY2(!fanPoint<Float64ProcessData>(id)->content(), qPrintable(QString::number(id)));
        for (const auto id : { ParamClass::CurVfdMotorFreq, ParamClass::CurVfdMotorFreqMax })
            QVERIFY(!vfd()->dataPoint<Float64ProcessData>(id)->content());
        QVERIFY(!fanPoint<Data::Tree::Int64ProcessData>(ParamClass::EcFanOperatingTime)->content());
        QVERIFY(!fanPoint<Data::Tree::Int64ProcessData>(ParamClass::EcFanMotorType)->content());
        QVERIFY(!fanPoint<Data::Tree::BoolProcessData>(ParamClass::FanActive)->content());
        QVERIFY(!fanPoint<Data::Tree::EnumProcessData>(ParamClass::EcFanErrorState)->content());
        // The setting belongs to the unit's configuration and not to the drive, so the destructor
        // must leave it alone.
        QCOMPARE(fanPoint<Float64Param>(ParamClass::EcFanSpeedMax)->content(), std::optional(1200.0));
    }
};

// The waits need a running event loop but no display, which the application object without GUI
// provides.
QTEST_GUILESS_MAIN(TestFrequencyDrive)
#include "tst_frequencydrive.moc"
