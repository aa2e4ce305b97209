/*
 * Checks how the analog output states turn a signal into volts or milliamperes, and how
 * AnalogOutput carries a source value through inversion and its range into the data tree. The
 * state tests call updateOutput directly; the output tests write source, limits and profile into a
 * tree and read back the output's own points. The nominal signal range is 0 to 1, and an invalid
 * QVariant in a data table means an empty value. A test builds its tree before anything else,
 * because the node helpers go through it, and cleanup drops it after each data row.
 */
#include "data/enum/AnalogOutputProfile.h"
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/io/aostate/FixedCurrentUioAoState.h"
#include "env/io/aostate/FixedVoltageAoState.h"
#include "env/io/aostate/FixedVoltageUioAoState.h"
#include "env/io/aostate/ParamCurrentUioAoState.h"
#include "env/io/aostate/ParamVoltageAoState.h"
#include "env/io/aostate/ParamVoltageUioAoState.h"
#include "env/io/point/AnalogOutput.h"
#include "env/io/point/UioAnalogOutput.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using Data::Enum::AnalogOutputProfile;
using Data::Tree::BoolParam;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeParam;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using namespace Env::Io;
using TestSupport::DataTreeFixture;
namespace Paths = Data::Tree::Paths;

using Signal = std::optional<double>;
using NodePtr = std::shared_ptr<Data::Tree::Node>;

namespace {

// An invalid variant marks an empty value in the data tables, for inputs and expected results
// alike, so that 0.0 and no value stay apart.
const QVariant none;

// Only an invalid variant becomes empty. NaN in a valid variant is passed on as a number, which is
// how the NaN row reaches updateOutput.
Signal optionalOf(const QVariant &value)
{
    return value.isValid() ? Signal(value.toDouble()) : std::nullopt;
}

// Compares optional numbers with QCOMPARE's tolerance for doubles.
bool sameValue(const Signal &actual, const QVariant &expected)
{
    // Two empty values are equal, and an empty value never equals a number. The dereference below
    // is reached only when both sides hold one.
    if (!actual || !expected.isValid())
        return !actual && !expected.isValid();
    // qFuzzyCompare is relative and accepts almost no difference near zero: 0.0 against 1e-17
    // fails. With 1.0 added, both sides become 1.0 and pass.
    return qFuzzyCompare(1.0 + *actual, 1.0 + expected.toDouble());
}

QString describe(const Signal &value)
{
    // Seventeen significant digits tell two different doubles apart, so a failure message does not
    // show the same text for both.
    return value ? QString::number(*value, 'g', 17) : QStringLiteral("empty");
}

// A macro, because QVERIFY2 has to leave the test function itself on failure. The arguments appear
// twice in the expansion, so an expression such as updateOutput(s) may run again for the message
// and must then give the same result.
#define COMPARE_VALUE(actual, expected)                                                                                \
    QVERIFY2(sameValue((actual), (expected)),                                                                          \
        qPrintable(QStringLiteral("got %1, expected %2").arg(describe(actual), describe(optionalOf(expected)))))

// A parametrised state of either family on a node, and the classes of its two limits.
struct ParamFamily
{
    // Shown when a check fails. paramStateAsksTheOwner also selects by the prefix "on-board", so
    // renaming an entry can change what is tested.
    const char *name;
    ParamClass::Id maximum;
    ParamClass::Id minimum;
    // Returns the state as a QObject so that different state types fit into one list; the caller
    // owns it. The owner may be null while only updateOutput is called.
    std::function<std::unique_ptr<QObject>(const NodePtr &, UioAnalogOutput *)> make;
    std::function<Signal(QObject &, const Signal &)> output;
};

// Restores the concrete type behind the QObject reference. The static_cast is not checked at run
// time, so State must be the type that make creates in the same entry.
template<typename State>
std::function<Signal(QObject &, const Signal &)> outputOf()
{
    return [](QObject &state, const Signal &signal) { return static_cast<State &>(state).updateOutput(signal); };
}

// Built on the first call and shared afterwards. A family added here runs through both paramStates
// and paramStateAsksTheOwner.
const QList<ParamFamily> &paramFamilies()
{
    static const QList<ParamFamily> families {
        { "on-board voltage", ParamClass::AnalogOutputVoltageMax, ParamClass::AnalogOutputVoltageMin,
            [](const NodePtr &node, UioAnalogOutput *) { return std::make_unique<ParamVoltageAoState>(node, nullptr); },
            outputOf<ParamVoltageAoState>() },
        { "universal voltage", ParamClass::AnalogOutputVoltageMax, ParamClass::AnalogOutputVoltageMin,
            [](const NodePtr &node, UioAnalogOutput *owner) {
                // The universal states get the owner they ask for a recomputation; the on-board
                // entry above ignores the argument and passes null.
                return std::make_unique<ParamVoltageUioAoState>(node, owner);
            },
            outputOf<ParamVoltageUioAoState>() },
        { "universal current", ParamClass::AnalogOutputCurrentMax, ParamClass::AnalogOutputCurrentMin,
            [](const NodePtr &node, UioAnalogOutput *owner) {
                return std::make_unique<ParamCurrentUioAoState>(node, owner);
            },
            outputOf<ParamCurrentUioAoState>() },
    };
    return families;
}

// The default belongs to the parameter class, so clearing it leaves the parameter empty until a
// test sets it. The enum number goes into the SQL as the class id, so the two have to agree.
QString withoutDefault(ParamClass::Id paramClass)
{
    return QStringLiteral("UPDATE param_float64_classes SET param_float64_classes_default = NULL "
                          "WHERE param_classes_id = %1;\n")
        .arg(int(paramClass));
}

} // namespace

// Holds one tree at a time. Tests that loop over the families build a new tree in each pass and
// therefore fetch the pin node again after build.
class TestAnalogOutput : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;

    // AnalogOutput lives on outputNode and selects sourceNode as its source. The universal states
    // live on pinNode, where paramStates also runs the on-board family, since it uses the same
    // voltage limit classes.
    NodePtr outputNode() { return m_tree->node(Paths::envDevicesIocAnalogOutput(0)); }
    NodePtr pinNode() { return m_tree->node(Paths::envDevicesTxio8ZpeUioUioType2(0, 0)); }
    NodePtr sourceNode() { return m_tree->node(Paths::envDevicesIocAnalogInput(0)); }

    template<typename T>
    std::shared_ptr<T> point(const NodePtr &node, ParamClass::Id id)
    {
        return node->dataPoint<T>(id);
    }

    // Replaces the whole tree. Changes to class defaults or units have to come in through the
    // script, before a node is fetched.
    void build(const QString &script = QString())
    {
        m_tree = std::make_unique<TestSupport::UnitTree>(script);
        QVERIFY(m_tree->isValid());
    }

    void selectSource(bool selected)
    {
        // Stays default-constructed when nothing is selected, which clears the source parameter.
        NodeParam::ContentType id;
        if (selected)
            id = sourceNode()->entryId();
        QCOMPARE(point<NodeParam>(outputNode(), ParamClass::AnalogSignalSrc)->setContent(id),
            Data::Tree::DataPointError::None);
    }

    // Writes to the input's own point, so it works whether or not the output has selected that
    // input.
    void setSource(const Signal &value)
    {
        point<Float64ProcessData>(sourceNode(), ParamClass::AnalogSignalValue)->setContent(value);
    }

    void setProfile(int profile)
    {
        QCOMPARE(point<Data::Tree::EnumParam>(outputNode(), ParamClass::AnalogOutputProfile)->setContent(profile),
            Data::Tree::DataPointError::None);
    }

    void setLimit(const NodePtr &node, ParamClass::Id id, double value)
    {
        QCOMPARE(point<Float64Param>(node, id)->setContent(value), Data::Tree::DataPointError::None);
    }

    // Both read the points in the tree and not the AnalogOutput object, so they show what was
    // really stored.
    Signal ownSignal() { return point<Float64ProcessData>(outputNode(), ParamClass::AnalogSignalValue)->content(); }
    Signal voltage() { return point<Float64ProcessData>(outputNode(), ParamClass::AnalogOutputVoltage)->content(); }

private slots:
    void initTestCase() { Data::Tree::registerConverters(); }

    void cleanup() { m_tree.reset(); }

    // The line from the minimum at signal 0 to the maximum at signal 1, cut off at both; the
    // same arithmetic for both families and for volts and milliamperes.
    void fixedStates_data()
    {
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<QVariant>("signal");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("0-10 V, 0") << 10.0 << 0.0 << QVariant(0.0) << QVariant(0.0);
        // 0 + 0.37 * (10 - 0) = 3.7.
        QTest::newRow("0-10 V, 0.37") << 10.0 << 0.0 << QVariant(0.37) << QVariant(3.7);
        QTest::newRow("0-10 V, 1") << 10.0 << 0.0 << QVariant(1.0) << QVariant(10.0);
        // Without the cut this would be 15 V, and the row below would give -2 V.
        QTest::newRow("0-10 V, 1.5") << 10.0 << 0.0 << QVariant(1.5) << QVariant(10.0);
        QTest::newRow("0-10 V, -0.2") << 10.0 << 0.0 << QVariant(-0.2) << QVariant(0.0);
        QTest::newRow("0-10 V, empty") << 10.0 << 0.0 << none << none;
        QTest::newRow("0-10 V, NaN") << 10.0 << 0.0 << QVariant(qQNaN()) << none;
        QTest::newRow("2-10 V, 0") << 10.0 << 2.0 << QVariant(0.0) << QVariant(2.0);
        // 2 + 0.5 * (10 - 2) = 6.
        QTest::newRow("2-10 V, 0.5") << 10.0 << 2.0 << QVariant(0.5) << QVariant(6.0);
        QTest::newRow("2-10 V, -1") << 10.0 << 2.0 << QVariant(-1.0) << QVariant(2.0);
        QTest::newRow("2-10 V, 2") << 10.0 << 2.0 << QVariant(2.0) << QVariant(10.0);
        QTest::newRow("0-20 mA, 0.5") << 20.0 << 0.0 << QVariant(0.5) << QVariant(10.0);
        QTest::newRow("4-20 mA, 0") << 20.0 << 4.0 << QVariant(0.0) << QVariant(4.0);
        // 4 + 0.25 * (20 - 4) = 8.
        QTest::newRow("4-20 mA, 0.25") << 20.0 << 4.0 << QVariant(0.25) << QVariant(8.0);
        QTest::newRow("4-20 mA, 1") << 20.0 << 4.0 << QVariant(1.0) << QVariant(20.0);
    }

    void fixedStates()
    {
        QFETCH(double, maximum);
        QFETCH(double, minimum);
        QFETCH(QVariant, signal);
        QFETCH(QVariant, expected);
        build();
        const Signal s = optionalOf(signal);

        // The owner can be null, because the test only compares what updateOutput returns. Each
        // row runs through all three states, so its numbers are volts for the first two and
        // milliamperes for the third.
        FixedVoltageAoState onBoard(outputNode(), nullptr, maximum, minimum);
        COMPARE_VALUE(onBoard.updateOutput(s), expected);
        FixedVoltageUioAoState uioVoltage(pinNode(), nullptr, maximum, minimum);
        COMPARE_VALUE(uioVoltage.updateOutput(s), expected);
        FixedCurrentUioAoState uioCurrent(pinNode(), nullptr, maximum, minimum);
        COMPARE_VALUE(uioCurrent.updateOutput(s), expected);
    }

    // The range from the two limit parameters; a limit without value or in another unit gives
    // no output at all, never a substitute number.
    void paramStates_data()
    {
        QTest::addColumn<QVariant>("maximum");
        QTest::addColumn<QVariant>("minimum");
        QTest::addColumn<bool>("otherUnit");
        QTest::addColumn<QVariant>("signal");
        QTest::addColumn<QVariant>("expected");

        // The maximum lies below the minimum, which gives a falling line. The row names put the
        // value at signal 0 first: "8/3" runs from 8 down to 3.
        const QVariant three(3.0);
        const QVariant eight(8.0);
        QTest::newRow("8/3, 0") << three << eight << false << QVariant(0.0) << eight;
        // 8 + 0.5 * (3 - 8) = 5.5.
        QTest::newRow("8/3, 0.5") << three << eight << false << QVariant(0.5) << QVariant(5.5);
        QTest::newRow("8/3, 1") << three << eight << false << QVariant(1.0) << three;
        // The cut holds on a falling line too: the result stops at 3 and does not run on to 8 + 2
        // * (3 - 8) = -2.
        QTest::newRow("8/3, 2") << three << eight << false << QVariant(2.0) << three;
        QTest::newRow("8/3, -1") << three << eight << false << QVariant(-1.0) << eight;
        QTest::newRow("8/3, empty signal") << three << eight << false << none << none;
        // A span of zero is a valid range: 5 + 0.3 * 0 = 5.
        QTest::newRow("equal limits") << QVariant(5.0) << QVariant(5.0) << false << QVariant(0.3) << QVariant(5.0);
        QTest::newRow("minimum without value") << three << none << false << QVariant(0.5) << none;
        QTest::newRow("maximum without value") << none << eight << false << QVariant(0.5) << none;
        // Both limits hold numbers here, so the empty result comes from the unit alone.
        QTest::newRow("limits in another unit") << three << eight << true << QVariant(0.5) << none;
    }

    void paramStates()
    {
        QFETCH(QVariant, maximum);
        QFETCH(QVariant, minimum);
        QFETCH(bool, otherUnit);
        QFETCH(QVariant, signal);
        QFETCH(QVariant, expected);

        for (const ParamFamily &family : paramFamilies()) {
            QString script;
            // Leaving a limit empty takes two steps: its default is removed here and setLimit is
            // skipped below. With the default in place the state would still find a number.
            if (!maximum.isValid())
                script += withoutDefault(family.maximum);
            if (!minimum.isValid())
                script += withoutDefault(family.minimum);
            if (otherUnit) {
                // Percent is neither volts nor milliamperes, so the same unit serves all families.
                script += DataTreeFixture::unitScript(family.maximum, "param_float64_classes", UnitType::Percent)
                    + DataTreeFixture::unitScript(family.minimum, "param_float64_classes", UnitType::Percent);
            }
            build(script);
            const NodePtr node = pinNode();
            // The limits are set before the state is made, so this test covers what a new state
            // reads. Later changes are covered by paramStateAsksTheOwner.
            if (maximum.isValid())
                setLimit(node, family.maximum, maximum.toDouble());
            if (minimum.isValid())
                setLimit(node, family.minimum, minimum.toDouble());
            const auto state = family.make(node, nullptr);
            const Signal result = family.output(*state, optionalOf(signal));
            QVERIFY2(sameValue(result, expected), family.name);
        }
    }

    // A limit that gets its value recomputes the owner's output at once, without a change of
    // the signal.
    void paramStateAsksTheOwner()
    {
        for (const ParamFamily &family : paramFamilies()) {
            if (QByteArray(family.name).startsWith("on-board"))
                continue; // the owner's own test below covers it
            // Starting without a minimum makes the later setLimit a change from empty to a number.
            build(withoutDefault(family.minimum));
            const NodePtr node = pinNode();
            UioAnalogOutput owner(node);
            // Declared after the owner, so it is destroyed first and its owner pointer stays valid
            // for its whole life.
            const auto state = family.make(node, &owner);
            // Without a source the owner's recomputation empties the output.
            const ParamClass::Id output = family.maximum == ParamClass::AnalogOutputVoltageMax
                ? ParamClass::AnalogOutputVoltage
                : ParamClass::AnalogOutputCurrent;
            const auto outputPoint = point<Float64ProcessData>(node, output);
            // A marker value. If the limit change did not get from the state to the owner, 7.0
            // would still be there at the check.
            outputPoint->setContent(7.0);
            setLimit(node, family.minimum, 1.0);
            QVERIFY2(!outputPoint->content(), family.name);
        }
    }

    void analogOutput_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("invert");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<QVariant>("signal");
        // A plain double, unlike the signal: each row expects a number of volts, even where the
        // signal is empty.
        QTest::addColumn<double>("volts");

        const int v0_10 = AnalogOutputProfile::Voltage_0_10V;
        const int v2_10 = AnalogOutputProfile::Voltage_2_10V;
        const int custom = AnalogOutputProfile::CustomVoltage;
        QTest::newRow("0-10 V") << v0_10 << false << true << QVariant(0.35) << QVariant(0.35) << 3.5;
        // The inversion comes before the range: 1 - 0.35 = 0.65, and 0.65 * 10 = 6.5.
        QTest::newRow("0-10 V inverted") << v0_10 << true << true << QVariant(0.35) << QVariant(0.65) << 6.5;
        QTest::newRow("2-10 V") << v2_10 << false << true << QVariant(0.5) << QVariant(0.5) << 6.0;
        QTest::newRow("2-10 V at 0") << v2_10 << false << true << QVariant(0.0) << QVariant(0.0) << 2.0;
        // The stored signal keeps 1.2; only the voltage is cut off at 10.
        QTest::newRow("source above 1") << v0_10 << false << true << QVariant(1.2) << QVariant(1.2) << 10.0;
        // The custom rows depend on the limits that analogOutput sets: 8 V at signal 0 and 2 V at
        // signal 1.
        QTest::newRow("custom falling") << custom << false << true << QVariant(0.0) << QVariant(0.0) << 8.0;
        QTest::newRow("custom falling at 1") << custom << false << true << QVariant(1.0) << QVariant(1.0) << 2.0;
        QTest::newRow("no source, 0-10 V") << v0_10 << false << false << none << none << 0.0;
        // No signal gives 0 V, which is below the 2 V this range gives for a signal of 0.
        QTest::newRow("no source, 2-10 V") << v2_10 << false << false << none << none << 0.0;
        QTest::newRow("no source, custom") << custom << false << false << none << none << 0.0;
        // Inverting an empty signal leaves it empty; it does not turn into 1.
        QTest::newRow("empty source, inverted") << v2_10 << true << true << none << none << 0.0;
    }

    // Signal value and voltage after construction and after the source changed.
    void analogOutput()
    {
        QFETCH(int, profile);
        QFETCH(bool, invert);
        QFETCH(bool, selected);
        QFETCH(QVariant, source);
        QFETCH(QVariant, signal);
        QFETCH(double, volts);
        build();
        setProfile(profile);
        // Set for each row, so the rows with a fixed profile also show that these limits do not
        // reach them.
        setLimit(outputNode(), ParamClass::AnalogOutputVoltageMin, 8.0);
        setLimit(outputNode(), ParamClass::AnalogOutputVoltageMax, 2.0);
        QCOMPARE(point<BoolParam>(outputNode(), ParamClass::SignalInvert)->setContent(invert),
            Data::Tree::DataPointError::None);
        selectSource(selected);
        setSource(optionalOf(source));

        // Everything is configured by now, so the first comparisons check what the constructor
        // computes without any later change.
        AnalogOutput output(outputNode());
        COMPARE_VALUE(ownSignal(), signal);
        COMPARE_VALUE(voltage(), QVariant(volts));
        COMPARE_VALUE(output.analogOutputVoltage(), QVariant(volts));

        // The same once the output is running: a fresh source value goes the same way.
        setSource(0.9);
        // No row uses 0.9, so this write is a real change although it restores the earlier value.
        setSource(optionalOf(source));
        COMPARE_VALUE(ownSignal(), signal);
        COMPARE_VALUE(voltage(), QVariant(volts));
    }

    // A source shown in another unit is no source.
    void sourceInAnotherUnit()
    {
        build(DataTreeFixture::unitScript(ParamClass::AnalogSignalValue, "param_float64_classes", UnitType::Percent));
        selectSource(true);
        setSource(0.5);
        AnalogOutput output(outputNode());
        QCOMPARE(ownSignal(), Signal());
        COMPARE_VALUE(voltage(), QVariant(0.0));
    }

    // A limit change recomputes the voltage at once; a profile change keeps the signal and
    // recomputes only the voltage.
    void outputFollowsLimitsAndProfile()
    {
        // Removing the default lets the output start with an incomplete custom range.
        build(withoutDefault(ParamClass::AnalogOutputVoltageMin));
        setProfile(AnalogOutputProfile::CustomVoltage);
        setLimit(outputNode(), ParamClass::AnalogOutputVoltageMax, 9.0);
        selectSource(true);
        setSource(0.5);
        AnalogOutput output(outputNode());
        // Created after the output, so the counts below leave out what construction does.
        QSignalSpy voltageChanged(&output, &AnalogOutput::analogOutputVoltageChanged);
        const auto signalPoint = point<Float64ProcessData>(outputNode(), ParamClass::AnalogSignalValue);
        QSignalSpy signalChanged(signalPoint.get(), &Float64ProcessData::contentChanged);
        // Without its minimum the custom range gives no voltage, and the output is driven at 0 V.
        COMPARE_VALUE(voltage(), QVariant(0.0));

        setLimit(outputNode(), ParamClass::AnalogOutputVoltageMin, 1.0);
        // 1 + 0.5 * (9 - 1) = 5.
        COMPARE_VALUE(voltage(), QVariant(5.0));
        setLimit(outputNode(), ParamClass::AnalogOutputVoltageMax, 5.0);
        // 1 + 0.5 * (5 - 1) = 3.
        COMPARE_VALUE(voltage(), QVariant(3.0));
        QCOMPARE(voltageChanged.count(), 2);

        setProfile(AnalogOutputProfile::Voltage_2_10V);
        COMPARE_VALUE(voltage(), QVariant(6.0));
        // The old state is gone: its limits no longer reach the output.
        setLimit(outputNode(), ParamClass::AnalogOutputVoltageMax, 7.0);
        // If the custom range still applied, the voltage would now be 1 + 0.5 * (7 - 1) = 4.
        COMPARE_VALUE(voltage(), QVariant(6.0));
        QCOMPARE(voltageChanged.count(), 3);
        QCOMPARE(signalChanged.count(), 0);
        COMPARE_VALUE(ownSignal(), QVariant(0.5));
    }

    // The value traces are connected only while their level is on when the output is built.
    void tracesDependOnTheLevelAtConstruction()
    {
        build();
        selectSource(true);
        TestSupport::LogCapture log;
        const QString category = QStringLiteral("tavo.env.io.AnalogOutput");
        AnalogOutput untraced(outputNode());
        // Switched on only after the first output was built. The source change below reaches that
        // output with the level on and still logs nothing.
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.env.io.AnalogOutput.debug=true"));
        setSource(0.25);
        QCOMPARE(log.messages(QtDebugMsg, category).size(), 0);

        AnalogOutput traced(outputNode());
        setSource(0.5);
        // Filter rules are global to the process, so they are reset before the checks below, which
        // can leave the function early.
        QLoggingCategory::setFilterRules(QString());
        // The signal value and the voltage, each once.
        QCOMPARE(log.messages(QtDebugMsg, category).size(), 2);
        QVERIFY(log.contains(QStringLiteral("<-- std::optional(2.5)")));
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc include has to follow because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestAnalogOutput)
#include "tst_analogoutput.moc"
