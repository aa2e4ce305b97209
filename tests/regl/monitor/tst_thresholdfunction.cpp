/*
 * Checks how threshold conditions turn watched values into states, and how the core combines those
 * states into one function state, a mirrored digital signal and an emergency fan value. A table of
 * five conditions tells the helpers which node, limits and watched value belong together, so the
 * same test code serves each of them. Tests usually call load() first, which gives the conditions
 * common limits, then write switches and values, build a ThresholdMonitor or ThresholdCore on a
 * tree node and let the event loop run. States are optional: empty means no state is published,
 * which is not the same as false.
 */
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/monitor/ThresholdCore.h"
#include "regl/monitor/ThresholdMonitor.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Data::Tree::PurePath;
using Regl::ThresholdCore;
using Regl::ThresholdMonitor;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

using Writes = QList<std::optional<bool>>;

// Stands for a data point without content. The comparisons rely on it being distinct from false,
// which means switched on and inside.
const std::optional<bool> empty;
// Not coil 0, so that conditionValues() can move the value of another coil and show that the
// monitor does not look at it.
constexpr int coil = 1;
// Every condition in the tests: above at 60, inside at 40.
constexpr double testMax = 50;
// With the maximum of 50, a condition that is above returns at 50 - 2 = 48; between 48 and 50 it
// keeps its state.
constexpr double testHyst = 2;

// One condition as the tests see it: its node class and the value it watches.
struct Condition
{
    // Finds the condition's node among the children of the threshold node.
    NodeClass::Id nodeClassId;
    ParamClass::Id max;
    ParamClass::Id hyst;
    // A plain function pointer that takes the coil, so the path is made on each call and one entry
    // can serve several coils. The captureless lambdas in the table convert to it.
    PurePath (*watched)(int coil);
    ParamClass::Id value;
    // False when the path ignores the coil. Writing the value "of another coil" would then hit the
    // very data point the monitor watches.
    bool perCoil;
};

// In the order in which the core builds its monitors.
const std::vector<Condition> &conditions()
{
    // Built on the first call and kept for the whole run, so the references handed out stay valid.
    // The order matters to the tests: combination() maps the characters of its pattern to these
    // entries by position, statusFollows() takes the first and ambient() the last.
    static const std::vector<Condition> all {
        { NodeClass::ThresholdDependFanCv, ParamClass::ThresholdCondiFanCvMax, ParamClass::ThresholdCondiFanCvHyst,
            [](int c) { return Paths::motorManagementRegulationForCoil(c); }, ParamClass::NoEmcyFanCv, true },
        { NodeClass::ThresholdDependOutletTemp, ParamClass::ThresholdCondiOutletTempMax,
            ParamClass::ThresholdCondiOutletTempHyst, [](int c) { return Paths::heatExchangerCoilsCoilOutletTemp(c); },
            ParamClass::TempValue, true },
        { NodeClass::ThresholdDependRefrigPress, ParamClass::ThresholdCondiRefrigPressMax,
            ParamClass::ThresholdCondiRefrigPressHyst,
            [](int c) { return Paths::heatExchangerCoilsCoilRefrigPress(c); }, ParamClass::PressValue, true },
        { NodeClass::ThresholdDependRefrigTemp, ParamClass::ThresholdCondiRefrigTempMax,
            ParamClass::ThresholdCondiRefrigTempHyst, [](int c) { return Paths::heatExchangerCoilsCoilRefrigTemp(c); },
            ParamClass::TempValue, true },
        { NodeClass::ThresholdDependAmbientTemp, ParamClass::ThresholdCondiAmbientTempMax,
            ParamClass::ThresholdCondiAmbientTempHyst, [](int) { return Paths::heatExchangerAmbientTemp(); },
            ParamClass::TempValue, false },
    };
    return all;
}

// Relies on the ambient temperature being the last entry of the table. Many tests use this
// condition alone because one value serves whichever coil is asked for.
const Condition &ambient()
{
    return conditions().back();
}

// With no default, a switch that is never written stays empty. The switch helpers take a plain
// bool, so this script is how the tests get an empty switch.
QString noBoolDefault(ParamClass::Id id)
{
    return QStringLiteral(
        "UPDATE param_bool_classes SET param_bool_classes_default = NULL WHERE param_classes_id = %1;\n")
        .arg(int(id));
}

// The chart takes submitted events from the event loop, and an entered state may submit the next.
void settle()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// Each test makes its own tree and builds the monitor or core after preparing it, unless the
// change itself is under test. cleanup() drops the tree after the test function, once its local
// monitor or core is gone.
class TestThresholdFunction : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    void load(const QString &script = {})
    {
        // An empty script selects the default tree. A script that is given must leave the maximum
        // and hysteresis classes in place, since both are written for all five conditions right
        // afterwards.
        m_tree = script.isEmpty() ? std::make_unique<UnitTree>() : std::make_unique<UnitTree>(script);
        QVERIFY(m_tree->isValid());
        for (const Condition &condition : conditions()) {
            setParam(condition, condition.max, testMax);
            setParam(condition, condition.hyst, testHyst);
        }
    }
    std::shared_ptr<Data::Tree::Node> thresholdNode() const
    {
        return m_tree->node(Paths::motorManagementFeaturesThresholdForCoil(coil));
    }
    std::shared_ptr<Data::Tree::Node> conditionNode(const Condition &condition) const
    {
        // Looks the node up by its class below the threshold node of the test coil, so a condition
        // needs no path of its own.
        return Data::Tree::childOf(thresholdNode(), condition.nodeClassId);
    }
    void setParam(const Condition &condition, ParamClass::Id id, double value) const
    {
        QCOMPARE(conditionNode(condition)->dataPoint<Float64Param>(id)->setContent(value),
            Data::Tree::DataPointError::None);
    }
    void switchOn(const Condition &condition, bool on) const
    {
        QCOMPARE(conditionNode(condition)->dataPoint<BoolParam>(ParamClass::ThresholdDependOn)->setContent(on),
            Data::Tree::DataPointError::None);
    }
    void setFunctionParam(ParamClass::Id id, bool on) const
    {
        QCOMPARE(thresholdNode()->dataPoint<BoolParam>(id)->setContent(on), Data::Tree::DataPointError::None);
    }
    // Takes the tests' coil unless told otherwise; conditionValues() passes 0 to reach the same
    // kind of value on a neighbouring coil.
    std::shared_ptr<Float64ProcessData> watched(const Condition &condition, int ofCoil = coil) const
    {
        return m_tree->point<Float64ProcessData>(condition.watched(ofCoil), condition.value);
    }
    std::shared_ptr<BoolProcessData> conditionActive(const Condition &condition) const
    {
        // The class ThresholdActive is used on the condition nodes and on the function's node
        // alike; here it is the state of a single condition.
        return conditionNode(condition)->dataPoint<BoolProcessData>(ParamClass::ThresholdActive);
    }
    std::shared_ptr<BoolProcessData> functionActive() const
    {
        return thresholdNode()->dataPoint<BoolProcessData>(ParamClass::ThresholdActive);
    }
    // The mirror of the function's state, held in a separate node. It is emptied when the core
    // goes, while functionActive() keeps its last content.
    std::shared_ptr<BoolProcessData> digitalSignal() const
    {
        return m_tree->point<BoolProcessData>(Paths::motorManagementFeaturesThresholdForCoilThresholdActive(coil),
            ParamClass::DigitalSignalValue);
    }
    // Every content written into the data point from now on.
    static void record(const std::shared_ptr<BoolProcessData> &point, Writes *writes)
    {
        QObject::connect(point.get(), &BoolProcessData::contentChanged, point.get(),
            [writes](const std::optional<bool> &newContent) { writes->append(newContent); });
    }

private slots:
    void cleanup() { m_tree.reset(); }

    // A condition that is not switched on publishes no state, whatever its value.
    void switchedOff_data()
    {
        QTest::addColumn<bool>("emptySwitch");
        QTest::newRow("switch false") << false;
        QTest::newRow("switch empty") << true;
    }

    void switchedOff()
    {
        QFETCH(bool, emptySwitch);
        load(emptySwitch ? noBoolDefault(ParamClass::ThresholdDependOn) : QString());
        watched(ambient())->setContent(60);
        // A leftover true from before the monitor existed. The check for empty content below shows
        // that the monitor clears it, and not merely that it writes nothing.
        conditionActive(ambient())->setContent(true);
        ThresholdMonitor monitor(conditionNode(ambient()));
        settle();
        QCOMPARE(monitor.thresholdActive(), empty);
        QCOMPARE(conditionActive(ambient())->content(), empty);
        // Already above 50 at 60, the value moves once more, so a change is shown to have no
        // effect either.
        watched(ambient())->setContent(70);
        settle();
        QCOMPARE(monitor.thresholdActive(), empty);
    }

    // Above strictly over the maximum, back at the maximum minus the hysteresis; every move writes
    // the state empty at the old state's exit, then the new value; a missing value moves nothing.
    void hysteresis()
    {
        load();
        const auto value = watched(ambient());
        value->setContent(40);
        switchOn(ambient(), true);
        ThresholdMonitor monitor(conditionNode(ambient()));
        // Waits for the first state before recording starts, so the lists below hold only later
        // moves.
        QTRY_COMPARE(monitor.thresholdActive(), std::optional(false));
        Writes writes;
        Writes signalled;
        record(conditionActive(ambient()), &writes);
        connect(&monitor, &ThresholdMonitor::thresholdActiveChanged, this,
            [&signalled](const std::optional<bool> &newContent) { signalled.append(newContent); });

        // Equal to the maximum is not above it, so nothing may be written.
        value->setContent(50);
        settle();
        QCOMPARE(writes, Writes());
        // 50.5 is above 50: leaving the inside state writes empty, and entering the other writes
        // true.
        value->setContent(50.5);
        QTRY_COMPARE(monitor.thresholdActive(), std::optional(true));
        settle();
        QCOMPARE(writes, (Writes { empty, true }));
        // The signal tells the same sequence as the data point, including the empty step in
        // between.
        QCOMPARE(signalled, writes);

        writes.clear();
        // 48.5 lies between 48 and 50 and keeps the state. Neither the empty value nor infinity
        // counts as a reading; an empty value taken as 0 would be below 48 and end the state.
        value->setContent(48.5);
        value->setContent(std::nullopt);
        value->setContent(std::numeric_limits<double>::infinity());
        settle();
        QCOMPARE(writes, Writes());
        // Exactly 50 - 2, so the lower bound itself already counts as back inside.
        value->setContent(48);
        QTRY_COMPARE(monitor.thresholdActive(), std::optional(false));
        settle();
        QCOMPARE(writes, (Writes { empty, false }));

        // The maximum alone moves the state both ways.
        setParam(ambient(), ambient().max, 47);
        // The value still stands at 48, which is now above the maximum of 47.
        QTRY_COMPARE(monitor.thresholdActive(), std::optional(true));
        // The return bound becomes 49.5 - 2 = 47.5. The value of 48 is under the maximum but over
        // that bound, so the state stays true.
        setParam(ambient(), ambient().max, 49.5);
        settle();
        QCOMPARE(monitor.thresholdActive(), std::optional(true));
        // The bound rises to 50 - 2 = 48, which the value meets, so the state falls without the
        // value having moved.
        setParam(ambient(), ambient().max, 50);
        QTRY_COMPARE(monitor.thresholdActive(), std::optional(false));

        setParam(ambient(), ambient().max, 45);
        QTRY_COMPARE(monitor.thresholdActive(), std::optional(true));
        writes.clear();
        signalled.clear();
        switchOn(ambient(), false);
        QTRY_COMPARE(monitor.thresholdActive(), empty);
        settle();
        // Switching off writes one empty and nothing after it: the old state is left and no new
        // value is published.
        QCOMPARE(writes, Writes { empty });
        QCOMPARE(signalled, Writes { empty });
    }

    // Each condition class watches its own value of the monitor's coil.
    void conditionValues_data()
    {
        // Rows carry an index into conditions(), and their names are the numeric node class ids.
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < conditions().size(); ++i)
            QTest::newRow(qPrintable(QString::number(int(conditions()[i].nodeClassId)))) << int(i);
    }

    void conditionValues()
    {
        QFETCH(int, index);
        const Condition &condition = conditions()[std::size_t(index)];
        load();
        // Starts inside at 40, so the later true can only come from the move to 60.
        watched(condition)->setContent(40);
        switchOn(condition, true);
        ThresholdMonitor monitor(conditionNode(condition));
        QTRY_COMPARE(monitor.thresholdActive(), std::optional(false));
        // Raising coil 0 to 60 must leave the monitor of coil 1 at false. The ambient temperature
        // is left out, as its path is the same for both coils and the write would rightly raise
        // it.
        if (condition.perCoil) {
            watched(condition, 0)->setContent(60);
            settle();
            QCOMPARE(monitor.thresholdActive(), std::optional(false));
        }
        watched(condition)->setContent(60);
        QTRY_COMPARE(monitor.thresholdActive(), std::optional(true));
    }

    // True while the function is on and every switched-on condition is exceeded; the mirror follows.
    void combination_data()
    {
        QTest::addColumn<std::optional<bool>>("functionOn");
        // Per condition in core order: '.' switched off (its value above), '-' on and inside, '+' on and above.
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("expected");

        // All three switched-on conditions are above, so only the function's own switch keeps the
        // result false.
        QTest::newRow("function off") << std::optional(false) << "++..+" << false;
        QTest::newRow("function empty") << empty << "++..+" << false;
        // With no condition switched on the result is false; an empty set does not count as all
        // exceeded.
        QTest::newRow("all conditions off") << std::optional(true) << "....." << false;
        QTest::newRow("one on and above") << std::optional(true) << "..+.." << true;
        // One condition inside is enough to hold the function back, although another is above.
        QTest::newRow("two on, one above") << std::optional(true) << "+...-" << false;
        QTest::newRow("two on, both above") << std::optional(true) << "+...+" << true;
        QTest::newRow("above plus off") << std::optional(true) << ".+..." << true;
        QTest::newRow("all five above") << std::optional(true) << "+++++" << true;
        QTest::newRow("all five inside") << std::optional(true) << "-----" << false;
    }

    void combination()
    {
        QFETCH(std::optional<bool>, functionOn);
        QFETCH(QString, pattern);
        QFETCH(bool, expected);

        // An empty function switch comes from the NULL default and is then left unwritten.
        load(functionOn ? QString() : noBoolDefault(ParamClass::ThresholdOn));
        if (functionOn)
            setFunctionParam(ParamClass::ThresholdOn, *functionOn);
        for (int i = 0; i < pattern.size(); ++i) {
            const Condition &condition = conditions()[std::size_t(i)];
            switchOn(condition, pattern[i] != QLatin1Char('.'));
            // A switched-off condition also gets 60. Were it counted by mistake, the row with all
            // conditions off would turn true.
            watched(condition)->setContent(pattern[i] == QLatin1Char('-') ? 40 : 60);
        }
        ThresholdCore core(thresholdNode());
        // Checked before any event is processed: the core has to publish a state from its
        // constructor on, not only once the charts have run.
        QVERIFY(core.thresholdActive().has_value());
        settle();
        QCOMPARE(core.thresholdActive(), std::optional(expected));
        // Despite its name, the expectation is that at least one condition is above and none that
        // is switched on is inside. The function's switch plays no part: in the "function off" row
        // this is true while thresholdActive() is false.
        QCOMPARE(core.isAnyThresholdMonitorActive(),
            pattern.contains(QLatin1Char('+')) && !pattern.contains(QLatin1Char('-')));
        QCOMPARE(functionActive()->content(), std::optional(expected));
        QCOMPARE(digitalSignal()->content(), std::optional(expected));
    }

    // The mirror has followed whenever the change is told; it is empty once the core is gone, while
    // the function's state stays.
    void statusFollows()
    {
        load();
        setFunctionParam(ParamClass::ThresholdOn, true);
        const Condition &fanCv = conditions().front();
        switchOn(fanCv, true);
        // The fan value is above and the ambient temperature inside, so the function starts at
        // false with both conditions switched on.
        watched(fanCv)->setContent(60);
        switchOn(ambient(), true);
        watched(ambient())->setContent(40);
        auto core = std::make_unique<ThresholdCore>(thresholdNode());
        settle();
        QCOMPARE(core->thresholdActive(), std::optional(false));

        QList<std::pair<std::optional<bool>, std::optional<bool>>> told;
        // Reads the mirror inside the slot, so each pair holds the told state and what the digital
        // signal contained at that very moment.
        connect(core.get(), &ThresholdCore::thresholdActiveChanged, this, [&](const std::optional<bool> &newContent) {
            told.append({ newContent, digitalSignal()->content() });
        });
        // Removes the one condition that was inside; the fan value alone now decides, and the
        // function becomes active.
        switchOn(ambient(), false);
        QTRY_COMPARE(core->thresholdActive(), std::optional(true));
        setFunctionParam(ParamClass::ThresholdOn, false);
        // Compared without waiting, so switching the function off has to take effect within the
        // write of the parameter.
        QCOMPARE(core->thresholdActive(), std::optional(false));
        using Told = decltype(told);
        // Exactly two changes, true and then false. A late mirror would show up as a pair with
        // differing halves.
        QCOMPARE(told, (Told { { true, true }, { false, false } }));

        core.reset();
        QCOMPARE(digitalSignal()->content(), empty);
        QCOMPARE(functionActive()->content(), std::optional(false));
    }

    // The emergency value only while the function is active, its switch on and the value in percent.
    void emcyFanCv_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<std::optional<bool>>("emcyFanOn");
        QTest::addColumn<int>("unit");
        QTest::addColumn<std::optional<double>>("expected");

        // Stored as int to match the type of the "unit" column, which QFETCH reads back as int.
        const int percent = Data::Tree::UnitType::Percent;
        QTest::newRow("active") << true << std::optional(true) << percent << std::optional(80.0);
        QTest::newRow("not active") << false << std::optional(true) << percent << std::optional<double>();
        QTest::newRow("emergency value off") << true << std::optional(false) << percent << std::optional<double>();
        QTest::newRow("emergency value switch empty") << true << empty << percent << std::optional<double>();
        QTest::newRow("not in percent") << true << std::optional(true) << int(Data::Tree::UnitType::Factor)
                                        << std::optional<double>();
    }

    void emcyFanCv()
    {
        QFETCH(bool, active);
        QFETCH(std::optional<bool>, emcyFanOn);
        QFETCH(int, unit);
        QFETCH(std::optional<double>, expected);

        // load() is not used here, so the ambient condition keeps the limits of its class. The
        // test expects 60 to lie above them and 20 to be inside.
        m_tree = std::make_unique<UnitTree>([&](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::ThresholdEmcyFanCv, unit));
            if (!emcyFanOn)
                QVERIFY(fixture.exec(noBoolDefault(ParamClass::ThresholdEmcyFanOn)));
        });
        QVERIFY(m_tree->isValid());
        setFunctionParam(ParamClass::ThresholdOn, true);
        if (emcyFanOn)
            setFunctionParam(ParamClass::ThresholdEmcyFanOn, *emcyFanOn);
        // 80 is written in every row, so an empty result comes from the row's state, switch or
        // unit and not from a missing value.
        QCOMPARE(thresholdNode()->dataPoint<Float64Param>(ParamClass::ThresholdEmcyFanCv)->setContent(80),
            Data::Tree::DataPointError::None);
        switchOn(ambient(), true);
        watched(ambient())->setContent(active ? 60 : 20);

        ThresholdCore core(thresholdNode());
        settle();
        QCOMPARE(core.thresholdActive(), std::optional(active));
        QCOMPARE(core.emcyFanCv(), expected);
    }

    // A value that already stands above its maximum when its condition is switched on, or when the
    // core is built (after every rebuild of the coil state), engages without moving.
    void startAbove_data()
    {
        QTest::addColumn<bool>("switchedOnLater");
        QTest::addColumn<double>("ambientTemp");
        QTest::addColumn<bool>("expected");

        QTest::newRow("core built, 35.5 °C") << false << 35.5 << true;
        QTest::newRow("switched on, 35.5 °C") << true << 35.5 << true;
        // 34.9 is under the maximum of 35 but over the return bound of 33. Expecting false shows
        // that a start is judged by the maximum, not by the hysteresis.
        QTest::newRow("core built, 34.9 °C") << false << 34.9 << false;
        QTest::newRow("switched on, 34.9 °C") << true << 34.9 << false;
    }

    void startAbove()
    {
        QFETCH(bool, switchedOnLater);
        QFETCH(double, ambientTemp);
        QFETCH(bool, expected);

        load();
        setParam(ambient(), ambient().max, 35);
        setParam(ambient(), ambient().hyst, 2);
        setFunctionParam(ParamClass::ThresholdOn, true);
        const auto value = watched(ambient());
        value->setContent(ambientTemp);
        switchOn(ambient(), !switchedOnLater);
        ThresholdCore core(thresholdNode());
        // The core first settles with the condition off, so that the switch is the only thing that
        // changes afterwards. In the other rows the condition is already on when the core is
        // built.
        if (switchedOnLater) {
            settle();
            switchOn(ambient(), true);
        }
        settle();
        QCOMPARE(conditionActive(ambient())->content(), std::optional(expected));
        QCOMPARE(core.thresholdActive(), std::optional(expected));
        // The rows that start inside end here, since what follows traces the return from the above
        // state.
        if (!expected)
            return;

        // 34 is below the maximum of 35 but still over 35 - 2 = 33, so the state holds; 33 itself
        // ends it.
        value->setContent(34);
        settle();
        QCOMPARE(core.thresholdActive(), std::optional(true));
        value->setContent(33);
        QTRY_COMPARE(core.thresholdActive(), std::optional(false));
        QCOMPARE(conditionActive(ambient())->content(), std::optional(false));
    }

    // Without its status data points the function warns, stays inactive and still follows its
    // conditions' switches without touching what it lacks.
    void missingDataPoints()
    {
        // Deletes the class ThresholdActive, which the condition nodes and the function's node
        // both use. The limits that load() writes belong to other classes and remain.
        load(QStringLiteral("DELETE FROM param_bool_classes WHERE param_classes_id = 186;\n"
                            "DELETE FROM param_classes WHERE param_classes_id = 186;\n"));
        TestSupport::LogCapture log;
        setFunctionParam(ParamClass::ThresholdOn, true);
        switchOn(ambient(), true);
        watched(ambient())->setContent(60);
        ThresholdCore core(thresholdNode());
        settle();
        QVERIFY(log.contains(QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::ThresholdActive")));
        // The function is on and its one condition is above, so an intact function would report
        // true; without its data point it reports empty.
        QCOMPARE(core.thresholdActive(), empty);
        QCOMPARE(core.emcyFanCv(), std::optional<double>());
        QCOMPARE(digitalSignal()->content(), empty);
        // Nothing is compared afterwards. The step passes if handling the switch gets by without
        // the absent data points.
        switchOn(ambient(), false);
        settle();
    }

    // A monitor on a node of another class watches nothing: switched on, it stays inside.
    void foreignNodeClass()
    {
        load();
        // This node offers the ThresholdDependOn switch but is none of the five condition nodes,
        // so no watched value belongs to it.
        const auto node = m_tree->node(Paths::motorManagementFeaturesThresholdForCoilThresholdActive(coil));
        ThresholdMonitor monitor(node);
        settle();
        QCOMPARE(monitor.thresholdActive(), empty);
        QCOMPARE(node->dataPoint<BoolParam>(ParamClass::ThresholdDependOn)->setContent(true),
            Data::Tree::DataPointError::None);
        // Switching on still moves the state from empty to false; with no value to exceed a
        // maximum, it has no way to become true.
        QTRY_COMPARE(monitor.thresholdActive(), std::optional(false));
    }
};

// Runs the test slots with a QCoreApplication in place, which settle() and the QTRY_ macros depend
// on for processing events.
QTEST_GUILESS_MAIN(TestThresholdFunction)
#include "tst_thresholdfunction.moc"
