/*
 * Checks how a pad water-flow section turns flows into a PID output, and that output or a fixed
 * mode into a valve value and an analog signal. The rig builds a unit tree, hands its data points
 * to a section and reads the results back from the valve's nodes. A test sets tuning and flows,
 * constructs the section, then calls pidStep, which fills the PID output, and setMode, which
 * chooses what reaches the valve. No timer is involved: a step happens only when a test asks for
 * one. Empty values travel through the tables and comparisons as NaN.
 */
#include "data/tree/DataPointError.h"
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/hydropad/PadBasicWaterFlowSection.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>

using Data::Tree::DataPointError;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Mode = Data::Enum::PadWaterFlowBalancerMode;
using Regl::Hydropad::PadBasicWaterFlowSection;
namespace Paths = Data::Tree::Paths;

namespace {

// NaN, which only a NaN matches, stands for an empty value.
double valueOf(std::optional<double> value)
{
    // An empty point and one that holds a real NaN look the same from here on. QCOMPARE treats two
    // NaNs as equal, so a test can expect emptiness with qQNaN().
    return value.value_or(qQNaN());
}

// The way back: a NaN in a data table becomes an empty value. A test that needs a real NaN in a
// point has to call setContent itself.
std::optional<double> optionalOf(double value)
{
    return std::isnan(value) ? std::nullopt : std::optional(value);
}

// The unit's data points of the main wetting valve, the pad water meter and the water-flow
// setpoint, fed to a section by hand. The gain has no default; the manual value takes values
// outside 0 … 100 %.
struct SectionRig
{
    // The units and limits belong to the parameter classes, so they are handed to the tree's
    // constructor instead of being set on the finished data points.
    explicit SectionRig(int integralTimeUnit = UnitType::Second, int maximumCvUnit = UnitType::Percent)
        : tree([=](const TestSupport::DataTreeFixture &fixture) {
            fixture.setFloat64Unit(ParamClass::PadWettingValvePidTi, integralTimeUnit);
            fixture.setFloat64Unit(ParamClass::PadWettingValveCvMax, maximumCvUnit);
            fixture.setFloat64Limits(ParamClass::PadManualWettingValveCv, -100.0, 200.0);
            // Without a default the gain stays empty until setTuning writes it, which the case of
            // the empty gain depends on.
            fixture.exec(QStringLiteral("UPDATE param_float64_classes SET param_float64_classes_default = NULL "
                                        "WHERE param_classes_id = %1;\n")
                             .arg(int(ParamClass::PadWettingValvePidGain)));
        })
        , balancerNode(tree.node(Paths::hydroPadFeaturesPadSplitWetting()))
        , valveNode(tree.node(Paths::hydroPadRegulationPadWettingValve()))
        , manual(tree.point<Float64Param>(Paths::hydroPadFeaturesManualMode(), ParamClass::PadManualWettingValveCv))
        , maximumCv(valveNode->dataPoint<Float64Param>(ParamClass::PadWettingValveCvMax))
        , gain(valveNode->dataPoint<Float64Param>(ParamClass::PadWettingValvePidGain))
        , integralTime(valveNode->dataPoint<Float64Param>(ParamClass::PadWettingValvePidTi))
        , flow(tree.point<Float64ProcessData>(Paths::heatExchangerPadWaterMeter(), ParamClass::PadCurWaterFlowPv))
        , setpoint(
              tree.point<Float64ProcessData>(Paths::hydroPadRegulationPadWaterFlowSp(), ParamClass::PadCurWaterFlowSp))
        , maximum(valveNode->dataPoint<Float64ProcessData>(ParamClass::PadCurWaterFlowMax))
    {
    }

    // The setters and readers below dereference these pointers unchecked, so a test asserts this
    // before it uses them.
    bool isValid() const
    {
        return tree.isValid() && manual && maximumCv && gain && integralTime && flow && setpoint && maximum;
    }
    // Without a node the section drives the main valve. Another node changes only the valve: the
    // manual value, flows and maximum opening stay those of the rig. The caller owns the section
    // and declares it after the rig, so it is destroyed before the tree.
    std::unique_ptr<PadBasicWaterFlowSection> section(std::shared_ptr<Data::Tree::Node> node = {}) const
    {
        return std::make_unique<PadBasicWaterFlowSection>(balancerNode, node ? node : valveNode, manual, flow, setpoint,
            maximum, maximumCv);
    }
    // The result has to be checked, or a refused value would leave the test running on the old
    // content.
    static bool set(const std::shared_ptr<Float64Param> &param, double value)
    {
        return param->setContent(value) == DataPointError::None;
    }
    // A NaN gain is not written at all, so the parameter keeps its empty content. An integral time
    // of 0 gives a purely proportional controller.
    bool setTuning(double kp, double ti) const { return (std::isnan(kp) || set(gain, kp)) && set(integralTime, ti); }
    // All three are in l/h, and NaN empties the point. The section uses the values present at the
    // time of a step, so they may change between steps.
    void setFlows(double maximumFlow, double setpointFlow, double measuredFlow) const
    {
        maximum->setContent(optionalOf(maximumFlow));
        setpoint->setContent(optionalOf(setpointFlow));
        flow->setContent(optionalOf(measuredFlow));
    }
    static double pointOf(const std::shared_ptr<Data::Tree::Node> &node, ParamClass::Id id)
    {
        return valueOf(node->dataPoint<Float64ProcessData>(id)->content());
    }
    double pidOutput() const { return pointOf(valveNode, ParamClass::PadWettingValveCvPid); }
    double valveCv() const { return pointOf(valveNode, ParamClass::PadWettingValveCv); }
    // The signal sits on a child node of the valve and is a fraction, not a percentage: an opening
    // of 80 % reads 0.8.
    double analogSignal() const
    {
        return pointOf(Data::Tree::childOf(valveNode, NodeClass::PadWettingValveCv), ParamClass::AnalogSignalValue);
    }

    // Members are initialised in the order of declaration, not in that of the initialiser list.
    // The tree must stay first and valveNode ahead of the points taken from it; this order also
    // destroys the tree last.
    TestSupport::UnitTree tree;
    std::shared_ptr<Data::Tree::Node> balancerNode;
    std::shared_ptr<Data::Tree::Node> valveNode;
    std::shared_ptr<Float64Param> manual;
    std::shared_ptr<Float64Param> maximumCv;
    std::shared_ptr<Float64Param> gain;
    std::shared_ptr<Float64Param> integralTime;
    std::shared_ptr<Float64ProcessData> flow;
    std::shared_ptr<Float64ProcessData> setpoint;
    std::shared_ptr<Float64ProcessData> maximum;
};

} // namespace

class TestPadWaterFlowSection : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and data row, even a failed one, so the debug rule set by the trace
    // test cannot leak into the next.
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void pidSteps_data()
    {
        QTest::addColumn<int>("integralTimeUnit");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("integralTime");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("measured");
        QTest::addColumn<QList<double>>("outputs");

        const double nan = qQNaN();
        // Flows are judged in percent of the maximum: 600 of 1000 l/h is 60, 500 is 50, so the
        // error is 10 points and a gain of 2 gives 20. Without an integral the second step repeats
        // it.
        QTest::newRow("P below the setpoint")
            << int(UnitType::Second) << 2.0 << 0.0 << 1000.0 << 500.0 << QList<double> { 20.0, 20.0 };
        // The error is 60 - 70 = -10 points; the gain makes it -20, which is limited to 0.
        QTest::newRow("P above the setpoint, limited")
            << int(UnitType::Second) << 2.0 << 0.0 << 1000.0 << 700.0 << QList<double> { 0.0 };
        // With an integral time the output does not jump to the proportional 10 points but starts
        // near 0. An error of 10 and a Ti of 10 s add 0.5 per step, the first step only half of
        // that: 0.25, 0.75, 1.25.
        QTest::newRow("PI opens from a closed valve")
            << int(UnitType::Second) << 1.0 << 10.0 << 1000.0 << 500.0 << QList<double> { 0.25, 0.75, 1.25, 1.75 };
        QTest::newRow("empty gain is 1") << int(UnitType::Second) << nan << 0.0 << 1000.0 << 500.0
                                         << QList<double> { 10.0 };
        // 2 minutes count as 120 s, so the same error moves the output far more slowly than in the
        // row with 10 s.
        QTest::newRow("Ti in minutes") << int(UnitType::Minute) << 1.0 << 2.0 << 1000.0 << 500.0
                                       << QList<double> { 0.5 / 120.0 * 10.0 / 2.0, 1.5 / 120.0 * 10.0 / 2.0 };
        // A unit that is not accepted switches the integral off: the output is the plain 1 × 10
        // points on both steps.
        QTest::newRow("Ti in days is none")
            << int(UnitType::Day) << 1.0 << 2.0 << 1000.0 << 500.0 << QList<double> { 10.0, 10.0 };
        // A maximum of 0 allows no percentage, so the output is empty rather than 0, which would
        // read as a request to close.
        QTest::newRow("maximum 0") << int(UnitType::Second) << 1.0 << 10.0 << 0.0 << 500.0
                                   << QList<double> { nan, nan };
        QTest::newRow("no maximum") << int(UnitType::Second) << 1.0 << 10.0 << nan << 500.0 << QList<double> { nan };
        QTest::newRow("no measured flow")
            << int(UnitType::Second) << 1.0 << 10.0 << 1000.0 << nan << QList<double> { nan };
        QTest::newRow("infinite measured flow")
            << int(UnitType::Second) << 1.0 << 10.0 << 1000.0 << qInf() << QList<double> { nan };
    }

    // Setpoint 600 l/h; every row starts right after the section's construction (a reset).
    void pidSteps()
    {
        QFETCH(int, integralTimeUnit);
        QFETCH(double, gain);
        QFETCH(double, integralTime);
        QFETCH(double, maximum);
        QFETCH(double, measured);
        QFETCH(QList<double>, outputs);

        SectionRig rig(integralTimeUnit);
        QVERIFY(rig.isValid());
        QVERIFY(rig.setTuning(gain, integralTime));
        rig.setFlows(maximum, 600.0, measured);
        auto section = rig.section();
        // Construction alone leaves the output empty; a number appears only with the first step.
        QCOMPARE(rig.pidOutput(), qQNaN());
        for (double expected : outputs) {
            section->pidStep();
            QCOMPARE(rig.pidOutput(), expected);
        }
    }

    void pidTraceAndReset()
    {
        SectionRig rig;
        QVERIFY(rig.isValid());
        QVERIFY(rig.setTuning(1.0, 10.0));
        rig.setFlows(1000.0, 600.0, 500.0);
        auto section = rig.section();
        // The controller's debug category must be on and the capture in place before the step, or
        // its trace is missed.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.util.PidController.debug=true"));
        TestSupport::LogCapture log;
        section->pidStep();
        const auto trace = log.messages(QtDebugMsg, QStringLiteral("tavo.util.PidController"));
        const auto line = std::find_if(trace.begin(), trace.end(),
            [](const auto &message) { return message.text.contains(QLatin1String("setpoint: ")); });
        QVERIFY(line != trace.end());
        // The trace shows percentages of the maximum, 60 and 50, not the flows of 600 and 500 l/h.
        QVERIFY2(QRegularExpression(QStringLiteral("setpoint:\\s+60\\s*, processValue:\\s+50\\s*, result:\\s+0.25"))
                     .match(line->text)
                     .hasMatch(),
            qPrintable(line->text));

        section->pidStep();
        QCOMPARE(rig.pidOutput(), 0.75);
        section->resetPid();
        QCOMPARE(rig.pidOutput(), qQNaN());
        section->pidStep();
        // A third step without the reset would give 1.25; 0.25 shows that the integral started
        // over.
        QCOMPARE(rig.pidOutput(), 0.25);
    }

    // A tick without a usable maximum leaves the integral where it was.
    void invalidStepKeepsTheIntegral()
    {
        SectionRig rig;
        QVERIFY(rig.isValid());
        QVERIFY(rig.setTuning(1.0, 10.0));
        rig.setFlows(1000.0, 600.0, 500.0);
        auto section = rig.section();
        section->pidStep();
        QCOMPARE(rig.pidOutput(), 0.25);
        rig.maximum->setContent(0.0);
        section->pidStep();
        QCOMPARE(rig.pidOutput(), qQNaN());
        // Written directly because setFlows would turn NaN into an empty value. With the maximum
        // valid again, the setpoint alone makes this step fail.
        rig.setpoint->setContent(qQNaN());
        rig.maximum->setContent(1000.0);
        section->pidStep();
        QCOMPARE(rig.pidOutput(), qQNaN());
        rig.setpoint->setContent(600.0);
        section->pidStep();
        // This is the value of a second valid step. A reset by the two failed ones would give
        // 0.25, and integrating through them would give more.
        QCOMPARE(rig.pidOutput(), 0.75);
    }

    // The valve moves the flow a quarter of the way toward 10 l/h per percent on every tick.
    void closedLoopSettlesBelowTheSetpoint()
    {
        SectionRig rig;
        QVERIFY(rig.isValid());
        QVERIFY(rig.setTuning(1.0, 10.0));
        rig.setFlows(1000.0, 600.0, 0.0);
        auto section = rig.section();
        double flow = 0.0;
        for (int tick = 1; tick <= 240; ++tick) {
            section->pidStep();
            // The step only computes the PID output; setMode carries it on to the valve value read
            // below.
            section->setMode(Mode::PidController);
            const double cv = rig.valveCv();
            QVERIFY2(!std::isnan(cv), qPrintable(QStringLiteral("tick %1").arg(tick)));
            // At 60 % the flow heads for 600 l/h: from 200 it goes to 200 + (600 - 200) / 4 = 300.
            // The setpoint is therefore reached at an opening of 60 %.
            flow += (10.0 * cv - flow) / 4.0;
            QVERIFY2(flow <= 600.0, qPrintable(QStringLiteral("tick %1: %2 l/h").arg(tick).arg(flow)));
            rig.flow->setContent(flow);
        }
        // The loop has already ruled out any overshoot, so the final flow lies between 598 and 600
        // l/h.
        QVERIFY2(flow >= 598.0, qPrintable(QStringLiteral("%1 l/h").arg(flow)));
    }

    void valveModes_data()
    {
        QTest::addColumn<int>("maximumCvUnit");
        QTest::addColumn<double>("maximumCv");
        QTest::addColumn<double>("manual");
        QTest::addColumn<bool>("pidStepped");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("valveCv");
        QTest::addColumn<double>("analogSignal");

        const int percent = UnitType::Percent;
        const double nan = qQNaN();
        QTest::newRow("fully opened, capped")
            << percent << 80.0 << 50.0 << false << int(Mode::FullyOpened) << 80.0 << 0.8;
        QTest::newRow("fully closed") << percent << 80.0 << 50.0 << false << int(Mode::FullyClosed) << 0.0 << 0.0;
        QTest::newRow("manual above the maximum")
            << percent << 100.0 << 120.0 << false << int(Mode::Manual) << 100.0 << 1.0;
        // Only the analog signal is limited at the bottom: the valve value keeps -5 while the
        // signal stays at 0.
        QTest::newRow("manual below 0") << percent << 100.0 << -5.0 << false << int(Mode::Manual) << -5.0 << 0.0;
        // Both the manual value of 50 and a PID output of 10 are available here, so 0 shows that
        // neither is used as a fallback.
        QTest::newRow("unknown mode closes") << percent << 100.0 << 50.0 << true << 7 << 0.0 << 0.0;
        // An empty PID output is passed on as empty, not replaced by a closed valve.
        QTest::newRow("PID without a step")
            << percent << 100.0 << 50.0 << false << int(Mode::PidController) << nan << nan;
        QTest::newRow("PID output") << percent << 15.0 << 50.0 << true << int(Mode::PidController) << 10.0 << 0.1;
        QTest::newRow("PID output capped") << percent << 5.0 << 50.0 << true << int(Mode::PidController) << 5.0 << 0.05;
        // The maximum counts only in percent. As a factor, 0.5 is ignored, so the valve opens to
        // 100 and not to 0.5 or 50.
        QTest::newRow("unusable maximum limits nothing")
            << int(UnitType::Factor) << 0.5 << 50.0 << false << int(Mode::FullyOpened) << 100.0 << 1.0;
    }

    // The PID, when stepped, asks for 10 % (Kp 1, error 10 points).
    void valveModes()
    {
        QFETCH(int, maximumCvUnit);
        QFETCH(double, maximumCv);
        QFETCH(double, manual);
        QFETCH(bool, pidStepped);
        QFETCH(int, mode);
        QFETCH(double, valveCv);
        QFETCH(double, analogSignal);

        SectionRig rig(UnitType::Second, maximumCvUnit);
        QVERIFY(rig.isValid());
        QVERIFY(SectionRig::set(rig.maximumCv, maximumCv));
        QVERIFY(SectionRig::set(rig.manual, manual));
        // No integral, so a single step gives the whole 10 %; with a Ti of 10 s it would give only
        // 0.25.
        QVERIFY(rig.setTuning(1.0, 0.0));
        rig.setFlows(1000.0, 600.0, 500.0);
        auto section = rig.section();
        // Until setMode is called, neither the valve value nor the analog signal has content.
        QCOMPARE(rig.valveCv(), qQNaN());
        QCOMPARE(rig.analogSignal(), qQNaN());
        if (pidStepped)
            section->pidStep();
        // The cast lets the table pass a number that is no known mode.
        section->setMode(Mode::Id(mode));
        QCOMPARE(rig.valveCv(), valveCv);
        QCOMPARE(rig.analogSignal(), analogSignal);
    }

    void destroyedSectionWithdrawsOnlyTheAnalogSignal()
    {
        SectionRig rig;
        QVERIFY(rig.isValid());
        QVERIFY(SectionRig::set(rig.maximumCv, 100.0));
        auto section = rig.section();
        section->setMode(Mode::FullyOpened);
        QCOMPARE(rig.analogSignal(), 1.0);
        // Destruction empties the analog signal, while the last valve value stays readable in the
        // tree.
        section.reset();
        QCOMPARE(rig.valveCv(), 100.0);
        QCOMPARE(rig.analogSignal(), qQNaN());
    }

    // Both sections of split wetting are tuned on the main valve.
    void secondSectionUsesTheMainValvesTuning()
    {
        SectionRig rig;
        QVERIFY(rig.isValid());
        QVERIFY(rig.setTuning(2.0, 0.0));
        const auto secondValve
            = rig.tree.node(Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWettingValve(1));
        // The second valve may lack tuning parameters of its own. Where it has them they get
        // different values, so using them would show: a gain of 5 would give 50 instead of 20.
        if (const auto ownGain = secondValve->dataPoint<Float64Param>(ParamClass::PadWettingValvePidGain))
            QVERIFY(SectionRig::set(ownGain, 5.0));
        if (const auto ownTi = secondValve->dataPoint<Float64Param>(ParamClass::PadWettingValvePidTi))
            QVERIFY(SectionRig::set(ownTi, 10.0));
        rig.setFlows(1000.0, 600.0, 500.0);
        auto section = rig.section(secondValve);
        section->pidStep();
        QCOMPARE(SectionRig::pointOf(secondValve, ParamClass::PadWettingValveCvPid), 20.0);
        // The section writes to the valve node it was given, so the main valve lends its tuning
        // but gets no output.
        QCOMPARE(rig.pidOutput(), qQNaN());
    }
};

// A main function with a QCoreApplication is enough, as nothing here needs a display. The moc
// output is included after it because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestPadWaterFlowSection)
#include "tst_padwaterflowsection.moc"
