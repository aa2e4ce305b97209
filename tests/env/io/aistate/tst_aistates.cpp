/*
 * Checks how an analog input turns raw readings into a measurement, a signal value from 0 to 1 and
 * logged events, depending on its profile. TestAiStates drives AnalogInput through its node: it
 * sets the profile and limits, feeds raw values and reads the data points back, and it builds the
 * pin states directly to see their modes and events. TestAiStatesWrongUnit repeats the signal path
 * on trees with one data point in a foreign unit. Each test row gets a tree of its own, and main()
 * runs both classes and joins their results.
 */
#include "../SignalEvents.h"
#include "data/evt/UioEventMonitor.h"
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/io/SignalMonitor.h"
#include "env/io/aistate/AiState.h"
#include "env/io/aistate/FixedCurrentUioAiState.h"
#include "env/io/aistate/FixedVoltageUioAiState.h"
#include "env/io/aistate/ParamCurrentUioAiState.h"
#include "env/io/aistate/ParamResistanceUioAiState.h"
#include "env/io/aistate/ParamVoltageUioAiState.h"
#include "env/io/aistate/RtdUioAiState.h"
#include "env/io/interval/IntervalState.h"
#include "env/io/point/AnalogInput.h"
#include "env/io/point/UioAnalogInput.h"
#include "support/OptionalVariant.h"
#include "support/UnitTree.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

using TestSupport::UnitTree;
using namespace Env::Io;
using Data::Enum::AnalogInputMode;
using Data::Enum::UioPinOperatingMode;
using Data::Tree::DataPointError;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using TestSupport::variantOf;

namespace {

// An invalid QVariant stands for "no value" in the tables, both for inputs and for expected
// results.
const QVariant none;
const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

std::optional<double> optionalOf(const QVariant &value)
{
    return TestSupport::optionalOf<double>(value);
}

// The limit parameters start without a value, so that a test can leave one empty.
void emptyLimits(const TestSupport::DataTreeFixture &fixture)
{
    // Clears the defaults in the schema, not the contents of one node, so an untouched limit is
    // empty on whichever input a test picks.
    fixture.exec(QStringLiteral("UPDATE param_float64_classes SET param_float64_classes_default = NULL "
                                "WHERE param_classes_id IN (101, 102, 104, 105, 107, 108);\n"));
}

} // namespace

// Tests on an unchanged set of units. The tree and the node are rebuilt for each data row, so
// profiles, limits and sensor selections never carry over from one row to the next.
class TestAiStates : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;
    // Analog input 2; profileChoosesState() expects that same number in the announcement.
    std::shared_ptr<Data::Tree::Node> m_node;

    // Reads the log file anew on each call, so calls before and after a step can be compared.
    QStringList loggedEvents() const { return IoTest::signalEvents(m_tree->eventLogPath()); }

    // A failing QCOMPARE leaves this helper only: the failure is recorded, but the calling test
    // runs on.
    void setProfile(int profile)
    {
        QCOMPARE(m_node->dataPoint<Data::Tree::EnumParam>(ParamClass::AnalogInputProfile)->setContent(profile),
            DataPointError::None);
    }
    std::shared_ptr<Float64ProcessData> processData(ParamClass::Id paramClass) const
    {
        return m_node->dataPoint<Float64ProcessData>(paramClass);
    }
    std::shared_ptr<Float64Param> param(ParamClass::Id paramClass) const
    {
        return m_node->dataPoint<Float64Param>(paramClass);
    }
    // The lower limit of a custom profile's range; the upper one is the next class.
    static ParamClass::Id minParamClass(int profile)
    {
        // Meant for the profiles 6, 7 and 8; any other number ends up at the resistance limit.
        // Callers add 1 to the result to get the upper limit, which relies on the two class ids
        // being neighbours.
        return profile == 6 ? ParamClass::AnalogInputVoltageMin
            : profile == 7  ? ParamClass::AnalogInputCurrentMin
                            : ParamClass::AnalogInputResistanceMin;
    }
    // Goes through QVariant so that an empty content can be compared with none.
    QVariant signalValue() const { return variantOf(processData(ParamClass::AnalogSignalValue)->content()); }

private slots:
    // Registers the enum before the first test, so that QSignalSpy can record it as an argument of
    // analogInputModeChanged.
    void initTestCase() { qRegisterMetaType<AnalogInputMode::Id>(); }
    // Qt Test calls this before every test function and every data row. A failed check here keeps
    // the test itself from running on a missing node.
    void init()
    {
        m_tree = std::make_unique<UnitTree>(emptyLimits);
        QVERIFY(m_tree->isValid());
        m_node = m_tree->node(Data::Tree::Paths::envDevicesIocAnalogInput(2));
        QVERIFY(m_node);
    }
    // Runs after failed tests too. The node is released before the tree that it came from.
    void cleanup()
    {
        m_node.reset();
        m_tree.reset();
    }

    // Profiles 1 and 2 share a row's worth of results, as do 3 and 4: their different ranges show
    // only in the signal value, which fixedSignalValue() covers.
    void profileChoosesState_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("stateClass");
        QTest::addColumn<AnalogInputMode::Id>("mode");
        QTest::addColumn<int>("measurement");

        QTest::newRow("0-10 V") << 1 << "Env::Io::FixedVoltageAiState" << AnalogInputMode::Voltage_0_10V
                                << int(ParamClass::AnalogInputVoltage);
        QTest::newRow("2-10 V") << 2 << "Env::Io::FixedVoltageAiState" << AnalogInputMode::Voltage_0_10V
                                << int(ParamClass::AnalogInputVoltage);
        QTest::newRow("0-20 mA") << 3 << "Env::Io::FixedCurrentAiState" << AnalogInputMode::Current_0_20mA
                                 << int(ParamClass::AnalogInputCurrent);
        QTest::newRow("4-20 mA is measured as 0-20 mA")
            << 4 << "Env::Io::FixedCurrentAiState" << AnalogInputMode::Current_0_20mA
            << int(ParamClass::AnalogInputCurrent);
        QTest::newRow("resistance thermometer") << 5 << "Env::Io::RtdAiState" << AnalogInputMode::Resistance_0_3kohm
                                                << int(ParamClass::AnalogInputResistance);
        QTest::newRow("custom voltage") << 6 << "Env::Io::ParamVoltageAiState" << AnalogInputMode::Voltage_0_10V
                                        << int(ParamClass::AnalogInputVoltage);
        QTest::newRow("custom current") << 7 << "Env::Io::ParamCurrentAiState" << AnalogInputMode::Current_0_20mA
                                        << int(ParamClass::AnalogInputCurrent);
        QTest::newRow("custom resistance")
            << 8 << "Env::Io::ParamResistanceAiState" << AnalogInputMode::Resistance_0_3kohm
            << int(ParamClass::AnalogInputResistance);
    }

    // The state of each profile, its mode announced with the input's number, its measurement
    // filled by the raw value and emptied when the profile changes away.
    void profileChoosesState()
    {
        QFETCH(int, profile);
        QFETCH(QString, stateClass);
        QFETCH(AnalogInputMode::Id, mode);
        QFETCH(int, measurement);

        // Starts from a different profile, so that the later call is a real change: profile 1
        // starts from 2, the others from 1. The spy is created after the input and so counts that
        // change alone.
        setProfile(profile == 1 ? 2 : 1);
        AnalogInput input(m_node, m_tree->eventManager());
        QSignalSpy announced(&input, &AnalogInput::analogInputModeChanged);
        setProfile(profile);
        QCOMPARE(QString::fromLatin1(input.aiState()->metaObject()->className()), stateClass);
        QCOMPARE(input.analogInputModeId(), mode);
        QCOMPARE(input.aiState()->property("analogInputModeId").value<AnalogInputMode::Id>(), mode);
        // One announcement is expected even where the mode stays the same, as from profile 1 to 2
        // or 6, which all measure 0-10 V.
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.at(0).at(0).value<AnalogInputMode::Id>(), mode);
        QCOMPARE(announced.at(0).at(1).toInt(), 2);

        // The measurement holds the raw number unscaled, so 5.0 is expected back for each profile,
        // whatever its unit.
        input.setRawContent(5.0);
        QCOMPARE(processData(ParamClass::Id(measurement))->content(), std::optional<double>(5.0));
        // Between profiles 1 and 2 the measurement belongs to the same class before and after, so
        // here the new state must not bring back the old 5.0 either.
        setProfile(profile == 1 ? 2 : 1);
        QCOMPARE(processData(ParamClass::Id(measurement))->content(), std::nullopt);
    }

    // AnalogInputUsed counts the sensors below Server/Env/Sensors that select the input.
    void useFollowsSelectingSensors()
    {
        const auto used = m_node->dataPoint<Data::Tree::BoolProcessData>(ParamClass::AnalogInputUsed);
        const auto tempSensor = m_tree->node(Data::Tree::Paths::envSensorsTempSensor(0));
        const auto pressSensor = m_tree->node(Data::Tree::Paths::envSensorsPressSensor(1));
        // Selected before the input exists: the constructor has to find selections already in the
        // tree, not just react to later ones.
        QVERIFY(UnitTree::selectInput(tempSensor, m_node));
        AnalogInput input(m_node, m_tree->eventManager());
        QCOMPARE(used->content(), std::optional<bool>(true));

        // A second sensor selects the input and lets go again. The first one still selects it, so
        // the input must stay in use; a plain flag cleared by any deselection would fail here.
        QVERIFY(UnitTree::selectInput(pressSensor, m_node));
        QVERIFY(UnitTree::selectInput(pressSensor, nullptr));
        QCOMPARE(used->content(), std::optional<bool>(true));
        // Choosing input 3 takes away the last selection of input 2 without an empty value in
        // between.
        QVERIFY(UnitTree::selectInput(tempSensor, m_tree->node(Data::Tree::Paths::envDevicesIocAnalogInput(3))));
        QCOMPARE(used->content(), std::optional<bool>(false));

        // A selection from a node that is not a sensor never counts.
        const auto elsewhere = m_tree->node(Data::Tree::Paths::envSensorsTempSensor(0))
                                   ->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::TempSensor, 0));
        // This node has a temperature sensor's class and accepts the selection, but it hangs below
        // a sensor instead of among the sensors. Its place in the tree decides, not its class.
        QVERIFY(UnitTree::selectInput(elsewhere, m_node));
        QCOMPARE(used->content(), std::optional<bool>(false));
    }

    // Expected values follow (raw - min) / (max - min), cut to 0..1. For 4-20 mA, 12 mA gives 8 /
    // 16 = 0.5, 3 mA gives -1 / 16 and so 0, and 21 mA gives 17 / 16 and so 1.
    void fixedSignalValue_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QVariant>("raw");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("4-20 mA at 12 mA") << 4 << QVariant(12.0) << QVariant(0.5);
        QTest::newRow("4-20 mA at 3 mA") << 4 << QVariant(3.0) << QVariant(0.0);
        QTest::newRow("4-20 mA at 21 mA") << 4 << QVariant(21.0) << QVariant(1.0);
        QTest::newRow("4-20 mA at 25 mA") << 4 << QVariant(25.0) << QVariant(1.0);
        QTest::newRow("0-20 mA at 5 mA") << 3 << QVariant(5.0) << QVariant(0.25);
        QTest::newRow("2-10 V at 6 V") << 2 << QVariant(6.0) << QVariant(0.5);
        QTest::newRow("2-10 V at 1 V") << 2 << QVariant(1.0) << QVariant(0.0);
        QTest::newRow("0-10 V at 2.5 V") << 1 << QVariant(2.5) << QVariant(0.25);
        QTest::newRow("empty raw value") << 4 << none << none;
        // NaN and infinity are not cut to the nearest end of the range like 25 mA is; they leave
        // the signal without a value.
        QTest::newRow("NaN") << 4 << QVariant(notANumber) << none;
        QTest::newRow("infinity") << 1 << QVariant(infinity) << none;
        QTest::newRow("resistance thermometer has no signal") << 5 << QVariant(1000.0) << none;
    }

    void fixedSignalValue()
    {
        QFETCH(int, profile);
        QFETCH(QVariant, raw);
        QFETCH(QVariant, expected);

        setProfile(profile);
        AnalogInput input(m_node, m_tree->eventManager());
        // Gives the ranges a signal of 0 first, so that a row expecting none shows the value being
        // taken away rather than never written.
        input.setRawContent(0.0);
        input.setRawContent(optionalOf(raw));
        QCOMPARE(signalValue(), expected);
    }

    // Limits may stand in either order. With 10 and 2 V, 4 V gives (4 - 10) / (2 - 10) = 0.75; 12
    // V gives -0.25, cut to 0, and 0 V gives 1.25, cut to 1.
    void paramSignalValue_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<QVariant>("max");
        QTest::addColumn<QVariant>("raw");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("2-10 V at 6 V") << 6 << QVariant(2.0) << QVariant(10.0) << QVariant(6.0) << QVariant(0.5);
        QTest::newRow("2-10 V at 2 V") << 6 << QVariant(2.0) << QVariant(10.0) << QVariant(2.0) << QVariant(0.0);
        QTest::newRow("2-10 V at 10 V") << 6 << QVariant(2.0) << QVariant(10.0) << QVariant(10.0) << QVariant(1.0);
        QTest::newRow("2-10 V at 1 V") << 6 << QVariant(2.0) << QVariant(10.0) << QVariant(1.0) << QVariant(0.0);
        QTest::newRow("2-10 V at 11 V") << 6 << QVariant(2.0) << QVariant(10.0) << QVariant(11.0) << QVariant(1.0);
        QTest::newRow("reversed 10/2 V at 4 V")
            << 6 << QVariant(10.0) << QVariant(2.0) << QVariant(4.0) << QVariant(0.75);
        QTest::newRow("reversed 10/2 V at 12 V")
            << 6 << QVariant(10.0) << QVariant(2.0) << QVariant(12.0) << QVariant(0.0);
        QTest::newRow("reversed 10/2 V at 0 V")
            << 6 << QVariant(10.0) << QVariant(2.0) << QVariant(0.0) << QVariant(1.0);
        // Equal limits would divide by zero, so no value is expected even though the reading sits
        // exactly on them.
        QTest::newRow("equal limits") << 6 << QVariant(5.0) << QVariant(5.0) << QVariant(5.0) << none;
        QTest::newRow("empty lower limit") << 6 << none << QVariant(10.0) << QVariant(6.0) << none;
        QTest::newRow("empty upper limit") << 6 << QVariant(2.0) << none << QVariant(6.0) << none;
        QTest::newRow("empty measurement") << 6 << QVariant(2.0) << QVariant(10.0) << none << none;
        QTest::newRow("NaN measurement") << 6 << QVariant(2.0) << QVariant(10.0) << QVariant(notANumber) << none;
        QTest::newRow("4-20 mA at 12 mA") << 7 << QVariant(4.0) << QVariant(20.0) << QVariant(12.0) << QVariant(0.5);
        QTest::newRow("4-20 mA at 3 mA") << 7 << QVariant(4.0) << QVariant(20.0) << QVariant(3.0) << QVariant(0.0);
        QTest::newRow("1000-3000 ohm at 1500 ohm")
            << 8 << QVariant(1000.0) << QVariant(3000.0) << QVariant(1500.0) << QVariant(0.25);
    }

    void paramSignalValue()
    {
        QFETCH(int, profile);
        QFETCH(QVariant, min);
        QFETCH(QVariant, max);
        QFETCH(QVariant, raw);
        QFETCH(QVariant, expected);

        const ParamClass::Id minClass = minParamClass(profile);
        const ParamClass::Id maxClass = ParamClass::Id(minClass + 1);
        // An invalid limit is skipped, not written: it stays empty because emptyLimits() removed
        // the default.
        if (min.isValid())
            QCOMPARE(param(minClass)->setContent(min.toDouble()), DataPointError::None);
        if (max.isValid())
            QCOMPARE(param(maxClass)->setContent(max.toDouble()), DataPointError::None);
        // The limits are stored before the profile is set and the input is built, so the state has
        // to read them at its start; paramLimitChangeRecomputes() covers later changes.
        setProfile(profile);
        AnalogInput input(m_node, m_tree->eventManager());
        input.setRawContent(optionalOf(raw));
        QCOMPARE(signalValue(), expected);
    }

    // The custom ranges judge a signal against thresholds halfway between each limit and the end
    // of the input's physical measuring range: 0 to 12 V, 0 to 24 mA, 0 to 12000 ohm.
    void paramRangeThresholds_data()
    {
        // The lower threshold is half the lower limit, the upper one the mean of the upper limit
        // and the end of the measuring range: (10 + 12) / 2 = 11 V, (20 + 24) / 2 = 22 mA, (3000 +
        // 12000) / 2 = 7500 ohm.
        QTest::addColumn<int>("profile");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("lowerThreshold");
        QTest::addColumn<double>("upperThreshold");
        QTest::newRow("voltage") << 6 << 2.0 << 10.0 << 1.0 << 11.0;
        QTest::newRow("current") << 7 << 4.0 << 20.0 << 2.0 << 22.0;
        QTest::newRow("resistance") << 8 << 1000.0 << 3000.0 << 500.0 << 7500.0;
    }

    void paramRangeThresholds()
    {
        QFETCH(int, profile);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, lowerThreshold);
        QFETCH(double, upperThreshold);

        const ParamClass::Id minClass = minParamClass(profile);
        QCOMPARE(param(minClass)->setContent(min), DataPointError::None);
        QCOMPARE(param(ParamClass::Id(minClass + 1))->setContent(max), DataPointError::None);
        setProfile(profile);
        AnalogInput input(m_node, m_tree->eventManager());
        // Fetched once and used to the end of the test, which works because the profile, and with
        // it the state, no longer changes.
        const IntervalState *interval = input.aiState()->signalMonitor()->intervalState();
        // A thousandth of the upper threshold: a measuring range off by less than a percent moves
        // a threshold past it.
        const double step = upperThreshold / 1000.0;
        // Feeds one reading and returns the flags it leaves as (below, above). Both false means
        // inside the interval.
        const auto classify = [&input, interval](double raw) {
            input.setRawContent(raw);
            return QPair<bool, bool>(interval->isBelowInterval(), interval->isAboveInterval());
        };
        // The readings fall step by step through both thresholds; for voltage they are 11.011,
        // 10.989, 1.011 and 0.989 V. The second one must already count as inside, so the way back
        // in may not need a larger drop than two steps.
        QCOMPARE(classify(upperThreshold + step), qMakePair(false, true));
        QCOMPARE(classify(upperThreshold - step), qMakePair(false, false));
        QCOMPARE(classify(lowerThreshold + step), qMakePair(false, false));
        QCOMPARE(classify(lowerThreshold - step), qMakePair(true, false));
    }

    // A moved limit rewrites the published value at once, from the last measurement.
    void paramLimitChangeRecomputes()
    {
        // No new reading arrives after 6.0. The signal goes from 4 / 8 = 0.5 to 4 / 6 when the
        // upper limit drops to 8, and to no value when the lower limit meets it at 8.
        QCOMPARE(param(ParamClass::AnalogInputVoltageMin)->setContent(2.0), DataPointError::None);
        QCOMPARE(param(ParamClass::AnalogInputVoltageMax)->setContent(10.0), DataPointError::None);
        setProfile(6);
        AnalogInput input(m_node, m_tree->eventManager());
        input.setRawContent(6.0);
        QCOMPARE(signalValue(), QVariant(0.5));
        QCOMPARE(param(ParamClass::AnalogInputVoltageMax)->setContent(8.0), DataPointError::None);
        // Compared as doubles, where QCOMPARE allows for the rounding of two thirds.
        QCOMPARE(signalValue().toDouble(), 2.0 / 3.0);
        QCOMPARE(param(ParamClass::AnalogInputVoltageMin)->setContent(8.0), DataPointError::None);
        QCOMPARE(signalValue(), none);
    }

    // A negative zero never reaches the published value.
    void paramZeroIsPositive()
    {
        // Reversed limits are needed to provoke the case: at 10 V the formula gives (10 - 10) / (2
        // - 10) = 0 / -8, which is -0.0 in floating point.
        QCOMPARE(param(ParamClass::AnalogInputVoltageMin)->setContent(10.0), DataPointError::None);
        QCOMPARE(param(ParamClass::AnalogInputVoltageMax)->setContent(2.0), DataPointError::None);
        setProfile(6);
        AnalogInput input(m_node, m_tree->eventManager());
        input.setRawContent(10.0);
        QCOMPARE(signalValue(), QVariant(0.0));
        // -0.0 equals 0.0 in a comparison, so the check above cannot tell them apart; only the
        // sign bit can.
        QVERIFY(!std::signbit(signalValue().toDouble()));
    }

    // Twins on a pin: the pin's operating mode, and events with the module index and the pin.
    void uioTwins_data()
    {
        // highEvent is the full text that signalEvents() gives for the event while it is active.
        // An empty text means that the state is expected to have no signal monitor.
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("onModule");
        QTest::addColumn<UioPinOperatingMode::Id>("mode");
        QTest::addColumn<QString>("highEvent");

        QTest::newRow("fixed current under module 1")
            << "FixedCurrent" << true << UioPinOperatingMode::CurrentMeasurement << "88 module1 io2 started open";
        QTest::newRow("fixed voltage under module 1")
            << "FixedVoltage" << true << UioPinOperatingMode::VoltageMeasurement << "92 module1 io2 started open";
        QTest::newRow("custom current under module 1")
            << "ParamCurrent" << true << UioPinOperatingMode::CurrentMeasurement << "88 module1 io2 started open";
        QTest::newRow("custom voltage under module 1")
            << "ParamVoltage" << true << UioPinOperatingMode::VoltageMeasurement << "92 module1 io2 started open";
        QTest::newRow("custom resistance under module 1")
            << "ParamResistance" << true << UioPinOperatingMode::ResistanceMeasurementUniversal
            << "90 module1 io2 started open";
        // A pin with no module above it is logged with module index 0, not without one.
        QTest::newRow("fixed current without a module")
            << "FixedCurrent" << false << UioPinOperatingMode::CurrentMeasurement << "88 module0 io2 started open";
        QTest::newRow("resistance thermometer without sensor")
            << "Rtd" << true << UioPinOperatingMode::ResistanceMeasurementUniversal << QString();
    }

    void uioTwins()
    {
        QFETCH(QString, state);
        QFETCH(bool, onModule);
        QFETCH(UioPinOperatingMode::Id, mode);
        QFETCH(QString, highEvent);

        // Without a module, the pin is a child of the root with the same class and index, so that
        // only the missing parent differs.
        const auto pin = onModule ? m_tree->node(Data::Tree::Paths::envDevicesTxio8ZpeUioUioType1(1, 2))
                                  : m_tree->root()->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::UioType1, 2));
        QVERIFY(pin);
        UioAnalogInput input(pin, m_tree->eventManager());
        // Declared after the input it points to, so it is also destroyed first when a check ends
        // the test early.
        std::unique_ptr<UioAiState> aiState;
        // The fixed states are given the same figures that paramRangeThresholds_data() lists for
        // range and thresholds: 20, 4, 22 and 2 mA, or 10, 2, 11 and 1 V. The custom states take
        // no numbers here.
        if (state == QLatin1String("FixedCurrent"))
            aiState = std::make_unique<FixedCurrentUioAiState>(pin, &input, milliAmperes(20), milliAmperes(4),
                milliAmperes(22), milliAmperes(2));
        else if (state == QLatin1String("FixedVoltage"))
            aiState = std::make_unique<FixedVoltageUioAiState>(pin, &input, volts(10), volts(2), volts(11), volts(1));
        else if (state == QLatin1String("ParamCurrent"))
            aiState = std::make_unique<ParamCurrentUioAiState>(pin, &input);
        else if (state == QLatin1String("ParamVoltage"))
            aiState = std::make_unique<ParamVoltageUioAiState>(pin, &input);
        else if (state == QLatin1String("ParamResistance"))
            aiState = std::make_unique<ParamResistanceUioAiState>(pin, &input);
        else
            aiState = std::make_unique<RtdUioAiState>(pin, &input);
        QCOMPARE(aiState->uioPinOperatingModeId(), mode);
        QCOMPARE(aiState->property("uioPinOperatingModeId").value<UioPinOperatingMode::Id>(), mode);
        // The state was not handed the event manager itself; only the input was.
        QCOMPARE(aiState->eventManager(), m_tree->eventManager());

        SignalMonitor *monitor = aiState->signalMonitor();
        // Either both are there or neither is. The resistance thermometer row ends at the return
        // below.
        QCOMPARE(monitor != nullptr, !highEvent.isEmpty());
        if (!monitor)
            return;
        // The first word of the expected text is the class id, 88 in "88 module1 io2 started
        // open". The low event's id must follow directly, so 89 there.
        QCOMPARE(monitor->intervalState()->highEventId(), highEvent.section(QLatin1Char(' '), 0, 0).toInt());
        QCOMPARE(monitor->intervalState()->lowEventId(), monitor->intervalState()->highEventId() + 1);
        // Raises the event by hand instead of through a reading, so exactly one row is due in the
        // log.
        monitor->highEventMonitor()->setEventActive(true);
        QCOMPARE(loggedEvents(), QStringList { highEvent });
        // Replacing the state ends the event.
        aiState.reset();
        // The same row must now be closed, with no second one added: "88 module1 io2 started
        // stopped". The monitor went with the state and must not be used from here on.
        QCOMPARE(loggedEvents(),
            QStringList { QString(highEvent).replace(QLatin1String("open"), QLatin1String("stopped")) });
    }
};

// Data points in another unit than the state expects give no value and no substitute.
class TestAiStatesWrongUnit : public QObject
{
    Q_OBJECT

private slots:
    // paramClass names the one data point whose unit is changed, profile the state that has to use
    // it. In the right units, 12 mA on 4-20 mA and 6 V on 2-10 V would both give 0.5, so there an
    // empty signal comes from the unit alone.
    void wrongUnit_data()
    {
        QTest::addColumn<int>("paramClass");
        QTest::addColumn<int>("profile");
        QTest::addColumn<double>("raw");

        QTest::newRow("current measurement in ampere") << int(ParamClass::AnalogInputCurrent) << 4 << 12.0;
        QTest::newRow("voltage measurement in milliampere") << int(ParamClass::AnalogInputVoltage) << 2 << 6.0;
        QTest::newRow("custom voltage limit in ampere") << int(ParamClass::AnalogInputVoltageMax) << 6 << 6.0;
        QTest::newRow("custom current measurement in ampere") << int(ParamClass::AnalogInputCurrent) << 7 << 12.0;
        QTest::newRow("signal value in percent") << int(ParamClass::AnalogSignalValue) << 4 << 12.0;
    }

    void wrongUnit()
    {
        QFETCH(int, paramClass);
        QFETCH(int, profile);
        QFETCH(double, raw);

        // Ampere serves for the current measurements and for the voltage limit. For the currents
        // it is the right quantity at another scale, and still no conversion to milliampere is
        // expected.
        const int unit = paramClass == ParamClass::AnalogSignalValue ? UnitType::Percent
            : paramClass == ParamClass::AnalogInputVoltage           ? UnitType::MilliAmpere
                                                                     : UnitType::Ampere;
        // The captured locals are declared before the tree and so outlive it.
        UnitTree tree(
            [&](const TestSupport::DataTreeFixture &fixture) { QVERIFY(fixture.setFloat64Unit(paramClass, unit)); });
        QVERIFY(tree.isValid());
        const auto node = tree.node(Data::Tree::Paths::envDevicesIocAnalogInput(0));
        QCOMPARE(node->dataPoint<Data::Tree::EnumParam>(ParamClass::AnalogInputProfile)->setContent(profile),
            DataPointError::None);
        // Set in every row, though only the custom voltage profile works with them; with its
        // limits filled, that row cannot come out empty for want of a limit.
        node->dataPoint<Float64Param>(ParamClass::AnalogInputVoltageMin)->setContent(2.0);
        node->dataPoint<Float64Param>(ParamClass::AnalogInputVoltageMax)->setContent(10.0);
        const auto signal = node->dataPoint<Float64ProcessData>(ParamClass::AnalogSignalValue);
        // Plants an old value, so that the final check shows it being cleared: neither 0.3 nor a
        // replacement such as 0 may remain.
        signal->setContent(0.3);
        AnalogInput input(node, tree.eventManager());
        input.setRawContent(raw);
        QCOMPARE(signal->content(), std::nullopt);
    }
};

// Written out because there are two test classes to run, one after the other, under a single
// application object.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TestAiStates test;
        // qExec() returns the number of failures. Joining with OR keeps the status nonzero once a
        // class has failed and still runs the next one, but it is no total: 1 and 1 give 1.
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        TestAiStatesWrongUnit test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "tst_aistates.moc"
