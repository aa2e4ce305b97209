/*
 * Runs a CoilCore for coil 0 against a UnitTree and checks what it makes of the parameters found
 * there. A test loads the tree, writes the configuration, creates the core, then changes a data
 * point and reads the outcome back from the core, the tree or the stored versions. The tree has to
 * exist before the helpers that fetch parameters or nodes from it. The tests share no state but
 * the tree pointer, which is dropped after each of them. Changes are expected to take effect
 * within the write itself, since no test here runs the event loop in between.
 */
#include "data/enum/HeatExchanger.h"
#include "data/enum/OperatingMode.h"
#include "data/enum/Refrigerant.h"
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/coil/AutoCoilState.h"
#include "regl/coil/CoilCore.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Data::Enum::HeatExchanger;
using Data::Enum::OperatingMode;
using Data::Enum::Refrigerant;
using Data::Tree::BoolProcessData;
using Data::Tree::EnumParam;
using Data::Tree::Float64Param;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::CoilCore;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

// Compared with the class name from the meta object, which Qt reports with its namespace, so the
// prefix belongs in these strings.
const QString tempState = QStringLiteral("Regl::TempAutoCoilState");
const QString pressState = QStringLiteral("Regl::PressAutoCoilState");
const QString slaveState = QStringLiteral("Regl::SlaveCoilState");

// The configuration parameters without defaults, so that they can be empty; and an operating
// mode 6 that the unit does not know.
const QString emptyConfiguration = QStringLiteral(
    "UPDATE param_enum_classes SET param_enum_classes_default = NULL WHERE param_classes_id IN (163, 164, 211);\n"
    "INSERT INTO enum_values (enum_types_id, enum_values_subidx, enum_values_name) "
    "SELECT enum_types_id, 6, 'Mode6' FROM param_enum_classes WHERE param_classes_id = 211;\n");

// Counts the stored versions of the three PID classes over all their objects, without a filter for
// coil 0. The tests therefore compare two counts and never expect an absolute number.
QString pidVersionCount()
{
    return QStringLiteral("SELECT COUNT(*) FROM param_object_versions v JOIN param_objects o "
                          "ON o.param_objects_id = v.param_objects_id WHERE o.param_classes_id IN (173, 174, 175)");
}

} // namespace

// The coil core of coil 0: the state it chooses, and the PID defaults it writes.
class TestCoilCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    // Without an argument the tree is built with an empty preparation. A lambda passed here
    // changes the data through the fixture before a test fetches its first data point.
    void loadTree(const UnitTree::Prepare &prepare = {})
    {
        m_tree = std::make_unique<UnitTree>(prepare);
        QVERIFY(m_tree->isValid());
    }
    // The same with SQL text handed to the tree's constructor, for changes to the class tables
    // that must be in place before parameters are made from them.
    void loadTree(const QString &script)
    {
        m_tree = std::make_unique<UnitTree>(script);
        QVERIFY(m_tree->isValid());
    }
    // The caller owns the core. As a local of the test it is gone before cleanup() drops the tree
    // whose node it was given.
    std::unique_ptr<CoilCore> makeCore() const
    {
        return std::make_unique<CoilCore>(m_tree->node(Paths::motorManagementRegulationForCoil(0)));
    }
    // Finds the operating mode on the common regulation node; any other id is looked up on the
    // heat exchanger node of coil 0. The result can be null, as for a class the tree cannot make.
    std::shared_ptr<EnumParam> enumParam(ParamClass::Id id) const
    {
        const auto path
            = id == ParamClass::OperatingMode ? Paths::motorManagementRegulation() : Paths::heatExchangerCoilsCoil(0);
        return m_tree->point<EnumParam>(path, id);
    }
    // Writes the three settings that decide the state. An empty argument writes nothing but checks
    // that the parameter is already empty, so it needs a tree loaded with emptyConfiguration.
    void configure(std::optional<int> heatExchanger, std::optional<int> refrigerant, std::optional<int> mode) const
    {
        const auto set = [](const std::shared_ptr<EnumParam> &param, std::optional<int> value) {
            // A parameter the tree does not have is passed over, with neither a write nor a check.
            if (!param)
                return;
            // The write has to be accepted, not merely attempted: a refused value would leave the
            // old setting and the row would test another case than its name says.
            if (value)
                QCOMPARE(param->setContent(value), Data::Tree::DataPointError::None);
            else
                QCOMPARE(param->content(), std::optional<int>());
        };
        set(enumParam(ParamClass::HeatExchanger), heatExchanger);
        set(enumParam(ParamClass::Refrigerant), refrigerant);
        set(enumParam(ParamClass::OperatingMode), mode);
    }
    std::shared_ptr<Float64Param> pid(ParamClass::Id id) const
    {
        return m_tree->point<Float64Param>(Paths::motorManagementRegulationForCoilPid(0), id);
    }
    // The numbers count in the unit each parameter has in the loaded tree: an integral time of 3
    // means three minutes once PidTi is switched to minutes.
    void setPid(double gain, double integralTime, double derivativeTime) const
    {
        QCOMPARE(pid(ParamClass::PidGain)->setContent(gain), Data::Tree::DataPointError::None);
        QCOMPARE(pid(ParamClass::PidTi)->setContent(integralTime), Data::Tree::DataPointError::None);
        QCOMPARE(pid(ParamClass::PidTd)->setContent(derivativeTime), Data::Tree::DataPointError::None);
    }
    // Gain, integral time, derivative time, in the same order as the expected lists. Fetching the
    // points also makes parameters that do not exist yet, which adds their first versions to the
    // count.
    QList<std::optional<double>> pidValues() const
    {
        return { pid(ParamClass::PidGain)->content(), pid(ParamClass::PidTi)->content(),
            pid(ParamClass::PidTd)->content() };
    }
    // Goes through the virtual metaObject(), so it yields the class of the object held and not the
    // declared type of state(). The core must hold a state.
    static QString stateName(const CoilCore &core)
    {
        return QString::fromLatin1(core.state()->metaObject()->className());
    }

private slots:
    // Qt Test calls this after each data row too, so a row starts without the settings or versions
    // of the one before.
    void cleanup() { m_tree.reset(); }

    // Automatic on pressure exactly for a condenser of unknown refrigerant, else on temperature;
    // a slave state in every other mode. Empty settings are a condenser, an unknown refrigerant
    // and AutoInternal.
    void stateChoice_data()
    {
        // Optional columns let a row leave a setting empty, which is a different case from writing
        // the value it is read as.
        QTest::addColumn<std::optional<int>>("heatExchanger");
        QTest::addColumn<std::optional<int>>("refrigerant");
        QTest::addColumn<std::optional<int>>("mode");
        QTest::addColumn<QString>("state");

        // A row's value must have exactly the column's type, so enumerators are wrapped as
        // std::optional<int> here, and the empty value is a typed constant instead of
        // std::nullopt.
        const auto v = [](int value) { return std::optional(value); };
        const std::optional<int> none;
        QTest::newRow("dry cooler, AutoInternal")
            << v(HeatExchanger::DryCooler) << v(Refrigerant::Unknown) << v(OperatingMode::AutoInternal) << tempState;
        // Together with the next row this shows that the refrigerant decides for a condenser:
        // unknown gives the pressure state, R134a the temperature state.
        QTest::newRow("condenser unknown, AutoExternalBus") << v(HeatExchanger::Condenser) << v(Refrigerant::Unknown)
                                                            << v(OperatingMode::AutoExternalBus) << pressState;
        QTest::newRow("condenser R134a, AutoExternalAnalog") << v(HeatExchanger::Condenser) << v(Refrigerant::R134a)
                                                             << v(OperatingMode::AutoExternalAnalog) << tempState;
        QTest::newRow("dry cooler, SlaveExternalBus")
            << v(HeatExchanger::DryCooler) << v(Refrigerant::R134a) << v(OperatingMode::SlaveExternalBus) << slaveState;
        QTest::newRow("condenser unknown, SlaveExternalAnalog")
            << v(HeatExchanger::Condenser) << v(Refrigerant::Unknown) << v(OperatingMode::SlaveExternalAnalog)
            << slaveState;
        // Read as condenser, unknown refrigerant and AutoInternal, which is the one automatic
        // combination that regulates on pressure.
        QTest::newRow("all empty") << none << none << none << pressState;
        // The empty type still counts as a condenser, but the known refrigerant moves it to
        // temperature.
        QTest::newRow("empty type, R134a") << none << v(Refrigerant::R134a) << none << tempState;
        // The value 6 is known to the parameter through the row that emptyConfiguration inserts,
        // yet it is none of the automatic modes, so the core falls back to the slave state.
        QTest::newRow("mode 6") << v(HeatExchanger::DryCooler) << none << v(6) << slaveState;
    }

    void stateChoice()
    {
        QFETCH(std::optional<int>, heatExchanger);
        QFETCH(std::optional<int>, refrigerant);
        QFETCH(std::optional<int>, mode);
        QFETCH(QString, state);

        loadTree(emptyConfiguration);
        configure(heatExchanger, refrigerant, mode);
        // Made, with their first versions, before the core reads them.
        const auto tuning = pidValues();
        // Counted after pidValues() has made the parameters; counted earlier, their first versions
        // would look like writes by the core.
        const auto versions = m_tree->queryValue(pidVersionCount());
        const auto core = makeCore();
        QCOMPARE(stateName(*core), state);
        // Construction leaves the tuning alone.
        QCOMPARE(pidValues(), tuning);
        // The count is compared as well as the values, so a new version holding the same numbers
        // would be noticed too.
        QCOMPARE(m_tree->queryValue(pidVersionCount()), versions);
    }

    // A new type or refrigerant brings its defaults, stored as new versions where they change,
    // and the state that fits; a new mode alone keeps the tuning.
    void pidDefaults_data()
    {
        // Holds a ParamClass id as an int; the test casts it back to find the parameter to change.
        QTest::addColumn<int>("changed");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<std::optional<double>>>("expected");
        // The difference to the count before the change, not the total.
        QTest::addColumn<int>("newVersions");
        QTest::addColumn<QString>("state");

        const auto values = [](double gain, double integralTime, double derivativeTime) {
            return QList<std::optional<double>> { gain, integralTime, derivativeTime };
        };
        // All three values differ from the starting 7, 33, 2, hence three new versions. The type
        // stays condenser, and the known refrigerant turns pressure into temperature.
        QTest::newRow("refrigerant R134a")
            << int(ParamClass::Refrigerant) << int(Refrigerant::R134a) << values(10, 25, 0) << 3 << tempState;
        // The refrigerant stays unknown here; the type alone is enough for the temperature state
        // and for a gain of 5 instead of 10.
        QTest::newRow("dry cooler") << int(ParamClass::HeatExchanger) << int(HeatExchanger::DryCooler)
                                    << values(5, 25, 0) << 3 << tempState;
        // The state is replaced while 7, 33, 2 stay and no version is added, so a tuning made by
        // hand survives a change of mode.
        QTest::newRow("mode only") << int(ParamClass::OperatingMode) << int(OperatingMode::SlaveExternalAnalog)
                                   << values(7, 33, 2) << 0 << slaveState;
    }

    void pidDefaults()
    {
        QFETCH(int, changed);
        QFETCH(int, value);
        QFETCH(QList<std::optional<double>>, expected);
        QFETCH(int, newVersions);
        QFETCH(QString, state);

        loadTree();
        configure(HeatExchanger::Condenser, Refrigerant::Unknown, OperatingMode::AutoInternal);
        // Chosen to match none of the expected defaults: a default that is not written shows up as
        // one of these numbers.
        setPid(7, 33, 2);
        const auto core = makeCore();
        QCOMPARE(stateName(*core), pressState);
        // Taken after the core exists, so the difference covers the single change below and
        // nothing from the set-up.
        const int versions = m_tree->queryValue(pidVersionCount()).toInt();
        // The checks follow directly, so the defaults, their versions and the new state must all
        // be in place when setContent() returns.
        QCOMPARE(enumParam(ParamClass::Id(changed))->setContent(value), Data::Tree::DataPointError::None);
        QCOMPARE(pidValues(), expected);
        QCOMPARE(m_tree->queryValue(pidVersionCount()).toInt(), versions + newVersions);
        QCOMPARE(stateName(*core), state);
    }

    // The defaults in the unit of each parameter: PidTi in minutes holds 40 s as 0.6667. A unit
    // that fits no default would take an empty value, which the parameter refuses: it keeps its
    // value, and the loop reads it as no value anyway.
    void pidDefaultUnits()
    {
        // The units are changed in the preparation, before the core exists. PidTi gets one its
        // default can be converted to; gain and PidTd get units for which the existing values 7
        // and 2 are expected to stay.
        loadTree([](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::PidTi, UnitType::Minute));
            QVERIFY(fixture.setFloat64Unit(ParamClass::PidGain, UnitType::Percent));
            QVERIFY(fixture.setFloat64Unit(ParamClass::PidTd, UnitType::Day));
        });
        configure(HeatExchanger::DryCooler, Refrigerant::Unknown, OperatingMode::AutoInternal);
        setPid(7, 3, 2);
        const auto core = makeCore();
        // Opened after the core is made, so it collects the messages of the type change and not
        // those of the construction.
        TestSupport::LogCapture log;
        QCOMPARE(enumParam(ParamClass::HeatExchanger)->setContent(HeatExchanger::Condenser),
            Data::Tree::DataPointError::None);
        QCOMPARE(pid(ParamClass::PidGain)->content(), std::optional(7.0));
        // 40/60 has no exact binary form, hence the fuzzy comparison. An empty parameter is read
        // as 0 and fails it.
        QVERIFY(qFuzzyCompare(pid(ParamClass::PidTi)->content().value_or(0), 40.0 / 60.0));
        QCOMPARE(pid(ParamClass::PidTd)->content(), std::optional(2.0));
        // Leaving a value in place because its unit does not fit must happen without a warning.
        QCOMPARE(log.messages(QtWarningMsg).size(), 0);
        QCOMPARE(stateName(*core), pressState);
    }

    // The core passes on the signals of whichever state it holds; an unknown release counts as
    // given.
    void signalsOfTheCurrentState()
    {
        loadTree();
        configure(HeatExchanger::DryCooler, Refrigerant::Unknown, OperatingMode::AutoInternal);
        const auto core = makeCore();
        QVERIFY(core->releaseActive());
        QVERIFY(!core->fanLockActive());
        // Empties the release while the state is running; the core must go on reporting it as
        // given.
        m_tree->point<BoolProcessData>(Paths::motorManagementRegulationForCoilRelease(0), ParamClass::ReleaseActive)
            ->setContent(std::nullopt);
        QVERIFY(core->releaseActive());
        // Replaces the state before the spies are attached, so what they record has to come from
        // the second state through the core.
        QCOMPARE(enumParam(ParamClass::OperatingMode)->setContent(OperatingMode::SlaveExternalBus),
            Data::Tree::DataPointError::None);
        QCOMPARE(stateName(*core), slaveState);

        QSignalSpy released(core.get(), &CoilCore::releaseActiveChanged);
        QSignalSpy locked(core.get(), &CoilCore::fanLockActiveChanged);
        const auto input = m_tree->node(Paths::envDevicesIocDigitalInput(0));
        // Both switches are wired to this one input. While it is false, the release is missing and
        // the fan lock is off; true gives the release and sets the lock.
        m_tree->point<BoolProcessData>(Paths::envDevicesIocDigitalInput(0), ParamClass::DigitalSignalValue)
            ->setContent(false);
        QVERIFY(UnitTree::select(m_tree->node(Paths::motorManagementRegulationForCoilReleaseSwitchRelease(0)),
            ParamClass::DigitalInputSrc, input));
        QVERIFY(UnitTree::select(m_tree->node(Paths::motorManagementRegulationForCoilFanLockSwitchFanLock(0)),
            ParamClass::FanLockSignalSrc, input));
        QVERIFY(!released.isEmpty());
        // The last emission is checked, not the number of them, so further emissions along the way
        // do not matter.
        QCOMPARE(released.last().at(0).toBool(), false);
        QVERIFY(!core->releaseActive());
        m_tree->point<BoolProcessData>(Paths::envDevicesIocDigitalInput(0), ParamClass::DigitalSignalValue)
            ->setContent(true);
        QCOMPARE(locked.last().at(0).toBool(), true);
        QVERIFY(core->fanLockActive());
        // The same input has given the release back, so the 0 comes from the fan lock, which wins
        // over a given release.
        QCOMPARE(core->fanCv(), std::optional(0.0));
    }

    // Replacing the state empties FanCv before the new state computes it; the core's end
    // leaves it empty.
    void fanCvAcrossStates()
    {
        loadTree();
        configure(HeatExchanger::DryCooler, Refrigerant::Unknown, OperatingMode::SlaveExternalBus);
        QCOMPARE(
            m_tree->point<Float64Param>(Paths::motorManagementRegulation(), ParamClass::FanCvStart)->setContent(0.0),
            Data::Tree::DataPointError::None);
        // The slave state takes its value from this parameter. With the start value at 0, the 55
        // is not cut off for being too low.
        QCOMPARE(
            m_tree
                ->point<Float64Param>(Paths::motorManagementRegulationForCoilMasterFanCv(0), ParamClass::BusMasterFanCv)
                ->setContent(55.0),
            Data::Tree::DataPointError::None);
        auto core = makeCore();
        QCOMPARE(core->fanCv(), std::optional(55.0));
        const auto fanCv = m_tree->point<Data::Tree::Float64ProcessData>(
            Paths::motorManagementRegulationForCoilFanCv(0), ParamClass::FanCv);
        // Declared before the receiver, so the receiver and its connection go first and nothing is
        // appended to a destroyed list.
        QList<std::optional<double>> changes;
        QObject receiver;
        connect(fanCv.get(), &Data::Tree::Float64ProcessData::contentChanged, &receiver,
            [&](const std::optional<double> &newContent) { changes << newContent; });
        // Exactly one change is expected from this switch, to empty: 55 must not linger as if the
        // automatic state had computed it.
        QCOMPARE(enumParam(ParamClass::OperatingMode)->setContent(OperatingMode::AutoInternal),
            Data::Tree::DataPointError::None);
        // An automatic state has no value before its first tick.
        QCOMPARE(changes, QList<std::optional<double>> { std::nullopt });
        QCOMPARE(core->fanCv(), std::optional<double>());
        // Back in slave mode 55 returns at once, without a new write by the master.
        QCOMPARE(enumParam(ParamClass::OperatingMode)->setContent(OperatingMode::SlaveExternalBus),
            Data::Tree::DataPointError::None);
        QCOMPARE(core->fanCv(), std::optional(55.0));
        // The data point is held separately from the core and can still be read after it.
        core.reset();
        QCOMPARE(fanCv->content(), std::optional<double>());
    }

    // Data points the tree cannot make: their warnings, and the coil runs on what it has.
    void missingDataPoints()
    {
        // Removes the classes of the four data points named in the loop below, so the core has to
        // be built without them.
        loadTree(QStringLiteral("DELETE FROM param_float64_classes WHERE param_classes_id IN (200, 349);\n"
                                "DELETE FROM param_bool_classes WHERE param_classes_id = 541;\n"
                                "DELETE FROM param_enum_classes WHERE param_classes_id = 211;\n"
                                "DELETE FROM param_classes WHERE param_classes_id IN (200, 349, 541, 211);\n"));
        QCOMPARE(enumParam(ParamClass::HeatExchanger)->setContent(HeatExchanger::DryCooler),
            Data::Tree::DataPointError::None);
        // Opened before the core is made, because the warnings are expected during its
        // construction.
        TestSupport::LogCapture log;
        auto core = makeCore();
        for (const char *name : { "FanCvBase", "NoEmcyFanCv", "SlcmmActive", "OperatingMode" })
            QVERIFY2(
                log.contains(
                    QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::%1").arg(QLatin1String(name))),
                name);
        // With no operating mode to read, the core still chooses an automatic state, as it does
        // for an empty one; the dry cooler makes it the temperature state.
        QCOMPARE(stateName(*core), tempState);
        m_tree->point<Data::Tree::Float64ProcessData>(Paths::heatExchangerCoilsCoilOutletTemp(0), ParamClass::TempValue)
            ->setContent(35.0);
        // The tick belongs to the common base of the automatic states, so the cast goes to that
        // class.
        auto *state = qobject_cast<Regl::AutoCoilState *>(core->state());
        QVERIFY(state);
        // Called directly in place of the timer, so the test neither waits nor depends on timing.
        // Any resulting value will do; what counts is that there is one.
        state->onPidTimerTimeout();
        QVERIFY(core->fanCv());
        // Ends the core inside the test, so that its teardown also runs with the data points
        // missing.
        core.reset();
    }
};

// Provides an application object without a GUI. The generated moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCoilCore)

#include "tst_coilcore.moc"
