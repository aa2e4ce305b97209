// Motor management with its real parts on a copy of the unit's databases: the chart's modes, the
// control value and rotation each mode hands the fan groups, the mode events, the groups' blocks
// and how coils and fan rows form the groups.
#include "MotorManagementSc.h"
#include "data/DataStore.h"
#include "data/enum/DeviceType.h"
#include "data/enum/FanRotationDirection.h"
#include "data/enum/OperatingMode.h"
#include "data/enum/SystemVariant.h"
#include "data/tree/BoolParam.h"
#include "data/tree/BoolProcessData.h"
#include "data/tree/EnumParam.h"
#include "data/tree/EnumProcessData.h"
#include "data/tree/Float64Param.h"
#include "data/tree/Float64ProcessData.h"
#include "data/tree/Int64Param.h"
#include "data/tree/Int64ProcessData.h"
#include "data/tree/Node.h"
#include "data/tree/Paths.h"
#include "regl/CoilCore.h"
#include "regl/FanGroupCore.h"
#include "regl/FeatureManager.h"
#include "regl/MotorManagement.h"
#include "support/DataStoreCopy.h"
#include "support/EepromFiles.h"
#include "support/LogCapture.h"
#include "support/OptionalVariant.h"
#include "support/UnitTree.h"

#include <QTemporaryDir>
#include <QtTest>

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
// Plain ints, so that std::optional(forward) has the same type as the result of direction() and
// QCOMPARE can take the two.
constexpr int forward = Data::Enum::FanRotationDirection::Forward;
constexpr int backward = Data::Enum::FanRotationDirection::Backward;

// The events that take a started chart from start-up into the state.
QStringList eventsTo(const QString &state)
{
    // A started chart reaches start-up by itself, so no event is needed.
    if (state == QLatin1String("startup"))
        return {};
    // Start-up has to be left first, whatever the target, and for regulation that is already
    // enough. A mode needs its enable event as well: "slcmm" gives startupDone, then slcmm.enable.
    QStringList events{QStringLiteral("startupDone")};
    if (state == QLatin1String("manualMode"))
        events << QStringLiteral("manualMode.enable");
    else if (state != QLatin1String("regulation"))
        events << state + QStringLiteral(".enable");
    return events;
}

} // namespace

// Fixture around one feature manager on a private copy of the databases. The tests write
// parameters and process data into the tree, let the chart or process() react, and read the
// results back from the same tree, so inputs and outputs both go through data points.
class TestMotorManagement : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The feature manager is given a raw pointer to this store, so the store has to outlive it.
    std::unique_ptr<Data::DataStore> m_store;
    std::unique_ptr<Regl::FeatureManager> m_manager;

    // The helpers below use the result without a null check, so the path has to exist in the
    // board's tree.
    std::shared_ptr<Data::Tree::Node> node(const PurePath &path) const { return m_store->rootNode()->getNode(path); }
    template<typename T>
    std::shared_ptr<T> point(const PurePath &path, ParamClass::Id id) const
    {
        return node(path)->dataPoint<T>(id);
    }
    // For parameters, which can refuse a value. QCOMPARE returns from this helper only: a refused
    // value fails the test, but the calling function carries on.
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
        // Every row is written, not just the given ones, because the copied database brings its
        // own assignment. setRows(0, {0}) stores true for row 0 and false for the others.
        for (int row = 0; row < Paths::coilFanRowCount; ++row) {
            const bool belongs = std::find(rows.begin(), rows.end(), row) != rows.end();
            set<BoolParam>(Paths::heatExchangerCoilsCoilForFanRow(coil, row), ParamClass::BelongsToFanRow, belongs);
        }
    }
    // All three arguments have the same type, so a mix-up compiles: the order is coils, rows,
    // fans. The fan count is passed as 2 together with one row of two fans.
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
    // For process data. Unlike set() it checks no result, and std::nullopt empties the point,
    // which is not the same as storing false.
    void setFlag(const PurePath &path, ParamClass::Id id, std::optional<bool> value) const
    {
        point<BoolProcessData>(path, id)->setContent(value);
    }
    // Drives the chart through the data point, as the commissioning state does. enter() submits
    // the startupDone event itself and doesn't need this.
    void setStartupDone(std::optional<bool> done) const
    {
        setFlag(Paths::system(), ParamClass::StartupReallyDone, done);
    }
    void setFanInverseAvail(std::optional<bool> avail) const
    {
        setFlag(Paths::heatExchangerFans(), ParamClass::FanInverseAvail, avail);
    }
    // Switching on creates motor management and switching off removes it. The tests look at
    // motorManagement() right afterwards without running the event loop, so the manager has to
    // react within this call.
    void setFeature(bool on) const { set<BoolParam>(Paths::motorManagement(), ParamClass::MotorManagementOn, on); }
    // Night setback through its contact on digital input 1.
    void setNightSetback(bool active) const
    {
        // The input is selected as the source on each call, also when switching off; the signal
        // value written last is what makes setback active or not. If the selection fails, QVERIFY
        // returns before the signal is written.
        const auto input = node(Paths::envDevicesIocDigitalInput(1));
        QVERIFY(TestSupport::UnitTree::select(
            node(Paths::motorManagementFeaturesNightSetbackStartNightSetback()), ParamClass::DigitalInputSrc, input));
        setFlag(Paths::envDevicesIocDigitalInput(1), ParamClass::DigitalSignalValue, active);
    }

    // Null while the feature is off. isActive(), enter() and group() dereference it, so they may
    // be called only after setFeature(true).
    MotorManagement *motorManagement() const { return m_manager->motorManagement(); }
    bool isActive(const char *state) const { return motorManagement()->chart()->isActive(QLatin1String(state)); }
    // Takes the chart through the events and waits until it is in the state.
    bool enter(const QString &state) const
    {
        // The chart is started from the event loop, so right after building it is in no state yet.
        // Waiting for start-up first makes sure the events meet a running chart.
        if (!QTest::qWaitFor([this] { return isActive("startup"); }, 2000))
            return false;
        // The events are submitted back to back. The chart queues them and takes them in order, so
        // only the final state has to be waited for. For start-up the list is empty and the second
        // wait succeeds at once.
        for (const QString &event : eventsTo(state))
            motorManagement()->chart()->submitEvent(event);
        return QTest::qWaitFor([this, &state] { return motorManagement()->chart()->isActive(state); }, 2000);
    }

    // at() throws for an index beyond the groups built. The pointer doesn't own the group and must
    // not be kept across setFeature(false).
    Regl::FanGroupCore *group(int g) const { return motorManagement()->fanGroups().at(std::size_t(g)).get(); }
    // Empty and 0 % mean different things here: empty until the chart has entered its first state,
    // 0 % once start-up has set it.
    Opt groupFanCv(int g) const
    {
        return point<Float64ProcessData>(Paths::motorManagementRegulationForFanGroupFanCv(g), ParamClass::FanCv)->content();
    }
    // Takes the index of a fan, not of a group. With the single group of buildOneGroup(), fan 0
    // belongs to group 0.
    std::optional<int> direction(int fan) const
    {
        return point<Data::Tree::EnumProcessData>(Paths::motorManagementRegulationForFan(fan),
            ParamClass::FanRotationDirection)
            ->content();
    }
    // The takeover value. In the rows of controlValue() it is filled for inverse run and SLCMM,
    // while the group itself gets 0 %, and is empty for the other states.
    Opt outputFanSystemCv() const
    {
        return point<Float64ProcessData>(Paths::motorManagementRegulation(), ParamClass::OutputFanSystemCv)->content();
    }
    // An empty count becomes -1, so it can't pass for a real count, not even for zero groups.
    qint64 fanGroupCount() const
    {
        return point<Data::Tree::Int64ProcessData>(Paths::heatExchangerFans(), ParamClass::FanGroupCount)
            ->content()
            .value_or(-1);
    }

    // One coil in slave operation on its bus value, one row of two EC fans; motor management on.
    void buildOneGroup()
    {
        // The whole layout is written while the feature is still off, and setFeature(true) comes
        // last, so motor management is built once from finished data.
        setCounts(1, 1, 2);
        setRows(0, {0});
        // In slave operation the group's value comes straight from the bus value of
        // setCoilFanCv(), which lets the tests expect exact numbers: 40 in, 40 out.
        set<Data::Tree::EnumParam>(
            Paths::motorManagementRegulation(), ParamClass::OperatingMode, int(Data::Enum::OperatingMode::SlaveExternalBus));
        setPercent(Paths::motorManagementRegulation(), ParamClass::FanCvStart, 0.0);
        setFeature(true);
        QVERIFY(motorManagement());
        QCOMPARE(fanGroupCount(), 1);
    }

private slots:
    // Runs before every test function and every data row, so nothing written by one row reaches
    // the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = TestSupport::makeDataStoreCopy(*m_dir,
            TestSupport::EepromFiles::board(Data::Enum::DeviceType::TavoEc, Data::Enum::SystemVariant::DrunLegacy));
        // Availability and the switch are two separate flags. The feature is made available but
        // kept off, whatever the copied database says, so that the manager starts without motor
        // management and each test chooses when to build it.
        setFlag(Paths::motorManagement(), ParamClass::MotorManagementAvail, true);
        setFeature(false);
        Regl::FeatureServices services;
        services.dataStore = m_store.get();
        // The manager takes the parent of the motor management node, not the node itself.
        m_manager = std::make_unique<Regl::FeatureManager>(node(Paths::motorManagement())->parent(), services);
        QVERIFY(!motorManagement());
    }
    void cleanup()
    {
        // Users go before what they use: the manager holds a raw pointer to the store, and the
        // store was made in the temporary directory.
        m_manager.reset();
        m_store.reset();
        m_dir.reset();
    }

    // Built with its groups but no control value; the chart starts in start-up at 0 % forward and
    // follows the commissioning state; switched off, no takeover value is left.
    void lifecycle()
    {
        // The bus value is there before anything is built, which shows that neither construction
        // nor start-up passes it on: the group is first empty, then at 0 %, and gets 40 % in
        // regulation.
        setCoilFanCv(0, 40.0);
        buildOneGroup();
        QCOMPARE(motorManagement()->coils().size(), std::size_t(1));
        // Must come before anything that runs the event loop. The first QTRY below lets the chart
        // start, and from then on the group holds 0 % instead of nothing.
        QCOMPARE(groupFanCv(0), Opt());
        QCOMPARE(outputFanSystemCv(), Opt());

        QTRY_VERIFY(isActive("startup"));
        QCOMPARE(groupFanCv(0), Opt(0.0));
        QCOMPARE(direction(0), std::optional(forward));

        setStartupDone(true);
        QTRY_VERIFY(isActive("regulation"));
        // The bus value is carried to the group by a control cycle, so the test runs one before it
        // expects 40 %.
        motorManagement()->process();
        QCOMPARE(groupFanCv(0), Opt(40.0));

        set<BoolParam>(Paths::motorManagementFeaturesManualMode(), ParamClass::ManualFanOn, true);
        QTRY_VERIFY(isActive("manualMode"));
        // Start-up is entered from manual mode while ManualFanOn is still true: a commissioning
        // state that is taken back overrides a mode that is still switched on.
        setStartupDone(false);
        QTRY_VERIFY(isActive("startup"));
        // Checked without a process() call, so the 0 % has to come with the change of state
        // itself.
        QCOMPARE(groupFanCv(0), Opt(0.0));

        setFeature(false);
        QVERIFY(!motorManagement());
        // The data point belongs to the store, so it can still be read after motor management is
        // gone.
        QCOMPARE(outputFanSystemCv(), Opt());
    }

    void controlValue_data()
    {
        // The QVariant columns stand for optional percentages: an invalid QVariant, none below,
        // becomes an empty optional through optionalOf(). The modeFanCv column goes to a different
        // data point depending on the state.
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

        const QVariant none;
        QTest::newRow("start-up") << "startup" << none << false << none << none << false << none << 0.0 << forward << none;
        QTest::newRow("manual, empty") << "manualMode" << none << false << none << none << false << none << 0.0 << forward << none;
        // The setback limit also holds for manual mode: the smaller of 80 and 50 reaches the
        // group.
        QTest::newRow("manual 80 under setback 50") << "manualMode" << QVariant(80.0) << false << none << none << true
                                                    << QVariant(50.0) << 50.0 << forward << none;
        // The wish to invert has no effect without inverse fans: the fans stay forward and the 30
        // % is kept, not dropped to zero.
        QTest::newRow("manual inverted without inverse fans") << "manualMode" << QVariant(30.0) << true << none << none
                                                              << false << none << 30.0 << forward << none;
        // Inverse run doesn't use the group's value: the group stays at 0 % and the 60 % goes out
        // as the takeover value.
        QTest::newRow("inverse run 60") << "inverseRun" << none << false << QVariant(60.0) << none << false << none << 0.0
                                        << backward << QVariant(60.0);
        // Both limits apply to the takeover value, and the smallest of 40, 30 and 20 wins.
        QTest::newRow("SLCMM 40, maximum 30, setback 20") << "slcmm" << none << false << QVariant(40.0) << QVariant(30.0)
                                                          << true << QVariant(20.0) << 0.0 << backward << QVariant(20.0);
        // No SLCMM value still gives a takeover value of 0 %, not an empty one.
        QTest::newRow("SLCMM empty") << "slcmm" << none << false << none << none << false << none << 0.0 << backward
                                     << QVariant(0.0);
        QTest::newRow("regulation 80 under setback 50") << "regulation" << none << false << QVariant(80.0) << none << true
                                                        << QVariant(50.0) << 50.0 << forward << none;
        // The limit of 50 % is stored here too, but the contact is off, so the full 80 % passes.
        // With the row above this separates a stored limit from an active one.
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
        // The mode's values are written after the build, so motor management has to pick up
        // parameters that change while it exists.
        setPercent(Paths::motorManagementFeaturesManualMode(), ParamClass::ManualFanCv,
            TestSupport::optionalOf<double>(manualFanCv));
        set<BoolParam>(Paths::motorManagementFeaturesManualMode(), ParamClass::ManualFanInvert, manualInvert);
        setPercent(Paths::motorManagementFeaturesNightSetback(), ParamClass::NightSetbackFanCvMax,
            TestSupport::optionalOf<double>(nightSetbackMax));
        const Opt mode = TestSupport::optionalOf<double>(modeFanCv);
        if (state == QLatin1String("inverseRun"))
            setPercent(Paths::motorManagementFeaturesInverseRun(), ParamClass::InverseRunFanCv, mode);
        if (state == QLatin1String("slcmm")) {
            // This value is process data, so an empty one is stored as empty. The inverse run
            // value is a parameter, where empty means back to the default.
            point<Float64ProcessData>(Paths::motorManagementFeaturesSlcmm(), ParamClass::FanCv)->setContent(mode);
            setPercent(Paths::motorManagementFeaturesSlcmm(), ParamClass::SlcmmFanCvMax,
                TestSupport::optionalOf<double>(modeMax));
        }
        if (state == QLatin1String("regulation"))
            setCoilFanCv(0, mode);
        setNightSetback(nightSetback);
        QVERIFY(enter(state));

        motorManagement()->process();
        QCOMPARE(groupFanCv(0), Opt(groupCv));
        // The fetched column hides the member function of the same name, hence this->.
        QCOMPARE(this->direction(0), std::optional(direction));
        QCOMPARE(outputFanSystemCv(), TestSupport::optionalOf<double>(takeover));
        if (state == QLatin1String("regulation")) {
            // The limit is handed to the group itself while setback is active. For 80 % under
            // setback 50 the group first reports a maximum of 50 and a value of 50; after setback
            // ends, the next process() clears the maximum and the value returns to 80.
            QCOMPARE(group(0)->maxFanCv(), nightSetback ? TestSupport::optionalOf<double>(nightSetbackMax) : Opt());
            setNightSetback(false);
            motorManagement()->process();
            QCOMPARE(group(0)->maxFanCv(), Opt());
            QCOMPARE(groupFanCv(0), mode);
        }
    }
};

// The application object without a GUI supplies the event loop that the chart and the QTRY waits
// depend on.
QTEST_GUILESS_MAIN(TestMotorManagement)

#include "tst_motormanagement.moc"
