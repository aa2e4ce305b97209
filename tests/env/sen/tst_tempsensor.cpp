/*
 * Checks how a temperature sensor turns its selected input into TempValue. The input's profile
 * decides the way: a resistance goes through the Pt1000 or Rsk210 characteristic, while a signal
 * is scaled between the sensor's minimum and maximum. The characteristics are tested on their own
 * first, then through a TempSensor built on a tree node. Tests write profile, type, selection and
 * readings through Rig and read TempValue back from the tree, without calling the sensor object.
 * Fixture changes come before Rig::load(), and the sensor is declared after the Rig so that it is
 * destroyed first.
 */
#include "data/enum/AnalogInputProfile.h"
#include "data/enum/ResistanceTempSensor.h"
#include "data/enum/UioType1Profile.h"
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/Pt1000.h"
#include "env/sen/Rsk210.h"
#include "env/sen/TempSensor.h"
#include "support/UnitTree.h"

#include <QTest>

#include <limits>

using Data::Tree::DataPointError;
using Data::Tree::EnumParam;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::NodeParam;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
namespace Paths = Data::Tree::Paths;

namespace {

// Marks a table row that leaves a unit as the fixture has it; resistanceState() calls
// setFloat64Unit() for other values only.
constexpr int schemaUnit = 0;
constexpr int pt1000 = Data::Enum::ResistanceTempSensor::Pt1000;
constexpr int rsk210 = Data::Enum::ResistanceTempSensor::Rsk210;
constexpr int resistanceThermometer = Data::Enum::AnalogInputProfile::ResistanceThermometer;

// A null QVariant stands for "no value", whereas QVariant(0.0) is a real expectation of zero.
// QVERIFY and QCOMPARE leave just this helper when they fail: the test is marked as failed, but
// the calling function goes on with its next line.
void compareOptional(const std::optional<double> &actual, const QVariant &expected)
{
    if (expected.isNull()) {
        QCOMPARE(actual, std::nullopt);
    } else {
        // Returns before the dereference below if there is no value.
        QVERIFY(actual);
        // Qt compares doubles with a relative tolerance, which shrinks to nothing at zero: an
        // expected 0.0 has to be met exactly.
        QCOMPARE(*actual, expected.toDouble());
    }
}

// A temperature sensor on on-board analog input 0; the input's profile and the sensor's
// thermometer type are set before the sensor is built.
struct Rig
{
    // Starts unloaded so that a test can still change units, enum values or allowed node classes
    // through tree.fixture() before it calls load().
    TestSupport::UnitTree tree { TestSupport::UnitTree::Unloaded {} };
    std::shared_ptr<Data::Tree::Node> sensorNode;
    std::shared_ptr<Data::Tree::Node> input;
    std::shared_ptr<Float64ProcessData> tempValue;

    // Call it once, after the fixture changes and before the other methods, which use the nodes
    // fetched here. TempValue is fetched while no sensor exists yet, and the Rig shares ownership
    // of it, so a test can still read it after the sensor is destroyed.
    bool load()
    {
        if (!tree.load())
            return false;
        sensorNode = tree.node(Paths::envSensorsTempSensor(0));
        input = tree.node(Paths::envDevicesIocAnalogInput(0));
        tempValue = sensorNode->dataPoint<Float64ProcessData>(ParamClass::TempValue);
        return sensorNode && input && tempValue;
    }
    bool setProfile(int profile) const
    {
        return input->dataPoint<EnumParam>(ParamClass::AnalogInputProfile)->setContent(profile) == DataPointError::None;
    }
    bool setType(int type) const
    {
        return sensorNode->dataPoint<EnumParam>(ParamClass::ResistanceTempSensor)->setContent(type)
            == DataPointError::None;
    }
    // A null target empties the selection.
    bool select(const std::shared_ptr<Data::Tree::Node> &target) const
    {
        return TestSupport::UnitTree::select(sensorNode->dataPoint<NodeParam>(ParamClass::AnalogInputSrc), target);
    }
    // Takes the node as an argument because tests also write to the universal pin and to a digital
    // input, not just to the Rig's own input.
    static void setResistance(const std::shared_ptr<Data::Tree::Node> &node, double ohms)
    {
        node->dataPoint<Float64ProcessData>(ParamClass::AnalogInputResistance)->setContent(ohms);
    }
    static void setSignal(const std::shared_ptr<Data::Tree::Node> &node, double signal)
    {
        node->dataPoint<Float64ProcessData>(ParamClass::AnalogSignalValue)->setContent(signal);
    }
};

} // namespace

// The sensor reacts within the call that changes a data point, so the tests read TempValue
// straight after a change, without waiting or running an event loop.
class TestTempSensor : public QObject
{
    Q_OBJECT

private slots:
    void characteristics_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("resistance");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("Pt1000 at 0 °C") << pt1000 << 1000.0 << QVariant(0.0);
        // Slightly below 100 because the platinum curve reaches 100 °C a little above 1385 ohms.
        QTest::newRow("Pt1000 1385") << pt1000 << 1385.0 << QVariant(99.98549887192519);
        QTest::newRow("Pt1000 1100") << pt1000 << 1100.0 << QVariant(25.684046662509488);
        QTest::newRow("Pt1000 lowest") << pt1000 << 803.1 << QVariant(-50.01040076083976);
        QTest::newRow("Pt1000 highest") << pt1000 << 1573.1 << QVariant(149.95950548104764);
        // Together with the 803.1 row this pins the lower limit to within 0.1 ohm: 803.1 still
        // gives a temperature, 803.0 gives none. The upper limit is enclosed in the same way by
        // 1573.1 and 1573.2, and the Rsk210 rows below do it with 1039.9 and 1040.0, 3467.0 and
        // 3467.1.
        QTest::newRow("Pt1000 below") << pt1000 << 803.0 << QVariant();
        QTest::newRow("Pt1000 above") << pt1000 << 1573.2 << QVariant();
        // Comparisons with NaN are false, so a check that merely asks whether the resistance is
        // too low or too high would let it through. An empty result is required.
        QTest::newRow("Pt1000 NaN") << pt1000 << std::numeric_limits<double>::quiet_NaN() << QVariant();
        QTest::newRow("Rsk210 lowest") << rsk210 << 1040.0 << QVariant(-49.977245582335996);
        QTest::newRow("Rsk210 2000") << rsk210 << 2000.0 << QVariant(25.010800000000017);
        // The same 1100 ohms give 25.68 °C on a Pt1000, so a mix-up of the two characteristics
        // cannot go unnoticed.
        QTest::newRow("Rsk210 1100") << rsk210 << 1100.0 << QVariant(-44.50031066);
        QTest::newRow("Rsk210 highest") << rsk210 << 3467.0 << QVariant(109.94299092924777);
        QTest::newRow("Rsk210 below") << rsk210 << 1039.9 << QVariant();
        QTest::newRow("Rsk210 above") << rsk210 << 3467.1 << QVariant();
    }

    void characteristics()
    {
        QFETCH(int, type);
        QFETCH(double, resistance);
        QFETCH(QVariant, expected);
        if (type == pt1000)
            compareOptional(Env::Sen::Pt1000().temperature(resistance), expected);
        else
            compareOptional(Env::Sen::Rsk210().temperature(resistance), expected);
    }

    void resistanceState_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("resistance");
        QTest::addColumn<int>("resistanceUnit");
        QTest::addColumn<int>("tempUnit");
        QTest::addColumn<QVariant>("expected");

        const int keep = schemaUnit;
        QTest::newRow("Pt1000") << pt1000 << 1385.0 << keep << keep << QVariant(99.98549887192519);
        QTest::newRow("Rsk210") << rsk210 << 2000.0 << keep << keep << QVariant(25.010800000000017);
        // 1000 ohms are 0 °C, which is 32 °F: the result is converted to the unit that TempValue
        // has.
        QTest::newRow("shown in degF") << pt1000 << 1000.0 << keep << int(UnitType::DegF) << QVariant(32.0);
        QTest::newRow("outside the characteristic") << pt1000 << 1573.2 << keep << keep << QVariant();
        // A unit that does not fit leaves the value empty instead of passing on an unconverted
        // number. This row does it for the incoming resistance, the next one for the outgoing
        // temperature.
        QTest::newRow("resistance not in ohms") << pt1000 << 1000.0 << int(UnitType::Volt) << keep << QVariant();
        QTest::newRow("shown in percent") << pt1000 << 1000.0 << keep << int(UnitType::Percent) << QVariant();
        // 3 is the sub-index of the enum value that the test adds to the fixture; setContent()
        // could not choose it otherwise.
        QTest::newRow("unknown thermometer type") << 3 << 1000.0 << keep << keep << QVariant();
    }

    void resistanceState()
    {
        QFETCH(int, type);
        QFETCH(double, resistance);
        QFETCH(int, resistanceUnit);
        QFETCH(int, tempUnit);
        QFETCH(QVariant, expected);

        Rig rig;
        // A thermometer type that the program does not know.
        QVERIFY(rig.tree.fixture().exec(
            QStringLiteral("INSERT INTO enum_values (enum_types_id, enum_values_subidx, enum_values_name) "
                           "SELECT enum_types_id, 3, 'Other' FROM enum_types "
                           "WHERE enum_types_name = 'ResistanceTempSensor';\n")));
        // Units belong to the parameter classes in the fixture, so they have to be set before
        // load() builds the tree from it.
        if (resistanceUnit != schemaUnit)
            QVERIFY(rig.tree.fixture().setFloat64Unit(ParamClass::AnalogInputResistance, resistanceUnit));
        if (tempUnit != schemaUnit)
            QVERIFY(rig.tree.fixture().setFloat64Unit(ParamClass::TempValue, tempUnit));
        QVERIFY(rig.load());
        QVERIFY(rig.setProfile(resistanceThermometer));
        QVERIFY(rig.setType(type));
        QVERIFY(rig.select(rig.input));
        // 1200 ohms lie within both characteristics, so the sensor can start with a temperature
        // where type and units allow it. The later change must then replace that value, or empty
        // it, as with 1573.2 ohms; a value left standing would show.
        Rig::setResistance(rig.input, 1200.0);

        // Never called, but it has to stay in scope: while it lives, it follows the data points
        // and writes TempValue.
        Env::Sen::TempSensor sensor(rig.sensorNode);
        Rig::setResistance(rig.input, resistance);
        compareOptional(rig.tempValue->content(), expected);
    }

    void switchingTheThermometerType()
    {
        Rig rig;
        QVERIFY(rig.load());
        QVERIFY(rig.setProfile(resistanceThermometer));
        QVERIFY(rig.setType(pt1000));
        QVERIFY(rig.select(rig.input));
        Rig::setResistance(rig.input, 1100.0);

        Env::Sen::TempSensor sensor(rig.sensorNode);
        // The state computes when it is built.
        compareOptional(rig.tempValue->content(), 25.684046662509488);
        // The resistance stays at 1100 ohms, so the change from 25.68 to -44.50 comes from the
        // type alone.
        QVERIFY(rig.setType(rsk210));
        compareOptional(rig.tempValue->content(), -44.50031066);
        // Below the Rsk210 limit of about 1040 ohms but within the Pt1000 range. The value is
        // empty until the type is switched back, which then gives 0.0 without a new reading.
        Rig::setResistance(rig.input, 1000.0);
        QCOMPARE(rig.tempValue->content(), std::nullopt);
        QVERIFY(rig.setType(pt1000));
        compareOptional(rig.tempValue->content(), 0.0);
        // After two switches the sensor must still follow the resistance.
        Rig::setResistance(rig.input, 1385.0);
        compareOptional(rig.tempValue->content(), 99.98549887192519);
    }

    void profileChangesSwapTheState()
    {
        Rig rig;
        QVERIFY(rig.load());
        QVERIFY(rig.setProfile(resistanceThermometer));
        QVERIFY(rig.setType(pt1000));
        QVERIFY(rig.select(rig.input));
        Rig::setResistance(rig.input, 1000.0);
        // Has no effect under the resistance profile, but stands ready for the switch to 4-20 mA.
        Rig::setSignal(rig.input, 0.25);

        Env::Sen::TempSensor sensor(rig.sensorNode);
        compareOptional(rig.tempValue->content(), 0.0);

        // 4-20 mA: the standing signal scaled between SensorTempMin and SensorTempMax at once.
        QVERIFY(rig.setProfile(Data::Enum::AnalogInputProfile::Current_4_20mA));
        // The tree's own limits apply, since the test sets none: -50 and 150. The signal 0.25
        // gives -50 + 0.25 * 200 = 0, and 0.5 gives 50.
        compareOptional(rig.tempValue->content(), 0.0);
        Rig::setSignal(rig.input, 0.5);
        compareOptional(rig.tempValue->content(), 50.0);
        // The resistance no longer counts.
        Rig::setResistance(rig.input, 1385.0);
        compareOptional(rig.tempValue->content(), 50.0);

        QVERIFY(rig.setProfile(resistanceThermometer));
        // The 1385 ohms were written while the signal was in charge. They are picked up on the
        // switch back, and the signal 0.75 below, which would scale to 100, is ignored.
        compareOptional(rig.tempValue->content(), 99.98549887192519);
        Rig::setSignal(rig.input, 0.75);
        compareOptional(rig.tempValue->content(), 99.98549887192519);
    }

    void universalPinInput()
    {
        Rig rig;
        QVERIFY(rig.load());
        const auto pin = rig.tree.node(Paths::envDevicesTxio8ZpeUioUioType1(0, 0));
        QVERIFY(pin);
        QCOMPARE(pin->dataPoint<EnumParam>(ParamClass::UioType1Profile)
                     ->setContent(Data::Enum::UioType1Profile::AiResistanceThermometer),
            DataPointError::None);
        QVERIFY(rig.setType(pt1000));
        Rig::setResistance(pin, 1000.0);
        // The on-board input would give another value: the pin is read.
        QVERIFY(rig.setProfile(resistanceThermometer));
        Rig::setResistance(rig.input, 1385.0);

        Env::Sen::TempSensor sensor(rig.sensorNode);
        // Profile, type and resistances are all set, but without a selection there is nothing to
        // read.
        QCOMPARE(rig.tempValue->content(), std::nullopt);
        QVERIFY(rig.select(pin));
        compareOptional(rig.tempValue->content(), 0.0);
        QVERIFY(rig.select(rig.input));
        compareOptional(rig.tempValue->content(), 99.98549887192519);

        // A voltage profile on the pin: the scaled state, which takes the pin's standing signal.
        QVERIFY(rig.select(pin));
        // Written while the pin still has its resistance profile, so it is a standing signal when
        // the voltage profile comes: -50 + 0.75 * 200 = 100.
        Rig::setSignal(pin, 0.75);
        QCOMPARE(pin->dataPoint<EnumParam>(ParamClass::UioType1Profile)
                     ->setContent(Data::Enum::UioType1Profile::AiVoltage_0_10V),
            DataPointError::None);
        compareOptional(rig.tempValue->content(), 100.0);
        Rig::setSignal(pin, 0.0);
        // A signal of 0 is a valid reading and gives the lower limit, not an empty value.
        compareOptional(rig.tempValue->content(), -50.0);
    }

    // A signal that stands still from before the sensor's build (a well-filtered transmitter)
    // is taken at once, whichever of the sensor, its selection or the input's profile comes last.
    void standingSignalTakenAtOnce_data()
    {
        QTest::addColumn<QString>("lastStep");
        QTest::newRow("sensor built") << QStringLiteral("build");
        QTest::newRow("input selected") << QStringLiteral("select");
        QTest::newRow("profile set") << QStringLiteral("profile");
    }

    void standingSignalTakenAtOnce()
    {
        QFETCH(QString, lastStep);
        Rig rig;
        QVERIFY(rig.load());
        Rig::setSignal(rig.input, 0.5);
        std::unique_ptr<Env::Sen::TempSensor> sensor;
        // The step named by the row is held back and done last, the other two come first: "build"
        // sets the profile, selects and builds; "select" builds, sets the profile and selects;
        // "profile" builds, selects and sets the profile. The signal is older than all of them and
        // is not written again, so 50.0 can only come from reading it on the last step.
        if (lastStep != QLatin1String("build"))
            sensor = std::make_unique<Env::Sen::TempSensor>(rig.sensorNode);
        if (lastStep != QLatin1String("profile"))
            QVERIFY(rig.setProfile(Data::Enum::AnalogInputProfile::Voltage_0_10V));
        if (lastStep != QLatin1String("select"))
            QVERIFY(rig.select(rig.input));
        if (lastStep == QLatin1String("build"))
            sensor = std::make_unique<Env::Sen::TempSensor>(rig.sensorNode);
        else if (lastStep == QLatin1String("profile"))
            QVERIFY(rig.setProfile(Data::Enum::AnalogInputProfile::Voltage_0_10V));
        else
            QVERIFY(rig.select(rig.input));
        compareOptional(rig.tempValue->content(), 50.0);
    }

    // Without an input the sensor still shows its value among its readings.
    void sensorWithoutInputHasItsValue()
    {
        // Uses a bare tree because Rig::load() asks for TempValue with dataPoint(), which yields
        // the point even before a sensor exists. Here findDataPoint() must find none at first, to
        // show that building the sensor brings it.
        TestSupport::UnitTree tree { TestSupport::UnitTree::Unloaded {} };
        QVERIFY(tree.load());
        const auto sensorNode = tree.node(Paths::envSensorsTempSensor(0));
        QVERIFY(sensorNode);
        QVERIFY(!sensorNode->findDataPoint(ParamClass::TempValue));
        Env::Sen::TempSensor sensor(sensorNode);
        QVERIFY(sensorNode->findDataPoint(ParamClass::TempValue));
    }

    void inputOfAnotherClass()
    {
        Rig rig;
        // Let the selection name a digital input, which has no profile for the sensor.
        QVERIFY(rig.tree.fixture().exec(QStringLiteral("INSERT INTO node_interface_values VALUES (%1, %2);\n")
                                            .arg(int(Data::Tree::NodeInterface::AnalogInputSrc))
                                            .arg(int(NodeClass::DigitalInput))));
        QVERIFY(rig.load());
        QVERIFY(rig.setType(pt1000));
        const auto digitalInput = rig.tree.node(Paths::envDevicesIocDigitalInput(0));
        Rig::setResistance(digitalInput, 1000.0);
        Rig::setSignal(digitalInput, 0.5);
        QVERIFY(rig.setProfile(resistanceThermometer));
        Rig::setResistance(rig.input, 1000.0);
        // Starts with a working input and a value of 0.0, so that the change to the digital input
        // has something to empty.
        QVERIFY(rig.select(rig.input));

        Env::Sen::TempSensor sensor(rig.sensorNode);
        compareOptional(rig.tempValue->content(), 0.0);
        QVERIFY(rig.select(digitalInput));
        QCOMPARE(rig.tempValue->content(), std::nullopt);
        // Both readings that a sensor could use are changed on the digital input. The value must
        // stay empty, as there is no profile to say which of them counts.
        Rig::setResistance(digitalInput, 1385.0);
        Rig::setSignal(digitalInput, 0.75);
        QCOMPARE(rig.tempValue->content(), std::nullopt);
    }

    void clearingAndDestroyingEmptyTheValue()
    {
        Rig rig;
        QVERIFY(rig.load());
        QVERIFY(rig.setProfile(resistanceThermometer));
        QVERIFY(rig.setType(pt1000));
        QVERIFY(rig.select(rig.input));
        Rig::setResistance(rig.input, 1000.0);

        auto sensor = std::make_unique<Env::Sen::TempSensor>(rig.sensorNode);
        compareOptional(rig.tempValue->content(), 0.0);
        QVERIFY(rig.select(nullptr));
        QCOMPARE(rig.tempValue->content(), std::nullopt);
        // No longer follows the input.
        Rig::setResistance(rig.input, 1385.0);
        QCOMPARE(rig.tempValue->content(), std::nullopt);

        // Selecting again takes the 1385 ohms that were written while nothing was selected.
        QVERIFY(rig.select(rig.input));
        compareOptional(rig.tempValue->content(), 99.98549887192519);
        sensor.reset();
        QCOMPARE(rig.tempValue->content(), std::nullopt);
        // The nodes outlive the sensor, so a change of the input after its end must neither reach
        // it nor bring the value back.
        Rig::setResistance(rig.input, 1000.0);
        QCOMPARE(rig.tempValue->content(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestTempSensor)
#include "tst_tempsensor.moc"
