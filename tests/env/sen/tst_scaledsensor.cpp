/*
 * Checks how the scaled sensors turn an input's signal of 0 to 1 into a value between a minimum
 * and a maximum, with inversion, limiting and unit conversion. One table covers ten sensor kinds
 * with the same steps: change the schema, load the tree, create the sensor, set its parameters,
 * write the signal and compare the output. Two further tests follow a reading from the
 * controller's registers to the sensor and check the selection of an input and the sensor's
 * lifetime. No event loop runs, so the tests rely on each change reaching the output within the
 * call that makes it.
 */
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/dev/IocAnlgDigIo.h"
#include "env/dev/IocRegion.h"
#include "env/dev/IocRegions.h"
#include "env/sen/ConductivitySensor.h"
#include "env/sen/FanCvSignal.h"
#include "env/sen/FreeCoolingValveCvSignal.h"
#include "env/sen/HumiditySensor.h"
#include "env/sen/PressSensor.h"
#include "env/sen/PressSpOffsetSignal.h"
#include "env/sen/PressSpSignal.h"
#include "env/sen/ScaledTempSensor.h"
#include "env/sen/TempSpOffsetSignal.h"
#include "env/sen/TempSpSignal.h"
#include "support/UnitTree.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>

using Data::Tree::BoolParam;
using Data::Tree::DataPointError;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::NodeParam;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
namespace Paths = Data::Tree::Paths;
using TestSupport::UnitTree;

namespace {

// What the test sets and reads for each kind: its node class and the classes of its minimum,
// maximum and output.
struct Kind
{
    NodeClass::Id nodeClass;
    ParamClass::Id min;
    ParamClass::Id max;
    // Several kinds share an output class, for example PressValue. That is harmless here because
    // each row builds its own tree with one sensor.
    ParamClass::Id output;
};

// The keys are the names used in the "kind" column and in createSensor(), so a new kind needs an
// entry in both. The name need not match the node class: ScaledTempSensor works on a TempSensor
// node.
const std::map<QString, Kind> kinds {
    { "PressSensor",
        { NodeClass::PressSensor, ParamClass::SensorPressMin, ParamClass::SensorPressMax, ParamClass::PressValue } },
    { "TempSpSignal",
        { NodeClass::TempSpSignal, ParamClass::SignalTempSpMin, ParamClass::SignalTempSpMax, ParamClass::TempValue } },
    { "PressSpSignal",
        { NodeClass::PressSpSignal, ParamClass::SignalPressSpMin, ParamClass::SignalPressSpMax,
            ParamClass::PressValue } },
    { "FanCvSignal",
        { NodeClass::FanCvSignal, ParamClass::SignalFanCvMin, ParamClass::SignalFanCvMax, ParamClass::FanCv } },
    { "TempSpOffsetSignal",
        { NodeClass::TempSpOffsetSignal, ParamClass::SignalTempSpOffsetMin, ParamClass::SignalTempSpOffsetMax,
            ParamClass::RelTempValue } },
    { "PressSpOffsetSignal",
        { NodeClass::PressSpOffsetSignal, ParamClass::SignalPressSpOffsetMin, ParamClass::SignalPressSpOffsetMax,
            ParamClass::PressValue } },
    { "HumiditySensor",
        { NodeClass::HumiditySensor, ParamClass::SensorHumidityMin, ParamClass::SensorHumidityMax,
            ParamClass::HumidityValue } },
    { "ConductivitySensor",
        { NodeClass::ConductivitySensor, ParamClass::SensorConductivityMin, ParamClass::SensorConductivityMax,
            ParamClass::ConductivityValue } },
    { "ScaledTempSensor",
        { NodeClass::TempSensor, ParamClass::SensorTempMin, ParamClass::SensorTempMax, ParamClass::TempValue } },
    { "FreeCoolingValveCvSignal",
        { NodeClass::FreeCoolingValveCvSignal, ParamClass::SignalFreeCoolingValveCvMin,
            ParamClass::SignalFreeCoolingValveCvMax, ParamClass::AnalogMasterFreeCoolingValveCv } },
};

// Returns the common base class, so scale() can treat all kinds alike.
std::unique_ptr<Env::Sen::ScaledSensor> createSensor(const QString &kind, std::shared_ptr<Data::Tree::Node> node)
{
    using namespace Env::Sen;
    if (kind == "PressSensor")
        return std::make_unique<PressSensor>(node);
    if (kind == "TempSpSignal")
        return std::make_unique<TempSpSignal>(node);
    if (kind == "PressSpSignal")
        return std::make_unique<PressSpSignal>(node);
    if (kind == "FanCvSignal")
        return std::make_unique<FanCvSignal>(node);
    if (kind == "TempSpOffsetSignal")
        return std::make_unique<TempSpOffsetSignal>(node);
    if (kind == "PressSpOffsetSignal")
        return std::make_unique<PressSpOffsetSignal>(node);
    if (kind == "HumiditySensor")
        return std::make_unique<HumiditySensor>(node);
    if (kind == "ConductivitySensor")
        return std::make_unique<ConductivitySensor>(node);
    if (kind == "ScaledTempSensor")
        return std::make_unique<ScaledTempSensor>(node);
    // Takes any name not handled above. In scale() that can only be FreeCoolingValveCvSignal,
    // since kinds.at() has already thrown for a name missing from the map.
    return std::make_unique<FreeCoolingValveCvSignal>(node);
}

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
// Marks "leave the unit as the schema has it". It is compared with and never written to the
// schema.
constexpr int schemaUnit = 0;

} // namespace

class TestScaledSensor : public QObject
{
    Q_OBJECT

private slots:
    // The expected value is min + signal * (max - min), with the signal first limited to 0..1 and,
    // if inverted, replaced by 1 - signal. Minimum, maximum, output and signal each have their own
    // unit column, because each may differ from the others.
    void scale_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("minUnit");
        QTest::addColumn<int>("maxUnit");
        QTest::addColumn<int>("outputUnit");
        QTest::addColumn<int>("signalUnit");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<bool>("invert");
        QTest::addColumn<double>("signal");
        // Null: no value.
        QTest::addColumn<QVariant>("expected");

        const int keep = schemaUnit;
        QTest::newRow("pressure in bar") << "PressSensor" << keep << keep << keep << keep << 0.0 << 10.0 << false << 0.5
                                         << QVariant(5.0);
        QTest::newRow("pressure in psig")
            << "PressSensor" << int(UnitType::Psig) << int(UnitType::Psig) << int(UnitType::Psig) << keep << 0.0
            << 145.03773758649924 << false << 0.5 << QVariant(72.51886879324962);
        // 145.04 psig is 10 bar. Half of the range is 72.52 psig in the row above and 5 bar here:
        // only the output unit differs.
        QTest::newRow("bounds in psig, output in bar")
            << "PressSensor" << int(UnitType::Psig) << int(UnitType::Psig) << keep << keep << 0.0 << 145.03773758649924
            << false << 0.5 << QVariant(5.0);
        // 32 + 0.25 * 180 = 77 degF. The next row asks for the same point in degC and gets 25, so
        // the offset of 32 has to be part of the conversion.
        QTest::newRow("set point in degF")
            << "TempSpSignal" << int(UnitType::DegF) << int(UnitType::DegF) << int(UnitType::DegF) << keep << 32.0
            << 212.0 << false << 0.25 << QVariant(77.0);
        QTest::newRow("set point in degF, output in degC")
            << "TempSpSignal" << int(UnitType::DegF) << int(UnitType::DegF) << keep << keep << 32.0 << 212.0 << false
            << 0.25 << QVariant(25.0);
        QTest::newRow("offset in K") << "TempSpOffsetSignal" << keep << keep << keep << keep << -5.0 << 5.0 << false
                                     << 1.0 << QVariant(5.0);
        // A difference, not a temperature: 9 delta degF are 5 K, the same offset as in the row
        // above. The 32 degrees between the two scales must not enter.
        QTest::newRow("offset in delta degF")
            << "TempSpOffsetSignal" << int(UnitType::DeltaDegF) << int(UnitType::DeltaDegF) << int(UnitType::DeltaDegF)
            << keep << -9.0 << 9.0 << false << 1.0 << QVariant(9.0);
        // 1 - 0.25 = 0.75 of the range, so 75.
        QTest::newRow("fan control value inverted")
            << "FanCvSignal" << keep << keep << keep << keep << 0.0 << 100.0 << true << 0.25 << QVariant(75.0);
        QTest::newRow("signal above 1 is limited")
            << "FanCvSignal" << keep << keep << keep << keep << 0.0 << 100.0 << false << 1.2 << QVariant(100.0);
        QTest::newRow("signal below 0 is limited")
            << "FanCvSignal" << keep << keep << keep << keep << 0.0 << 100.0 << false << -0.1 << QVariant(0.0);
        // The range may run downwards: 80 + 0.25 * (20 - 80) = 65. In the next row the signal of
        // 1.5 is limited to 1 and gives 20, the configured maximum, although it is the smaller
        // number.
        QTest::newRow("minimum above maximum")
            << "FanCvSignal" << keep << keep << keep << keep << 80.0 << 20.0 << false << 0.25 << QVariant(65.0);
        QTest::newRow("minimum above maximum, limited")
            << "FanCvSignal" << keep << keep << keep << keep << 80.0 << 20.0 << false << 1.5 << QVariant(20.0);
        QTest::newRow("pressure set point")
            << "PressSpSignal" << keep << keep << keep << keep << 0.0 << 25.0 << false << 0.4 << QVariant(10.0);
        QTest::newRow("pressure set-point offset")
            << "PressSpOffsetSignal" << keep << keep << keep << keep << -2.0 << 2.0 << false << 0.75 << QVariant(1.0);
        QTest::newRow("humidity") << "HumiditySensor" << keep << keep << keep << keep << 0.0 << 100.0 << false << 0.5
                                  << QVariant(50.0);
        QTest::newRow("conductivity") << "ConductivitySensor" << keep << keep << keep << keep << 0.0 << 5000.0 << false
                                      << 0.2 << QVariant(1000.0);
        QTest::newRow("temperature transmitter")
            << "ScaledTempSensor" << keep << keep << keep << keep << -50.0 << 150.0 << false << 0.5 << QVariant(50.0);
        // The same transmitter as above, -50 to 150 degC, written in degF. The middle is 122 degF,
        // which is 50 degC.
        QTest::newRow("temperature transmitter in degF")
            << "ScaledTempSensor" << int(UnitType::DegF) << int(UnitType::DegF) << int(UnitType::DegF) << keep << -58.0
            << 302.0 << false << 0.5 << QVariant(122.0);
        QTest::newRow("free-cooling valve") << "FreeCoolingValveCvSignal" << keep << keep << keep << keep << 0.0
                                            << 100.0 << true << 0.75 << QVariant(25.0);

        // Units and values that give no value.
        QTest::newRow("conductivity minimum in percent") << "ConductivitySensor" << int(UnitType::Percent) << keep
                                                         << keep << keep << 0.0 << 5000.0 << false << 0.2 << QVariant();
        QTest::newRow("temperature bounds in bar") << "TempSpSignal" << int(UnitType::Bar) << int(UnitType::Bar) << keep
                                                   << keep << 0.0 << 50.0 << false << 0.5 << QVariant();
        QTest::newRow("humidity output in degF") << "HumiditySensor" << keep << keep << int(UnitType::DegF) << keep
                                                 << 0.0 << 100.0 << false << 0.5 << QVariant();
        QTest::newRow("pressure output in degF") << "PressSensor" << keep << keep << int(UnitType::DegF) << keep << 0.0
                                                 << 10.0 << false << 0.5 << QVariant();
        // The signal is a plain fraction; a voltage in its place is not scaled.
        QTest::newRow("signal in volts") << "PressSensor" << keep << keep << keep << int(UnitType::Volt) << 0.0 << 10.0
                                         << false << 0.5 << QVariant();
        // Limiting does not catch this case by itself, as every ordered comparison with a NaN is
        // false. The output has to be empty and not a bound or a NaN.
        QTest::newRow("signal not a number")
            << "PressSensor" << keep << keep << keep << keep << 0.0 << 10.0 << false << notANumber << QVariant();
    }

    void scale()
    {
        QFETCH(QString, kind);
        QFETCH(int, minUnit);
        QFETCH(int, maxUnit);
        QFETCH(int, outputUnit);
        QFETCH(int, signalUnit);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(bool, invert);
        QFETCH(double, signal);
        QFETCH(QVariant, expected);

        // Throws for a name that is not in the map, which ends the row before a tree is built.
        const Kind &classes = kinds.at(kind);
        // Not loaded yet, because limits and units have to be in the schema before load() builds
        // the tree. Declared before the sensor, so it also outlives it.
        UnitTree tree { UnitTree::Unloaded {} };
        // Bounds shown in another unit need room beyond the metric limits.
        QVERIFY(tree.fixture().setFloat64Limits(classes.min, -100000.0, 100000.0));
        QVERIFY(tree.fixture().setFloat64Limits(classes.max, -100000.0, 100000.0));
        const std::pair<int, int> units[] = { { classes.min, minUnit }, { classes.max, maxUnit },
            { classes.output, outputUnit }, { ParamClass::AnalogSignalValue, signalUnit } };
        for (const auto &[paramClass, unit] : units) {
            if (unit != schemaUnit)
                QVERIFY(tree.fixture().setFloat64Unit(paramClass, unit));
        }
        QVERIFY(tree.load());

        // Each kind is reached through its node class, as the first instance below the sensors
        // node.
        const auto node = tree.node(Paths::envSensors())->getChild(NodeKey(classes.nodeClass, 0));
        const auto input = tree.node(Paths::envDevicesIocAnalogInput(0));
        const auto output = node->dataPoint<Float64ProcessData>(classes.output);
        auto sensor = createSensor(kind, node);
        // Nothing is selected yet, so the first update must leave the output empty.
        sensor->updateOutputValue();
        QCOMPARE(output->content(), std::nullopt);

        // The sensor follows every input from here on.
        QCOMPARE(node->dataPoint<Float64Param>(classes.min)->setContent(min), DataPointError::None);
        QCOMPARE(node->dataPoint<Float64Param>(classes.max)->setContent(max), DataPointError::None);
        QCOMPARE(node->dataPoint<BoolParam>(ParamClass::SignalInvert)->setContent(invert), DataPointError::None);
        QVERIFY(UnitTree::select(node->dataPoint<NodeParam>(ParamClass::AnalogInputSrc), input));
        // Range and input are complete by now, but the input has no signal yet. Without this check
        // a value present too early would go unnoticed.
        QCOMPARE(output->content(), std::nullopt);
        // The only trigger for the result: updateOutputValue() is not called again.
        input->dataPoint<Float64ProcessData>(ParamClass::AnalogSignalValue)->setContent(signal);

        // Only an invalid QVariant is null. QVariant(0.0) is not, so the row limited to 0 still
        // demands a value.
        if (expected.isNull()) {
            QCOMPARE(output->content(), std::nullopt);
        } else {
            QVERIFY(output->content());
            // Unwrapped so that QCOMPARE takes two doubles and allows for rounding in the unit
            // conversions. The check before it keeps an empty output from being dereferenced.
            QCOMPARE(*output->content(), expected.toDouble());
        }
    }

    // The whole road of a reading: the controller's register image, the on-board input in
    // 0-10 V, the pressure sensor. Values are held in their class unit; a unit system with the
    // pressures in psig gives the same reading in psig.
    void throughTheOnBoardInput_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("atFiveVolts");

        QTest::newRow("bar") << schemaUnit << 10.0 << 5.0;
        QTest::newRow("psig") << int(UnitType::Psig) << 145.03773758649924 << 72.51886879324962;
    }

    // Creates the sensor after its parameters and never calls updateOutputValue(), so the output
    // can only come from the change of the signal that read() causes.
    void throughTheOnBoardInput()
    {
        QFETCH(int, unit);
        QFETCH(double, max);
        QFETCH(double, atFiveVolts);

        UnitTree tree { UnitTree::Unloaded {} };
        if (unit != schemaUnit) {
            for (ParamClass::Id paramClass :
                { ParamClass::SensorPressMin, ParamClass::SensorPressMax, ParamClass::PressValue }) {
                QVERIFY(tree.fixture().setFloat64Unit(paramClass, unit));
                // The upper bound of 145 psig has to fit within the parameter's limits, or
                // setContent() below would not return None.
                QVERIFY(tree.fixture().setFloat64Limits(paramClass, -1000.0, 1000.0));
            }
        }
        QVERIFY(tree.load());
        const auto node = tree.node(Paths::envSensorsPressSensor(0));
        QCOMPARE(node->dataPoint<Float64Param>(ParamClass::SensorPressMin)->setContent(0.0), DataPointError::None);
        QCOMPARE(node->dataPoint<Float64Param>(ParamClass::SensorPressMax)->setContent(max), DataPointError::None);
        QVERIFY(UnitTree::select(node->dataPoint<NodeParam>(ParamClass::AnalogInputSrc),
            tree.node(Paths::envDevicesIocAnalogInput(0))));
        Env::Sen::PressSensor sensor(node);

        // Declared before the io object that gets its address, and so destroyed after it.
        Env::Dev::IocRegions regions;
        Env::Dev::IocAnlgDigIo io(tree.node(Paths::envDevicesIoc()), nullptr, &regions, nullptr);
        Env::Dev::IocRegion *analog = regions.analogInputValues();
        const auto read = [&](float volts) {
            quint32 bits;
            // Copies the bit pattern of the float; a cast would convert the number instead.
            std::memcpy(&bits, &volts, sizeof bits);
            // The region counts from its own start address, so the register address is turned into
            // an index. The float takes two registers, high word first: 3.0 is 0x40400000, so 82
            // gets 0x4040 and 83 gets 0.
            analog->setValue(82 - analog->dataUnit().startAddress(), quint16(bits >> 16));
            analog->setValue(83 - analog->dataUnit().startAddress(), quint16(bits));
            // The registers are complete before the region reports them and the io object is
            // updated; in between, half of a float could be read.
            emit analog->InputUpdated();
            io.update();
        };
        const auto pressure = node->dataPoint<Float64ProcessData>(ParamClass::PressValue);
        // 3 V of 10 V is a signal of 0.3. The second voltage shows that the sensor follows later
        // readings and not just the first.
        read(3.0f);
        QVERIFY(pressure->content());
        QCOMPARE(*pressure->content(), 0.3 * max);
        read(5.0f);
        QVERIFY(pressure->content());
        QCOMPARE(*pressure->content(), atFiveVolts);
    }

    void selectionAndLifetime()
    {
        UnitTree tree { UnitTree::Unloaded {} };
        QVERIFY(tree.load());
        const auto node = tree.node(Paths::envSensorsPressSensor(0));
        const auto input = tree.node(Paths::envDevicesIocAnalogInput(0));
        const auto otherInput = tree.node(Paths::envDevicesIocAnalogInput(1));
        // Different signals on a range of 0 to 10, so the output tells which input is in effect:
        // 5.0 for the first and 1.0 for the other.
        input->dataPoint<Float64ProcessData>(ParamClass::AnalogSignalValue)->setContent(0.5);
        otherInput->dataPoint<Float64ProcessData>(ParamClass::AnalogSignalValue)->setContent(0.1);
        node->dataPoint<Float64Param>(ParamClass::SensorPressMin)->setContent(0.0);
        node->dataPoint<Float64Param>(ParamClass::SensorPressMax)->setContent(10.0);
        const auto source = node->dataPoint<NodeParam>(ParamClass::AnalogInputSrc);
        const auto output = node->dataPoint<Float64ProcessData>(ParamClass::PressValue);
        QVERIFY(UnitTree::select(source, input));

        auto sensor = std::make_unique<Env::Sen::PressSensor>(node);
        // Nothing before the creator asks.
        QCOMPARE(output->content(), std::nullopt);
        // Range, source and signal were all set before the sensor existed, so no change is left to
        // start the calculation; this call does it.
        sensor->updateOutputValue();
        QCOMPARE(output->content(), std::optional<double>(5.0));

        // Another input: its signal at once; the old one is no longer followed.
        QVERIFY(UnitTree::select(source, otherInput));
        QCOMPARE(output->content(), std::optional<double>(1.0));
        input->dataPoint<Float64ProcessData>(ParamClass::AnalogSignalValue)->setContent(0.9);
        QCOMPARE(output->content(), std::optional<double>(1.0));

        // An input without a valid signal.
        otherInput->dataPoint<Float64ProcessData>(ParamClass::AnalogSignalValue)->setContent(std::nullopt);
        QCOMPARE(output->content(), std::nullopt);
        // An empty signal must not end the connection to the input: the next valid value shows
        // again, 0.3 * 10 = 3.
        otherInput->dataPoint<Float64ProcessData>(ParamClass::AnalogSignalValue)->setContent(0.3);
        QCOMPARE(output->content(), std::optional<double>(3.0));

        // With no input selected the output is emptied and does not keep the last value of 3.
        QVERIFY(UnitTree::select(source, nullptr));
        QCOMPARE(output->content(), std::nullopt);

        // 0.9 was written while this input was not selected. The sensor reads the present signal
        // when it is chosen, hence 9.0 without a further change.
        QVERIFY(UnitTree::select(source, input));
        QCOMPARE(output->content(), std::optional<double>(9.0));
        // The destructor empties the output, so no stale pressure stays in the tree after the
        // sensor is gone.
        sensor.reset();
        QCOMPARE(output->content(), std::nullopt);
        // Gone: changes reach nothing.
        input->dataPoint<Float64ProcessData>(ParamClass::AnalogSignalValue)->setContent(0.2);
        QCOMPARE(output->content(), std::nullopt);
    }
};

// No GUI is needed. The moc file is included below because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestScaledSensor)
#include "tst_scaledsensor.moc"
