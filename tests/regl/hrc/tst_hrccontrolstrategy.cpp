/*
 * Drives the step and the continuous valve strategy against a data tree for one coil and reads the
 * resulting position. A test first loads the tree with known parameters, then writes its process
 * data, and only then builds a strategy from the valve node, because the constructor already
 * judges the inputs it finds. From there on a test changes the tree or the control value and
 * compares the position, the emitted changes and, in some cases, the log texts. The strategies are
 * locals of the test functions, so they are gone before cleanup() drops the tree.
 */
#include "data/enum/HrcControlMode.h"
#include "data/enum/HrcSetpointMode.h"
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/hrc/HrcControlContinuous.h"
#include "regl/hrc/HrcControlStep.h"
#include "regl/hrc/HrcControlStrategy.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <chrono>
#include <memory>
#include <optional>

using namespace std::chrono_literals;
using Data::Enum::HrcControlMode;
using Data::Enum::HrcSetpointMode;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::HrcControlContinuous;
using Regl::HrcControlStrategy;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

constexpr int coil = 4;
const std::optional<double> none;

// Clears the default of a parameter class so that its parameter starts without a value. The
// statement goes by class id, so it belongs in the prepare step of loadTree().
QString withoutDefault(int paramClassId)
{
    return QStringLiteral("UPDATE param_float64_classes SET param_float64_classes_default = NULL "
                          "WHERE param_classes_id = %1")
        .arg(paramClassId);
}

} // namespace

// Each test function and each data row starts with an empty m_emitted and loads a tree of its own;
// cleanup() runs after a failed row too.
class TestHrcControlStrategy : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;
    // Positions received through the signal, in order. The connection is made in make() after the
    // strategy exists, so a position set by the constructor is not in here.
    QList<std::optional<double>> m_emitted;

    // Window 20 to 45 °C with its band from 43 °C; valve between 30 and 90 %. The parameter of
    // class leftAlone keeps what the tree gives it.
    void loadTree(const UnitTree::Prepare &prepare = {}, int leftAlone = 0)
    {
        m_tree = std::make_unique<UnitTree>(prepare);
        QVERIFY(m_tree->isValid());
        const std::pair<ParamClass::Id, double> valveParams[] = { { ParamClass::HrcValveTempMin, 20 },
            { ParamClass::HrcValveTempMax, 45 }, { ParamClass::HrcValveTempHyst, 2 } };
        for (const auto &[id, value] : valveParams) {
            // A parameter whose default was removed or whose unit was changed is skipped. Writing
            // it here would fill the empty one again, or store a number meant for the usual unit.
            if (id != leftAlone)
                setValveParam(id, value);
        }
        const std::pair<ParamClass::Id, double> positions[]
            = { { ParamClass::HrcOperationHrcValveMinPos, 30 }, { ParamClass::HrcOperationHrcValveMaxPos, 90 } };
        for (const auto &[id, value] : positions) {
            if (id != leftAlone)
                setOperationParam(id, value);
        }
        // Tests that expect the step strategy to answer at once have to call setDelay(0) after
        // loadTree().
        setDelay(10);
    }
    // The strategy is built from the valve node but works on this one: create() checks that
    // strategy->node() returns it.
    std::shared_ptr<Data::Tree::Node> operationNode() const
    {
        return m_tree->node(Paths::flowControlRegulationHrcOperationForCoil(coil));
    }
    std::shared_ptr<Data::Tree::Node> valveNode() const
    {
        return m_tree->node(Paths::flowControlRegulationForHrcValve(coil));
    }
    // As the valve builds it: from its own node.
    std::unique_ptr<HrcControlStrategy> make(int mode)
    {
        // create() can return null, as for a coil outside the catalogue, so the connection is made
        // only for a real strategy and the caller gets the null as it is.
        auto strategy = HrcControlStrategy::create(mode, valveNode());
        if (strategy) {
            connect(strategy.get(), &HrcControlStrategy::rawControlValvePosChanged, this,
                [this](std::optional<Regl::Dimensionless> position) {
                    // Stored as a plain number or as empty, so that a lost position (empty) stays
                    // distinct from a closed valve (0 %).
                    m_emitted << (position ? std::optional(position->value()) : std::nullopt);
                });
        }
        return strategy;
    }
    void setFloat64(const std::shared_ptr<Data::Tree::Node> &node, ParamClass::Id id, double value) const
    {
        // Comparing the returned error makes a rejected value, for example one outside the limits,
        // show up here and not later as a puzzling valve position.
        QCOMPARE(node->dataPoint<Float64Param>(id)->setContent(value), Data::Tree::DataPointError::None);
    }
    void setValveParam(ParamClass::Id id, double value) const { setFloat64(valveNode(), id, value); }
    void setOperationParam(ParamClass::Id id, double value) const { setFloat64(operationNode(), id, value); }
    void setDelay(qint64 seconds) const
    {
        QCOMPARE(valveNode()->dataPoint<Data::Tree::Int64Param>(ParamClass::HrcValveControlDelay)->setContent(seconds),
            Data::Tree::DataPointError::None);
    }
    // An empty optional stands for a sensor without a value. Unlike the parameter setters, this
    // one does not check a result.
    void setInlet(std::optional<double> value) const
    {
        m_tree->point<Float64ProcessData>(Paths::heatExchangerCoilsCoilInletTemp(coil), ParamClass::TempValue)
            ->setContent(value);
    }
    std::shared_ptr<Float64ProcessData> valveCv() const
    {
        return operationNode()->dataPoint<Float64ProcessData>(ParamClass::ValveCv);
    }
    static std::optional<double> raw(const HrcControlStrategy &strategy)
    {
        const auto position = strategy.rawControlValvePos();
        return position ? std::optional(position->value()) : std::nullopt;
    }
    // Keeps only the debug messages of this one category, in the order they were logged. The
    // category's debug output has to be switched on before the strategy is built, or the creation
    // messages are lost.
    QStringList hrcTexts(const TestSupport::LogCapture &capture) const
    {
        QStringList texts;
        for (const auto &message : capture.messages(QtDebugMsg, QStringLiteral("tavo.regl.Hrc")))
            texts << message.text;
        return texts;
    }

private slots:
    void init() { m_emitted.clear(); }
    void cleanup()
    {
        // Filter rules hold for the whole process, and two tests switch on debug output, so they
        // are replaced here before the next test runs.
        QLoggingCategory::setFilterRules(QString());
        m_tree.reset();
    }

    // The bare numbers 0 and 3 expect the step strategy: create() answers them with a working
    // strategy, not with null.
    void create_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("continuous");
        QTest::newRow("step") << int(HrcControlMode::HrcStepControl) << false;
        QTest::newRow("continuous") << int(HrcControlMode::HrcContinuousControl) << true;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("3") << 3 << false;
    }
    void create()
    {
        QFETCH(int, mode);
        QFETCH(bool, continuous);
        loadTree();
        // This must come before make(), since the constructors already log.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.Hrc.debug=true"));
        TestSupport::LogCapture capture;
        auto strategy = make(mode);
        QVERIFY(strategy);
        QCOMPARE(strategy->node(), operationNode());
        QCOMPARE(dynamic_cast<HrcControlContinuous *>(strategy.get()) != nullptr, continuous);
        // Deleted before the texts are compared, so that the messages of the destructors are part
        // of the capture.
        strategy.reset();
        // The order shows the nesting: the setpoint strategy is created before the continuous
        // control reports itself and removed after it.
        const QStringList expected = continuous
            ? QStringList { "HRC temperature setpoint strategy created.", "HRC continuous control created.",
                  "HRC continuous control removed.", "HRC temperature setpoint strategy removed." }
            : QStringList { "HRC step control created.", "HRC step control removed." };
        QCOMPARE(hrcTexts(capture), expected);
    }

    // Where the inlet temperature lies, seen through the step strategy without a delay: 0 %
    // outside the window, 100 % inside, the minimum position (30 %) in the band.
    void windows_data()
    {
        // A 0 in unitClass or emptyClass means that the row changes no unit or empties no
        // parameter. The expected position is optional because some rows demand that there is
        // none.
        QTest::addColumn<std::optional<double>>("inlet");
        QTest::addColumn<int>("unitClass");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("paramValue");
        QTest::addColumn<int>("emptyClass");
        QTest::addColumn<std::optional<double>>("expected");

        const auto t = [](double value) { return std::optional(value); };
        QTest::newRow("= minimum") << t(20) << 0 << 0 << 0.0 << 0 << t(100);
        // Together with the row before it, this pins the lower edge: 20 °C still belongs to the
        // window, 19.9 °C does not.
        QTest::newRow("below minimum") << t(19.9) << 0 << 0 << 0.0 << 0 << t(0);
        QTest::newRow("below the band") << t(42.9) << 0 << 0 << 0.0 << 0 << t(100);
        // The band starts at 45 - 2 = 43 °C and includes both its ends, so 43 and 45 °C give the
        // minimum position, while 42.9 °C gives 100 % and 45.1 °C gives 0 %.
        QTest::newRow("= max - hyst") << t(43) << 0 << 0 << 0.0 << 0 << t(30);
        QTest::newRow("= maximum") << t(45) << 0 << 0 << 0.0 << 0 << t(30);
        QTest::newRow("above maximum") << t(45.1) << 0 << 0 << 0.0 << 0 << t(0);
        // The rows with missing values agree with the ordering of std::optional, where empty is
        // less than any value. An empty inlet is below 20 °C and closes the valve, but it is not
        // below an empty minimum, so the next row expects 100 %. In the same way 30 °C is above an
        // empty maximum and gives 0 %.
        QTest::newRow("inlet empty") << none << 0 << 0 << 0.0 << 0 << t(0);
        QTest::newRow("inlet empty, no minimum") << none << 0 << 0 << 0.0 << int(ParamClass::HrcValveTempMin) << t(100);
        QTest::newRow("no maximum") << t(30) << 0 << 0 << 0.0 << int(ParamClass::HrcValveTempMax) << t(0);
        // Without a hysteresis there is no band, so 44 °C counts as plainly inside the window.
        QTest::newRow("no hysteresis") << t(44) << 0 << 0 << 0.0 << int(ParamClass::HrcValveTempHyst) << t(100);
        // In the band the output is the minimum position itself; when that is empty, the result is
        // no position rather than 0 %.
        QTest::newRow("no minimum position in the band")
            << t(44) << 0 << 0 << 0.0 << int(ParamClass::HrcOperationHrcValveMinPos) << none;
        // 113 °F is 45 °C; 9 ΔF is 5 K.
        QTest::newRow("maximum 113 °F") << t(44) << int(ParamClass::HrcValveTempMax) << int(UnitType::DegF) << 113.0
                                        << 0 << t(30);
        // The band now starts at 45 - 5 = 40 °C, so 40.5 °C lies in it. With the usual 2 K it
        // would start at 43 °C and the row would give 100 %.
        QTest::newRow("hysteresis 9 DeltaDegF")
            << t(40.5) << int(ParamClass::HrcValveTempHyst) << int(UnitType::DeltaDegF) << 9.0 << 0 << t(30);
        // A hysteresis is a temperature difference. Given in an absolute unit it counts as
        // missing, so the result equals that of the row without hysteresis.
        QTest::newRow("hysteresis in DegC")
            << t(44) << int(ParamClass::HrcValveTempHyst) << int(UnitType::DegC) << 2.0 << 0 << t(100);
        // A position that is not a percentage is not used, which leaves the band without a
        // position.
        QTest::newRow("minimum position in °C")
            << t(44) << int(ParamClass::HrcOperationHrcValveMinPos) << int(UnitType::DegC) << 30.0 << 0 << none;
    }
    void windows()
    {
        QFETCH(std::optional<double>, inlet);
        QFETCH(int, unitClass);
        QFETCH(int, unit);
        QFETCH(double, paramValue);
        QFETCH(int, emptyClass);
        QFETCH(std::optional<double>, expected);

        // Units and defaults are changed in the prepare step. A row uses at most one of the two
        // classes, so a single leftAlone is enough.
        loadTree(
            [&](const DataTreeFixture &fixture) {
                if (unitClass)
                    QVERIFY(fixture.setFloat64Unit(unitClass, unit));
                if (emptyClass)
                    QVERIFY(fixture.exec(withoutDefault(emptyClass)));
            },
            emptyClass ? emptyClass : unitClass);
        // loadTree() left this parameter out, so its value is written here as a number in the new
        // unit. Of the classes used in the rows, only the minimum position lives at the operation
        // node.
        if (unitClass)
            setFloat64(unitClass == ParamClass::HrcOperationHrcValveMinPos ? operationNode() : valveNode(),
                ParamClass::Id(unitClass), paramValue);
        // Without a delay the position equals the target as soon as the strategy is built, so the
        // row can compare it directly.
        setDelay(0);
        setInlet(inlet);
        // Judged at the build, without waiting for an input to move.
        const auto strategy = make(HrcControlMode::HrcStepControl);
        QCOMPARE(raw(*strategy), expected);
        // Validity follows the inlet temperature alone, even in the row where an empty inlet still
        // gives 100 %.
        QCOMPARE(strategy->isProcessValueValid(), inlet.has_value());
    }

    // Inside the window and below the band the control value is mapped from the minimum position
    // (0 %) to the maximum position (100 %), also when the maximum lies below the minimum.
    void continuousMapping_data()
    {
        QTest::addColumn<double>("minPos");
        QTest::addColumn<double>("maxPos");
        QTest::addColumn<double>("inlet");
        QTest::addColumn<double>("controlValue");
        QTest::addColumn<std::optional<double>>("expected");

        // The position is min + value / 100 * (max - min). For 20 and 80 % a value of 50 gives 20
        // + 0.5 * 60 = 50; reversed, with 60 and 30 %, a value of 100 gives 60 - 30 = 30.
        QTest::newRow("0 → minimum") << 20.0 << 80.0 << 30.0 << 0.0 << std::optional(20.0);
        QTest::newRow("50 → mean") << 20.0 << 80.0 << 30.0 << 50.0 << std::optional(50.0);
        QTest::newRow("100 → maximum") << 20.0 << 80.0 << 30.0 << 100.0 << std::optional(80.0);
        QTest::newRow("reversed, 0") << 60.0 << 30.0 << 30.0 << 0.0 << std::optional(60.0);
        QTest::newRow("reversed, 100") << 60.0 << 30.0 << 30.0 << 100.0 << std::optional(30.0);
        // In the band the control value has no say: even 100 % gives the minimum position. Outside
        // the window the valve closes, whatever the control value is.
        QTest::newRow("in the band") << 20.0 << 80.0 << 44.0 << 100.0 << std::optional(20.0);
        QTest::newRow("outside the window") << 20.0 << 80.0 << 46.0 << 50.0 << std::optional(0.0);
    }
    void continuousMapping()
    {
        QFETCH(double, minPos);
        QFETCH(double, maxPos);
        QFETCH(double, inlet);
        QFETCH(double, controlValue);
        QFETCH(std::optional<double>, expected);

        loadTree();
        setOperationParam(ParamClass::HrcOperationHrcValveMinPos, minPos);
        setOperationParam(ParamClass::HrcOperationHrcValveMaxPos, maxPos);
        setInlet(inlet);
        const auto strategy = make(HrcControlMode::HrcContinuousControl);
        // The slot is called directly in place of the PID loop, so the mapping is tested without
        // waiting for a tick.
        static_cast<HrcControlContinuous &>(*strategy).onControlValueChanged(
            Regl::Dimensionless::from_value(controlValue));
        // The control value is published unchanged; only the valve position is mapped.
        QCOMPARE(valveCv()->content(), std::optional(controlValue));
        QCOMPARE(raw(*strategy), expected);
    }

    // Only a percentage reaches ValveCv; without it there is no position inside the window.
    void continuousValveCvNotInPercent()
    {
        loadTree([](const DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::ValveCv, UnitType::DegC));
        });
        setInlet(30);
        const auto strategy = make(HrcControlMode::HrcContinuousControl);
        static_cast<HrcControlContinuous &>(*strategy).onControlValueChanged(Regl::Dimensionless::from_value(50));
        QCOMPARE(valveCv()->content(), none);
        QCOMPARE(raw(*strategy), none);
        // In the band the position comes from the minimum parameter alone, so it exists even
        // though ValveCv is empty.
        setInlet(44);
        QCOMPARE(raw(*strategy), std::optional(30.0));
    }

    // The PID loop reaches the valve through ValveCv; a new setpoint mode rebuilds the loop, which
    // starts again from 0 %, and deleting the strategy empties what it published.
    void continuousFollowsItsLoop()
    {
        loadTree();
        const auto pid = m_tree->node(Paths::flowControlRegulationHrcOperationForCoilPid(coil));
        // With Ti and Td at 0 only the proportional part is left, which makes the output easy to
        // foresee: gain times deviation.
        setFloat64(pid, ParamClass::PidGain, 2);
        setFloat64(pid, ParamClass::PidTi, 0);
        setFloat64(pid, ParamClass::PidTd, 0);
        setOperationParam(ParamClass::HrcTempSp, 35);
        m_tree
            ->point<Float64ProcessData>(Paths::heatExchangerCoilsCoilHrcAdvancedControlTemp(coil),
                ParamClass::TempValue)
            ->setContent(30.0);
        m_tree
            ->point<Data::Tree::BoolProcessData>(Paths::flowControlRegulationHrcOperationForCoilHrcRequest(coil),
                ParamClass::HrcRequestActive)
            ->setContent(true);
        // These flags are results of HrcDiagnosisCore. No such core runs in this test, so they are
        // written by hand.
        for (const auto id : { ParamClass::InletTempLessHrcValveTempMin,
                 ParamClass::InletTempGreaterHrcValveTempMaxMinusHrcValveTempHyst }) {
            m_tree->point<Data::Tree::BoolProcessData>(Paths::flowControlFeaturesDiagnosisForCoil(coil), id)
                ->setContent(false);
        }
        setInlet(30);
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.regl.Hrc.debug=true"));
        TestSupport::LogCapture capture;
        auto strategy = make(HrcControlMode::HrcContinuousControl);
        // Before its first tick the loop has already published 0 %, which maps to the minimum
        // position, not to a closed valve.
        QCOMPARE(valveCv()->content(), std::optional(0.0));
        QCOMPARE(raw(*strategy), std::optional(30.0));
        QVERIFY(strategy->isProcessValueValid());

        // +5 K with Kp 2: 10 % at the loop's first tick, 36 % at the valve.
        QTRY_COMPARE_WITH_TIMEOUT(valveCv()->content(), std::optional(10.0), 1000);
        QCOMPARE(raw(*strategy), std::optional(36.0));

        // Drops the creation messages, so that only those caused by the mode change are compared
        // below.
        capture.clear();
        QCOMPARE(operationNode()
                     ->dataPoint<Data::Tree::EnumParam>(ParamClass::HrcSetpointMode)
                     ->setContent(int(HrcSetpointMode::HrcRelTempSetpoint)),
            Data::Tree::DataPointError::None);
        // Compared without waiting: the loop is rebuilt within the write of the mode.
        QCOMPARE(valveCv()->content(), std::optional(0.0));
        QCOMPARE(raw(*strategy), std::optional(30.0));
        QCOMPARE(operationNode()->dataPoint<Float64ProcessData>(ParamClass::CurHrcTempSp)->content(), none);
        // No message of the continuous control itself appears, so only the inner setpoint strategy
        // is replaced. The old one is gone before the new one starts, and the strategy held by the
        // test stays valid.
        QCOMPARE(hrcTexts(capture),
            (QStringList { "HRC temperature setpoint strategy removed.",
                "HRC relative temperature setpoint strategy created." }));
        // No spread: the relative loop has no process value.
        QVERIFY(!strategy->isProcessValueValid());

        strategy.reset();
        QCOMPARE(valveCv()->content(), none);
        QCOMPARE(operationNode()->dataPoint<Float64ProcessData>(ParamClass::CurHrcSpDeviation)->content(), none);
    }

    // Of five inputs only two change the position: the first 50 % (30 + 0.5 * 60 = 60) and the
    // inlet at 47 °C (0 %). Repeating the value, lowering the window minimum while the inlet stays
    // inside, and going from 47 to 48 °C must not emit.
    void continuousEmitsOnlyChanges()
    {
        loadTree();
        setInlet(30);
        const auto strategy = make(HrcControlMode::HrcContinuousControl);
        auto &continuous = static_cast<HrcControlContinuous &>(*strategy);
        continuous.onControlValueChanged(Regl::Dimensionless::from_value(50));
        continuous.onControlValueChanged(Regl::Dimensionless::from_value(50));
        setValveParam(ParamClass::HrcValveTempMin, 19);
        setInlet(47);
        setInlet(48);
        // The first position (30 %) came from the constructor, before anyone listened.
        QCOMPARE(raw(*strategy), std::optional(0.0));
        QCOMPARE(m_emitted, (QList<std::optional<double>> { 60.0, 0.0 }));
    }

    // Valve control delay 10 s: a new step is output once it has stood for the whole delay.
    void stepWaitsForTheDelay()
    {
        loadTree();
        // The clock exists before the strategy is built, so the strategy's waiting time is under
        // its control from the start.
        TestSupport::ManualClock clock;
        setInlet(10);
        const auto strategy = make(HrcControlMode::HrcStepControl);
        // A first target of 0 % needs no delay: taken at the build.
        QCOMPARE(raw(*strategy), std::optional(0.0));
        // Still below the window, so the target stays 0 % and no delay begins.
        setInlet(11);
        QCOMPARE(raw(*strategy), std::optional(0.0));

        setInlet(30);
        QCOMPARE(raw(*strategy), std::optional(0.0));
        clock.advance(10s);
        // The new position may arrive only once the event loop runs, so it is polled and not
        // compared directly.
        QTRY_COMPARE_WITH_TIMEOUT(raw(*strategy), std::optional(100.0), 2000);

        // A recomputed target equal to the stored one does not restart the delay.
        setInlet(44);
        clock.advance(6s);
        // The band now starts at 42 °C, and 44 °C still lies in it, so the target stays 30 %. The
        // waits add up to 6 + 4 = 10 s; had the write restarted the delay, only 4 s would have
        // passed.
        setValveParam(ParamClass::HrcValveTempHyst, 3);
        clock.advance(4s);
        QTRY_COMPARE_WITH_TIMEOUT(raw(*strategy), std::optional(30.0), 2000);

        // A target that changes within the delay restarts it.
        setInlet(30);
        clock.advance(6s);
        setInlet(46);
        // 12 s have now passed since the position last matched its target, but the target of 0 %
        // has stood for only 6 s. The output must hold until another 4 s complete its own delay.
        clock.advanceIdle(6s);
        QCOMPARE(raw(*strategy), std::optional(30.0));
        clock.advance(4s);
        QTRY_COMPARE_WITH_TIMEOUT(raw(*strategy), std::optional(0.0), 2000);
        // The target of 100 % that was given up after 6 s leaves no trace: 100 appears once, from
        // the first opening.
        QCOMPARE(m_emitted, (QList<std::optional<double>> { 100.0, 30.0, 0.0 }));
    }

    // With a delay of 0 each target is output within the write of the inlet, so the positions are
    // compared without polling. The values pass through the window, the band, below the window and
    // its lower edge.
    void stepWithoutDelay()
    {
        loadTree();
        setDelay(0);
        setInlet(10);
        const auto strategy = make(HrcControlMode::HrcStepControl);
        for (const auto &[inlet, position] :
            { std::pair { 30.0, 100.0 }, { 44.0, 30.0 }, { 10.0, 0.0 }, { 20.0, 100.0 } }) {
            setInlet(inlet);
            QCOMPARE(raw(*strategy), std::optional(position));
        }
    }

    // In the band a new minimum position is a new target: applied after the delay.
    void stepNewMinimumInTheBand()
    {
        loadTree();
        TestSupport::ManualClock clock;
        setInlet(44);
        const auto strategy = make(HrcControlMode::HrcStepControl);
        // Unlike a first target of 0 %, a first target of 30 % has to wait for the full delay.
        clock.advance(10s);
        QTRY_COMPARE_WITH_TIMEOUT(raw(*strategy), std::optional(30.0), 2000);
        setOperationParam(ParamClass::HrcOperationHrcValveMinPos, 35);
        QCOMPARE(raw(*strategy), std::optional(30.0));
        // A delay shortened below the time already waited ends it at once.
        clock.advance(6s);
        // Of the 10 s, 6 have passed, so the position would still hold; with 5 s the delay is
        // already over, and the write itself brings the new position.
        setDelay(5);
        QCOMPARE(raw(*strategy), std::optional(35.0));
    }

    // A valve of a coil that the path catalogue does not have gets no strategy, with a warning.
    void coilOutsideTheCatalogue_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("step") << int(HrcControlMode::HrcStepControl);
        QTest::newRow("continuous") << int(HrcControlMode::HrcContinuousControl);
    }
    void coilOutsideTheCatalogue()
    {
        QFETCH(int, mode);
        loadTree();
        // The valve is fetched by its key below the regulation node, since the catalogue has no
        // path for coil 7. That it exists matters: the null below then comes from the refused coil
        // and not from a missing node.
        const auto valve = m_tree->node(Paths::flowControlRegulation())
                               ->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::ForHrcValve, 7));
        QVERIFY(valve);
        TestSupport::LogCapture capture;
        QVERIFY(!HrcControlStrategy::create(mode, valve));
        QVERIFY(capture.contains(QStringLiteral("coil 7 is outside the path catalogue")));
    }
};

// The tests need an event loop for timers but no GUI. The moc include after it is required because
// the class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestHrcControlStrategy)
#include "tst_hrccontrolstrategy.moc"
