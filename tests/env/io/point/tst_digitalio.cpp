/*
 * Checks that DigitalInput stores device values in the tree unchanged, and that DigitalOutput
 * combines a selected source, its fail-safe flag and its own inversion into one state. Inputs are
 * driven through their setters and read from the tree; outputs are driven by writing tree points
 * and read through the object, the tree, its change signal and its debug trace. Invalid QVariants
 * in the tables mean empty values. init gives each data row a new tree, and a test that needs
 * other defaults or units replaces that tree before it builds a channel.
 */
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/io/point/DigitalInput.h"
#include "env/io/point/DigitalOutput.h"
#include "support/LogCapture.h"
#include "support/OptionalVariant.h"
#include "support/UnitTree.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::NodeParam;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Env::Io::DigitalInput;
using Env::Io::DigitalOutput;
namespace Paths = Data::Tree::Paths;
using TestSupport::optionalOf;
using TestSupport::variantOf;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;

namespace {

// An invalid variant marks an empty value, so that false or 0 and no value remain different table
// entries.
const QVariant none;

// Turns on the output's trace for the life of the object, to count its updates.
class OutputTrace
{
public:
    // m_log is constructed before this body runs, so the capture is in place when the level goes
    // on.
    OutputTrace() { QLoggingCategory::setFilterRules(QStringLiteral("tavo.env.io.DigitalOutput.debug=true")); }
    // Runs before m_log is destroyed, so the trace is off again before the capture ends. The rules
    // are global to the process and would otherwise affect later tests.
    ~OutputTrace() { QLoggingCategory::setFilterRules(QString()); }
    // The count runs from construction and is never reset, so checks in the middle of a test
    // compare running totals. It relies on the output writing one debug message per update.
    int updates() const { return m_log.messages(QtDebugMsg, QStringLiteral("tavo.env.io.DigitalOutput")).size(); }

private:
    TestSupport::LogCapture m_log;
};

} // namespace

// Node helpers read m_tree anew on each call, so they keep working after a test has replaced the
// tree from init.
class TestDigitalIo : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    std::shared_ptr<Data::Tree::Node> input(int i) { return m_tree->node(Paths::envDevicesIocDigitalInput(i)); }
    std::shared_ptr<Data::Tree::Node> output(int i) { return m_tree->node(Paths::envDevicesIocDigitalOutput(i)); }

    template<typename T>
    std::shared_ptr<T> point(const std::shared_ptr<Data::Tree::Node> &node, ParamClass::Id id)
    {
        return node->dataPoint<T>(id);
    }

    // Makes the output follow the digital input, or nothing for -1.
    void selectSource(int outputIndex, int inputIndex)
    {
        const auto selector = point<NodeParam>(output(outputIndex), ParamClass::DigitalSignalSrc);
        QVERIFY(selector);
        // Left default-constructed for a negative index, which clears the selection.
        NodeParam::ContentType id;
        if (inputIndex >= 0)
            id = input(inputIndex)->entryId();
        QCOMPARE(selector->setContent(id), Data::Tree::DataPointError::None);
    }

    // Two separate writes, value first. An output that already follows this input can recompute
    // after each of them, so it may pass through a state made of the new value and the old flag.
    void setSource(int inputIndex, const QVariant &value, const QVariant &failSafe)
    {
        point<BoolProcessData>(input(inputIndex), ParamClass::DigitalSignalValue)->setContent(optionalOf<bool>(value));
        point<BoolProcessData>(input(inputIndex), ParamClass::DigitalSignalFailSafe)
            ->setContent(optionalOf<bool>(failSafe));
    }

private slots:
    void initTestCase() { Data::Tree::registerConverters(); }

    // Runs before each data row, so no selection, flag or stored value carries over from the row
    // before.
    void init()
    {
        m_tree = std::make_unique<UnitTree>();
        QVERIFY(m_tree->isValid());
    }

    void cleanup() { m_tree.reset(); }

    // The state is stored as it arrives: an invalid state stays invalid and does not read as
    // an open contact.
    void inputStoresTheStateUnchanged()
    {
        DigitalInput channel(input(0));
        const auto state = point<BoolProcessData>(input(0), ParamClass::DigitalSignalValue);
        QSignalSpy changed(state.get(), &BoolProcessData::contentChanged);

        // The repeated write is not a change, so the count stays at 1.
        channel.setRawContent(true);
        channel.setRawContent(true);
        QCOMPARE(state->content(), std::optional<bool>(true));
        QCOMPARE(changed.count(), 1);

        channel.setRawContent(std::nullopt);
        QCOMPARE(state->content(), std::optional<bool>());
        channel.setRawContent(false);
        QCOMPARE(state->content(), std::optional<bool>(false));
        // Three changes: true, empty, false. If an empty state were stored as false, the last
        // write would change nothing and the count would be 2.
        QCOMPARE(changed.count(), 3);
    }

    // Impulse values are taken only in their exact unit; anything else is emptied.
    void inputImpulseValues_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QVariant>("counter");
        QTest::addColumn<QVariant>("storedCounter");
        QTest::addColumn<QVariant>("frequency");
        QTest::addColumn<QVariant>("storedFrequency");

        QTest::newRow("values") << QString() << QVariant(qint64(42)) << QVariant(qint64(42)) << QVariant(5.0)
                                << QVariant(5.0);
        // Zero has to stay a value; a check for truth in place of presence would empty both
        // points.
        QTest::newRow("0 Hz is a value") << QString() << QVariant(qint64(0)) << QVariant(qint64(0)) << QVariant(0.0)
                                         << QVariant(0.0);
        QTest::newRow("empty values") << QString() << none << none << none << none;
        // Only the counter's class gets the wrong unit, so the row also shows that the frequency
        // is still stored. The table name has to fit the value type: int64 here, float64 in the
        // next row.
        QTest::newRow("counter not in Count") << DataTreeFixture::unitScript(ParamClass::DigitalInputImpulseCounter,
            "param_int64_classes", UnitType::Percent)
                                              << QVariant(qint64(42)) << none << QVariant(5.0) << QVariant(5.0);
        QTest::newRow("frequency not in Hertz")
            << DataTreeFixture::unitScript(ParamClass::DigitalInputImpulseFreq, "param_float64_classes",
                   UnitType::Percent)
            << QVariant(qint64(42)) << QVariant(qint64(42)) << QVariant(5.0) << none;
    }

    void inputImpulseValues()
    {
        QFETCH(QString, script);
        QFETCH(QVariant, counter);
        QFETCH(QVariant, storedCounter);
        QFETCH(QVariant, frequency);
        QFETCH(QVariant, storedFrequency);
        // Replaces the tree from init, because units are changed by the script. The channel is
        // built afterwards, on a node of the new tree.
        m_tree = std::make_unique<UnitTree>(script);
        QVERIFY(m_tree->isValid());
        DigitalInput channel(input(1));
        const auto counterPoint = point<Data::Tree::Int64ProcessData>(input(1), ParamClass::DigitalInputImpulseCounter);
        const auto frequencyPoint
            = point<Data::Tree::Float64ProcessData>(input(1), ParamClass::DigitalInputImpulseFreq);
        // Values held before, so that an empty result is a write and not the initial state.
        counterPoint->setContent(7);
        frequencyPoint->setContent(1.5);

        channel.setImpulseCounter(optionalOf<qint64>(counter));
        channel.setImpulseFreq(optionalOf<double>(frequency));
        QCOMPARE(counterPoint->content(), optionalOf<qint64>(storedCounter));
        QCOMPARE(frequencyPoint->content(), optionalOf<double>(storedFrequency));
    }

    // A counter reset in the device is stored as it is; the channel computes no deltas.
    void inputStoresAFallingCounter()
    {
        DigitalInput channel(input(2));
        const auto counterPoint = point<Data::Tree::Int64ProcessData>(input(2), ParamClass::DigitalInputImpulseCounter);
        channel.setImpulseCounter(1000);
        channel.setImpulseCounter(3);
        // After 1000 and then 3 the point holds 3, neither the old 1000 nor a difference of -997.
        QCOMPARE(counterPoint->content(), std::optional<long long>(3));
    }

    // The rule of the output: source value (empty counts as false), XOR the source's fail-safe
    // flag, XOR the output's own inversion (empty flags count as false).
    void outputTruthTable_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("failSafe");
        QTest::addColumn<QVariant>("invert");
        QTest::addColumn<bool>("expected");

        QTest::newRow("inactive") << QVariant(false) << QVariant(false) << QVariant(false) << false;
        QTest::newRow("all empty") << none << none << none << false;
        QTest::newRow("active") << QVariant(true) << QVariant(false) << QVariant(false) << true;
        QTest::newRow("active, flags empty") << QVariant(true) << none << none << true;
        QTest::newRow("fail-safe, inactive") << QVariant(false) << QVariant(true) << QVariant(false) << true;
        // An empty value counts as false: false XOR true XOR false = true. The flag switches the
        // output on when the source has no valid state.
        QTest::newRow("fail-safe, invalid source") << none << QVariant(true) << none << true;
        QTest::newRow("fail-safe, active") << QVariant(true) << QVariant(true) << QVariant(false) << false;
        QTest::newRow("inverted, inactive") << QVariant(false) << QVariant(false) << QVariant(true) << true;
        QTest::newRow("inverted, active") << QVariant(true) << none << QVariant(true) << false;
        // The inversion cancels the flag: false XOR true XOR true = false.
        QTest::newRow("inverted fail-safe, inactive") << none << QVariant(true) << QVariant(true) << false;
        // true XOR true XOR true = true.
        QTest::newRow("inverted fail-safe, active") << QVariant(true) << QVariant(true) << QVariant(true) << true;
    }

    void outputTruthTable()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, failSafe);
        QFETCH(QVariant, invert);
        QFETCH(bool, expected);

        // SignalInvert without a default, so that it can be left empty.
        m_tree = std::make_unique<UnitTree>(
            QStringLiteral("UPDATE param_bool_classes SET param_bool_classes_default = NULL "
                           "WHERE param_classes_id = 110;\n"));
        QVERIFY(m_tree->isValid());
        // Writes nothing for an empty table entry, so the parameter keeps the empty default set up
        // by the script above.
        const auto setInvert = [&](int outputIndex) {
            if (invert.isValid())
                point<BoolParam>(output(outputIndex), ParamClass::SignalInvert)->setContent(invert.toBool());
        };

        // Built before any source is selected, so its result can only come from reacting to the
        // later writes: selection, then value and flag, then inversion.
        DigitalOutput channel(output(0));
        selectSource(0, 0);
        // Changed in both orders: the output follows every input of the rule.
        setSource(0, value, failSafe);
        setInvert(0);
        // Confirms the starting condition: for the rows without an inversion the parameter really
        // is empty and not false.
        QCOMPARE(point<BoolParam>(output(0), ParamClass::SignalInvert)->content(), optionalOf<bool>(invert));
        QCOMPARE(channel.digitalSignalValue(), std::optional<bool>(expected));

        // The second output takes the opposite order: inversion, then source values, and the
        // selection last. Values that are already there have to be picked up when the source is
        // selected.
        DigitalOutput rebuilt(output(1));
        setInvert(1);
        setSource(1, value, failSafe);
        selectSource(1, 1);
        QCOMPARE(rebuilt.digitalSignalValue(), std::optional<bool>(expected));
        // The object and the point in the tree have to agree.
        QCOMPARE(point<BoolProcessData>(output(1), ParamClass::DigitalSignalValue)->content(),
            std::optional<bool>(expected));
    }

    // Without a source the output shows its inversion alone, from construction on.
    void outputHasAValueWithoutSource()
    {
        DigitalOutput plain(output(2));
        // No source counts as false and no flag is set, so the result is false and not empty.
        QCOMPARE(plain.digitalSignalValue(), std::optional<bool>(false));

        // Set before construction, so the true below comes from the constructor and not from a
        // later change.
        point<BoolParam>(output(3), ParamClass::SignalInvert)->setContent(true);
        DigitalOutput inverted(output(3));
        QCOMPARE(inverted.digitalSignalValue(), std::optional<bool>(true));

        // Clearing the selection of a true source falls back to the inversion alone.
        setSource(0, true, false);
        selectSource(2, 0);
        QCOMPARE(plain.digitalSignalValue(), std::optional<bool>(true));
        selectSource(2, -1);
        QCOMPARE(plain.digitalSignalValue(), std::optional<bool>(false));
    }

    // A new selection recomputes once per link (value and fail-safe flag) and signals only a
    // changed state.
    void outputFollowsANewSource()
    {
        // Inputs 0 and 1 are both true and input 2 is false. Switching from 0 to 1 therefore
        // recomputes without a change, and switching from 1 to 2 changes the state.
        setSource(0, true, none);
        setSource(1, true, none);
        setSource(2, false, none);
        DigitalOutput channel(output(0));
        selectSource(0, 0);
        // Spy and trace start after the first selection, so its updates are not counted.
        QSignalSpy changed(&channel, &DigitalOutput::digitalSignalValueChanged);
        // The output already exists when the trace goes on, so its level is evaluated at each
        // update and not once at construction as in AnalogOutput.
        OutputTrace trace;

        selectSource(0, 1);
        QCOMPARE(trace.updates(), 2);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(channel.digitalSignalValue(), std::optional<bool>(true));

        selectSource(0, 2);
        // A running total: two updates for the first switch and two for this one.
        QCOMPARE(trace.updates(), 4);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(channel.digitalSignalValue(), std::optional<bool>(false));

        // Toggling the inversion toggles the output once.
        point<BoolParam>(output(0), ParamClass::SignalInvert)->setContent(true);
        // One change came from switching to input 2 and one from the inversion.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(channel.digitalSignalValue(), std::optional<bool>(true));
        // A change of the source that leaves the state as it is emits nothing.
        setSource(2, none, none);
        // Input 2 goes from false to empty, which counts as false as well: false XOR false XOR
        // true is still true.
        QCOMPARE(changed.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestDigitalIo)
#include "tst_digitalio.moc"
