/*
 * Checks how the total pad water flow is shared between two wetting sections, and how valve and
 * PID operations reach them. The rig fetches the nodes and data points from a unit tree; a test
 * sets switch, factor and totals, then constructs the balancer or the split state on the same node
 * and reads back what was written to the sections. Some tests put a recorder on these points,
 * since the order of the writes matters as well as the final values. Empty values are compared as
 * NaN, so that plain doubles can serve as expected values.
 */
#include "data/tree/DataPointError.h"
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/NodeKey.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/hydropad/PadSplitWaterFlowBalancerState.h"
#include "regl/hydropad/PadWaterFlowBalancer.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

using Data::Tree::BoolParam;
using Data::Tree::DataPointError;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Mode = Data::Enum::PadWaterFlowBalancerMode;
using Regl::Hydropad::PadSplitWaterFlowBalancerState;
using Regl::Hydropad::PadWaterFlowBalancer;
namespace Paths = Data::Tree::Paths;

namespace {

// NaN, which only a NaN matches, stands for an empty value.
double valueOf(std::optional<double> value)
{
    // QCOMPARE treats two NaN doubles as equal, which == does not. A data point that really held
    // NaN would look the same as an empty one here.
    return value.value_or(qQNaN());
}

// The unit's pad nodes. The split switch, the upper factor and PadWaterFlowMax start empty; the
// factor takes values outside 0 … 100 %.
struct BalancerRig
{
    BalancerRig()
        : tree([](const TestSupport::DataTreeFixture &fixture) {
            // With NULL as default the three parameters start without content, which gives the
            // tests their "empty" cases; the class ids are filled in for %1 to %3.
            fixture.exec(QStringLiteral(
                "UPDATE param_bool_classes SET param_bool_classes_default = NULL WHERE param_classes_id = %1;\n"
                "UPDATE param_float64_classes SET param_float64_classes_default = NULL "
                "WHERE param_classes_id IN (%2, %3);\n")
                             .arg(int(ParamClass::PadSplitWettingOn))
                             .arg(int(ParamClass::PadSplitWettingUpperFactor))
                             .arg(int(ParamClass::PadWaterFlowMax)));
            // Without the wider limits the 150 % row of splitShares() would be refused by the
            // parameter and never reach the state under test.
            fixture.setFloat64Limits(ParamClass::PadSplitWettingUpperFactor, -100.0, 200.0);
        })
        , balancerNode(tree.node(Paths::hydroPadFeaturesPadSplitWetting()))
        , mainValve(tree.node(Paths::hydroPadRegulationPadWettingValve()))
        , secondValve(tree.node(Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWettingValve(1)))
        , split(balancerNode->dataPoint<BoolParam>(ParamClass::PadSplitWettingOn))
        , upperFactor(balancerNode->dataPoint<Float64Param>(ParamClass::PadSplitWettingUpperFactor))
        , totalMaximum(mainValve->dataPoint<Float64Param>(ParamClass::PadWaterFlowMax))
        , totalSetpoint(
              tree.point<Float64ProcessData>(Paths::hydroPadRegulationPadWaterFlowSp(), ParamClass::PadCurWaterFlowSp))
    {
        for (int i = 0; i < 2; ++i) {
            sectionSetpoints[i] = tree.point<Float64ProcessData>(
                Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWaterFlowSp(i),
                ParamClass::PadCurWaterFlowSp);
            // The first section has no valve of its own: its maximum lies at the main valve, the
            // second section's at the second valve. valveOf() makes the same choice.
            sectionMaxima[i]
                = (i == 0 ? mainValve : secondValve)->dataPoint<Float64ProcessData>(ParamClass::PadCurWaterFlowMax);
        }
    }

    // Tests verify this first, because the helpers below dereference the points without a check of
    // their own.
    bool isValid() const
    {
        return tree.isValid() && split && upperFactor && totalMaximum && totalSetpoint && sectionSetpoints[0]
            && sectionSetpoints[1] && sectionMaxima[0] && sectionMaxima[1];
    }
    // NaN means "leave it as it is" and counts as success. It does not clear a parameter that
    // already has a value, so it yields an empty one only on a fresh rig.
    static bool set(const std::shared_ptr<Float64Param> &param, double value)
    {
        return std::isnan(value) || param->setContent(value) == DataPointError::None;
    }
    bool setSplit(bool on) const { return split->setContent(on) == DataPointError::None; }
    // 25 % of 800 l/h and of 1000 l/h for the first section.
    bool setShares() const
    {
        // The second section takes what the first leaves: setpoints of 200 and 600 l/h, maxima of
        // 250 and 750 l/h. The switch is not touched, so each test chooses the layout itself.
        totalSetpoint->setContent(800.0);
        return set(upperFactor, 25.0) && set(totalMaximum, 1000.0);
    }
    double setpointOf(int section) const { return valueOf(sectionSetpoints[section]->content()); }
    double maximumOf(int section) const { return valueOf(sectionMaxima[section]->content()); }
    std::shared_ptr<Data::Tree::Node> valveOf(int section) const { return section == 0 ? mainValve : secondValve; }
    double valvePoint(int section, ParamClass::Id id) const
    {
        // The id has to exist as Float64ProcessData at the valve node, as the result is
        // dereferenced at once. Valve parameters, such as the manual value, cannot be read this
        // way.
        return valueOf(valveOf(section)->dataPoint<Float64ProcessData>(id)->content());
    }

    // Members are initialised in the order of their declaration, and each initialiser uses the
    // ones above it: the tree, then the nodes, then their data points. Keep this order when adding
    // members.
    TestSupport::UnitTree tree;
    std::shared_ptr<Data::Tree::Node> balancerNode;
    std::shared_ptr<Data::Tree::Node> mainValve;
    std::shared_ptr<Data::Tree::Node> secondValve;
    std::shared_ptr<BoolParam> split;
    std::shared_ptr<Float64Param> upperFactor;
    std::shared_ptr<Float64Param> totalMaximum;
    std::shared_ptr<Float64ProcessData> totalSetpoint;
    std::shared_ptr<Float64ProcessData> sectionSetpoints[2];
    std::shared_ptr<Float64ProcessData> sectionMaxima[2];
};

// Every value a data point takes, in order; NaN for empty.
class ContentRecorder
{
public:
    void follow(const std::shared_ptr<Float64ProcessData> &point, const QString &name)
    {
        // m_context ties the connection to the recorder's lifetime, so the lambda with its
        // captured this is not called once the recorder is gone. The signal also carries a bool,
        // which the lambda leaves out.
        QObject::connect(point.get(), &Float64ProcessData::contentChanged, &m_context,
            [this, name](const std::optional<double> &content) {
                // Numbers are written in the short form, so 250.0 becomes "250" and an empty value
                // "nan"; the expected lists are spelled accordingly.
                m_entries.append(QStringLiteral("%1 %2").arg(name).arg(valueOf(content)));
            });
    }
    QStringList entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

private:
    QObject m_context;
    QStringList m_entries;
};

} // namespace

class TestPadWaterFlowBalancer : public QObject
{
    Q_OBJECT

private slots:
    // Runs after a failed test too. A QVERIFY that fails returns from its test early, so the
    // filter rule set in operationsReachEverySection() is taken back here and not at that test's
    // end.
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    // Single wetting leaves the second section alone; split wetting shares out.
    void layoutFollowsTheSwitch()
    {
        BalancerRig rig;
        QVERIFY(rig.isValid());
        QVERIFY(rig.setShares());
        // An empty switch counts as single wetting: the main valve gets the whole 1000 l/h and the
        // second section's setpoint stays empty.
        QCOMPARE(rig.split->content(), std::optional<bool>());
        PadWaterFlowBalancer balancer(rig.balancerNode);
        QCOMPARE(rig.maximumOf(0), 1000.0);
        QCOMPARE(rig.setpointOf(1), qQNaN());

        QVERIFY(rig.setSplit(true));
        QCOMPARE(rig.maximumOf(0), 250.0);
        QCOMPARE(rig.setpointOf(0), 200.0);
        QCOMPARE(rig.setpointOf(1), 600.0);

        QVERIFY(rig.setSplit(false));
        // Back in single wetting both section setpoints are empty, but the second maximum keeps
        // the 750 l/h of the split layout: neither the leaving split state nor the single state
        // touches it.
        QCOMPARE(rig.maximumOf(0), 1000.0);
        QCOMPARE(rig.setpointOf(0), qQNaN());
        QCOMPARE(rig.setpointOf(1), qQNaN());
        QCOMPARE(rig.maximumOf(1), 750.0);

        // A set switch takes no empty value any more; a notification of one, like any other,
        // rebuilds the single state.
        ContentRecorder recorder;
        recorder.follow(rig.sectionMaxima[0], QStringLiteral("max0"));
        // The signal is emitted by hand because the parameter itself would refuse the empty value.
        // The layout stays the same, yet the maximum passes through empty, which shows that the
        // state was really built anew.
        emit rig.split->contentChanged(std::nullopt, false);
        QCOMPARE(recorder.entries(), (QStringList { QStringLiteral("max0 nan"), QStringLiteral("max0 1000") }));
    }

    // The old layout withdraws its values before the new one writes.
    void switchEmptiesBeforeItWrites()
    {
        BalancerRig rig;
        QVERIFY(rig.isValid());
        QVERIFY(rig.setShares());
        PadWaterFlowBalancer balancer(rig.balancerNode);
        // Connected after the balancer has written its first values, so the lists hold only what
        // the switching causes.
        ContentRecorder recorder;
        recorder.follow(rig.sectionSetpoints[0], QStringLiteral("sp0"));
        recorder.follow(rig.sectionMaxima[0], QStringLiteral("max0"));
        QVERIFY(rig.setSplit(true));
        // The single layout's maximum goes first, then the split layout writes the setpoint before
        // the maximum. Without the step through empty, a reader could pair the old 1000 l/h with
        // the new setpoint of 200 l/h.
        QCOMPARE(recorder.entries(),
            (QStringList { QStringLiteral("max0 nan"), QStringLiteral("sp0 200"), QStringLiteral("max0 250") }));
        recorder.clear();
        QVERIFY(rig.setSplit(false));
        // The setpoint is withdrawn and not written again, as the single layout gives none to the
        // section. The maximum goes through empty before it returns to the full 1000 l/h.
        QCOMPARE(recorder.entries(),
            (QStringList { QStringLiteral("sp0 nan"), QStringLiteral("max0 nan"), QStringLiteral("max0 1000") }));
    }

    void operationsReachEverySection_data()
    {
        QTest::addColumn<bool>("split");
        QTest::addColumn<int>("sections");
        QTest::newRow("single") << false << 1;
        QTest::newRow("split") << true << 2;
    }

    // The measured flows tell the sections apart in the PID trace: 20 % and 0 % of their maxima.
    void operationsReachEverySection()
    {
        QFETCH(bool, split);
        QFETCH(int, sections);

        BalancerRig rig;
        QVERIFY(rig.isValid());
        QVERIFY(rig.setShares());
        QVERIFY(rig.setSplit(split));
        // Split wetting has a meter for each section; single wetting reads the heat exchanger's
        // meter, and the section number is then ignored.
        const auto meterOf = [&rig, split](int section) {
            return rig.tree.point<Float64ProcessData>(split
                    ? Paths::hydroPadFeaturesPadSplitWettingPadSplitWettingSectionPadWaterMeter(section)
                    : Paths::heatExchangerPadWaterMeter(),
                ParamClass::PadCurWaterFlowPv);
        };
        // Both layouts give the first section 20 %: 50 of 250 l/h when split, 200 of 1000 l/h when
        // single. The second section's 0 of 750 l/h gives 0 %, so a swapped or repeated section
        // would change the list below.
        meterOf(0)->setContent(split ? 50.0 : 200.0);
        if (split)
            meterOf(1)->setContent(0.0);
        QVERIFY(BalancerRig::set(rig.mainValve->dataPoint<Float64Param>(ParamClass::PadWettingValveCvMax), 100.0));
        PadWaterFlowBalancer balancer(rig.balancerNode);

        // The rule comes before pidStep() so that the controller's debug messages are let through,
        // and the capture starts after the balancer's construction, so only this one step is
        // recorded.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.util.PidController.debug=true"));
        TestSupport::LogCapture log;
        balancer.pidStep();
        QStringList processValues;
        for (const auto &message : log.messages(QtDebugMsg, QStringLiteral("tavo.util.PidController"))) {
            // Takes the first run of non-blank characters after "processValue:". Messages without
            // this label are passed over, so the list has one entry for each controller that ran,
            // in the order of the sections.
            const auto match = QRegularExpression(QStringLiteral("processValue:\\s+(\\S+)")).match(message.text);
            if (match.hasMatch())
                processValues.append(match.captured(1));
        }
        QCOMPARE(processValues, split ? (QStringList { "20", "0" }) : QStringList { "20" });
        // A reached section has a PID output and the other stays empty, so the check fails both
        // when a section is missed and when single wetting touches the second valve.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(std::isnan(rig.valvePoint(i, ParamClass::PadWettingValveCvPid)), i >= sections);

        for (const int mode :
            { int(Mode::FullyOpened), int(Mode::FullyClosed), int(Mode::Manual), int(Mode::PidController) }) {
            // 55 serves as a marker and is put back before each mode, because the previous mode
            // has overwritten it. A section counts as reached when the marker is gone; an emptied
            // value reads as NaN, which also differs from 55.
            for (int i = 0; i < 2; ++i)
                rig.valveOf(i)->dataPoint<Float64ProcessData>(ParamClass::PadWettingValveCv)->setContent(55.0);
            balancer.setMode(Mode::Id(mode));
            for (int i = 0; i < 2; ++i) {
                QVERIFY2((rig.valvePoint(i, ParamClass::PadWettingValveCv) == 55.0) == (i >= sections),
                    qPrintable(QStringLiteral("mode %1, section %2").arg(mode).arg(i)));
            }
        }

        // Resetting empties the outputs instead of setting them to 0. In single wetting the second
        // one was empty before.
        balancer.resetPid();
        QCOMPARE(rig.valvePoint(0, ParamClass::PadWettingValveCvPid), qQNaN());
        QCOMPARE(rig.valvePoint(1, ParamClass::PadWettingValveCvPid), qQNaN());
    }

    // Its analog output can select the signal before split wetting is first switched on.
    void secondValveSignalNodeExists()
    {
        BalancerRig rig;
        QVERIFY(rig.isValid());
        // The node is missing in the bare tree and appears when the balancer is constructed,
        // although the split switch is still empty. Creating it only in the split state would
        // break this.
        QVERIFY(!rig.secondValve->findChild(Data::Tree::NodeKey(NodeClass::PadWettingValveCv, 0)));
        PadWaterFlowBalancer balancer(rig.balancerNode);
        QVERIFY(rig.secondValve->findChild(Data::Tree::NodeKey(NodeClass::PadWettingValveCv, 0)));
    }

    void singleMaximumFollowsAtOnce()
    {
        BalancerRig rig;
        QVERIFY(rig.isValid());
        PadWaterFlowBalancer balancer(rig.balancerNode);
        QCOMPARE(rig.maximumOf(0), qQNaN());
        // The new maximum is read directly after the set call, so it must be passed on within it.
        // The second step goes down, from 1200 to 400 l/h, to show that the value follows in both
        // directions.
        QVERIFY(BalancerRig::set(rig.totalMaximum, 1200.0));
        QCOMPARE(rig.maximumOf(0), 1200.0);
        QVERIFY(BalancerRig::set(rig.totalMaximum, 400.0));
        QCOMPARE(rig.maximumOf(0), 400.0);
    }

    void splitShares_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("totalSetpoint");
        QTest::addColumn<double>("totalMaximum");
        QTest::addColumn<QList<double>>("setpoints");
        QTest::addColumn<QList<double>>("maxima");

        const double nan = qQNaN();
        QTest::newRow("25 %") << 25.0 << 800.0 << 1000.0 << QList<double> { 200.0, 600.0 }
                              << QList<double> { 250.0, 750.0 };
        // The total maximum lies below the total setpoint here: the first section is asked for 600
        // l/h with a maximum of 300 l/h. Setpoints are shared out as they are and not capped at
        // the maxima.
        QTest::newRow("75 %") << 75.0 << 800.0 << 400.0 << QList<double> { 600.0, 200.0 }
                              << QList<double> { 300.0, 100.0 };
        QTest::newRow("0 %") << 0.0 << 800.0 << 800.0 << QList<double> { 0.0, 800.0 } << QList<double> { 0.0, 800.0 };
        QTest::newRow("100 %") << 100.0 << 800.0 << 800.0 << QList<double> { 800.0, 0.0 }
                               << QList<double> { 800.0, 0.0 };
        // The factor is not clamped. The first section gets 1.5 * 800 = 1200 l/h and the second
        // the rest, 800 - 1200 = -400 l/h, so the two still add up to the total.
        QTest::newRow("150 %, used as given")
            << 150.0 << 800.0 << 1000.0 << QList<double> { 1200.0, -400.0 } << QList<double> { 1500.0, -500.0 };
        // Setpoints and maxima are worked out apart from each other: one missing total empties its
        // own pair and leaves the other pair alone. Only the factor is needed by both, as the last
        // row shows.
        QTest::newRow("empty total setpoint")
            << 25.0 << nan << 1000.0 << QList<double> { nan, nan } << QList<double> { 250.0, 750.0 };
        // An infinite total is treated like a missing one; plain arithmetic would pass infinity on
        // to the first section.
        QTest::newRow("infinite total setpoint")
            << 25.0 << qInf() << 1000.0 << QList<double> { nan, nan } << QList<double> { 250.0, 750.0 };
        QTest::newRow("empty total maximum")
            << 25.0 << 800.0 << nan << QList<double> { 200.0, 600.0 } << QList<double> { nan, nan };
        QTest::newRow("empty factor") << nan << 800.0 << 1000.0 << QList<double> { nan, nan }
                                      << QList<double> { nan, nan };
    }

    void splitShares()
    {
        QFETCH(double, factor);
        QFETCH(double, totalSetpoint);
        QFETCH(double, totalMaximum);
        QFETCH(QList<double>, setpoints);
        QFETCH(QList<double>, maxima);

        BalancerRig rig;
        QVERIFY(rig.isValid());
        QVERIFY(BalancerRig::set(rig.upperFactor, factor));
        QVERIFY(BalancerRig::set(rig.totalMaximum, totalMaximum));
        // Process data is set to empty explicitly, whereas set() leaves a parameter alone on NaN
        // and relies on it having started empty.
        rig.totalSetpoint->setContent(std::isnan(totalSetpoint) ? std::nullopt : std::optional(totalSetpoint));
        // Built directly, without a balancer or the switch. The inputs are already in place, so
        // the constructor itself has to write the shares; no change arrives afterwards.
        PadSplitWaterFlowBalancerState state(rig.balancerNode);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(rig.setpointOf(i), setpoints.at(i));
            QCOMPARE(rig.maximumOf(i), maxima.at(i));
        }
    }

    // A factor moves setpoints, then maxima; each total only its own quantity.
    void splitUpdatesFollowTheirSource()
    {
        BalancerRig rig;
        QVERIFY(rig.isValid());
        QVERIFY(rig.setShares());
        // Held by pointer so that the test can destroy the state before the rig and the recorder
        // and watch what it withdraws.
        auto state = std::make_unique<PadSplitWaterFlowBalancerState>(rig.balancerNode);
        ContentRecorder recorder;
        for (int i = 0; i < 2; ++i) {
            recorder.follow(rig.sectionSetpoints[i], QStringLiteral("sp%1").arg(i));
            recorder.follow(rig.sectionMaxima[i], QStringLiteral("max%1").arg(i));
        }
        QVERIFY(BalancerRig::set(rig.upperFactor, 50.0));
        // 50 % of 800 and of 1000 l/h. Both setpoints come before both maxima, so the state works
        // through one quantity at a time and not section by section.
        QCOMPARE(recorder.entries(), (QStringList { "sp0 400", "sp1 400", "max0 500", "max1 500" }));
        recorder.clear();
        rig.totalSetpoint->setContent(600.0);
        // No maxima in the list: a new total setpoint must not rewrite them, not even with the
        // same values, as long as that would send a notification.
        QCOMPARE(recorder.entries(), (QStringList { "sp0 300", "sp1 300" }));
        recorder.clear();
        QVERIFY(BalancerRig::set(rig.totalMaximum, 2000.0));
        QCOMPARE(recorder.entries(), (QStringList { "max0 1000", "max1 1000" }));
        recorder.clear();

        state.reset();
        // Destruction empties the setpoints but leaves the maxima at 1000 l/h, which is why a
        // switch back to single wetting still finds the second section's old maximum.
        QCOMPARE(recorder.entries(), (QStringList { "sp0 nan", "sp1 nan" }));
        QCOMPARE(rig.maximumOf(0), 1000.0);
        QCOMPARE(rig.maximumOf(1), 1000.0);
        // The state must have dropped its connections: a new total no longer reaches the sections.
        rig.totalSetpoint->setContent(800.0);
        QCOMPARE(rig.setpointOf(0), qQNaN());
    }

    void splitManualValuesPerSection()
    {
        BalancerRig rig;
        QVERIFY(rig.isValid());
        QVERIFY(rig.setShares());
        QVERIFY(BalancerRig::set(rig.mainValve->dataPoint<Float64Param>(ParamClass::PadWettingValveCvMax), 100.0));
        QVERIFY(BalancerRig::set(
            rig.tree.point<Float64Param>(Paths::hydroPadFeaturesManualMode(), ParamClass::PadManualWettingValveCv),
            30.0));
        // The first section takes its manual value from the manual mode node, the second from its
        // own valve. 30 and 70 differ so that a swapped source, or one value used for both, is
        // noticed.
        QVERIFY(BalancerRig::set(rig.secondValve->dataPoint<Float64Param>(ParamClass::PadManualWettingValveCv), 70.0));
        PadSplitWaterFlowBalancerState state(rig.balancerNode);
        state.setMode(Mode::Manual);
        QCOMPARE(rig.valvePoint(0, ParamClass::PadWettingValveCv), 30.0);
        QCOMPARE(rig.valvePoint(1, ParamClass::PadWettingValveCv), 70.0);
    }
};

// No widgets are needed, so the tests run without a GUI application; the moc output below has to
// be included in this file because the test class is declared here.
QTEST_GUILESS_MAIN(TestPadWaterFlowBalancer)
#include "tst_padwaterflowbalancer.moc"
