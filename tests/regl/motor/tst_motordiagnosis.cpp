// The motor side's summary on its diagnosis node, on the unit's real schema.
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/motor/MotorDiagnosis.h"
#include "regl/unit/Diagnosis.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

namespace Paths = Data::Tree::Paths;
using Data::Tree::BoolProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Regl::MotorDiagnosis;
using Flag = std::optional<bool>;
using Inputs = QList<QPair<ParamClass::Id, Flag>>;

// Both types travel through QTest::addColumn and QFETCH, which take only types known to Qt's
// metatype system; without these declarations the data-driven test would not compile.
Q_DECLARE_METATYPE(Flag)
Q_DECLARE_METATYPE(Inputs)

namespace {

// An empty flag is kept apart from false throughout: a message none of whose inputs has a value is
// expected to be empty, not false.
const Flag empty;

// The eight inputs that count towards the warning message.
const QVector<ParamClass::Id> warningInputs = { ParamClass::OneFanVitalAlarmActive, ParamClass::OneExtFanAlarmActive,
    ParamClass::OneCirculationPumpWarningActive, ParamClass::OneCirculationPumpMonitorWarningActive,
    ParamClass::OneValveEmcyAlarmActive, ParamClass::OneMonitorReglWarningActive, ParamClass::DawWarningActive,
    ParamClass::ConductivityWarnActive };

// The group messages and the signal nodes they are copied to.
const QPair<ParamClass::Id, NodeClass::Id> groupSignals[] = {
    { ParamClass::OneTempGroupAlarmActive, NodeClass::TempGroupAlarm },
    { ParamClass::OnePressGroupAlarmActive, NodeClass::PressGroupAlarm },
    { ParamClass::OneHumidityGroupAlarmActive, NodeClass::HumidityGroupAlarm },
    { ParamClass::OneSpreadGroupAlarmActive, NodeClass::SpreadGroupAlarm },
};

// Gives each listed input an explicit false, which is not the same as leaving it empty. The list
// is returned by value, so a row can append further pairs to it, such as one group alarm set to
// true.
Inputs allFalse(const QVector<ParamClass::Id> &ids)
{
    Inputs inputs;
    for (const auto id : ids)
        inputs << qMakePair(id, Flag(false));
    return inputs;
}

} // namespace

// Runs MotorDiagnosis on a node tree and reads its results back from the same tree. The tests do
// not return to the event loop between writing an input and reading a result, so the result has to
// be in place when setContent() returns. Messages are combined from three-valued inputs: one true
// gives true, otherwise one false gives false, and with nothing but empty inputs the result stays
// empty. The object under test is a local of each test, so it is gone before cleanup() drops the
// tree.
class TestMotorDiagnosis : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;

    // Looked up on each call and not kept, because skipsMissingDataPoints() replaces the tree that
    // init() made.
    std::shared_ptr<Data::Tree::Node> diagnosisNode() const
    {
        return m_tree->node(Paths::motorManagementFeaturesDiagnosis());
    }

    // An input where its writer publishes it.
    std::shared_ptr<BoolProcessData> input(ParamClass::Id id) const
    {
        // Three inputs live on nodes of other features, the rest on the diagnosis node itself. An
        // input that is published elsewhere needs its own case here, or the tests would write to
        // the wrong point.
        switch (id) {
        case ParamClass::OneValveEmcyAlarmActive:
            return m_tree->point<BoolProcessData>(Paths::flowControlFeaturesDiagnosis(), id);
        case ParamClass::FanActive:
            return m_tree->point<BoolProcessData>(Paths::heatExchangerFans(), id);
        case ParamClass::ConductivityWarnActive:
            return m_tree->point<BoolProcessData>(Paths::automaticPurgeFeaturesDiagnosisConductivityWarning(), id);
        default:
            return diagnosisNode()->dataPoint<BoolProcessData>(id);
        }
    }

    std::shared_ptr<BoolProcessData> output(ParamClass::Id id) const
    {
        return diagnosisNode()->dataPoint<BoolProcessData>(id);
    }

    // With the default id this reads the signal's value; with DigitalSignalFailSafe the same
    // lookup reads the flag beside it. The child node has to exist, as its pointer is used
    // directly.
    std::shared_ptr<BoolProcessData> signal(NodeClass::Id signalNode,
        ParamClass::Id id = ParamClass::DigitalSignalValue) const
    {
        return Data::Tree::childOf(diagnosisNode(), signalNode)->dataPoint<BoolProcessData>(id);
    }

    Flag outputValue(ParamClass::Id id) const { return output(id)->content(); }

    void set(const Inputs &inputs)
    {
        for (const auto &[id, value] : inputs)
            input(id)->setContent(value);
    }

    // The linked flags are copies: the LED requests and the operating signal of their message, each
    // group signal of its group message.
    void verifyLinks() const
    {
        // Compared with the source flag and not with a literal, so the check fits every row, empty
        // results included. A failing QCOMPARE leaves only this helper, and the caller goes on.
        QCOMPARE(outputValue(ParamClass::LedAlarmActive), outputValue(ParamClass::MotorReglAlarmActive));
        QCOMPARE(outputValue(ParamClass::LedOperationActive), outputValue(ParamClass::MotorReglOperationActive));
        QCOMPARE(signal(NodeClass::MotorReglOperationActive)->content(),
            outputValue(ParamClass::MotorReglOperationActive));
        for (const auto &[group, node] : groupSignals)
            QCOMPARE(signal(node)->content(), input(group)->content());
    }

private slots:
    void init()
    {
        // Qt Test calls init() before each test function and each data row, so no row sees values
        // left by the one before.
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
    }

    void cleanup() { m_tree.reset(); }

    // Inputs a row does not name stay empty, so an expected empty result shows that the inputs it
    // does set have no part in that message.
    void combines_data()
    {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<Flag>("alarm");
        QTest::addColumn<Flag>("warning");
        QTest::addColumn<Flag>("ledWarning");
        QTest::addColumn<Flag>("operation");

        QTest::newRow("every input empty") << Inputs {} << empty << empty << empty << empty;
        QTest::newRow("fans' alarm false, other alarms empty")
            << Inputs { { ParamClass::AllFansVitalAlarmActive, false } } << Flag(false) << empty << empty << empty;
        // Two inputs are false and one is true; the true one decides, whatever its place in the
        // list.
        QTest::newRow("monitor alarm outweighs false alarms")
            << Inputs { { ParamClass::AllFansVitalAlarmActive, false },
                   { ParamClass::OneExtFanDriveAlarmActive, false }, { ParamClass::OneMonitorReglAlarmActive, true } }
            << Flag(true) << empty << empty << empty;
        QTest::newRow("fan drive alarm is no warning")
            << Inputs { { ParamClass::OneExtFanDriveAlarmActive, true } } << Flag(true) << empty << empty << empty;
        // Eight false inputs make the warning false, and the true group message then makes the LED
        // request true: it reaches the LED without passing through the warning.
        QTest::newRow("temperature group lights the LED only")
            << (allFalse(warningInputs) << qMakePair(ParamClass::OneTempGroupAlarmActive, Flag(true))) << empty
            << Flag(false) << Flag(true) << empty;
        QTest::newRow("warning empty, one group false")
            << Inputs { { ParamClass::OneHumidityGroupAlarmActive, false } } << empty << empty << Flag(false) << empty;
        // Two of the eight warning inputs are false and six are empty, which already gives false
        // and not empty. The LED request takes that false over.
        QTest::newRow("all warnings false")
            << allFalse({ ParamClass::OneFanVitalAlarmActive, ParamClass::DawWarningActive }) << empty << Flag(false)
            << Flag(false) << empty;
        QTest::newRow("valve emergency on the flow-control node")
            << Inputs { { ParamClass::OneValveEmcyAlarmActive, true }, { ParamClass::OneFanVitalAlarmActive, false } }
            << empty << Flag(true) << Flag(true) << empty;
        QTest::newRow("purge conductivity warning")
            << Inputs { { ParamClass::ConductivityWarnActive, true } } << empty << Flag(true) << Flag(true) << empty;
        QTest::newRow("spray-water device warning")
            << Inputs { { ParamClass::DawWarningActive, true } } << empty << Flag(true) << Flag(true) << empty;
        QTest::newRow("fans running") << Inputs { { ParamClass::FanActive, true } } << empty << empty << empty
                                      << Flag(true);
        QTest::newRow("fans stopped") << Inputs { { ParamClass::FanActive, false } } << empty << empty << empty
                                      << Flag(false);
        QTest::newRow("alarms leave the operating message alone")
            << Inputs { { ParamClass::AllFansVitalAlarmActive, true }, { ParamClass::OneFanVitalAlarmActive, true } }
            << Flag(true) << Flag(true) << Flag(true) << empty;
    }

    // The same results whether the inputs stand before construction or change after it.
    void combines()
    {
        QFETCH(Inputs, inputs);
        QFETCH(Flag, alarm);
        QFETCH(Flag, warning);
        QFETCH(Flag, ledWarning);
        QFETCH(Flag, operation);

        // QCOMPARE returns only from the lambda when it fails, so the test itself has to ask
        // currentTestFailed() before it goes on.
        auto check = [&] {
            QCOMPARE(outputValue(ParamClass::MotorReglAlarmActive), alarm);
            QCOMPARE(outputValue(ParamClass::MotorReglWarningActive), warning);
            QCOMPARE(outputValue(ParamClass::LedWarningActive), ledWarning);
            QCOMPARE(outputValue(ParamClass::MotorReglOperationActive), operation);
            verifyLinks();
        };

        set(inputs);
        {
            // First pass: the inputs are already set, so the results must come from the
            // constructor. The inner scope destroys this object before the second one is built on
            // the same node.
            MotorDiagnosis diagnosis(diagnosisNode());
            check();
            if (QTest::currentTestFailed())
                return;
        }
        // Back to empty, so that the second object finds nothing to combine when it is built and
        // has to get its results from the changes that follow.
        for (const auto &entry : inputs)
            input(entry.first)->setContent(std::nullopt);
        MotorDiagnosis diagnosis(diagnosisNode());
        set(inputs);
        check();
    }

    // The LED request is computed after the warning and sees it; a result that stays is not announced.
    void announcesChangesInOrder()
    {
        set(allFalse({ ParamClass::OneFanVitalAlarmActive, ParamClass::OneExtFanAlarmActive,
            ParamClass::OneMonitorReglWarningActive }));
        MotorDiagnosis diagnosis(diagnosisNode());
        QStringList order;
        for (const auto &[id, name] : { qMakePair(ParamClass::MotorReglWarningActive, QStringLiteral("warning")),
                 qMakePair(ParamClass::LedWarningActive, QStringLiteral("led")) }) {
            // The capture is spelled name = name because a structured binding cannot be captured
            // directly before C++20.
            connect(output(id).get(), &BoolProcessData::contentChanged, this, [&order, name = name](const Flag &now) {
                order << name + QLatin1Char('=') + QString::number(now.value_or(false));
            });
        }
        // Both results start at false, so this one write changes each of them once: first the
        // warning, then the LED request.
        input(ParamClass::OneFanVitalAlarmActive)->setContent(true);
        QCOMPARE(order, (QStringList { QStringLiteral("warning=1"), QStringLiteral("led=1") }));

        QSignalSpy alarm(output(ParamClass::MotorReglAlarmActive).get(), &BoolProcessData::contentChanged);
        order.clear();
        // None of the next four writes may change a result: a second true adds nothing to a true
        // warning, a false group does not pull the LED request down, an emptied false leaves the
        // true input deciding, and an alarm input that was empty stays empty.
        input(ParamClass::OneExtFanAlarmActive)->setContent(true);
        input(ParamClass::OneTempGroupAlarmActive)->setContent(false);
        input(ParamClass::OneMonitorReglWarningActive)->setContent(std::nullopt);
        input(ParamClass::AllFansVitalAlarmActive)->setContent(std::nullopt);
        QCOMPARE(order, QStringList());
        QCOMPARE(alarm.count(), 0);
    }

    void marksTheGroupSignalsFailSafe()
    {
        // No input is set here, so the fail-safe flags have to come from construction alone.
        MotorDiagnosis diagnosis(diagnosisNode());
        for (const auto &entry : groupSignals)
            QCOMPARE(signal(entry.second, ParamClass::DigitalSignalFailSafe)->content(), Flag(true));
        // Only the group signals are marked; the operating signal's flag is left empty.
        QCOMPARE(signal(NodeClass::MotorReglOperationActive, ParamClass::DigitalSignalFailSafe)->content(), empty);
    }

    // Everything computed goes empty, the fail-safe flags stay, and the unit-wide diagnosis follows.
    void destructionEmptiesItsResults()
    {
        // Built before the motor diagnosis and kept alive beyond it, so it has to pick up the
        // alarm when that appears and drop it again when it goes.
        Regl::Diagnosis unit(m_tree->node(Paths::diagnosis()), diagnosisNode(),
            m_tree->node(Paths::hydroPadFeaturesDiagnosis()));
        set({ { ParamClass::AllFansVitalAlarmActive, true }, { ParamClass::OneFanVitalAlarmActive, true },
            { ParamClass::FanActive, true } });
        for (const auto &entry : groupSignals)
            input(entry.first)->setContent(true);
        auto diagnosis = std::make_unique<MotorDiagnosis>(diagnosisNode());
        const auto unitAlarm = diagnosisNode()->dataPoint<BoolProcessData>(ParamClass::AllReglAlarmActive);
        QCOMPARE(unitAlarm->content(), Flag(true));

        // The tree stays alive, so the data points can still be read after their writer is gone.
        diagnosis.reset();
        for (const auto id : { ParamClass::MotorReglAlarmActive, ParamClass::MotorReglWarningActive,
                 ParamClass::MotorReglOperationActive, ParamClass::LedWarningActive, ParamClass::LedAlarmActive,
                 ParamClass::LedOperationActive })
            QVERIFY2(!outputValue(id), qPrintable(QString::number(id)));
        QCOMPARE(signal(NodeClass::MotorReglOperationActive)->content(), empty);
        for (const auto &[group, node] : groupSignals) {
            QCOMPARE(signal(node)->content(), empty);
            QCOMPARE(signal(node, ParamClass::DigitalSignalFailSafe)->content(), Flag(true));
            // The group messages are inputs owned by others: destruction empties the copies on the
            // signal nodes but must leave their sources true.
            QCOMPARE(input(group)->content(), Flag(true));
        }
        QCOMPARE(unitAlarm->content(), empty);
    }

    // Flags the schema cannot give are skipped with the getter's warning; the rest works on.
    void skipsMissingDataPoints()
    {
        m_tree = std::make_unique<TestSupport::UnitTree>(
            QStringLiteral("DELETE FROM param_bool_classes WHERE param_classes_id IN (670, 554, 395);\n"
                           "DELETE FROM param_classes WHERE param_classes_id IN (670, 554, 395);\n"));
        QVERIFY(m_tree->isValid());
        // The capture has to be in place before the diagnosis is built, since the warnings are
        // logged during construction.
        TestSupport::LogCapture log;
        MotorDiagnosis diagnosis(diagnosisNode());
        for (const char *name : { "MotorReglWarningActive", "OneFanVitalAlarmActive", "DigitalSignalFailSafe" })
            QVERIFY2(
                log.contains(
                    QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::%1").arg(QLatin1String(name))),
                name);

        // The LED request gets the warning through the warning's own data point. With that point
        // absent, a true fan alarm cannot reach the LED, which stays empty.
        input(ParamClass::OneExtFanAlarmActive)->setContent(true);
        QCOMPARE(outputValue(ParamClass::LedWarningActive), empty);
        // The group messages feed the LED request directly, so this path still works, as does the
        // copy to the signal node.
        input(ParamClass::OneSpreadGroupAlarmActive)->setContent(true);
        QCOMPARE(outputValue(ParamClass::LedWarningActive), Flag(true));
        QCOMPARE(signal(NodeClass::SpreadGroupAlarm)->content(), Flag(true));
        input(ParamClass::OneMonitorReglAlarmActive)->setContent(true);
        QCOMPARE(outputValue(ParamClass::LedAlarmActive), Flag(true));
    }
};

// Runs the tests under a QCoreApplication, which supplies an event loop without a display. The moc
// output is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMotorDiagnosis)

#include "tst_motordiagnosis.moc"
