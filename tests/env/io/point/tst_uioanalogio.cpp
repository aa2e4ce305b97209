/*
 * Checks the analog input and output of universal pins, whose profile decides whether they work in
 * volts, in milliamperes or not as analog at all. The input tests feed raw values and read the
 * scaled signal from the tree; the output tests select a source and follow its value through
 * inversion and range to voltage or current. Profiles are also changed on live objects, where
 * values of the old profile have to be cleared. Each data row works on a new tree made by init.
 */
#include "data/enum/UioPinOperatingMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/io/point/UioAnalogInput.h"
#include "env/io/point/UioAnalogOutput.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

using Data::Enum::UioPinOperatingMode;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Env::Io::UioAnalogInput;
using Env::Io::UioAnalogOutput;
namespace Paths = Data::Tree::Paths;
using NodePtr = std::shared_ptr<Data::Tree::Node>;
using Value = std::optional<double>;

class TstUioAnalogIo : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;

    // Input and output use pins of different types, and each type has its own profile class:
    // UioType1Profile for this pin and UioType2Profile for the one below.
    NodePtr inputPin() { return m_tree->node(Paths::envDevicesTxio8ZpeUioUioType1(0, 1)); }
    NodePtr outputPin() { return m_tree->node(Paths::envDevicesTxio8ZpeUioUioType2(0, 0)); }
    NodePtr sourceNode() { return m_tree->node(Paths::envDevicesIocAnalogInput(0)); }
    template<typename T>
    std::shared_ptr<T> point(const NodePtr &node, ParamClass::Id id)
    {
        return node->dataPoint<T>(id);
    }
    void setProfile(const NodePtr &node, ParamClass::Id id, int profile)
    {
        QCOMPARE(point<Data::Tree::EnumParam>(node, id)->setContent(profile), Data::Tree::DataPointError::None);
    }
    // Writes the value first and then selects its node, so a new selection finds the value already
    // there. On a second call the selection stays the same and only the value changes.
    void follow(const std::optional<double> &source)
    {
        point<Float64ProcessData>(sourceNode(), ParamClass::AnalogSignalValue)->setContent(source);
        point<Data::Tree::NodeParam>(outputPin(), ParamClass::AnalogSignalSrc)->setContent(sourceNode()->entryId());
    }

private slots:
    void init()
    {
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
    }
    void cleanup() { m_tree.reset(); }

    void inputFollowsItsProfile()
    {
        const NodePtr pin = inputPin();
        // Set before construction, so the mode checked below is the one the constructor chose.
        setProfile(pin, ParamClass::UioType1Profile, 4);
        UioAnalogInput input(pin, m_tree->eventManager());
        QCOMPARE(input.uioPinOperatingModeId(), UioPinOperatingMode::CurrentMeasurement);
        // With this profile the signal is (12 - 4) / (20 - 4) = 0.5, while the measured 12.0 is
        // stored unscaled.
        input.setRawContent(12.0);
        QCOMPARE(point<Float64ProcessData>(pin, ParamClass::AnalogSignalValue)->content(), Value(0.5));
        QCOMPARE(point<Float64ProcessData>(pin, ParamClass::AnalogInputCurrent)->content(), Value(12.0));

        QSignalSpy modes(&input, &UioAnalogInput::uioPinOperatingModeChanged);
        setProfile(pin, ParamClass::UioType1Profile, 2);
        // The spy was created after construction, so this one signal belongs to the profile
        // change.
        QCOMPARE(modes.count(), 1);
        QCOMPARE(modes.first().at(0).value<UioPinOperatingMode::Id>(), UioPinOperatingMode::VoltageMeasurement);
        QCOMPARE(modes.first().at(1).toInt(), 1);
        // The old state's measurement is gone; the signal waits for the next raw value.
        QVERIFY(!point<Float64ProcessData>(pin, ParamClass::AnalogInputCurrent)->content());
        QCOMPARE(point<Float64ProcessData>(pin, ParamClass::AnalogSignalValue)->content(), Value(0.5));
        // Now scaled as a voltage: (6 - 2) / (10 - 2) = 0.5.
        input.setRawContent(6.0);
        QCOMPARE(point<Float64ProcessData>(pin, ParamClass::AnalogSignalValue)->content(), Value(0.5));

        // A digital profile leaves the input without a state: nothing stored, nothing announced.
        setProfile(pin, ParamClass::UioType1Profile, 9);
        QCOMPARE(modes.count(), 1);
        QVERIFY(!input.aiState());
        input.setRawContent(3.0);
        // The signal held 0.5 before the digital profile; it is empty now, and the raw 3.0 did not
        // fill it.
        QVERIFY(!point<Float64ProcessData>(pin, ParamClass::AnalogSignalValue)->content());
    }

    void outputEdgeCases_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("invert");
        QTest::addColumn<double>("source");
        QTest::addColumn<Value>("signal");
        // At most one of voltage and current holds a value in a row; the other must be empty, not
        // 0.
        QTest::addColumn<Value>("voltage");
        QTest::addColumn<Value>("current");

        QTest::newRow("0-10 V") << 1 << false << 0.25 << Value(0.25) << Value(2.5) << Value();
        QTest::newRow("0-10 V inverted") << 1 << true << 0.25 << Value(0.75) << Value(7.5) << Value();
        // 1 - 0.25 = 0.75, then 2 + 0.75 * (10 - 2) = 8.
        QTest::newRow("2-10 V inverted") << 2 << true << 0.25 << Value(0.75) << Value(8.0) << Value();
        QTest::newRow("0-20 mA inverted") << 3 << true << 0.25 << Value(0.75) << Value() << Value(15.0);
        // 4 + 0.75 * (20 - 4) = 16.
        QTest::newRow("4-20 mA inverted") << 4 << true << 0.25 << Value(0.75) << Value() << Value(16.0);
        QTest::newRow("above range") << 1 << false << 1.3 << Value(1.3) << Value(10.0) << Value();
        // 1 - 1.3 = -0.3 is stored as it is; only the voltage is cut off, at the lower end of 2 V.
        QTest::newRow("above range inverted, 2-10 V") << 2 << true << 1.3 << Value(-0.3) << Value(2.0) << Value();
        // The signal still follows the source, but no range turns it into an output value.
        QTest::newRow("digital output") << 7 << false << 0.25 << Value(0.25) << Value() << Value();
    }

    void outputEdgeCases()
    {
        QFETCH(int, profile);
        QFETCH(bool, invert);
        QFETCH(double, source);
        QFETCH(Value, signal);
        QFETCH(Value, voltage);
        QFETCH(Value, current);

        const NodePtr pin = outputPin();
        // Built before profile, inversion and source are set, so each row tests reactions to
        // changes and not the values read at construction.
        UioAnalogOutput output(pin);
        setProfile(pin, ParamClass::UioType2Profile, profile);
        QCOMPARE(point<Data::Tree::BoolParam>(pin, ParamClass::SignalInvert)->setContent(invert),
            Data::Tree::DataPointError::None);
        follow(source);
        // Both sides must be empty or both filled; only then are the numbers compared. The
        // tolerance is needed because 1 - 1.3 is not exactly -0.3 in doubles.
        const auto near = [](const Value &a, const Value &b) {
            return a.has_value() == b.has_value() && (!a || qAbs(*a - *b) < 1e-9);
        };
        QVERIFY(near(point<Float64ProcessData>(pin, ParamClass::AnalogSignalValue)->content(), signal));
        QVERIFY(near(output.analogOutputVoltage(), voltage));
        QVERIFY(near(output.analogOutputCurrent(), current));
    }

    void voltageToCurrentEmptiesTheVoltageFirst()
    {
        const NodePtr pin = outputPin();
        UioAnalogOutput output(pin);
        setProfile(pin, ParamClass::UioType2Profile, 1);
        follow(0.5);
        QCOMPARE(output.analogOutputVoltage(), Value(5.0));
        QStringList order;
        // Both handlers read the output at the moment of the signal, so the list records order and
        // content together. An empty current would appear as -1.
        connect(&output, &UioAnalogOutput::analogOutputVoltageChanged, this,
            [&] { order << QStringLiteral("voltage %1").arg(output.analogOutputVoltage().has_value()); });
        connect(&output, &UioAnalogOutput::analogOutputCurrentChanged, this,
            [&] { order << QStringLiteral("current %1").arg(output.analogOutputCurrent().value_or(-1)); });
        setProfile(pin, ParamClass::UioType2Profile, 3);
        // The voltage is already empty when it is announced, and the current follows with 0.5 * 20
        // = 10. In the opposite order both would hold a value for a moment.
        QCOMPARE(order, (QStringList { "voltage 0", "current 10" }));

        // A digital profile empties all three; a later source change brings the signal back only.
        setProfile(pin, ParamClass::UioType2Profile, 7);
        QVERIFY(!point<Float64ProcessData>(pin, ParamClass::AnalogSignalValue)->content());
        QVERIFY(!output.analogOutputVoltage());
        QVERIFY(!output.analogOutputCurrent());
        // The digital profile leaves the source selection in place, so the new value arrives
        // without selecting again.
        follow(0.4);
        QCOMPARE(point<Float64ProcessData>(pin, ParamClass::AnalogSignalValue)->content(), Value(0.4));
        QVERIFY(!output.analogOutputVoltage());
        QVERIFY(!output.analogOutputCurrent());

        // No source selected: the signal and the output are empty.
        setProfile(pin, ParamClass::UioType2Profile, 1);
        point<Data::Tree::NodeParam>(pin, ParamClass::AnalogSignalSrc)->setContent(std::nullopt);
        QVERIFY(!point<Float64ProcessData>(pin, ParamClass::AnalogSignalValue)->content());
        // Without a source this output is empty, whereas AnalogOutput drives 0 V in the same case.
        QVERIFY(!output.analogOutputVoltage());
    }
};

QTEST_GUILESS_MAIN(TstUioAnalogIo)
#include "tst_uioanalogio.moc"
