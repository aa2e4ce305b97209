// Motor management with its real parts on a copy of the unit's databases: the chart's modes, the
// control value and rotation each mode hands the fan groups, the mode events, the groups' blocks
// and how coils and fan rows form the groups.
#include "MotorManagementSc.h"
#include "data/DataStore.h"
#include "data/enum/DeviceType.h"
#include "data/enum/FanRotationDirection.h"
#include "data/enum/OperatingMode.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "regl/coil/CoilCore.h"
#include "regl/fangroup/FanGroupCore.h"
#include "regl/feature/FeatureManager.h"
#include "regl/motor/MotorManagement.h"
#include "support/DataStoreCopy.h"
#include "support/EepromFiles.h"
#include "support/OptionalVariant.h"
#include "support/UnitTree.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::DataPointError;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::Int64Param;
using Data::Tree::ParamClass;
using Data::Tree::PurePath;
using Regl::MotorManagement;
namespace Paths = Data::Tree::Paths;

namespace {

using Opt = std::optional<double>;
// Held as plain int because direction() returns an optional int and the test data has an int
// column; QCOMPARE needs the same type on both sides.
constexpr int forward = Data::Enum::FanRotationDirection::Forward;
constexpr int backward = Data::Enum::FanRotationDirection::Backward;

} // namespace

// Each test sets up coils, rows and fans through parameters of a copied data store, then switches
// the feature on, upon which the feature manager creates MotorManagement. The chart changes state
// through the event loop, so states are awaited with QTRY_VERIFY or enter(), while process()
// carries out one control step whose results are read from the tree directly afterwards. Settings
// belong before setFeature(true), unless a test wants to see a change or a rebuild in the running
// system.
class TestMotorManagement : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared before the manager, which works on this store through a raw pointer: members are
    // destroyed in reverse order, so the manager goes first.
    std::unique_ptr<Data::DataStore> m_store;
    std::unique_ptr<Regl::FeatureManager> m_manager;

    std::shared_ptr<Data::Tree::Node> node(const PurePath &path) const { return m_store->rootNode()->getNode(path); }
    template<typename T>
    std::shared_ptr<T> point(const PurePath &path, ParamClass::Id id) const
    {
        return node(path)->dataPoint<T>(id);
    }
    // A refused value fails the test, but QCOMPARE returns only from this helper, so the caller
    // still runs its next line.
    template<typename T, typename V>
    void set(const PurePath &path, ParamClass::Id id, const V &value) const
    {
        QCOMPARE(point<T>(path, id)->setContent(value), DataPointError::None);
    }
    // An empty value resets the parameter to its default; the schema gives these percent values
    // one and refuses to store none.
    void setPercent(const PurePath &path, ParamClass::Id id, Opt value) const
    {
        const auto param = point<Float64Param>(path, id);
        if (value)
            QCOMPARE(param->setContent(value), DataPointError::None);
        else
            param->resetContent();
    }
    // Coil c belongs to the rows given.
    void setRows(int coil, std::initializer_list<int> rows) const
    {
        // Writes every row, the false ones too, so the result does not depend on what the copied
        // database or an earlier call left. With rows { 1 }, row 0 is cleared and row 1 is set.
        for (int row = 0; row < Paths::coilFanRowCount; ++row) {
            const bool belongs = std::find(rows.begin(), rows.end(), row) != rows.end();
            set<BoolParam>(Paths::heatExchangerCoilsCoilForFanRow(coil, row), ParamClass::BelongsToFanRow, belongs);
        }
    }
    // The fan count is the total over all rows, not the number per row: 2 rows with 4 fans have 2
    // fans each.
    void setCounts(qint64 coils, qint64 rows, qint64 fans) const
    {
        set<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount, coils);
        set<Int64Param>(Paths::heatExchangerFans(), ParamClass::FanRowCount, rows);
        set<Int64Param>(Paths::heatExchangerFans(), ParamClass::FanCount, fans);
    }
    // Coil c's value in slave operation, taken from the bus.
    void setCoilFanCv(int coil, Opt percent) const
    {
        setPercent(Paths::motorManagementRegulationForCoilMasterFanCv(coil), ParamClass::BusMasterFanCv, percent);
    }
    void setFlag(const PurePath &path, ParamClass::Id id, std::optional<bool> value) const
    {
        point<BoolProcessData>(path, id)->setContent(value);
    }
    // Drives the chart both ways: true lets it leave start-up for regulation, and false takes it
    // back to start-up, even out of manual mode.
    void setStartupDone(std::optional<bool> done) const
    {
        setFlag(Paths::system(), ParamClass::StartupReallyDone, done);
    }
    // Both the inverse run and SLCMM wait for this flag when they are asked for through their own
    // inputs; enter() gets into them without it.
    void setFanInverseAvail(std::optional<bool> avail) const
    {
        setFlag(Paths::heatExchangerFans(), ParamClass::FanInverseAvail, avail);
    }
    // The manager reacts within the write: motorManagement() is set or null as soon as this
    // returns, and the tests rely on that without waiting.
    void setFeature(bool on) const { set<BoolParam>(Paths::motorManagement(), ParamClass::MotorManagementOn, on); }
    // Night setback through its contact on digital input 1.
    void setNightSetback(bool active) const
    {
        const auto input = node(Paths::envDevicesIocDigitalInput(1));
        QVERIFY(TestSupport::UnitTree::select(node(Paths::motorManagementFeaturesNightSetbackStartNightSetback()),
            ParamClass::DigitalInputSrc, input));
        setFlag(Paths::envDevicesIocDigitalInput(1), ParamClass::DigitalSignalValue, active);
    }

    // The inverse run's start contact on digital input 2: a start request that holds.
    void setInverseRunContact(bool on) const
    {
        // A different input from night setback's, so that one test can hold both contacts
        // independently.
        const auto input = node(Paths::envDevicesIocDigitalInput(2));
        QVERIFY(TestSupport::UnitTree::select(node(Paths::motorManagementFeaturesInverseRunStartInverseRun()),
            ParamClass::DigitalInputSrc, input));
        setFlag(Paths::envDevicesIocDigitalInput(2), ParamClass::DigitalSignalValue, on);
    }
    // The chart stays in the state while it takes what was submitted.
    bool staysIn(const char *state) const
    {
        // Staying put gives no condition to wait for, so the event loop runs for 50 ms and the
        // state is checked once after that.
        QTest::qWait(50);
        return isActive(state);
    }
    // Blocks of every group: LCMM, maintenance run, noise balancer.
    QList<bool> groupBlocks() const
    {
        // Three flags for each group, group 0 first. With two groups that makes six entries, and
        // the maintenance run's are at index 1 and 4.
        QList<bool> all;
        for (const auto &group : motorManagement()->fanGroups())
            all << group->lcmmBlocked() << group->maintenanceRunBlocked() << group->noiseBalancerBlocked();
        return all;
    }
    void setSlaveMode() const
    {
        // In this mode a coil's value is the bus value that setCoilFanCv() writes, so a test can
        // choose it freely. Outside it the coil has no value here, which one row of
        // inverseRunStart uses.
        set<Data::Tree::EnumParam>(Paths::motorManagementRegulation(), ParamClass::OperatingMode,
            int(Data::Enum::OperatingMode::SlaveExternalBus));
        setPercent(Paths::motorManagementRegulation(), ParamClass::FanCvStart, 0.0);
    }

    // Null while the feature is off. The helpers built on it, such as isActive() and group(), use
    // the pointer directly and so need the feature switched on.
    MotorManagement *motorManagement() const { return m_manager->motorManagement(); }
    bool isActive(const char *state) const { return motorManagement()->chart()->isActive(QLatin1String(state)); }
    // Commissions the unit and takes the chart on through the events into the state. Manual mode
    // is the operator's; a special mode is only submitted, so the next step may end it again.
    bool enter(const QString &state) const
    {
        // Each wait is limited to 2000 ms, and a timeout is reported as false so that the caller's
        // QVERIFY fails at its own line. The chart must be in start-up or on its way there, so a
        // call from another state times out at this first wait.
        if (!QTest::qWaitFor([this] { return isActive("startup"); }, 2000))
            return false;
        if (state == QLatin1String("startup"))
            return true;
        setStartupDone(true);
        if (!QTest::qWaitFor([this] { return isActive("regulation"); }, 2000))
            return false;
        // Manual mode follows a parameter and holds until that is cleared. The other modes are
        // entered by an event named after the state, for example inverseRun.enable.
        if (state == QLatin1String("manualMode"))
            set<BoolParam>(Paths::motorManagementFeaturesManualMode(), ParamClass::ManualFanOn, true);
        else if (state != QLatin1String("regulation"))
            motorManagement()->chart()->submitEvent(state + QStringLiteral(".enable"));
        return QTest::qWaitFor([this, &state] { return motorManagement()->chart()->isActive(state); }, 2000);
    }

    Regl::FanGroupCore *group(int g) const { return motorManagement()->fanGroups().at(std::size_t(g)).get(); }
    // Reads the value handed to the group, which can still be empty before the chart has entered
    // its first state.
    Opt groupFanCv(int g) const
    {
        return point<Float64ProcessData>(Paths::motorManagementRegulationForFanGroupFanCv(g), ParamClass::FanCv)
            ->content();
    }
    // Empty for a fan that no group drives, which is how fansPerRow() finds the unused ones.
    std::optional<int> direction(int fan) const
    {
        return point<Data::Tree::EnumProcessData>(Paths::motorManagementRegulationForFan(fan),
            ParamClass::FanRotationDirection)
            ->content();
    }
    // The takeover value: it carries the speed wanted in an inverse run or SLCMM, while the groups
    // themselves are given 0 %. In the other modes it is empty.
    Opt outputFanSystemCv() const
    {
        return point<Float64ProcessData>(Paths::motorManagementRegulation(), ParamClass::OutputFanSystemCv)->content();
    }
    // An empty count becomes -1, so it cannot pass for the 0 groups that some rows of grouping()
    // expect.
    qint64 fanGroupCount() const
    {
        return point<Data::Tree::Int64ProcessData>(Paths::heatExchangerFans(), ParamClass::FanGroupCount)
            ->content()
            .value_or(-1);
    }

    // One coil in slave operation on its bus value, one row of two EC fans; motor management on.
    void buildOneGroup()
    {
        // Counts, rows and mode are in place before the feature goes on, so the groups are formed
        // once from the final layout. The group exists right after that, without an event loop
        // run.
        setCounts(1, 1, 2);
        setRows(0, { 0 });
        setSlaveMode();
        setFeature(true);
        QVERIFY(motorManagement());
        QCOMPARE(fanGroupCount(), 1);
    }

private slots:
    void init()
    {
        // The data store works on a copy inside this directory, so tests can change parameters
        // without touching the databases they start from.
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = TestSupport::makeDataStoreCopy(*m_dir,
            TestSupport::EepromFiles::board(Data::Enum::DeviceType::TavoEc, Data::Enum::SystemVariant::DrunLegacy));
        // Marked available but switched off: the manager starts without motor management, and each
        // test creates it once its own layout is written.
        setFlag(Paths::motorManagement(), ParamClass::MotorManagementAvail, true);
        setFeature(false);
        Regl::FeatureServices services;
        services.dataStore = m_store.get();
        m_manager = std::make_unique<Regl::FeatureManager>(node(Paths::motorManagement())->parent(), services);
        QVERIFY(!motorManagement());
    }
    void cleanup()
    {
        // Taken down in reverse order of creation: the manager uses the store, and the store's
        // files lie in the directory.
        m_manager.reset();
        m_store.reset();
        m_dir.reset();
    }

    // Built with its groups but no control value; the chart starts in start-up at 0 % forward and
    // follows the commissioning state; switched off, no takeover value is left.
    void lifecycle()
    {
        setCoilFanCv(0, 40.0);
        buildOneGroup();
        QCOMPARE(motorManagement()->coils().size(), std::size_t(1));
        // Has to be read before the event loop runs: entering start-up sets the value to 0 %, and
        // the empty state before it would no longer be seen.
        QCOMPARE(groupFanCv(0), Opt());
        QCOMPARE(outputFanSystemCv(), Opt());

        QTRY_VERIFY(isActive("startup"));
        QCOMPARE(groupFanCv(0), Opt(0.0));
        QCOMPARE(direction(0), std::optional(forward));

        setStartupDone(true);
        QTRY_VERIFY(isActive("regulation"));
        // Reaching regulation does not by itself bring the coil's value to the group in this test;
        // the control step does, and 0 % becomes the 40 % from the bus.
        motorManagement()->process();
        QCOMPARE(groupFanCv(0), Opt(40.0));

        set<BoolParam>(Paths::motorManagementFeaturesManualMode(), ParamClass::ManualFanOn, true);
        QTRY_VERIFY(isActive("manualMode"));
        // Manual mode is still requested at this point, so this shows that losing the
        // commissioning state outranks the operator's request.
        setStartupDone(false);
        QTRY_VERIFY(isActive("startup"));
        QCOMPARE(groupFanCv(0), Opt(0.0));

        // No takeover value outlives motor management.
        set<BoolParam>(Paths::motorManagementFeaturesManualMode(), ParamClass::ManualFanOn, false);
        // Works here because the chart is back in start-up, where enter() begins. The request for
        // manual mode has been cleared first, as it would otherwise compete with the inverse run.
        QVERIFY(enter(QStringLiteral("inverseRun")));
        motorManagement()->process();
        QVERIFY(outputFanSystemCv());
        setFeature(false);
        QVERIFY(!motorManagement());
        QCOMPARE(outputFanSystemCv(), Opt());
    }

    // Night setback and a mode's own maximum only ever lower a value, so the smallest one counts.
    // The groupCv column is what the fan groups get, takeover is what goes to OutputFanSystemCv;
    // the two special modes give 0 % to the groups and put their value in the takeover.
    void controlValue_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QVariant>("manualFanCv");
        QTest::addColumn<bool>("manualInvert");
        QTest::addColumn<QVariant>("modeFanCv");
        QTest::addColumn<QVariant>("modeMax");
        QTest::addColumn<bool>("nightSetback");
        QTest::addColumn<QVariant>("nightSetbackMax");
        QTest::addColumn<double>("groupCv");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QVariant>("takeover");

        // An invalid QVariant stands for an empty optional. For a parameter that means its
        // default, for a process value it means no content.
        const QVariant none;
        QTest::newRow("start-up") << "startup" << none << false << none << none << false << none << 0.0 << forward
                                  << none;
        QTest::newRow("manual, empty") << "manualMode" << none << false << none << none << false << none << 0.0
                                       << forward << none;
        // The smaller of 80 and 50 goes to the group, so 50 % arrives although the operator asked
        // for more.
        QTest::newRow("manual 80 under setback 50") << "manualMode" << QVariant(80.0) << false << none << none << true
                                                    << QVariant(50.0) << 50.0 << forward << none;
        // The operator asks for reversed rotation, but FanInverseAvail is not set in this test, so
        // the fans keep turning forward at the full 30 %.
        QTest::newRow("manual inverted without inverse fans")
            << "manualMode" << QVariant(30.0) << true << none << none << false << none << 30.0 << forward << none;
        QTest::newRow("inverse run 60") << "inverseRun" << none << false << QVariant(60.0) << none << false << none
                                        << 0.0 << backward << QVariant(60.0);
        // Two limits apply at once: 40 is cut to 30 by the mode's maximum and to 20 by the
        // setback. Only the takeover value shows the 20.
        QTest::newRow("SLCMM 40, maximum 30, setback 20")
            << "slcmm" << none << false << QVariant(40.0) << QVariant(30.0) << true << QVariant(20.0) << 0.0 << backward
            << QVariant(20.0);
        // A missing SLCMM value becomes a takeover of 0 %, not an empty one, so whoever reads it
        // still gets a number.
        QTest::newRow("SLCMM empty") << "slcmm" << none << false << none << none << false << none << 0.0 << backward
                                     << QVariant(0.0);
        QTest::newRow("regulation 80 under setback 50") << "regulation" << none << false << QVariant(80.0) << none
                                                        << true << QVariant(50.0) << 50.0 << forward << none;
        // The limit of 50 is configured but the contact is off, so 80 passes through unchanged.
        QTest::newRow("regulation 80") << "regulation" << none << false << QVariant(80.0) << none << false
                                       << QVariant(50.0) << 80.0 << forward << none;
    }
    void controlValue()
    {
        QFETCH(QString, state);
        QFETCH(QVariant, manualFanCv);
        QFETCH(bool, manualInvert);
        QFETCH(QVariant, modeFanCv);
        QFETCH(QVariant, modeMax);
        QFETCH(bool, nightSetback);
        QFETCH(QVariant, nightSetbackMax);
        QFETCH(double, groupCv);
        QFETCH(int, direction);
        QFETCH(QVariant, takeover);

        buildOneGroup();
        setPercent(Paths::motorManagementFeaturesManualMode(), ParamClass::ManualFanCv,
            TestSupport::optionalOf<double>(manualFanCv));
        set<BoolParam>(Paths::motorManagementFeaturesManualMode(), ParamClass::ManualFanInvert, manualInvert);
        setPercent(Paths::motorManagementFeaturesNightSetback(), ParamClass::NightSetbackFanCvMax,
            TestSupport::optionalOf<double>(nightSetbackMax));
        // One column serves three modes: it becomes the inverse run's parameter, SLCMM's process
        // value or the coil's bus value, depending on the state under test.
        const Opt mode = TestSupport::optionalOf<double>(modeFanCv);
        if (state == QLatin1String("inverseRun"))
            setPercent(Paths::motorManagementFeaturesInverseRun(), ParamClass::InverseRunFanCv, mode);
        if (state == QLatin1String("slcmm")) {
            // This is process data and not a parameter, so it can really be emptied; the row with
            // an empty SLCMM value depends on that.
            point<Float64ProcessData>(Paths::motorManagementFeaturesSlcmm(), ParamClass::FanCv)->setContent(mode);
            setPercent(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmFanCvMax,
                TestSupport::optionalOf<double>(modeMax));
        }
        if (state == QLatin1String("regulation"))
            setCoilFanCv(0, mode);
        set<BoolParam>(Paths::motorManagementFeaturesNightSetback(), ParamClass::NightSetbackDuringManualMode, true);
        setNightSetback(nightSetback);
        QVERIFY(enter(state));

        motorManagement()->process();
        QCOMPARE(groupFanCv(0), Opt(groupCv));
        // The fetched local variable hides the method of the same name, hence the explicit this.
        QCOMPARE(this->direction(0), std::optional(direction));
        QCOMPARE(outputFanSystemCv(), TestSupport::optionalOf<double>(takeover));
        // In regulation the setback reaches the group as its maximum. Once the contact opens, the
        // next step has to remove that maximum, and the group returns from 50 to 80 %.
        if (state == QLatin1String("regulation")) {
            QCOMPARE(group(0)->maxFanCv(), nightSetback ? TestSupport::optionalOf<double>(nightSetbackMax) : Opt());
            setNightSetback(false);
            motorManagement()->process();
            QCOMPARE(group(0)->maxFanCv(), Opt());
            QCOMPARE(groupFanCv(0), mode);
        }
    }

    // The inverse run starts on its contact from regulation only when the fans can turn
    // backwards, night setback is off and no coil with a value is above the limit.
    void inverseRunStart_data()
    {
        QTest::addColumn<int>("coils");
        QTest::addColumn<bool>("slave");
        QTest::addColumn<bool>("inverseAvail");
        QTest::addColumn<bool>("nightSetback");
        QTest::addColumn<bool>("starts");
        // With no coil there is no value that could be above the limit, so the condition holds.
        QTest::newRow("no coils") << 0 << true << true << false << true;
        // The bus value of 60 is written here too, but outside slave operation it does not become
        // the coil's value and cannot hold the inverse run back.
        QTest::newRow("coil without a value is ignored") << 1 << false << true << false << true;
        // In slave operation the 60 counts, and as it is above the limit of 50 the start is
        // refused.
        QTest::newRow("coil at 60 against 50") << 1 << true << true << false << false;
        QTest::newRow("fans cannot turn backwards") << 0 << true << false << false << false;
        QTest::newRow("night setback") << 0 << true << true << true << false;
    }
    void inverseRunStart()
    {
        QFETCH(int, coils);
        QFETCH(bool, slave);
        QFETCH(bool, inverseAvail);
        QFETCH(bool, nightSetback);
        QFETCH(bool, starts);
        setCounts(coils, 1, 2);
        setRows(0, { 0 });
        if (slave)
            setSlaveMode();
        setCoilFanCv(0, 60.0);
        setPercent(Paths::motorManagementFeaturesInverseRun(), ParamClass::InverseRunCondiFanCvMax, 50.0);
        setNightSetback(nightSetback);
        setFeature(true);
        QVERIFY(enter(QStringLiteral("regulation")));
        // Set only after regulation is reached, and the contact after that, so that the start is
        // asked for with all other conditions settled.
        setFanInverseAvail(inverseAvail);

        setInverseRunContact(true);
        motorManagement()->process();
        // No event is submitted here: the chart has to get into the inverse run from the contact
        // and the conditions alone.
        if (starts)
            QTRY_VERIFY(isActive("inverseRun"));
        else
            QVERIFY(staysIn("regulation"));
    }

    // Night setback ends a running inverse run at once.
    void nightSetbackEndsInverseRun()
    {
        // Without coils no control value can prevent the start, which leaves night setback as the
        // only condition that changes.
        setCounts(0, 1, 2);
        setPercent(Paths::motorManagementFeaturesInverseRun(), ParamClass::InverseRunCondiFanCvMax, 50.0);
        setFeature(true);
        QVERIFY(enter(QStringLiteral("regulation")));
        setFanInverseAvail(true);
        setInverseRunContact(true);
        QTRY_VERIFY(isActive("inverseRun"));
        // The start contact is still closed and process() is not called, so the setback has to end
        // the run by itself, against a request that holds.
        setNightSetback(true);
        QTRY_VERIFY(isActive("regulation"));
    }

    // Asked for in the same step, the inverse run goes before SLCMM: regulation takes the first
    // special mode it is asked for, and SLCMM waits until the inverse run has ended.
    void inverseRunBeforeSlcmm()
    {
        setCounts(0, 1, 2);
        setPercent(Paths::motorManagementFeaturesInverseRun(), ParamClass::InverseRunCondiFanCvMax, 50.0);
        setFeature(true);
        QVERIFY(enter(QStringLiteral("regulation")));
        // Both wait for fans that can turn backwards, which come last and at once for both.
        setFlag(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmActive, true);
        setInverseRunContact(true);
        // Both modes are requested by now, yet neither may start while the fans cannot turn
        // backwards.
        QVERIFY(staysIn("regulation"));
        setFanInverseAvail(true);
        motorManagement()->process();
        QTRY_VERIFY(isActive("inverseRun"));
        // SLCMM is still being asked for in this further step, and it must not displace the mode
        // that is already running.
        motorManagement()->process();
        QVERIFY(staysIn("inverseRun"));
    }

    // The special modes block all three on every group, manual mode the maintenance run; a
    // rebuild inside such a mode gives the new groups the same blocks.
    void blocks_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QList<bool>>("blocked");
        const QList<bool> all { true, true, true, true, true, true };
        QTest::newRow("regulation") << "regulation" << QList<bool> { false, false, false, false, false, false };
        QTest::newRow("inverse run") << "inverseRun" << all;
        QTest::newRow("SLCMM") << "slcmm" << all;
        // Only the second flag of each group is set: manual mode leaves LCMM and the noise
        // balancer unblocked.
        QTest::newRow("manual mode") << "manualMode" << QList<bool> { false, true, false, false, true, false };
    }
    void blocks()
    {
        QFETCH(QString, state);
        QFETCH(QList<bool>, blocked);
        // Each coil gets a row of its own, so the rows have different sets of coils and form two
        // groups, giving the six flags of the data rows.
        setCounts(2, 2, 4);
        setRows(0, { 0 });
        setRows(1, { 1 });
        setFeature(true);
        QVERIFY(enter(state));
        // Read straight after the state is reached, without a control step: the blocks come with
        // entering the mode.
        QCOMPARE(groupBlocks(), blocked);

        // Changes the layout while the mode is active: 6 fans on 2 rows still make two groups, and
        // their blocks have to be the same as before.
        set<Int64Param>(Paths::heatExchangerFans(), ParamClass::FanCount, 6);
        QCOMPARE(groupBlocks(), blocked);
        // Takes one coil away and brings it back, so the second group has to be formed anew inside
        // the mode and given its blocks again.
        set<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount, 1);
        set<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount, 2);
        QCOMPARE(groupBlocks(), blocked);

        if (state != QLatin1String("regulation")) {
            // Each mode is left the way it was entered: manual mode by its parameter, the special
            // modes by an event.
            if (state == QLatin1String("manualMode"))
                set<BoolParam>(Paths::motorManagementFeaturesManualMode(), ParamClass::ManualFanOn, false);
            else
                motorManagement()->chart()->submitEvent(state + QStringLiteral(".disable"));
            QTRY_VERIFY(isActive("regulation"));
            QCOMPARE(groupBlocks(), (QList<bool> { false, false, false, false, false, false }));
        }
    }

    // Fan rows of the same set of coils form one group, in the order of those sets; each coil's
    // value is 10 % per coil number plus 10, so a group's value names its highest coil.
    void grouping_data()
    {
        QTest::addColumn<int>("coils");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<QList<int>>>("rowsOfCoil");
        QTest::addColumn<QList<double>>("groupCoilCv");
        QTest::addColumn<QList<int>>("groupRows");
        // Coils 0 and 1 carry 10 and 20 %, and their group takes the higher, 20. Coil 2 is alone
        // on the other row and gives 30.
        QTest::newRow("rows of coils 0+1 and 2")
            << 3 << 2 << QList<QList<int>> { { 0 }, { 0 }, { 1 } } << QList<double> { 20, 30 } << QList<int> { 1, 1 };
        // The rows are swapped against the row above but the expected order is the same: groups
        // follow their sets of coils, not the row numbers.
        QTest::newRow("rows of coils 2 and 0+1")
            << 3 << 2 << QList<QList<int>> { { 1 }, { 1 }, { 0 } } << QList<double> { 20, 30 } << QList<int> { 1, 1 };
        // Both rows have the set of coils 0 and 1, so they merge into one group of two rows. Coil
        // 2 has no row, and its 30 % appears nowhere.
        QTest::newRow("both rows of coils 0+1")
            << 3 << 2 << QList<QList<int>> { { 0, 1 }, { 0, 1 }, {} } << QList<double> { 20 } << QList<int> { 2 };
        // Row 1 belongs to no coil and therefore forms no group; only row 0 is driven.
        QTest::newRow("a row of no coil")
            << 1 << 2 << QList<QList<int>> { { 0 } } << QList<double> { 10 } << QList<int> { 1 };
        QTest::newRow("no coils") << 0 << 2 << QList<QList<int>> {} << QList<double> {} << QList<int> {};
        QTest::newRow("no rows") << 2 << 0 << QList<QList<int>> { { 0 }, { 1 } } << QList<double> {} << QList<int> {};
    }
    void grouping()
    {
        QFETCH(int, coils);
        QFETCH(int, rows);
        QFETCH(QList<QList<int>>, rowsOfCoil);
        QFETCH(QList<double>, groupCoilCv);
        QFETCH(QList<int>, groupRows);
        // Two fans for each row, which makes 0 fans when there are no rows.
        setCounts(coils, rows, 2 * rows);
        setSlaveMode();
        for (int coil = 0; coil < rowsOfCoil.size(); ++coil) {
            for (int row = 0; row < Paths::coilFanRowCount; ++row) {
                set<BoolParam>(Paths::heatExchangerCoilsCoilForFanRow(coil, row), ParamClass::BelongsToFanRow,
                    rowsOfCoil.at(coil).contains(row));
            }
            // Coil 0 gets 10, coil 1 gets 20 and coil 2 gets 30.
            setCoilFanCv(coil, 10.0 * (coil + 1));
        }
        // The groups are formed during this write, so they can be counted and read right below
        // without a control step.
        setFeature(true);
        QCOMPARE(fanGroupCount(), qint64(groupCoilCv.size()));
        QList<double> coilCv;
        QList<int> groupRowCounts;
        for (const auto &group : motorManagement()->fanGroups()) {
            coilCv << group->coilFanCv();
            groupRowCounts << group->fanRowCount();
        }
        // Comparing whole lists checks the order of the groups together with their values.
        QCOMPARE(coilCv, groupCoilCv);
        QCOMPARE(groupRowCounts, groupRows);
    }

    // 7 fans on 2 rows are 3 a row: the second row's group drives fans 3 to 5, fan 6 none.
    void fansPerRow()
    {
        // 7 divided by 2 is 3 with one left over. Row 0 has fans 0 to 2, row 1 has fans 3 to 5,
        // and fan 6 belongs to no row.
        setCounts(1, 2, 7);
        // Only row 1 has a coil, so row 0 forms no group and its last fan, number 2, stays without
        // a direction.
        setRows(0, { 1 });
        setFeature(true);
        // Start-up is enough here, because entering it already gives each driven fan the forward
        // direction.
        QTRY_VERIFY(isActive("startup"));
        QCOMPARE(direction(5), std::optional(forward));
        QCOMPARE(direction(6), std::optional<int>());
        QCOMPARE(direction(2), std::optional<int>());
    }
};

// The chart and the timed waits need an event loop but no display, so a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(TestMotorManagement)

#include "tst_motormanagement.moc"
