/*
 * Exercises a FanGroupCore through the data points of a unit tree. A test loads the tree, writes
 * parameters and the drive type, builds the core with the fixture's makeCore, then feeds it
 * through its setters or through tree values and compares what the group publishes. What is
 * written before makeCore is found by the core when it is built, while what is written later has
 * to reach the running core as a change. Maintenance runs start and stop through the event loop
 * and are therefore polled; the other results are compared straight after the call that causes
 * them.
 */
#include "FanGroupFixture.h"
#include "data/enum/FanDriveType.h"
#include "data/enum/FanRotationDirection.h"
#include "data/enum/OperatingMode.h"
#include "data/tree/UnitType.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "regl/coil/CoilCore.h"
#include "regl/coil/CoilState.h"
#include "regl/fangroup/EcFanGroupState.h"
#include "regl/fangroup/FanView.h"
#include "regl/fangroup/NullFanGroupState.h"
#include "regl/motor/MaintenanceRunCore.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/OptionalVariant.h"
#include "support/UnitTree.h"

#include <QLoggingCategory>
#include <QTest>

#include <memory>
#include <vector>

using Data::Enum::FanDriveType;
using Data::Tree::BoolParam;
using Data::Tree::Float64Param;
using Data::Tree::ParamClass;
using Regl::FanGroupCore;
using TestSupport::optionalOf;
namespace Paths = Data::Tree::Paths;

namespace {

// An empty value of the type that content() returns for Float64 points. QCOMPARE wants both sides
// to have the same type, which a bare std::nullopt would not give.
const std::optional<double> none;

} // namespace

// Holds the coils in m_coils because a group core gets only raw pointers to them; a core kept in a
// test's local variable is gone before cleanup() destroys the coils. QObject has to stay the first
// base class, as moc demands it.
class TestFanGroupCore : public QObject, public FanGroupFixture
{
    Q_OBJECT

    std::vector<std::unique_ptr<Regl::CoilCore>> m_coils;

    // The corners are taken in the order of ids: start ramp begin and end, then stop ramp begin
    // and end. { 10, 20, 60, 80 } rises from 10 to 20 and falls from 60 to 80. A shorter list
    // leaves the remaining corners as they are in the tree, and an empty one writes only the
    // switch; more than four values would index past ids.
    bool setNoiseBalancer(bool on, const QVariantList &ramps) const
    {
        const ParamClass::Id ids[]
            = { ParamClass::NoiseBalancerFanCvStartRampBegin, ParamClass::NoiseBalancerFanCvStartRampEnd,
                  ParamClass::NoiseBalancerFanCvStopRampBegin, ParamClass::NoiseBalancerFanCvStopRampEnd };
        bool ok = setParam<BoolParam>(Paths::motorManagementFeaturesNoiseBalancer(), ParamClass::NoiseBalancerOn, on);
        // The write stands to the left of && ok, so a failed corner does not keep the later ones
        // from being written, yet still turns the result false.
        for (int i = 0; i < ramps.size(); ++i)
            ok = setParam<Float64Param>(Paths::motorManagementFeaturesNoiseBalancer(), ids[i], ramps[i].toDouble())
                && ok;
        return ok;
    }
    // The switch is written first; if that fails, && skips the hysteresis and the result is false.
    // The path is fixed to group 0, which is also the group the LCMM checks look at.
    bool setLcmm(bool on, double hyst) const
    {
        return setParam<BoolParam>(Paths::motorManagementFeaturesLcmmForFanGroup(0), ParamClass::LcmmOn, on)
            && setParam<Float64Param>(Paths::motorManagementFeaturesLcmmForFanGroup(0), ParamClass::LcmmHyst, hyst);
    }
    // Coils in one slave mode with start and base at 0 %, so that each FanCv is its master value.
    FanGroupCore::Coils makeCoils(int mode)
    {
        // Mode, start and base are in the tree before the coils are constructed, so that each
        // CoilCore is built on them.
        setParam<Data::Tree::EnumParam>(Paths::motorManagementRegulation(), ParamClass::OperatingMode, mode);
        for (const auto id : { ParamClass::FanCvStart, ParamClass::FanCvBase })
            setParam<Float64Param>(Paths::motorManagementRegulation(), id, 0.0);
        FanGroupCore::Coils coils;
        // The list handed back holds plain pointers, while m_coils keeps the ownership. When
        // m_coils grows it moves only its unique_ptrs, not the CoilCore objects, so pointers
        // handed out earlier remain valid.
        for (int c = 0; c < 2; ++c) {
            m_coils.push_back(std::make_unique<Regl::CoilCore>(tree->node(Paths::motorManagementRegulationForCoil(c))));
            coils.push_back(m_coils.back().get());
        }
        return coils;
    }
    // Coil c follows analog signal c at its value, or no signal at all.
    void setAnalogMaster(int c, std::optional<double> master) const
    {
        // The signal gets its value before it is selected, so the coil finds that value as soon as
        // it follows the signal. Without a master the signal keeps its old content and only the
        // selection is taken away, which is how a coil loses its value here.
        if (master)
            value(Paths::envSensorsFanCvSignal(c), ParamClass::FanCv)->setContent(master);
        QVERIFY(TestSupport::UnitTree::select(tree->node(Paths::motorManagementRegulationForCoilMasterFanCv(c)),
            ParamClass::FanCvSrc, master ? tree->node(Paths::envSensorsFanCvSignal(c)) : nullptr));
    }
    // Group 0's maintenance run on, due as soon as the group stands.
    bool enableMaintenanceRun(bool on = true) const
    {
        // An interval of 0 makes the run due without any waiting time, and it is in place before
        // the switch is written. With on set to false the interval is written once more and only
        // the switch differs, which ends a run that is under way.
        return setParam<Data::Tree::Int64Param>(Paths::motorManagementFeaturesMaintenanceRunForFanGroup(0),
                   ParamClass::MaintenanceRunInterval, 0)
            && setParam<BoolParam>(Paths::motorManagementFeaturesMaintenanceRunForFanGroup(0),
                ParamClass::MaintenanceRunOn, on);
    }
    // Returns once both sides agree: the group core has entered the run and its MaintenanceRunCore
    // is running. QTRY_VERIFY keeps the event loop turning until then. The group has to stand at
    // this point, or the first wait times out. A failed check leaves only this helper; the calling
    // test goes on, but is counted as failed.
    void startMaintenanceRun(FanGroupCore &core) const
    {
        QVERIFY(enableMaintenanceRun());
        QTRY_VERIFY(core.isInMaintenanceRun());
        QTRY_VERIFY(core.maintenanceRunCore()->isRunning());
    }

private slots:
    void cleanup()
    {
        // The coils were built on nodes of the tree, so they go before it.
        m_coils.clear();
        tree.reset();
    }

    // The takeover value wins, the maintenance run comes next and alone takes the maximum, the
    // group's own value below 0.5 % leaves the fans standing.
    void output_data()
    {
        // Takeover and maximum are QVariant columns because an invalid QVariant stands for "no
        // value"; optionalOf turns it into an empty optional.
        QTest::addColumn<bool>("maintenanceRun");
        QTest::addColumn<QVariant>("takeover");
        QTest::addColumn<QVariant>("max");
        QTest::addColumn<double>("fanCv");
        QTest::addColumn<double>("expected");

        // The takeover value of 100 has to show although a run was started and FanCv is 30.
        QTest::newRow("takeover during a maintenance run") << true << QVariant(100.0) << QVariant() << 30.0 << 100.0;
        // A run puts out the smaller of 100 and the maximum: 40 with a maximum of 40, 100 with
        // none, and still 100 with a maximum of 120.
        QTest::newRow("run, maximum 40") << true << QVariant() << QVariant(40.0) << 0.0 << 40.0;
        QTest::newRow("run, no maximum") << true << QVariant() << QVariant() << 0.0 << 100.0;
        QTest::newRow("run, maximum 120") << true << QVariant() << QVariant(120.0) << 0.0 << 100.0;
        // The two sides of the threshold: 0.4 becomes 0, while 0.5 itself already passes
        // unchanged.
        QTest::newRow("FanCv 0.4") << false << QVariant() << QVariant() << 0.4 << 0.0;
        QTest::newRow("FanCv 0.5") << false << QVariant() << QVariant() << 0.5 << 0.5;
        // Outside a run the maximum of 10 does not touch the group's own value, so 60 stays 60.
        QTest::newRow("maximum 10, FanCv 60") << false << QVariant() << QVariant(10.0) << 60.0 << 60.0;
        QTest::newRow("takeover 20, FanCv 60") << false << QVariant(20.0) << QVariant() << 60.0 << 20.0;
    }

    void output()
    {
        QFETCH(bool, maintenanceRun);
        QFETCH(QVariant, takeover);
        QFETCH(QVariant, max);
        QFETCH(double, fanCv);
        QFETCH(double, expected);

        QVERIFY(loadTree());
        const auto core = makeCore({ 0 });
        // A new group publishes 0 % before it has been given any value, rather than leaving the
        // point empty.
        QCOMPARE(outputCv()->content(), std::optional(0.0));
        // The run is started first, while the output is still 0, because a moving group would not
        // enter it. Takeover and FanCv follow afterwards; the rows that expect the run's value
        // pass a FanCv of 0, since a higher one would end the run.
        if (maintenanceRun)
            startMaintenanceRun(*core);
        core->setMaxFanCv(optionalOf<double>(max));
        value(Paths::motorManagementRegulation(), ParamClass::OutputFanSystemCv)
            ->setContent(optionalOf<double>(takeover));
        core->setFanCv(fanCv);
        QCOMPARE(outputCv()->content(), std::optional(expected));
    }

    // A coil value that is lost sends the group to full speed; one that has not come yet since
    // the coil's build holds the group where it stands, until it is overdue.
    void coilFanCv_data()
    {
        // An invalid entry in masters is a coil without a value, and history tells how it came to
        // that: "lost" had one before, "awaited" never had one, "overdue" has waited longer than
        // allowed.
        QTest::addColumn<QVariantList>("masters");
        QTest::addColumn<QString>("history");
        QTest::addColumn<double>("expected");

        const QVariantList none2 { QVariant(), QVariant() };
        QTest::newRow("no coils") << QVariantList {} << "lost" << 0.0;
        QTest::newRow("all lost") << none2 << "lost" << 100.0;
        // The 40 is the value the test gives the group with setFanCv. A group whose coils are all
        // still awaited reports where it stands instead of going to 100.
        QTest::newRow("all awaited") << none2 << "awaited" << 40.0;
        QTest::newRow("all overdue") << none2 << "overdue" << 100.0;
        // One known value is enough: coils without one are then ignored, wherever they are in the
        // list, and neither the 100 for a loss nor the group's own 40 shows. Of two known values
        // the larger counts, so 35 and 20 give 35.
        QTest::newRow("35 and lost") << QVariantList { 35.0, QVariant() } << "lost" << 35.0;
        QTest::newRow("lost and 35") << QVariantList { QVariant(), 35.0 } << "lost" << 35.0;
        QTest::newRow("awaited and 35") << QVariantList { QVariant(), 35.0 } << "awaited" << 35.0;
        QTest::newRow("35 and 20") << QVariantList { 35.0, 20.0 } << "lost" << 35.0;
    }

    void coilFanCv()
    {
        QFETCH(QVariantList, masters);
        QFETCH(QString, history);
        QFETCH(double, expected);

        // In place before the coils are built, so that the delay counted from their build can be
        // run down with advance() instead of real waiting.
        TestSupport::ManualClock clock;
        QVERIFY(loadTree());
        auto coils
            = masters.isEmpty() ? FanGroupCore::Coils {} : makeCoils(Data::Enum::OperatingMode::SlaveExternalAnalog);
        // For "lost" each coil first follows a signal at 50 and only then gets the row's master,
        // so a coil that ends without a value really had one. In the other histories an invalid
        // master means that the coil has never seen a value. The comparison makes sure the coils
        // are in the intended condition before the group is asked.
        for (int c = 0; c < masters.size(); ++c) {
            if (history == QLatin1String("lost"))
                setAnalogMaster(c, 50.0);
            setAnalogMaster(c, optionalOf<double>(masters[c]));
            QCOMPARE(m_coils[c]->fanCv(), optionalOf<double>(masters[c]));
        }
        const auto core = makeCore({ 0 }, 2, 3, std::move(coils));
        core->setFanCv(40.0);
        // Advancing by exactly firstValueDelay already makes the coils overdue, and the group then
        // answers 100 instead of holding its 40.
        if (history == QLatin1String("overdue"))
            clock.advance(Regl::CoilState::firstValueDelay);
        QCOMPARE(core->coilFanCv(), expected);
    }

    // A run starts only while the group stands; during it LCMM and the noise balancer are off.
    void maintenanceRunStart()
    {
        QVERIFY(loadTree());
        QVERIFY(setLcmm(true, 1.5));
        const auto core = makeCore({ 0 });
        QCOMPARE(lcmmActive()->content(), std::optional(true));

        // With the group at 1 % the run becomes due but must not begin. Waiting for startRequest()
        // first proves that the request is there, so that only the moving group can hold the run
        // back; the 20 ms then let the event loop deliver a start that should not come.
        core->setFanCv(1.0);
        QVERIFY(enableMaintenanceRun());
        QTRY_VERIFY(core->maintenanceRunCore()->startRequest());
        QTest::qWait(20);
        QVERIFY(!core->isInMaintenanceRun());

        // Once the group stands, the same request goes through. LCMM, which was active before, has
        // to be published as off, and with no maximum set the output is the run's full value.
        core->setFanCv(0.0);
        startMaintenanceRun(*core);
        QCOMPARE(lcmmActive()->content(), std::optional(false));
        QCOMPARE(noiseBalancerActive()->content(), std::optional(false));
        QCOMPARE(outputCv()->content(), std::optional(FanGroupCore::maintenanceRunFanCv));
    }

    void maintenanceRunStop_data()
    {
        QTest::addColumn<QString>("cause");

        QTest::newRow("FanCv 1") << "fanCv";
        QTest::newRow("blocked") << "block";
        QTest::newRow("switched off") << "request";
    }

    // Each row ends a running run in another way: the group gets a value of its own, the run is
    // blocked from outside, or its switch goes off. The end is awaited on the group core and on
    // the MaintenanceRunCore separately.
    void maintenanceRunStop()
    {
        QFETCH(QString, cause);

        QVERIFY(loadTree());
        QVERIFY(setLcmm(true, 1.5));
        const auto core = makeCore({ 0 });
        startMaintenanceRun(*core);
        if (cause == "fanCv")
            core->setFanCv(1.0);
        else if (cause == "block")
            core->setMaintenanceRunBlocked(true);
        else
            QVERIFY(enableMaintenanceRun(false));
        QTRY_VERIFY(!core->isInMaintenanceRun());
        QTRY_VERIFY(!core->maintenanceRunCore()->isRunning());
        // After the run LCMM comes back without being set again. The output returns to the group's
        // own value: 1 % where that ended the run, otherwise the 0 % it had from the start.
        QCOMPARE(lcmmActive()->content(), std::optional(true));
        QCOMPARE(outputCv()->content(), std::optional(cause == "fanCv" ? 1.0 : 0.0));
    }

    // Strictly inside a valid trapezoid; a corner out of order or without a percent value
    // leaves none.
    void noiseBalancerActivity_data()
    {
        QTest::addColumn<QVariantList>("ramps");
        QTest::addColumn<bool>("foreignRamp");
        QTest::addColumn<double>("fanCv");
        QTest::addColumn<bool>("expected");

        const QVariantList valid { 10.0, 20.0, 60.0, 80.0 };
        // For { 10, 20, 60, 80 } the balancer is active at 50, but not at 10 or 80, since the
        // outer corners themselves do not belong to the range.
        QTest::newRow("inside") << valid << false << 50.0 << true;
        QTest::newRow("at the start") << valid << false << 10.0 << false;
        QTest::newRow("at the end") << valid << false << 80.0 << false;
        // The ramps may meet: a start ramp ending at 20 and a stop ramp beginning at 20 still make
        // a valid shape. A stop ramp beginning at 10, before the start ramp has ended at 20, does
        // not, nor does a start ramp from 30 down to 20.
        QTest::newRow("flat top") << QVariantList { 10.0, 20.0, 20.0, 80.0 } << false << 50.0 << true;
        QTest::newRow("stop begins at start") << QVariantList { 10.0, 20.0, 10.0, 80.0 } << false << 50.0 << false;
        QTest::newRow("start ramp falls") << QVariantList { 30.0, 20.0, 60.0, 80.0 } << false << 50.0 << false;
        // The numbers are the valid ones and 50 lies inside them; it is only the unit of the last
        // corner that makes the shape invalid.
        QTest::newRow("a corner in another unit") << valid << true << 50.0 << false;
    }

    void noiseBalancerActivity()
    {
        QFETCH(QVariantList, ramps);
        QFETCH(bool, foreignRamp);
        QFETCH(double, fanCv);
        QFETCH(bool, expected);

        // The unit is changed through the fixture passed to the callback while the tree is being
        // loaded. A QVERIFY that fails in the lambda leaves only the lambda.
        QVERIFY(loadTree([&](const TestSupport::DataTreeFixture &fixture) {
            if (foreignRamp)
                QVERIFY(
                    fixture.setFloat64Unit(ParamClass::NoiseBalancerFanCvStopRampEnd, Data::Tree::UnitType::Factor));
        }));
        const auto core = makeCore({ 0 });
        core->setFanCv(fanCv);
        // Switch and corners are written to a core that already has its FanCv, so the activity has
        // to follow parameter changes and not only new control values.
        QVERIFY(setNoiseBalancer(true, ramps));
        QCOMPARE(noiseBalancerActive()->content(), std::optional(expected));
        QCOMPARE(lcmmActive()->content(), std::optional(false));
    }

    // With the noise balancer on, LCMM holds up to the group's minimum times LcmmHyst, which
    // counts as 1.0 in any unit but Factor.
    void lcmmActivity_data()
    {
        QTest::addColumn<bool>("noiseBalancerOn");
        QTest::addColumn<bool>("foreignHyst");
        QTest::addColumn<double>("fanCv");
        QTest::addColumn<bool>("expected");

        // The limit is 20 × 1.5 = 30: LCMM is still active at exactly 30 and off at 30.5. Without
        // the noise balancer there is no such limit, and 90 keeps it active.
        QTest::newRow("at the limit") << true << false << 30.0 << true;
        QTest::newRow("above the limit") << true << false << 30.5 << false;
        QTest::newRow("without noise balancer") << false << false << 90.0 << true;
        // With the hysteresis counted as 1.0 the limit falls to 20 × 1.0 = 20. So 25 is too much,
        // although it would be below 30, and 20 itself still holds.
        QTest::newRow("hysteresis in another unit") << true << true << 25.0 << false;
        QTest::newRow("hysteresis in another unit, at the minimum") << true << true << 20.0 << true;
    }

    void lcmmActivity()
    {
        QFETCH(bool, noiseBalancerOn);
        QFETCH(bool, foreignHyst);
        QFETCH(double, fanCv);
        QFETCH(bool, expected);

        QVERIFY(loadTree([&](const TestSupport::DataTreeFixture &fixture) {
            if (foreignHyst)
                QVERIFY(fixture.setFloat64Unit(ParamClass::LcmmHyst, Data::Tree::UnitType::Percent));
        }));
        // The null state leaves the group's minimum to the test.
        group(ParamClass::CurPolicyEcFanCvMin)->setContent(20.0);
        QVERIFY(setLcmm(true, 1.5));
        // No corners are passed: the rows differ in the noise balancer's switch, and the corners
        // stay as loaded.
        QVERIFY(setNoiseBalancer(noiseBalancerOn, {}));
        const auto core = makeCore({ 0 });
        core->setFanCv(fanCv);
        QCOMPARE(lcmmActive()->content(), std::optional(expected));
    }

    // A block that does not change leaves the activities as they are; the same maximum twice is
    // taken once.
    void unchangedSetters()
    {
        QVERIFY(loadTree());
        QVERIFY(setLcmm(true, 1.5));
        const auto core = makeCore({ 0 });
        core->setLcmmBlocked(true);
        QCOMPARE(lcmmActive()->content(), std::optional(false));
        // The true written by hand is a marker that contradicts the block. If the repeated
        // setLcmmBlocked(true), or the noise balancer block that does not change, worked out the
        // activities again, it would be overwritten with false.
        lcmmActive()->setContent(true);
        core->setLcmmBlocked(true);
        core->setNoiseBalancerBlocked(false);
        QCOMPARE(lcmmActive()->content(), std::optional(true));
        core->setLcmmBlocked(false);
        QCOMPARE(lcmmActive()->content(), std::optional(true));

        // The debug messages of the category have to be enabled, as the test counts them to see
        // how often the maximum was really taken.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.FanGroup.debug=true"));
        TestSupport::LogCapture log;
        core->setMaxFanCv(40.0);
        // The 7 marks the output in the same way: a second setMaxFanCv(40) that recalculated would
        // replace it.
        outputCv()->setContent(7.0);
        core->setMaxFanCv(40.0);
        // Filter rules apply to the whole process, so they are put back before the checks, any of
        // which leaves the function when it fails.
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(log.count("Setting max FanCv to std::optional(40)"), 1);
        QCOMPARE(outputCv()->content(), std::optional(7.0));
        QCOMPARE(core->maxFanCv(), std::optional(40.0));
    }

    // EC views row by row, each by column, numbered along the columns here; a change of drive type
    // replaces them, and fans without a view lose their control value and direction.
    void driveType()
    {
        QVERIFY(loadTree());
        setDriveType(FanDriveType::EcFan);
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.FanGroup.debug=true"));
        TestSupport::LogCapture log;
        const auto core = makeCore({ 0, 1 }, 2, 3, {}, Data::Enum::FanLayout::AlongColumn);
        QLoggingCategory::setFilterRules(QString());
        // With two rows and three columns numbered along the columns, a fan's number is column × 2
        // + row: row 1, column 1 is fan 3. The views are created along the rows all the same,
        // which gives the order 0, 2, 4, 1, 3, 5.
        const QStringList expected { "Creating fans for group: 0", "Adding fan 0 at FanPosition(row: 0, column: 0)",
            "Adding fan 2 at FanPosition(row: 0, column: 1)", "Adding fan 4 at FanPosition(row: 0, column: 2)",
            "Adding fan 1 at FanPosition(row: 1, column: 0)", "Adding fan 3 at FanPosition(row: 1, column: 1)",
            "Adding fan 5 at FanPosition(row: 1, column: 2)" };
        QStringList logged;
        for (const auto &message : log.messages(QtDebugMsg, "tavo.regl.FanGroup"))
            logged << message.text;
        QCOMPARE(logged, expected);
        auto *ec = dynamic_cast<Regl::EcFanGroupState *>(core->state());
        QVERIFY(ec);
        QCOMPARE(int(ec->fanViews().size()), 6);
        // Views are indexed by creation, not by fan number: index 3 is the first view of the
        // second row, which is fan 1.
        QCOMPARE(ec->fanViews()[3]->nodeSubidx(), 1);

        core->setFanCv(40.0);
        core->setInverse(Data::Enum::FanRotationDirection::Backward);
        QCOMPARE(fanCv(5)->content(), std::optional(40.0));
        QCOMPARE(fanDirection(5)->content(), std::optional<int>(Data::Enum::FanRotationDirection::Backward));

        // The EC state is replaced here, so ec must not be used again until it has been fetched
        // anew after the next change.
        setDriveType(FanDriveType::AnalogFanDrive);
        QVERIFY(!dynamic_cast<Regl::EcFanGroupState *>(core->state()));
        for (int n = 0; n < 6; ++n) {
            QCOMPARE(fanCv(n)->content(), none);
            QCOMPARE(fanDirection(n)->content(), std::optional<int>());
        }
        // The analog state works from the group's output alone: at 40 % it publishes the group as
        // active with an air volume of 40.
        QCOMPARE(groupFanActive()->content(), std::optional(true));
        QCOMPARE(group(ParamClass::FanAirVolume)->content(), std::optional(40.0));

        // A frequency drive uses the same EC state class. The new views get the 40 the group still
        // holds, without another setFanCv.
        setDriveType(FanDriveType::FrequencyDrive);
        ec = dynamic_cast<Regl::EcFanGroupState *>(core->state());
        QVERIFY(ec);
        QCOMPARE(int(ec->fanViews().size()), 6);
        QCOMPARE(fanCv(5)->content(), std::optional(40.0));

        fan(0, ParamClass::CurPolicyEcFanCvMin)->setContent(12.0);
        QCOMPARE(group(ParamClass::CurPolicyEcFanCvMin)->content(), std::optional(12.0));
        flag(Paths::envActuatorsEcFan(0), ParamClass::FanActive)->setContent(true);
        QCOMPARE(groupFanActive()->content(), std::optional(true));
        // Without a drive type the null state publishes "not active" and an air volume of 0, but
        // leaves the minimum of 12 from the former fans in place.
        setDriveType(std::nullopt);
        QVERIFY(dynamic_cast<Regl::NullFanGroupState *>(core->state()));
        QCOMPARE(groupFanActive()->content(), std::optional(false));
        QCOMPARE(group(ParamClass::FanAirVolume)->content(), std::optional(0.0));
        QCOMPARE(group(ParamClass::CurPolicyEcFanCvMin)->content(), std::optional(12.0));
    }

    // Indices outside the path catalogue are refused before a catalogue path is asked for them.
    void outsideCatalogue()
    {
        QVERIFY(loadTree());
        TestSupport::LogCapture log;
        // The node is fetched by its key from the parent, because the path functions cover only
        // groups 0 and 1. It is checked to exist, so the refusal below is due to the index and not
        // to a missing node.
        const auto group = tree->node(Paths::motorManagementRegulation())
                               ->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::ForFanGroup, 2));
        QVERIFY(group);
        QVERIFY(!FanGroupCore::create(group, { 0 }, {}, HeatX::FanPositioner(1, 1, Data::Enum::FanLayout::AlongRow)));
        QVERIFY(log.contains("fan group 2 is outside the path catalogue (0 to 1)"));

        setDriveType(FanDriveType::EcFan);
        // Row 1 of 13 columns, numbered along the rows, holds the fans 13 to 25. The last two are
        // left out with a warning each and the group is still built, with the 11 fans from 13 to
        // 23.
        const auto core = makeCore({ 1 }, 2, 13);
        QVERIFY(core);
        QCOMPARE(int(static_cast<Regl::EcFanGroupState *>(core->state())->fanViews().size()), 11);
        QVERIFY(log.contains("fan 24 is outside the path catalogue (0 to 23)"));
        QVERIFY(log.contains("fan 25 is outside the path catalogue (0 to 23)"));
    }

    // A slave coil's bus master reaches the fans of an EC group and the analog drive of an analog
    // one.
    void coilToFans_data()
    {
        QTest::addColumn<int>("driveType");

        QTest::newRow("EC fans") << int(FanDriveType::EcFan);
        QTest::newRow("analog fan drive") << int(FanDriveType::AnalogFanDrive);
    }

    void coilToFans()
    {
        QFETCH(int, driveType);

        QVERIFY(loadTree());
        auto coils = makeCoils(Data::Enum::OperatingMode::SlaveExternalBus);
        // Of the two bus masters the larger one, 35, must become the group's value.
        QVERIFY(setParam<Float64Param>(Paths::motorManagementRegulationForCoilMasterFanCv(0),
            ParamClass::BusMasterFanCv, 35.0));
        QVERIFY(setParam<Float64Param>(Paths::motorManagementRegulationForCoilMasterFanCv(1),
            ParamClass::BusMasterFanCv, 10.0));
        QVERIFY(setParam<Float64Param>(Paths::motorManagementFeaturesAnalogFanDriveForFanGroup(0),
            ParamClass::FanDriveCvMax, 80.0));
        setDriveType(driveType);
        const auto core = makeCore({ 0, 1 }, 2, 3, std::move(coils));
        QCOMPARE(core->coilFanCv(), 35.0);
        // The test itself carries the coils' value over to the group here; coilFanCv() only
        // reports it.
        core->setFanCv(core->coilFanCv());
        QCOMPARE(outputCv()->content(), std::optional(35.0));
        const auto driveCv = value(Paths::motorManagementFeaturesAnalogFanDriveForFanGroup(0), ParamClass::FanDriveCv);
        // The analog drive value, 35 × 80 / 100 = 28, is published for both drive types. What
        // differs is the fans: an EC group gives each one 35 and a signal of 0.35, an analog group
        // leaves both empty.
        QCOMPARE(driveCv->content(), std::optional(35.0 * 80.0 / 100.0));
        for (int n = 0; n < 6; ++n) {
            const bool ec = driveType == FanDriveType::EcFan;
            QCOMPARE(fanCv(n)->content(), ec ? std::optional(35.0) : none);
            QCOMPARE(fanCv(n, ParamClass::AnalogSignalValue)->content(), ec ? std::optional(0.35) : none);
        }
    }

    // Data points the tree cannot make: their warnings, and the group runs on what it has.
    void missingDataPoints()
    {
        // The rows are deleted before the tree is built from the data. The typed tables come first
        // and param_classes last, so no typed row remains without its class.
        tree = std::make_unique<TestSupport::UnitTree>(
            QStringLiteral("DELETE FROM param_float64_classes WHERE param_classes_id IN (687, 193);\n"
                           "DELETE FROM param_bool_classes WHERE param_classes_id = 354;\n"
                           "DELETE FROM param_enum_classes WHERE param_classes_id = 245;\n"
                           "DELETE FROM param_classes WHERE param_classes_id IN (687, 193, 354, 245);\n"));
        QVERIFY(tree->isValid());
        QVERIFY(setNoiseBalancer(true, {}));
        // Written directly, as setLcmm would also write LcmmHyst, one of the points expected to be
        // missing.
        QVERIFY(setParam<BoolParam>(Paths::motorManagementFeaturesLcmmForFanGroup(0), ParamClass::LcmmOn, true));
        setDriveType(FanDriveType::EcFan);
        // The capture has to be running before makeCore, because the warnings come while the core
        // is being built.
        TestSupport::LogCapture log;
        auto core = makeCore({ 0 });
        for (const char *name : { "OutputFanGroupCv", "LcmmHyst", "FanActive", "FanRotationDirection" })
            QVERIFY2(
                log.contains(
                    QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::%1").arg(QLatin1String(name))),
                name);
        // LCMM still has a limit without its hysteresis point: with the noise balancer on it is
        // active at 0 and off at 40. The fans also get their 40 although the group's output point
        // is missing.
        core->setFanCv(0.0);
        QCOMPARE(lcmmActive()->content(), std::optional(true));
        core->setFanCv(40.0);
        core->setInverse(Data::Enum::FanRotationDirection::Backward);
        QCOMPARE(fanCv(2)->content(), std::optional(40.0));
        QCOMPARE(lcmmActive()->content(), std::optional(false));
        // Changing the state and destroying the core have to cope with the missing points too, and
        // the fans' values are still emptied.
        setDriveType(FanDriveType::AnalogFanDrive);
        core.reset();
        QCOMPARE(fanCv(2)->content(), none);
    }

    // The group's published values go with it, its minimum control value stays.
    void destruction()
    {
        QVERIFY(loadTree());
        QVERIFY(setLcmm(true, 1.5));
        setDriveType(FanDriveType::EcFan);
        auto core = makeCore({ 0 });
        core->setFanCv(50.0);
        fan(0, ParamClass::CurPolicyEcFanCvMin)->setContent(12.0);
        QCOMPARE(group(ParamClass::CurPolicyEcFanCvMin)->content(), std::optional(12.0));
        QCOMPARE(fanCv(0)->content(), std::optional(50.0));
        // The data points belong to the tree and outlive the core, so they can be read after it is
        // gone. Each value is expected to be empty, not 0 or false, which would look like a group
        // that merely stands.
        core.reset();
        QCOMPARE(value(Paths::motorManagementRegulationForFanGroupFanCv(0), ParamClass::FanCv)->content(), none);
        QCOMPARE(value(Paths::motorManagementRegulationForFanGroupFanCv(0), ParamClass::AnalogSignalValue)->content(),
            none);
        QCOMPARE(outputCv()->content(), none);
        QCOMPARE(groupFanActive()->content(), std::optional<bool>());
        QCOMPARE(group(ParamClass::FanAirVolume)->content(), none);
        QCOMPARE(lcmmActive()->content(), std::optional<bool>());
        QCOMPARE(noiseBalancerActive()->content(), std::optional<bool>());
        QCOMPARE(fanCv(0)->content(), none);
        QCOMPARE(value(Paths::motorManagementFeaturesAnalogFanDriveForFanGroup(0), ParamClass::FanDriveCv)->content(),
            none);
        QCOMPARE(group(ParamClass::CurPolicyEcFanCvMin)->content(), std::optional(12.0));
    }
};

// The QCoreApplication set up by this main provides the event loop that the polled maintenance run
// checks need. The moc output is included below because the Q_OBJECT class is defined in this
// .cpp.
QTEST_GUILESS_MAIN(TestFanGroupCore)

#include "tst_fangroupcore.moc"
