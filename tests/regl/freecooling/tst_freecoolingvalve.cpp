/*
 * Exercises the cores around one coil's free-cooling valve: the valve core, its PID loop, the
 * release, the master value sources, the operating message and the emergency alarm. Most tests
 * load a fresh unit tree, set parameters and process data on it, build one core on a node of that
 * tree and read the result back from the tree's data points. State that stands before a core is
 * built and changes made afterwards are separate cases, so the order of setup, construction and
 * change is part of what is tested. Ending a core is tested as well, because cores empty the
 * outputs they own. The emergency core instead runs inside a real flow control on a data store.
 */
#include "data/DataStore.h"
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/flow/FlowControl.h"
#include "regl/flow/FlowControlCoreFactory.h"
#include "regl/freecooling/FreeCoolingAnalogMasterSlaveSrc.h"
#include "regl/freecooling/FreeCoolingBusMasterSlaveSrc.h"
#include "regl/freecooling/FreeCoolingOperationActiveCore.h"
#include "regl/freecooling/FreeCoolingReleaseCore.h"
#include "regl/freecooling/FreeCoolingValveCore.h"
#include "regl/freecooling/FreeCoolingValveEmcyCore.h"
#include "regl/freecooling/FreeCoolingValvePidCore.h"
#include "support/DataStoreCopy.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::Dimensionless;
using Regl::FreeCoolingValveCore;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

using Value = std::optional<double>;
using Values = QVector<Value>;
using Flags = QVector<std::optional<bool>>;

// A wiring of one analog output to coil 0's valve signal node.
enum class Output { None, OnBoard, Uio1Module0, Uio2Module0, Uio2Module1 };

// Maps a wiring case to the output node that takes part in it. The first argument of the UIO paths
// is the module index and matches the module in the enumerator's name.
const Data::Tree::PurePath &outputPath(Output output)
{
    // The default branch serves OnBoard, but None lands there too and would yield on-board output
    // 0. Callers must therefore test for None before they wire anything.
    switch (output) {
    case Output::Uio1Module0:
        return Paths::envDevicesTxio8ZpeUioUioType1(0, 0);
    case Output::Uio2Module0:
        return Paths::envDevicesTxio8ZpeUioUioType2(0, 1);
    case Output::Uio2Module1:
        return Paths::envDevicesTxio8ZpeUioUioType2(1, 0);
    default:
        return Paths::envDevicesIocAnalogOutput(0);
    }
}

// The number is passed on as percent without scaling: percent(45) ends up as 45 in the control
// value and as 0.45 in the output signal. An empty value stays empty instead of becoming 0 %.
std::optional<Dimensionless> percent(Value value)
{
    return value ? std::optional(Dimensionless::from_value(*value)) : std::nullopt;
}

// Compares optional numbers with a tolerance: two empty values match, an empty one never matches a
// number.
bool sameValue(Value actual, Value expected)
{
    // The first comparison guarantees that both sides hold a value before either is dereferenced.
    // qFuzzyCompare works relative to the operands, so 0 would match nothing but an exact 0; with
    // 1 added, 0 and 1e-15 compare as equal.
    return actual.has_value() == expected.has_value() && (!actual || qFuzzyCompare(1.0 + *actual, 1.0 + *expected));
}

} // namespace

// Test data columns travel through Qt's meta-type system, so these types must be registered before
// addColumn and QFETCH use them. The macro specialises a template and has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(Flags)
Q_DECLARE_METATYPE(Output)

// The parts around one coil's free-cooling valve on the unit's own tree; the emergency core with
// a real flow control on copies of the default databases.
class TestFreeCoolingValve : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    // A tree whose Float64 classes show the given units, set before it loads.
    void load(const QVector<QPair<int, int>> &units = {})
    {
        // The new tree is complete before the assignment destroys the old one. Nodes, points and
        // cores taken before a second load belong to the former tree, so a test must end its cores
        // before it loads again.
        m_tree = std::make_unique<UnitTree>([&units](const TestSupport::DataTreeFixture &fixture) {
            for (const auto &[classId, unitId] : units)
                QVERIFY(fixture.setFloat64Unit(classId, unitId));
        });
        QVERIFY(m_tree->isValid());
    }
    // Home of the valve's parameters and process data; the valve core and the PID core are both
    // built on this node.
    std::shared_ptr<Data::Tree::Node> valveNode(int coil = 0) const
    {
        return m_tree->node(Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingValve(coil));
    }
    // The control value in percent, as the valve core writes it after the limits have been
    // applied.
    std::shared_ptr<Float64ProcessData> valveCv(int coil = 0) const
    {
        return valveNode(coil)->dataPoint<Float64ProcessData>(ParamClass::FreeCoolingValveCv);
    }
    // The signal node is what an analog output names as its source. It carries the control value
    // as 0 … 1, so 45 % reads 0.45 here.
    std::shared_ptr<Float64ProcessData> valveSignal(int coil = 0) const
    {
        return m_tree->point<Float64ProcessData>(
            Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingValveFreeCoolingValveCv(coil),
            ParamClass::AnalogSignalValue);
    }
    // Typed access to the points of coil 0; the type has to match the kind of the point, such as
    // Float64Param for tuning values and Float64ProcessData for results.
    template<typename T>
    std::shared_ptr<T> valvePoint(ParamClass::Id id) const
    {
        return valveNode()->dataPoint<T>(id);
    }
    // The link is stored on the output's side: the output selects the valve's signal node as its
    // source. The valve therefore has to find out from the outputs whether one of them names it.
    bool wire(Output output, int coil = 0) const
    {
        return UnitTree::select(m_tree->node(outputPath(output)), ParamClass::AnalogSignalSrc,
            m_tree->node(Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingValveFreeCoolingValveCv(coil)));
    }
    // Input of the PID loop. Its number counts in whatever unit load() gave the class, so -9 in °F
    // steps and -5 in K steps are the same deviation.
    std::shared_ptr<Float64ProcessData> deviation() const
    {
        return m_tree->point<Float64ProcessData>(Paths::motorManagementRegulationForCoil(0),
            ParamClass::CurTempSpDeviation);
    }
    // Decides the direction in which the PID loop acts: content 1 is the cooling case of the PID
    // tests, 2 the heating case, and an empty content runs like heating.
    std::shared_ptr<Data::Tree::EnumProcessData> reglMode() const
    {
        return m_tree->point<Data::Tree::EnumProcessData>(Paths::motorManagementRegulationReglMode(),
            ParamClass::CurrentReglMode);
    }
    // Shared by the analog and the bus source: both publish their result to the same master value
    // on this node, so one source has to end before the next one is built.
    std::shared_ptr<Data::Tree::Node> masterNode() const
    {
        return m_tree->node(Paths::flowControlRegulationFreeCoolingForCoilMasterFreeCoolingValveCv(0));
    }
    // The master's sensor, fed by the first on-board analog input.
    bool selectMasterInput() const
    {
        // The sensor is looked up as a child of the master node by its node class, so both always
        // belong to the same coil.
        return UnitTree::selectInput(Data::Tree::childOf(masterNode(), Data::Tree::NodeClass::FreeCoolingValveCvSignal),
            m_tree->node(Paths::envDevicesIocAnalogInput(0)));
    }
    std::shared_ptr<Float64ProcessData> masterCv() const
    {
        return masterNode()->dataPoint<Float64ProcessData>(ParamClass::MasterFreeCoolingValveCv);
    }
    // The master's analog signal, in percent of the sensor's default 0 … 100 % range.
    void setMasterSignal(Value percentValue) const
    {
        // The input holds a 0 … 1 signal, so 50 % is written as 0.5. An empty value clears the
        // signal rather than writing 0.
        m_tree->point<Float64ProcessData>(Paths::envDevicesIocAnalogInput(0), ParamClass::AnalogSignalValue)
            ->setContent(percentValue ? Value(*percentValue / 100.0) : std::nullopt);
    }

private slots:
    // Qt Test calls this after each test function and data row, when the function's local cores
    // are already gone. A core writes to its tree while it ends, so the tree must outlive it.
    void cleanup() { m_tree.reset(); }

    // Available while an on-board output or a type-2 UIO of the first module names the signal
    // node; other coils are not touched.
    void valveAvailability_data()
    {
        // The two rejected UIO rows differ from the accepted one in a single respect each: the
        // type of the UIO or the module it sits on.
        QTest::addColumn<Output>("output");
        QTest::addColumn<bool>("available");
        QTest::newRow("nothing wired") << Output::None << false;
        QTest::newRow("on-board output") << Output::OnBoard << true;
        QTest::newRow("type-2 UIO of the first module") << Output::Uio2Module0 << true;
        QTest::newRow("type-1 UIO") << Output::Uio1Module0 << false;
        QTest::newRow("type-2 UIO of the second module") << Output::Uio2Module1 << false;
    }
    void valveAvailability()
    {
        QFETCH(Output, output);
        QFETCH(bool, available);
        load();
        // The outputs exist before the valves, as the environment is built first.
        for (const auto each : { Output::OnBoard, Output::Uio1Module0, Output::Uio2Module0, Output::Uio2Module1 })
            QVERIFY(m_tree->node(outputPath(each)));
        // Coil 1 is a control: wiring coil 0's signal node must neither make it available nor make
        // it emit.
        FreeCoolingValveCore coil0(valveNode(0));
        FreeCoolingValveCore coil1(valveNode(1));
        // The spies start before the wiring, so they catch the change it causes; the cores are
        // built with nothing wired and begin as unavailable.
        QSignalSpy changed0(&coil0, &FreeCoolingValveCore::isValveAvailableChanged);
        QSignalSpy changed1(&coil1, &FreeCoolingValveCore::isValveAvailableChanged);
        QVERIFY(!coil0.isValveAvailable());
        if (output != Output::None)
            QVERIFY(wire(output));
        QCOMPARE(coil0.isValveAvailable(), available);
        // One signal if the wiring makes the valve available, none if the state stays false: a
        // wiring that does not count must not be announced.
        QCOMPARE(changed0.count(), int(available));
        QVERIFY(!coil1.isValveAvailable());
        QCOMPARE(changed1.count(), 0);
        // Being available does not produce an output value; the signal stays empty until a control
        // value is set.
        QCOMPARE(valveSignal(0)->content(), std::nullopt);
    }

    // Rewired away, the valve stays available while another output still names it.
    void valveRewired()
    {
        load();
        // A further output that exists but names no valve; it must not keep the valve available
        // once the other two are rewired.
        QVERIFY(m_tree->node(Paths::envDevicesIocAnalogOutput(1)));
        QVERIFY(wire(Output::OnBoard));
        QVERIFY(wire(Output::Uio2Module0));
        // Built after the wiring, unlike in valveAvailability: the core has to pick up links that
        // already stand, not just later changes.
        FreeCoolingValveCore valve(valveNode());
        QVERIFY(valve.isValveAvailable());
        QSignalSpy changed(&valve, &FreeCoolingValveCore::isValveAvailableChanged);
        // The on-board output now names coil 1, while the UIO still names coil 0. The state does
        // not change, so no signal may come.
        QVERIFY(UnitTree::select(m_tree->node(outputPath(Output::OnBoard)), ParamClass::AnalogSignalSrc,
            m_tree->node(Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingValveFreeCoolingValveCv(1))));
        QVERIFY(valve.isValveAvailable());
        QCOMPARE(changed.count(), 0);
        // Selecting nullptr clears the source. With that the last link to coil 0 is gone, and the
        // loss is announced exactly once, with false.
        QVERIFY(UnitTree::select(m_tree->node(outputPath(Output::Uio2Module0)), ParamClass::AnalogSignalSrc, nullptr));
        QVERIFY(!valve.isValveAvailable());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toBool(), false);
    }

    // Below the start the valve stays shut; open, at least at the base; without limits as asked.
    void valveLimits_data()
    {
        QTest::addColumn<bool>("limits");
        QTest::addColumn<Value>("requested");
        QTest::addColumn<Value>("written");
        // With start 20 and base 30, a request of 10 is below the start and gives 0. A request of
        // 20 already counts as open and is raised to 30, as is 25, while 45 is above the base and
        // passes unchanged.
        QTest::newRow("below start") << true << Value(10) << Value(0);
        QTest::newRow("at start: base") << true << Value(20) << Value(30);
        QTest::newRow("between: base") << true << Value(25) << Value(30);
        QTest::newRow("above base") << true << Value(45) << Value(45);
        // No value is not a request to close: it must pass through as empty instead of being
        // limited to 0.
        QTest::newRow("no value") << true << Value() << Value();
        QTest::newRow("limits off") << false << Value(10) << Value(10);
        QTest::newRow("limits off, closed") << false << Value(0) << Value(0);
    }
    void valveLimits()
    {
        QFETCH(bool, limits);
        QFETCH(Value, requested);
        QFETCH(Value, written);
        load();
        valvePoint<Float64Param>(ParamClass::FreeCoolingValveCvStart)->setContent(20.0);
        valvePoint<Float64Param>(ParamClass::FreeCoolingValveCvBase)->setContent(30.0);
        FreeCoolingValveCore valve(valveNode());
        // Switched before the request, so the value is judged under the chosen setting from the
        // start.
        valve.setCvLimitsActive(limits);
        valve.setValveCv(percent(requested));
        QCOMPARE(valveCv()->content(), written);
        // The core's own getter must agree with the tree on whether there is a control value at
        // all.
        QCOMPARE(valve.valveCv().has_value(), written.has_value());
        // The output follows as a 0 … 1 signal.
        QCOMPARE(valveSignal()->content(), written ? Value(*written / 100.0) : std::nullopt);
    }

    // A start or base in another unit limits nothing; a control value in another unit is none.
    void valveForeignUnits()
    {
        // Both thresholds lose their percent unit here although their numbers stay 20 and 30. Were
        // they still applied, the request of 10 would be below the start and end as 0; it has to
        // arrive as 10.
        load({ { ParamClass::FreeCoolingValveCvStart, UnitType::Factor },
            { ParamClass::FreeCoolingValveCvBase, UnitType::Factor } });
        valvePoint<Float64Param>(ParamClass::FreeCoolingValveCvStart)->setContent(20.0);
        valvePoint<Float64Param>(ParamClass::FreeCoolingValveCvBase)->setContent(30.0);
        {
            // The scope ends this core before the next load() destroys the tree it writes to.
            FreeCoolingValveCore valve(valveNode());
            valve.setCvLimitsActive(true);
            valve.setValveCv(percent(10));
            QCOMPARE(valveCv()->content(), Value(10));
        }

        // Now the control value itself is shown as a factor. The 50 % is not written under the
        // wrong unit: the point stays empty, and the valve counts as closed.
        load({ { ParamClass::FreeCoolingValveCv, UnitType::Factor } });
        FreeCoolingValveCore other(valveNode());
        other.setValveCv(percent(50));
        QCOMPARE(valveCv()->content(), std::nullopt);
        QVERIFY(!other.valveCv());
        QVERIFY(!other.isValveOpen());
    }

    // A new core empties what an earlier one left; a destroyed one leaves the output empty but
    // its control value as it was.
    void valveLifecycle()
    {
        load();
        // Stands for a value left by an earlier core; construction has to clear it, so the valve
        // starts without a control value and closed.
        valveCv()->setContent(40.0);
        auto valve = std::make_unique<FreeCoolingValveCore>(valveNode());
        QCOMPARE(valveCv()->content(), std::nullopt);
        QVERIFY(!valve->valveCv());
        QVERIFY(!valve->isValveOpen());
        valve->setValveCv(FreeCoolingValveCore::ZeroPercent);
        QVERIFY(!valve->isValveOpen());
        // Half a percent is already open, whereas exactly 0 % is not. The signal confirms the
        // scaling: 0.5 / 100 = 0.005.
        valve->setValveCv(percent(0.5));
        QVERIFY(valve->isValveOpen());
        QCOMPARE(valveSignal()->content(), Value(0.005));
        // The end of the core clears the signal that drives the output but keeps the last control
        // value of 0.5 readable.
        valve.reset();
        QCOMPARE(valveSignal()->content(), std::nullopt);
        QCOMPARE(valveCv()->content(), Value(0.5));
    }

    // One step per entry of the deviation list (in the deviation's unit; empty for none), each
    // compared with its output; a step without a valid deviation leaves the loop as it was.
    void pidSteps_data()
    {
        QTest::addColumn<int>("deviationUnit");
        QTest::addColumn<std::optional<int>>("mode");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("ti");
        QTest::addColumn<Value>("reset");
        QTest::addColumn<Values>("deviations");
        QTest::addColumn<Values>("outputs");
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        const std::optional<int> cooling = 1;
        const std::optional<int> heating = 2;
        // -9 °F of difference is -9 * 5 / 9 = -5 K. Cooling inverts the sign, and gain 1 turns 5 K
        // into 5 %. Taken without conversion, the result would be 9 %.
        QTest::newRow("-9 °F is -5 K") << int(UnitType::DeltaDegF) << cooling << 1.0 << 0.0 << Value(0)
                                       << Values { -9.0 } << Values { 5.0 };
        QTest::newRow("cooling runs inverse")
            << int(UnitType::DeltaDegC) << cooling << 10.0 << 0.0 << Value(0) << Values { -2.0 } << Values { 20.0 };
        // Direct action gives 10 * -2 = -20 %, which is held at the lower end of the range, 0 %. A
        // missing mode behaves the same way.
        QTest::newRow("heating runs direct")
            << int(UnitType::DeltaDegC) << heating << 10.0 << 0.0 << Value(0) << Values { -2.0 } << Values { 0.0 };
        QTest::newRow("no mode runs direct") << int(UnitType::DeltaDegC) << std::optional<int>() << 10.0 << 0.0
                                             << Value(0) << Values { -2.0 } << Values { 0.0 };
        // A full step adds 10 * 2 * 0.5 s / 5 s = 2 %, and the first one after the reset half of
        // that, hence 1, 3, 5. The 20 % that the gain alone would give does not appear: with an
        // integral time, the loop starts from its reset value without a jump.
        QTest::newRow("integral from reset 0") << int(UnitType::DeltaDegC) << cooling << 10.0 << 5.0 << Value(0)
                                               << Values { -2.0, -2.0, -2.0 } << Values { 1.0, 3.0, 5.0 };
        // A deviation of 0 adds nothing, so the output stays at the 100 % it was reset to rather
        // than falling to the 0 % of the proportional part.
        QTest::newRow("held open from reset 100")
            << int(UnitType::DeltaDegC) << cooling << 1.0 << 60.0 << Value(100) << Values { 0.0 } << Values { 100.0 };
        // The first step has no deviation and shows no output, but it must not use up the reset;
        // the second step then starts as the first one would have.
        QTest::newRow("no deviation keeps the reset pending")
            << int(UnitType::DeltaDegC) << cooling << 10.0 << 0.0 << Value(0) << Values { Value(), -2.0 }
            << Values { Value(), 20.0 };
        // NaN is treated like a missing deviation. The step after it adds a full 2 % to the 1 %
        // reached before, as if the invalid step had not taken place.
        QTest::newRow("non-finite deviation") << int(UnitType::DeltaDegC) << cooling << 10.0 << 5.0 << Value(0)
                                              << Values { -2.0, nan, -2.0 } << Values { 1.0, Value(), 3.0 };
        // A value in °C is a temperature, not a difference, so -2 °C must not be read as -2 K; the
        // step gives no output.
        QTest::newRow("absolute temperature is no deviation")
            << int(UnitType::DegC) << cooling << 10.0 << 0.0 << Value(0) << Values { -2.0 } << Values { Value() };
    }
    void pidSteps()
    {
        QFETCH(int, deviationUnit);
        QFETCH(std::optional<int>, mode);
        QFETCH(double, gain);
        QFETCH(double, ti);
        QFETCH(Value, reset);
        QFETCH(Values, deviations);
        QFETCH(Values, outputs);
        load({ { ParamClass::CurTempSpDeviation, deviationUnit } });
        reglMode()->setContent(mode);
        valvePoint<Float64Param>(ParamClass::FreeCoolingValvePidGain)->setContent(gain);
        valvePoint<Float64Param>(ParamClass::FreeCoolingValvePidTi)->setContent(ti);
        // Without a derivative time the expected outputs follow from gain and integral time alone.
        valvePoint<Float64Param>(ParamClass::FreeCoolingValvePidTd)->setContent(0.0);
        // The sample time is given in milliseconds; 500 is the 0.5 s used in the expected integral
        // steps.
        Regl::FreeCoolingValvePidCore pid(valveNode(), 500);
        pid.reset(percent(reset));
        const auto output = valvePoint<Float64ProcessData>(ParamClass::FreeCoolingValveCvPid);
        // A reset shows its value at once, before the first step is calculated.
        QCOMPARE(output->content(), reset);
        for (int i = 0; i < deviations.size(); ++i) {
            deviation()->setContent(deviations[i]);
            // Taken before the step, so that a step without a valid deviation can be compared with
            // the state it found.
            const bool pending = pid.controller().isResetPending();
            const double integral = pid.controller().integralPart().value();
            pid.update();
            QVERIFY2(sameValue(output->content(), outputs[i]), qPrintable(QStringLiteral("step %1").arg(i)));
            // An empty expected output marks a step without a valid deviation. It must neither
            // consume a pending reset nor move the integral part, or the loop would jump when the
            // deviation returns.
            if (!outputs[i]) {
                QCOMPARE(pid.controller().isResetPending(), pending);
                QCOMPARE(pid.controller().integralPart().value(), integral);
            }
        }
    }

    // The anti-windup holds the integral part where P alone would leave the range.
    void pidAntiWindup()
    {
        load();
        reglMode()->setContent(2);
        valvePoint<Float64Param>(ParamClass::FreeCoolingValvePidGain)->setContent(10.0);
        valvePoint<Float64Param>(ParamClass::FreeCoolingValvePidTi)->setContent(0.0);
        Regl::FreeCoolingValvePidCore pid(valveNode(), 500);
        deviation()->setContent(-2.0);
        pid.update();
        // In heating mode P is 10 * -2 = -20 %. The integral part is set to 20 %, which brings the
        // sum to exactly 0 %, the lower end of the range.
        QCOMPARE(pid.controller().integralPart().value(), 20.0);
    }

    // The tuning as the loop reads it: times in their own unit, anything else as none.
    void pidTuning_data()
    {
        QTest::addColumn<int>("tiUnit");
        QTest::addColumn<int>("gainUnit");
        QTest::addColumn<double>("tiSeconds");
        QTest::addColumn<double>("gain");
        // The integral time is set to 2.0 in all rows, so minutes make it 120 s and seconds 2 s.
        // As a percentage it is no time and reads 0.
        QTest::newRow("minutes") << int(UnitType::Minute) << int(UnitType::Factor) << 120.0 << 10.0;
        QTest::newRow("percent is no time") << int(UnitType::Percent) << int(UnitType::Factor) << 0.0 << 10.0;
        // A gain of 10 that is not shown as a factor is not used; the loop then works with a
        // neutral gain of 1, not with 0.
        QTest::newRow("gain without a factor") << int(UnitType::Second) << int(UnitType::Percent) << 2.0 << 1.0;
    }
    void pidTuning()
    {
        QFETCH(int, tiUnit);
        QFETCH(int, gainUnit);
        QFETCH(double, tiSeconds);
        QFETCH(double, gain);
        load({ { ParamClass::FreeCoolingValvePidTi, tiUnit }, { ParamClass::FreeCoolingValvePidGain, gainUnit } });
        valvePoint<Float64Param>(ParamClass::FreeCoolingValvePidGain)->setContent(10.0);
        valvePoint<Float64Param>(ParamClass::FreeCoolingValvePidTi)->setContent(2.0);
        Regl::FreeCoolingValvePidCore pid(valveNode(), 500);
        // A valid deviation is needed, since a step without one is left out.
        deviation()->setContent(-2.0);
        pid.update();
        QCOMPARE(pid.controller().integralTime().value(), tiSeconds);
        QCOMPARE(pid.controller().gain().value(), gain);
        // The constructor's 500 ms have to reach the controller as seconds, like the integral
        // time.
        QCOMPARE(pid.controller().sampleTime().value(), 0.5);
    }

    // A reset without a value shows none and restarts from 0 %; the core's end leaves none.
    void pidReset()
    {
        load();
        reglMode()->setContent(1);
        valvePoint<Float64Param>(ParamClass::FreeCoolingValvePidGain)->setContent(1.0);
        valvePoint<Float64Param>(ParamClass::FreeCoolingValvePidTi)->setContent(60.0);
        const auto output = valvePoint<Float64ProcessData>(ParamClass::FreeCoolingValveCvPid);
        auto pid = std::make_unique<Regl::FreeCoolingValvePidCore>(valveNode(), 500);
        // Moves the loop to 100 % first, so that a later start from 0 % can be told apart from a
        // leftover value.
        pid->reset(FreeCoolingValveCore::HundredPercent);
        QCOMPARE(output->content(), Value(100));
        pid->reset(std::nullopt);
        QCOMPARE(output->content(), std::nullopt);
        // With a deviation of 0 the step adds nothing, so the output shows the bare starting
        // point: 0 % from the empty reset, not the 100 % of the reset before it.
        deviation()->setContent(0.0);
        pid->update();
        QCOMPARE(output->content(), Value(0));
        pid.reset();
        QCOMPARE(output->content(), std::nullopt);
    }

    // Released unless a chosen source says otherwise or has not been read since the start.
    void release_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<std::optional<bool>>("input");
        QTest::addColumn<bool>("invert");
        QTest::addColumn<bool>("released");
        // The contact holds false in this row and the next, but the switch does not name it.
        // Neither its value nor the inversion may then block the release.
        QTest::newRow("no source") << false << std::optional(false) << false << true;
        QTest::newRow("no source, inverted") << false << std::optional(false) << true << true;
        QTest::newRow("source false") << true << std::optional(false) << false << false;
        QTest::newRow("source false, inverted") << true << std::optional(false) << true << true;
        QTest::newRow("source true, inverted") << true << std::optional(true) << true << false;
        // A source without a value is not the same as false: inverted, false would release, but an
        // unread source must not.
        QTest::newRow("source not read yet, inverted") << true << std::optional<bool>() << true << false;
    }
    void release()
    {
        QFETCH(bool, selected);
        QFETCH(std::optional<bool>, input);
        QFETCH(bool, invert);
        QFETCH(bool, released);
        load();
        // The switch holds the choice of source and the inversion, the contact the signal itself;
        // the release node, on which the core is built, holds the result.
        const auto switchNode
            = m_tree->node(Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingReleaseSwitchFreeCoolingRelease(0));
        const auto contactNode = m_tree->node(Paths::envDevicesIocDigitalInput(1));
        const auto contact = contactNode->dataPoint<BoolProcessData>(ParamClass::DigitalSignalValue);
        contact->setContent(input);
        if (selected)
            QVERIFY(UnitTree::select(switchNode, ParamClass::DigitalInputSrc, contactNode));
        switchNode->dataPoint<BoolParam>(ParamClass::SignalInvert)->setContent(invert);
        const auto releaseActive = m_tree->point<BoolProcessData>(
            Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingRelease(0), ParamClass::FreeCoolingReleaseActive);

        // Built after source, value and inversion are set, so the first result comes from what
        // stands at construction.
        auto core = std::make_unique<Regl::FreeCoolingReleaseCore>(
            m_tree->node(Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingRelease(0)));
        QCOMPARE(releaseActive->content(), std::optional(released));
        // A source that loses its value releases; one not read yet stays as it is.
        contact->setContent(std::nullopt);
        // Clearing the contact changes something just where it held a value: a selected false then
        // turns from blocked to released. In the unread row it was empty already, so the result
        // stays false.
        QCOMPARE(releaseActive->content(), std::optional(input.has_value() || released || !selected));
        core.reset();
        QCOMPARE(releaseActive->content(), std::nullopt);
    }

    // The analog master value through its input and the switching filter: on from 1.0 %, off
    // below 0.7 %; an empty value passes empty and leaves the filter on.
    void analogSource_data()
    {
        QTest::addColumn<Values>("inputs");
        QTest::addColumn<Values>("masters");
        // While the filter is off, 0.5 and 0.9 give 0. 1.0 switches it on, 0.8 and 0.7 then pass
        // unchanged, and 0.69 falls below the lower limit and gives 0 again.
        QTest::newRow("rising and falling")
            << Values { 0.5, 0.9, 1.0, 0.8, 0.7, 0.69 } << Values { 0.0, 0.0, 1.0, 0.8, 0.7, 0.0 };
        // 1.5 switches the filter on and the empty value leaves it on, so 0.8 passes. From an off
        // filter, 0.8 would give 0.
        QTest::newRow("after an empty value") << Values { 1.5, Value(), 0.8 } << Values { 1.5, Value(), 0.8 };
        QTest::newRow("first value below 0.7") << Values { 0.6 } << Values { 0.0 };
    }
    void analogSource()
    {
        QFETCH(Values, inputs);
        QFETCH(Values, masters);
        load();
        QVERIFY(selectMasterInput());
        const auto source = Regl::FreeCoolingSlaveSrc::create(4, masterNode());
        // The factory returns the common base type; the cast confirms that selector 4 builds the
        // analog source.
        QVERIFY(qobject_cast<Regl::FreeCoolingAnalogMasterSlaveSrc *>(source.get()));
        // The input has no signal yet, so the master value is empty, not 0.
        QCOMPARE(masterCv()->content(), std::nullopt);
        for (int i = 0; i < inputs.size(); ++i) {
            setMasterSignal(inputs[i]);
            QVERIFY2(sameValue(masterCv()->content(), masters[i]), qPrintable(QStringLiteral("value %1").arg(i)));
        }
    }

    // The bus value at once; leaving the bus for the analog input passes through empty, leaving
    // slave operation stays empty.
    void sourceChanges()
    {
        load();
        const auto node = masterNode();
        QVERIFY(selectMasterInput());
        // The analog input already holds 50 % while the bus source is in charge, so the bus result
        // of 37.5 shows that the input is ignored there.
        setMasterSignal(50.0);
        auto source = Regl::FreeCoolingSlaveSrc::create(5, node);
        QVERIFY(qobject_cast<Regl::FreeCoolingBusMasterSlaveSrc *>(source.get()));
        node->dataPoint<Float64Param>(ParamClass::BusMasterFreeCoolingValveCv)->setContent(37.5);
        QCOMPARE(masterCv()->content(), Value(37.5));

        Values seen;
        QObject watcher;
        // The watcher bounds the connection's life: declared after the list, it is destroyed
        // before it, so the lambda cannot write to the list once that is gone.
        connect(masterCv().get(), &Float64ProcessData::contentChanged, &watcher,
            [&seen](const Value &content) { seen << content; });
        // The old source has to end first. Assigning the new one directly would build it before
        // the old one is destroyed, and the old one's clearing would then come after the new
        // value.
        source.reset();
        source = Regl::FreeCoolingSlaveSrc::create(4, node);
        // The change is seen as two steps, empty and then 50, so a bus value is never taken for an
        // analog one.
        QCOMPARE(seen, (Values { std::nullopt, Value(50.0) }));
        source.reset();
        QCOMPARE(masterCv()->content(), std::nullopt);
    }

    // The operating message: any coil with free cooling, from the flags that stand when the core
    // is built and on every change of one; a coil beyond the count never counts.
    void operationActive_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<Flags>("coils");
        QTest::addColumn<bool>("standing");
        QTest::addColumn<std::optional<bool>>("message");
        // Each case runs twice, with the flags set before the core is built and with the flags set
        // after it, because reading at construction and reacting to changes must give the same
        // message.
        for (const bool standing : { false, true }) {
            const char *when = standing ? "standing" : "changed";
            QTest::addRow("%s: one of three", when)
                << 3 << Flags { false, std::nullopt, true } << standing << std::optional(true);
            QTest::addRow("%s: none of three", when)
                << 3 << Flags { false, std::nullopt, false } << standing << std::optional(false);
            // Coil 0 reports free cooling, but with a count of 0 it does not belong to the unit,
            // so the message is false rather than empty.
            QTest::addRow("%s: no coils", when) << 0 << Flags { true } << standing << std::optional(false);
            // Seven coils are asked for while paths exist for five. The fifth coil, index 4, is
            // the active one, which shows that the coils up to the limit are still watched.
            QTest::addRow("%s: beyond the catalogue, five", when)
                << 7 << Flags { false, false, false, false, true } << standing << std::optional(true);
        }
    }
    void operationActive()
    {
        QFETCH(int, count);
        QFETCH(Flags, coils);
        QFETCH(bool, standing);
        QFETCH(std::optional<bool>, message);
        load();
        // Started after the tree has loaded, so messages from loading do not enter the count.
        TestSupport::LogCapture capture;
        const auto diagnosis = m_tree->node(Paths::flowControlFeaturesDiagnosis());
        const auto output = diagnosis->dataPoint<BoolProcessData>(ParamClass::OneFreeCoolingValveOperationActive);
        // A second point for the same message, holding it as a digital signal; it must follow the
        // output, also when that is emptied.
        const auto mirror = m_tree->point<BoolProcessData>(
            Paths::flowControlFeaturesDiagnosisOneFreeCoolingValveOperationActive(), ParamClass::DigitalSignalValue);
        const auto setFlags = [&] {
            for (int coil = 0; coil < coils.size(); ++coil) {
                m_tree->node(Paths::flowControlRegulationFreeCoolingForCoil(coil))
                    ->dataPoint<BoolProcessData>(ParamClass::FreeCoolingActive)
                    ->setContent(coils[coil]);
            }
        };
        // A message an earlier core left never stands for the coils' flags.
        output->setContent(!message.value_or(false));
        if (standing)
            setFlags();
        auto core = std::make_unique<Regl::FreeCoolingOperationActiveCore>(count, diagnosis);
        // One log entry in total when the count is above 5: a count of 7 has two coils too many
        // but is reported once.
        QCOMPARE(capture.count(QStringLiteral("is beyond the path catalogue")), int(count > 5));
        if (!standing) {
            // No flag has been set yet, and empty flags count as inactive, so the core replaces
            // the leftover true with false at construction.
            QCOMPARE(output->content(), std::optional(false));
            setFlags();
        }
        QCOMPARE(output->content(), message);
        QCOMPARE(mirror->content(), output->content());
        core.reset();
        QCOMPARE(output->content(), std::nullopt);
        QCOMPARE(mirror->content(), std::nullopt);
    }

    // The emergency core of coil 0 as flow control builds it, on copies of the default databases.
    void emergencyCore()
    {
        QTemporaryDir dir;
        TestSupport::copyDefaultDatabases(dir);
        const auto store = TestSupport::makeDataStore(dir);
        const auto root = store->rootNode();
        const auto coilCount
            = root->getNode(Paths::heatExchangerCoils())->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount);
        // The coil count decides which valve cores flow control builds, so it is set before flow
        // control exists.
        QCOMPARE(coilCount->setContent(1), Data::Tree::DataPointError::None);
        std::unique_ptr<QSignalSpy> announced;
        auto factory = Regl::FlowControlCoreFactory::real();
        using Regl::FreeCoolingValveEmcyCore;
        // Replaces one entry of the real factory to get hold of a core that flow control owns. The
        // spy is attached before the core is handed over, so signals sent during the rest of the
        // construction are counted too.
        factory.freeCoolingValveEmcy = [&announced](Regl::FlowControl *flowControl, auto node) {
            auto core = std::make_unique<FreeCoolingValveEmcyCore>(flowControl, node);
            announced = std::make_unique<QSignalSpy>(core.get(), &FreeCoolingValveEmcyCore::emcyAlarmActiveChanged);
            return core;
        };
        auto flowControl = std::make_unique<Regl::FlowControl>(store.get(), factory);
        const auto alarm = root->getNode(Paths::flowControlFeaturesEmcyOperationForFreeCoolingValve(0))
                               ->dataPoint<BoolProcessData>(ParamClass::FreeCoolingValveEmcyAlarmActive);
        const auto unitAlarm = root->getNode(Paths::flowControlFeaturesDiagnosis())
                                   ->dataPoint<BoolProcessData>(ParamClass::OneValveEmcyAlarmActive);
        // Proves that the factory was called; without this check a missing core would show up as a
        // null spy in the lines below.
        QVERIFY(announced);
        QCOMPARE(announced->count(), 0);
        // The unit's alarm stays empty until the coil's alarm has a value.
        QCOMPARE(unitAlarm->content(), std::nullopt);

        // Brings the alarm to a known false; clearing the spy afterwards leaves just the step to
        // true to be counted.
        alarm->setContent(false);
        announced->clear();
        alarm->setContent(true);
        QCOMPARE(announced->count(), 1);
        QCOMPARE(announced->first().first().toBool(), true);
        QCOMPARE(unitAlarm->content(), std::optional(true));
        // Writing true again is no change and must not be announced a second time.
        alarm->setContent(true);
        QCOMPARE(announced->count(), 1);
        // An alarm that loses its value counts as ended: it is announced as false, and the unit's
        // alarm goes to false, not to empty.
        alarm->setContent(std::nullopt);
        QCOMPARE(announced->count(), 2);
        QCOMPARE(announced->last().first().toBool(), false);
        QCOMPARE(unitAlarm->content(), std::optional(false));

        // Rebuilt without the coil: its held alarm ends with one last false.
        alarm->setContent(true);
        QCOMPARE(unitAlarm->content(), std::optional(true));
        // The factory lambda assigns to the shared spy whenever it builds a core. Moved out, the
        // spy of the old core survives the rebuild and still holds what that core sent while it
        // ended.
        auto lastSpy = std::move(announced);
        lastSpy->clear();
        // Changing the count makes the running flow control rebuild its cores within this call, so
        // the results can be checked right after it.
        QCOMPARE(coilCount->setContent(0), Data::Tree::DataPointError::None);
        QCOMPARE(lastSpy->count(), 1);
        QCOMPARE(lastSpy->first().first().toBool(), false);
        // The removed coil's own alarm becomes empty, whereas the unit's alarm turns to false: the
        // unit still exists and has no coil left in alarm.
        QCOMPARE(alarm->content(), std::nullopt);
        QCOMPARE(unitAlarm->content(), std::optional(false));
        // Flow control works on the store through a plain pointer, so it has to end while the
        // store still exists.
        flowControl.reset();
    }
};

// Runs the tests with a core application and no GUI. As the test class is declared in a source
// file, its generated meta-object code has to be included below.
QTEST_GUILESS_MAIN(TestFreeCoolingValve)
#include "tst_freecoolingvalve.moc"
