/*
 * Checks how the resistance input states choose a mode and a watched range from the temperature
 * sensors wired to an input. A test builds a fresh tree, wires and types sensors on it, then
 * creates the input or pin state, whose monitor is turned into text for comparison. The wiring
 * comes first in the combination tests because they check what a state finds when it is built,
 * while followsTypeAndWiring changes sensors under a living state. The last test writes a
 * resistance and then switches the profile. The node members are shared by the helpers and the
 * tests, so the helpers act on whatever node m_input holds at that moment.
 */
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/io/SignalMonitor.h"
#include "env/io/aistate/RtdAiState.h"
#include "env/io/aistate/RtdUioAiState.h"
#include "env/io/interval/FixedResistanceIntervalState.h"
#include "env/io/point/AnalogInput.h"
#include "env/io/point/UioAnalogInput.h"
#include "support/UnitTree.h"

#include <QSignalSpy>
#include <QTest>

using namespace Env::Io;
using Data::Enum::AnalogInputMode;
using Data::Enum::ResistanceTempSensor;
using Data::Enum::UioPinOperatingMode;
using Data::Tree::DataPointError;
using Data::Tree::ParamClass;

namespace {

// A temperature sensor has no type until one is set.
void untypedSensors(const TestSupport::DataTreeFixture &fixture)
{
    // The default is emptied in the database by the callback given to UnitTree, so a sensor that
    // addSensors leaves alone really has no type instead of an inherited one.
    fixture.exec(QStringLiteral(
        "UPDATE param_enum_classes SET param_enum_classes_default = NULL WHERE param_classes_id = 123;\n"));
}

// The watched range as "min-max ohm high/low", or "none".
QString monitored(const SignalMonitor *monitor)
{
    // A missing monitor is a regular result, meaning that nothing is watched, so it gets its own
    // text before the pointer is used.
    if (!monitor)
        return QStringLiteral("none");
    // The cast yields null for another interval class. The text "other" matches no expected row,
    // so a wrong kind of state shows up as a failed comparison and not as a crash.
    const auto *state = qobject_cast<const FixedResistanceIntervalState *>(monitor->intervalState());
    if (!state)
        return QStringLiteral("other");
    // The lower bound comes first but the high event precedes the low one: 803.1 to 1573.1 with
    // events 31 and 32 reads "803.1-1573.1 ohm 31/32". Whole numbers print without decimals, as in
    // "1040".
    return QStringLiteral("%1-%2 ohm %3/%4")
        .arg(state->interval().min.value())
        .arg(state->interval().max.value())
        .arg(state->highEventId())
        .arg(state->lowEventId());
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so no wiring, type or resistance carries
// over from one row to the next.
class TestRtdAiStates : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    // The node under test. sensorCombinationsOnAPin points it at a pin before it wires anything.
    std::shared_ptr<Data::Tree::Node> m_input;
    // A second input that sensors are wired to when they must not count for m_input.
    std::shared_ptr<Data::Tree::Node> m_otherInput;

    std::shared_ptr<Data::Tree::Node> tempSensor(int i) const
    {
        return m_tree->node(Data::Tree::Paths::envSensorsTempSensor(i));
    }
    // Wires the sensor to the input (or unwires it, to the other input) and sets its type.
    void wire(const std::shared_ptr<Data::Tree::Node> &sensor, const std::shared_ptr<Data::Tree::Node> &input)
    {
        // A failed check returns from this helper alone: the test is marked as failed, but its
        // caller carries on. The same holds for setType.
        QVERIFY(TestSupport::UnitTree::selectInput(sensor, input));
    }
    void setType(const std::shared_ptr<Data::Tree::Node> &sensor, int type)
    {
        QCOMPARE(sensor->dataPoint<Data::Tree::EnumParam>(ParamClass::ResistanceTempSensor)->setContent(type),
            DataPointError::None);
    }
    // "Pt1000", "Rsk210", "untyped", "Pt1000@other" (wired to another input) or "press" (a pressure
    // sensor naming the input).
    void addSensors(const QStringList &sensors)
    {
        // Counts temperature sensors only. For "press", "Rsk210" the pressure sensor takes no
        // index, so the Rsk210 is still temperature sensor 0.
        int index = 0;
        for (const QString &text : sensors) {
            if (text == QLatin1String("press")) {
                wire(m_tree->node(Data::Tree::Paths::envSensorsPressSensor(0)), m_input);
                continue;
            }
            const auto sensor = tempSensor(index++);
            // The suffix decides the wiring and the prefix the type, independently: "Pt1000@other"
            // becomes a typed Pt1000 on the other input. "untyped" matches neither prefix and is
            // wired without a type.
            wire(sensor, text.endsWith(QLatin1String("@other")) ? m_otherInput : m_input);
            if (text.startsWith(QLatin1String("Pt1000")))
                setType(sensor, ResistanceTempSensor::Pt1000);
            else if (text.startsWith(QLatin1String("Rsk210")))
                setType(sensor, ResistanceTempSensor::Rsk210);
        }
    }

private slots:
    void initTestCase()
    {
        // QSignalSpy can record an argument only if its type is known to the meta-type system, and
        // followsTypeAndWiring reads the announced mode back from a spy.
        qRegisterMetaType<AnalogInputMode::Id>();
        qRegisterMetaType<UioPinOperatingMode::Id>();
    }
    void init()
    {
        m_tree = std::make_unique<TestSupport::UnitTree>(untypedSensors);
        QVERIFY(m_tree->isValid());
        m_input = m_tree->node(Data::Tree::Paths::envDevicesIocAnalogInput(3));
        m_otherInput = m_tree->node(Data::Tree::Paths::envDevicesIocAnalogInput(4));
        // With this profile the input creates an RtdAiState, which sensorCombinations confirms by
        // its cast. It is set before a test builds its AnalogInput.
        QCOMPARE(m_input->dataPoint<Data::Tree::EnumParam>(ParamClass::AnalogInputProfile)->setContent(5),
            DataPointError::None);
    }
    void cleanup()
    {
        // The nodes are released before the tree they came from, so that the fixture does not hold
        // them beyond its lifetime.
        m_input.reset();
        m_otherInput.reset();
        m_tree.reset();
    }

    void sensorCombinations_data()
    {
        // One table serves two tests: "mode" is read for the analog input and "pinMode" for the
        // pin. "range" leaves out the event ids, since these differ between the two.
        QTest::addColumn<QStringList>("sensors");
        QTest::addColumn<AnalogInputMode::Id>("mode");
        QTest::addColumn<UioPinOperatingMode::Id>("pinMode");
        QTest::addColumn<QString>("range");

        QTest::newRow("no sensor") << QStringList {} << AnalogInputMode::Resistance_0_3kohm
                                   << UioPinOperatingMode::ResistanceMeasurementUniversal << "none";
        // A lone Pt1000 is the one case in this table with the narrow mode; the others expect the
        // 0 to 3 kohm mode, with or without a range.
        QTest::newRow("one Pt1000") << QStringList { "Pt1000" } << AnalogInputMode::Rtd_700_1500ohm
                                    << UioPinOperatingMode::ResistanceMeasurementPt1000 << "803.1-1573.1 ohm";
        QTest::newRow("one Rsk210") << QStringList { "Rsk210" } << AnalogInputMode::Resistance_0_3kohm
                                    << UioPinOperatingMode::ResistanceMeasurementUniversal << "1040-3467 ohm";
        QTest::newRow("two Rsk210") << QStringList { "Rsk210", "Rsk210" } << AnalogInputMode::Resistance_0_3kohm
                                    << UioPinOperatingMode::ResistanceMeasurementUniversal << "1040-3467 ohm";
        // Two different types leave no common range, so nothing is watched. An untyped sensor next
        // to a typed one has the same effect.
        QTest::newRow("Pt1000 and Rsk210") << QStringList { "Pt1000", "Rsk210" } << AnalogInputMode::Resistance_0_3kohm
                                           << UioPinOperatingMode::ResistanceMeasurementUniversal << "none";
        QTest::newRow("untyped and Pt1000")
            << QStringList { "untyped", "Pt1000" } << AnalogInputMode::Resistance_0_3kohm
            << UioPinOperatingMode::ResistanceMeasurementUniversal << "none";
        QTest::newRow("only untyped") << QStringList { "untyped", "untyped" } << AnalogInputMode::Resistance_0_3kohm
                                      << UioPinOperatingMode::ResistanceMeasurementUniversal << "none";
        QTest::newRow("Pt1000 of another input")
            << QStringList { "Pt1000@other" } << AnalogInputMode::Resistance_0_3kohm
            << UioPinOperatingMode::ResistanceMeasurementUniversal << "none";
        QTest::newRow("a pressure sensor does not count")
            << QStringList { "press", "Rsk210" } << AnalogInputMode::Resistance_0_3kohm
            << UioPinOperatingMode::ResistanceMeasurementUniversal << "1040-3467 ohm";
    }

    // The sensors wired before the state is built decide its mode and the range it watches; the
    // resistance is stored either way and there is no normalised value.
    void sensorCombinations()
    {
        QFETCH(QStringList, sensors);
        QFETCH(AnalogInputMode::Id, mode);
        QFETCH(QString, range);

        addSensors(sensors);
        // Built after the sensors are wired, so the expected mode and monitor must come from
        // construction itself, without any change notification.
        AnalogInput input(m_input, m_tree->eventManager());
        auto *state = qobject_cast<RtdAiState *>(input.aiState());
        QVERIFY(state);
        QCOMPARE(input.analogInputModeId(), mode);
        // "none" carries no event ids, so the suffix is added to real ranges only: "1040-3467 ohm"
        // becomes "1040-3467 ohm 31/32".
        QCOMPARE(monitored(state->signalMonitor()),
            range == QLatin1String("none") ? range : QString(range + QStringLiteral(" 31/32")));

        input.setRawContent(1200.0);
        QCOMPARE(m_input->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::AnalogInputResistance)->content(),
            std::optional<double>(1200.0));
        QCOMPARE(state->analogSignalValue(), std::nullopt);
        QCOMPARE(m_input->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::AnalogSignalValue)->content(),
            std::nullopt);
    }

    void sensorCombinationsOnAPin_data() { sensorCombinations_data(); }

    // The same on a pin of module 2, with the pin's operating modes and event classes.
    void sensorCombinationsOnAPin()
    {
        QFETCH(QStringList, sensors);
        QFETCH(UioPinOperatingMode::Id, pinMode);
        QFETCH(QString, range);

        // Must come before addSensors, which wires to the current m_input; otherwise the sensors
        // would name the analog input from init() and the pin would find none.
        m_input = m_tree->node(Data::Tree::Paths::envDevicesTxio8ZpeUioUioType1(2, 1));
        addSensors(sensors);
        UioAnalogInput owner(m_input, m_tree->eventManager());
        // The state is created directly here, not fetched from its owner. The owner is declared
        // first and is therefore destroyed after the state that points to it.
        RtdUioAiState state(m_input, &owner);
        QCOMPARE(state.uioPinOperatingModeId(), pinMode);
        QCOMPARE(monitored(state.signalMonitor()),
            range == QLatin1String("none") ? range : QString(range + QStringLiteral(" 90/91")));
    }

    // Changes of a sensor's type or wiring re-evaluate the type; only a changed type sets the
    // mode and rebuilds the monitor.
    void followsTypeAndWiring()
    {
        // Sensor 0 is the one addSensors uses below; sensor 1 stays unwired and untyped until a
        // later step.
        const auto first = tempSensor(0);
        const auto second = tempSensor(1);
        addSensors({ "Rsk210" });
        AnalogInput input(m_input, m_tree->eventManager());
        // The spy starts after construction, so the mode chosen for the initial Rsk210 is not
        // counted.
        QSignalSpy announced(&input, &AnalogInput::analogInputModeChanged);
        auto *state = input.aiState();
        QCOMPARE(monitored(state->signalMonitor()), QStringLiteral("1040-3467 ohm 31/32"));

        setType(first, ResistanceTempSensor::Pt1000);
        QCOMPARE(announced.count(), 1);
        // takeFirst() also removes the entry, so the next count of 1 means one new announcement.
        QCOMPARE(announced.takeFirst().at(0).value<AnalogInputMode::Id>(), AnalogInputMode::Rtd_700_1500ohm);
        QCOMPARE(monitored(state->signalMonitor()), QStringLiteral("803.1-1573.1 ohm 31/32"));

        setType(first, ResistanceTempSensor::Rsk210);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.takeFirst().at(0).value<AnalogInputMode::Id>(), AnalogInputMode::Resistance_0_3kohm);
        QCOMPARE(monitored(state->signalMonitor()), QStringLiteral("1040-3467 ohm 31/32"));

        // A second sensor of the same type changes nothing but is followed from now on.
        const SignalMonitor *monitor = state->signalMonitor();
        // The type is set before the wiring. Wired while untyped, the sensor would make the type
        // undetermined and drop the monitor, and the pointer comparison below would fail.
        setType(second, ResistanceTempSensor::Rsk210);
        wire(second, m_input);
        QCOMPARE(state->signalMonitor(), monitor);
        QCOMPARE(announced.count(), 0);
        // Rsk210 plus Pt1000 is undetermined, so the monitor goes. The mode is not announced,
        // because Rsk210 and an undetermined type share the 0 to 3 kohm mode.
        setType(second, ResistanceTempSensor::Pt1000);
        QCOMPARE(monitored(state->signalMonitor()), QStringLiteral("none"));
        QCOMPARE(announced.count(), 0);

        // Unwired, the second sensor no longer counts and is no longer followed.
        wire(second, m_otherInput);
        QCOMPARE(monitored(state->signalMonitor()), QStringLiteral("1040-3467 ohm 31/32"));
        // The monitor was dropped and built again, so the earlier pointer no longer serves for
        // comparison.
        monitor = state->signalMonitor();
        setType(second, ResistanceTempSensor::Pt1000);
        // Besides showing that neither change is noticed, this leaves the second sensor as Rsk210,
        // which the mixed case below relies on.
        setType(second, ResistanceTempSensor::Rsk210);
        QCOMPARE(state->signalMonitor(), monitor);
        QCOMPARE(announced.count(), 0);

        // The type becomes undetermined after having been known: no monitor, plain mode.
        setType(first, ResistanceTempSensor::Pt1000);
        // This entry stays in the spy, so the final count of 2 is the change to the Pt1000 mode
        // plus the return to the plain one.
        QCOMPARE(announced.count(), 1);
        wire(second, m_input);
        QCOMPARE(monitored(state->signalMonitor()), QStringLiteral("none"));
        QCOMPARE(input.analogInputModeId(), AnalogInputMode::Resistance_0_3kohm);
        QCOMPARE(announced.count(), 2);
    }

    // A profile change empties the resistance.
    void replacedStateEmptiesTheResistance()
    {
        // No sensor is wired here: the resistance is stored even when no type is known and no
        // range is watched.
        AnalogInput input(m_input, m_tree->eventManager());
        input.setRawContent(1100.0);
        const auto resistance = m_input->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::AnalogInputResistance);
        QCOMPARE(resistance->content(), std::optional<double>(1100.0));
        QSignalSpy changed(resistance.get(), &Data::Tree::Float64ProcessData::contentChanged);
        // Writing an equal value sends no notification; the spy was attached after the first
        // write, so it must still be empty.
        input.setRawContent(1100.0);
        QCOMPARE(changed.count(), 0);
        // The input is still alive, so it has to react to the new profile at once: the resistance
        // is expected to be empty as soon as setContent returns.
        QCOMPARE(m_input->dataPoint<Data::Tree::EnumParam>(ParamClass::AnalogInputProfile)->setContent(1),
            DataPointError::None);
        QCOMPARE(resistance->content(), std::nullopt);
    }
};

// Uses a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestRtdAiStates)

#include "tst_rtdaistates.moc"
