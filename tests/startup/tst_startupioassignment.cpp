/*
 * Checks which sensors, analog input profiles, limits and signal links a unit holds after its
 * commissioning has been committed. Each row of wiring_data() describes a plant together with the
 * state expected of it. wiring() builds that plant in a new CommissioningUnit, plants a few links
 * and limits that the commit has to replace or keep, calls commitStartupConfig() once and then
 * compares what is stored. Nodes are named by pointers to the path objects of Paths, and the
 * search for unwired sensors compares those addresses, so rows must point at these objects and not
 * at copies.
 */
#include "CommissioningUnit.h"
#include "data/enum/AnalogInputProfile.h"
#include "data/enum/FanDriveType.h"
#include "data/enum/HeatExchanger.h"
#include "data/enum/MediumDimension.h"
#include "data/enum/OperatingMode.h"
#include "data/enum/Refrigerant.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"

#include <QTest>

#include <algorithm>
#include <iterator>
#include <vector>

using namespace Data::Tree;
using Data::Enum::AnalogInputProfile;
using Data::Enum::FanDriveType;
using Data::Enum::HeatExchanger;
using Data::Enum::MediumDimension;
using Data::Enum::OperatingMode;
using Data::Enum::Refrigerant;

namespace {

// Taken from the helper so that an expected "no link" and the result of storedLink() use the same
// value. It also stands for "no refrigerant" when a coil is set up.
constexpr int none = CommissioningUnit::none;

// The defaults describe a one-coil dry cooler under motor management. Rows change just the fields
// that differ, so a new default would alter the meaning of the rows that leave that field alone.
struct Plant
{
    bool motorManagement = true;
    bool pad = false;
    bool purge = false;
    int mode = OperatingMode::AutoInternal;
    int coilCount = 1;
    int type = HeatExchanger::DryCooler;
    int medium = MediumDimension::Temperature;
    int refrigerant = none;
};

// A sensor read by an analog input and feeding a consumer.
struct Wire
{
    // Index of the on-board analog input. It also serves as the message when a check of this wire
    // fails.
    int input;
    // Has to be the address returned by a Paths function, because wiring() later searches for
    // wired sensors by pointer and not by path content.
    const PurePath *sensor;
    const PurePath *target;
    // The parameter on the target that holds the link to the sensor. It depends on the quantity:
    // TempSrc for a temperature, PadFanCvSrc for the fan signal read by the pad.
    ParamClass::Id source;
};

// A node parameter and the node it must name (none: no link).
struct Link
{
    const PurePath *node;
    ParamClass::Id param;
    // Null stands for an expected empty link and must not be dereferenced; wiring() turns it into
    // none first.
    const PurePath *source;
};

// One limit expected on a sensor after the commit. Limits that a row leaves out are not checked,
// so an empty list says nothing about the ranges.
struct Range
{
    const PurePath *sensor;
    ParamClass::Id param;
    double value;
};

using Counts
    = QVector<int>; // TempSensor, PressSensor, FanCvSignal, TempSpSignal, PressSpSignal, Humidity, Conductivity
using Profiles = QVector<int>;
using Wires = QVector<Wire>;
using Links = QVector<Link>;
using Ranges = QVector<Range>;

// Same order as the numbers in Counts, since wiring() pairs them by index. Counts { 2, 0, 0, 0, 0,
// 1, 0 } therefore means two temperature sensors and one humidity sensor. A class inserted here
// needs a number at the same place in every row.
const ParamClass::Id countClasses[] = { ParamClass::TempSensorCount, ParamClass::PressSensorCount,
    ParamClass::FanCvSignalCount, ParamClass::TempSpSignalCount, ParamClass::PressSpSignalCount,
    ParamClass::HumiditySensorCount, ParamClass::ConductivitySensorCount };

using SensorPath = const PurePath &(*)(int);
// Used to visit all sensor kinds when looking for leftover links. The order differs from
// countClasses, so an index into one array must not be used for the other.
const SensorPath sensorKinds[] = { Paths::envSensorsTempSensor, Paths::envSensorsPressSensor,
    Paths::envSensorsTempSpSignal, Paths::envSensorsPressSpSignal, Paths::envSensorsFanCvSignal,
    Paths::envSensorsHumiditySensor, Paths::envSensorsConductivitySensor };

// The nodes the outputs carry, as motor management, the pad and the purge build them, and the
// on-board inputs the I/O controller builds.
const PurePath *const builtNodes[] = { &Paths::motorManagementFeaturesDiagnosisAllReglAlarmActive(),
    &Paths::motorManagementFeaturesDiagnosisAllReglWarningActive(),
    &Paths::motorManagementFeaturesDiagnosisMotorReglOperationActive(),
    &Paths::motorManagementFeaturesThresholdForCoilThresholdActive(0),
    &Paths::hydroPadFeaturesDiagnosisHydroReglOperationActive(), &Paths::hydroPadRegulationPadDrainValveClose(),
    &Paths::automaticPurgeRegulationPurgeValveOpen(),
    &Paths::motorManagementFeaturesAnalogFanDriveForFanGroupFanDriveCv(0),
    &Paths::motorManagementRegulationForFanGroupFanCv(0), &Paths::hydroPadRegulationPadWettingValvePadWettingValveCv(),
    &Paths::envDevicesIocDigitalInput(0), &Paths::envDevicesIocDigitalInput(1), &Paths::envDevicesIocDigitalInput(2),
    &Paths::envDevicesIocDigitalInput(3), &Paths::envDevicesIocDigitalInput(4) };

// Lists all five digital and both analog outputs, so a row has to state an expectation for each of
// them. A null argument expects the output to carry no link. The pad-only row passes null for
// operation and analog0, which are the two links wiring() plants before the commit.
Links outputLinks(const PurePath *alarm, const PurePath *warning, const PurePath *operation, const PurePath *output3,
    const PurePath *output4, const PurePath *analog0, const PurePath *analog1)
{
    return { { &Paths::envDevicesIocDigitalOutput(0), ParamClass::DigitalSignalSrc, alarm },
        { &Paths::envDevicesIocDigitalOutput(1), ParamClass::DigitalSignalSrc, warning },
        { &Paths::envDevicesIocDigitalOutput(2), ParamClass::DigitalSignalSrc, operation },
        { &Paths::envDevicesIocDigitalOutput(3), ParamClass::DigitalSignalSrc, output3 },
        { &Paths::envDevicesIocDigitalOutput(4), ParamClass::DigitalSignalSrc, output4 },
        { &Paths::envDevicesIocAnalogOutput(0), ParamClass::AnalogSignalSrc, analog0 },
        { &Paths::envDevicesIocAnalogOutput(1), ParamClass::AnalogSignalSrc, analog1 } };
}

// Inputs are linked the other way round from outputs: the consumer's parameter names the input, so
// the target becomes the node of the link. The default parameter suits switches, while water
// meters pass ImpulseSrc. The address of target is kept, so a temporary path must not be passed.
Link digitalInput(int input, const PurePath &target, ParamClass::Id param = ParamClass::DigitalInputSrc)
{
    return { &target, param, &Paths::envDevicesIocDigitalInput(input) };
}

} // namespace

// QTest columns carry their values through the meta type system, which needs these types declared
// at global scope, before addColumn() and QFETCH use them. Counts and Profiles are vectors of int,
// which Qt handles without a declaration.
Q_DECLARE_METATYPE(Plant)
Q_DECLARE_METATYPE(Wires)
Q_DECLARE_METATYPE(Links)
Q_DECLARE_METATYPE(Ranges)

class TestStartupIoAssignment : public QObject
{
    Q_OBJECT

private slots:
    // The default wiring of the plants the commissioning wizard can set up.
    void wiring_data()
    {
        // The values streamed into a row must follow the order of these columns; QTest checks
        // their types while the test runs. Counts and Profiles are the same type, so swapping
        // those two would go unnoticed there.
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<Counts>("counts");
        QTest::addColumn<Profiles>("profiles");
        QTest::addColumn<Wires>("wires");
        QTest::addColumn<Ranges>("ranges");
        QTest::addColumn<Links>("links");

        const int volt = AnalogInputProfile::Voltage_0_10V;
        const int rtd = AnalogInputProfile::ResistanceThermometer;
        const int current = AnalogInputProfile::Current_4_20mA;
        // These have to stay references. The rows store the addresses and wiring() reads them
        // after this function has returned, when a local copy of a path would be gone.
        const auto &alarm = Paths::motorManagementFeaturesDiagnosisAllReglAlarmActive();
        const auto &warning = Paths::motorManagementFeaturesDiagnosisAllReglWarningActive();
        const auto &motorOperation = Paths::motorManagementFeaturesDiagnosisMotorReglOperationActive();
        const auto &threshold = Paths::motorManagementFeaturesThresholdForCoilThresholdActive(0);
        const auto &padOperation = Paths::hydroPadFeaturesDiagnosisHydroReglOperationActive();
        const auto &drain = Paths::hydroPadRegulationPadDrainValveClose();
        const auto &fanCv = Paths::motorManagementRegulationForFanGroupFanCv(0);
        const auto &wetting = Paths::hydroPadRegulationPadWettingValvePadWettingValveCv();
        // The digital inputs of a unit with motor management and no pad or purge. Input 2 switches
        // the setpoint here, but the pad takes that input for its own release, which is why the
        // pad row repeats just the first two links.
        const Links motorInputs = { digitalInput(0, Paths::motorManagementRegulationForCoilReleaseSwitchRelease(0)),
            digitalInput(1, Paths::motorManagementFeaturesNightSetbackStartNightSetback()),
            digitalInput(2, Paths::motorManagementRegulationForCoilSetpoint1SwitchSetpoint(0)) };
        const Links padInputs = { digitalInput(2, Paths::hydroPadRegulationPadReleaseSwitchPadRelease()),
            digitalInput(3, Paths::hydroPadFeaturesPadExtDrainStartPadExtDrain()),
            digitalInput(4, Paths::heatExchangerPadWaterMeter(), ParamClass::ImpulseSrc) };

        // One object is changed step by step through the rows. Streaming it into a row stores a
        // copy, so later changes do not reach earlier rows.
        Plant plant;
        QTest::newRow("motor management, one dry cooler")
            << plant << Counts { 1, 0, 0, 0, 0, 0, 0 } << Profiles { volt, volt, rtd, volt, volt }
            << Wires { { 2, &Paths::envSensorsTempSensor(0), &Paths::heatExchangerCoilsCoilOutletTemp(0),
                   ParamClass::TempSrc } }
            << Ranges { { &Paths::envSensorsTempSensor(0), ParamClass::SensorTempMin, -30.0 },
                   { &Paths::envSensorsTempSensor(0), ParamClass::SensorTempMax, 70.0 } }
            << outputLinks(&alarm, &warning, &motorOperation, &threshold, nullptr, &fanCv, nullptr) + motorInputs;

        // With the pad, the coil outlet sensor moves from input 2 to input 0. Humidity takes input
        // 2, and a second temperature sensor for the ambient air takes input 4 with its own wider
        // range, -35 to 75 instead of -30 to 70.
        plant.pad = true;
        QTest::newRow("motor management and pad")
            << plant << Counts { 2, 0, 0, 0, 0, 1, 0 } << Profiles { rtd, volt, current, volt, current }
            << Wires { { 0, &Paths::envSensorsTempSensor(0), &Paths::heatExchangerCoilsCoilOutletTemp(0),
                           ParamClass::TempSrc },
                   { 2, &Paths::envSensorsHumiditySensor(0), &Paths::heatExchangerAmbientHumidity(),
                       ParamClass::HumiditySrc },
                   { 4, &Paths::envSensorsTempSensor(1), &Paths::heatExchangerAmbientTemp(), ParamClass::TempSrc } }
            << Ranges { { &Paths::envSensorsTempSensor(0), ParamClass::SensorTempMin, -30.0 },
                   { &Paths::envSensorsTempSensor(1), ParamClass::SensorTempMin, -35.0 },
                   { &Paths::envSensorsTempSensor(1), ParamClass::SensorTempMax, 75.0 } }
            << outputLinks(&alarm, &warning, &motorOperation, &padOperation, &drain, &fanCv, &wetting)
                + Links { digitalInput(0, Paths::motorManagementRegulationForCoilReleaseSwitchRelease(0)),
                      digitalInput(1, Paths::motorManagementFeaturesNightSetbackStartNightSetback()) }
                + padInputs;

        // Starts from the defaults again, otherwise the pad of the previous row would stay on.
        plant = Plant();
        plant.coilCount = 2;
        plant.type = HeatExchanger::Condenser;
        plant.refrigerant = Refrigerant::R744;
        // Shared by both condenser rows, because the medium changes the expected pressure limit
        // but not the wiring: coil 0 is read on input 0 and coil 1 on input 2.
        const Wires condenserWires = {
            { 0, &Paths::envSensorsPressSensor(0), &Paths::heatExchangerCoilsCoilRefrigPress(0), ParamClass::PressSrc },
            { 2, &Paths::envSensorsPressSensor(1), &Paths::heatExchangerCoilsCoilRefrigPress(1), ParamClass::PressSrc }
        };
        // The second coil listens to the same digital inputs as the first, so one release switch
        // and one setpoint switch serve both coils.
        const Links twoCoilInputs = { digitalInput(0, Paths::motorManagementRegulationForCoilReleaseSwitchRelease(1)),
            digitalInput(2, Paths::motorManagementRegulationForCoilSetpoint1SwitchSetpoint(1)) };
        // wiring() presets 33.0 on both pressure sensors, so the 40.0 expected here has to come
        // from the commit.
        QTest::newRow("two R744 condensers, temperature medium")
            << plant << Counts { 0, 2, 0, 0, 0, 0, 0 } << Profiles { current, volt, current, volt, volt }
            << condenserWires
            << Ranges { { &Paths::envSensorsPressSensor(0), ParamClass::SensorPressMax, 40.0 },
                   { &Paths::envSensorsPressSensor(1), ParamClass::SensorPressMax, 40.0 } }
            << outputLinks(&alarm, &warning, &motorOperation, &threshold, nullptr, &fanCv, nullptr) + motorInputs
                + twoCoilInputs;

        // The expected 33.0 equals the preset value, so with this medium the commit must leave the
        // limit where it was.
        plant.medium = MediumDimension::Pressure;
        QTest::newRow("two R744 condensers, pressure medium")
            << plant << Counts { 0, 2, 0, 0, 0, 0, 0 } << Profiles { current, volt, current, volt, volt }
            << condenserWires
            << Ranges { { &Paths::envSensorsPressSensor(0), ParamClass::SensorPressMax, 33.0 },
                   { &Paths::envSensorsPressSensor(1), ParamClass::SensorPressMax, 33.0 } }
            << outputLinks(&alarm, &warning, &motorOperation, &threshold, nullptr, &fanCv, nullptr) + motorInputs
                + twoCoilInputs;

        // A slave gets its fan value from outside, so no coil sensor is expected although the
        // coils are dry coolers. Each coil reads its own signal, coil 0 on input 1 and coil 1 on
        // input 3.
        plant = Plant();
        plant.coilCount = 2;
        plant.mode = OperatingMode::SlaveExternalAnalog;
        QTest::newRow("slave on an analog signal, two coils")
            << plant << Counts { 0, 0, 2, 0, 0, 0, 0 } << Profiles { volt, volt, volt, volt, volt }
            << Wires { { 1, &Paths::envSensorsFanCvSignal(0), &Paths::motorManagementRegulationForCoilMasterFanCv(0),
                           ParamClass::FanCvSrc },
                   { 3, &Paths::envSensorsFanCvSignal(1), &Paths::motorManagementRegulationForCoilMasterFanCv(1),
                       ParamClass::FanCvSrc } }
            << Ranges {}
            << outputLinks(&alarm, &warning, &motorOperation, &threshold, nullptr, &fanCv, nullptr) + motorInputs
                + twoCoilInputs;

        // The purge takes digital inputs 1, 2 and 3, so motorInputs does not apply. The
        // conductivity sensor sits on analog input 3, beside the coil outlet sensor on input 2,
        // and digital output 4 carries the purge valve.
        plant = Plant();
        plant.purge = true;
        QTest::newRow("purge, one coil")
            << plant << Counts { 1, 0, 0, 0, 0, 0, 1 } << Profiles { volt, volt, rtd, current, volt }
            << Wires { { 2, &Paths::envSensorsTempSensor(0), &Paths::heatExchangerCoilsCoilOutletTemp(0),
                           ParamClass::TempSrc },
                   { 3, &Paths::envSensorsConductivitySensor(0), &Paths::heatExchangerBasinConductivity(),
                       ParamClass::ConductivitySrc } }
            << Ranges {}
            << outputLinks(&alarm, &warning, &motorOperation, &threshold,
                   &Paths::automaticPurgeRegulationPurgeValveOpen(), &fanCv, nullptr)
                + Links { digitalInput(1, Paths::automaticPurgeRegulationPurgeReleaseSwitchPurgeRelease()),
                      digitalInput(2, Paths::automaticPurgeFeaturesPurgeExtDrainSwitchPurgeExtDrain()),
                      digitalInput(3, Paths::heatExchangerBasinInletWaterMeter(), ParamClass::ImpulseSrc) };

        // Without motor management no coil outlet sensor is counted, so the ambient sensor becomes
        // temperature sensor 0 and takes the ambient range. The fan signal on input 3 feeds the
        // pad regulation itself, not a coil.
        plant = Plant();
        plant.motorManagement = false;
        plant.pad = true;
        QTest::newRow("pad only")
            << plant << Counts { 1, 0, 1, 0, 0, 1, 0 } << Profiles { volt, volt, current, volt, current }
            << Wires { { 2, &Paths::envSensorsHumiditySensor(0), &Paths::heatExchangerAmbientHumidity(),
                           ParamClass::HumiditySrc },
                   { 3, &Paths::envSensorsFanCvSignal(0), &Paths::hydroPadRegulation(), ParamClass::PadFanCvSrc },
                   { 4, &Paths::envSensorsTempSensor(0), &Paths::heatExchangerAmbientTemp(), ParamClass::TempSrc } }
            << Ranges { { &Paths::envSensorsTempSensor(0), ParamClass::SensorTempMin, -35.0 },
                   { &Paths::envSensorsTempSensor(0), ParamClass::SensorTempMax, 75.0 } }
            << outputLinks(&alarm, &warning, nullptr, &padOperation, &drain, nullptr, &wetting) + padInputs;
    }

    void wiring()
    {
        QFETCH(Plant, plant);
        QFETCH(Counts, counts);
        QFETCH(Profiles, profiles);
        QFETCH(Wires, wires);
        QFETCH(Ranges, ranges);
        QFETCH(Links, links);
        // QTest calls this function once per row, so every row begins with a new unit and no links
        // from an earlier plant.
        CommissioningUnit unit;
        QVERIFY(unit.tree.isValid());
        unit.setFeatures(plant.motorManagement, plant.pad, plant.purge);
        unit.setFanDriveType(FanDriveType::EcFan);
        unit.setOperatingMode(plant.mode);
        unit.setCoilCount(plant.coilCount);
        for (int coil = 0; coil < plant.coilCount; ++coil)
            unit.setCoil(coil, plant.type, plant.medium, plant.refrigerant);
        // A second coil left a dry cooler by an earlier setting: a one-coil unit never counts its sensor.
        if (plant.coilCount == 1)
            unit.setCoil(1, HeatExchanger::DryCooler, MediumDimension::Temperature, none);
        // The returned nodes are dropped; the calls serve to have the nodes in the tree before the
        // commit, so that the outputs have something to link to.
        for (const PurePath *node : builtNodes)
            unit.tree.node(*node);
        // A known starting value: the rows with condensers expect it either raised to 40.0 or left
        // alone, depending on the medium.
        for (int sensor = 0; sensor < 2; ++sensor)
            unit.point<Float64Param>(Paths::envSensorsPressSensor(sensor), ParamClass::SensorPressMax)
                ->setContent(33.0);
        // Links that a plant without these functions must lose.
        QVERIFY(TestSupport::UnitTree::select(unit.tree.node(Paths::envDevicesIocAnalogOutput(0)),
            ParamClass::AnalogSignalSrc, unit.tree.node(Paths::motorManagementRegulationForFanGroupFanCv(0))));
        // The rows with motor management expect this link and the one above anyway. In the
        // pad-only row they are the leftovers that the commit has to clear.
        QVERIFY(TestSupport::UnitTree::select(unit.tree.node(Paths::envDevicesIocDigitalOutput(2)),
            ParamClass::DigitalSignalSrc,
            unit.tree.node(Paths::motorManagementFeaturesDiagnosisMotorReglOperationActive())));

        // All setup has to be finished before this call, and all checks below read what it left in
        // the unit.
        unit.start()->commitStartupConfig();

        for (int kind = 0; kind < int(std::size(countClasses)); ++kind) {
            // Comparing with an optional tells a written 0 from a count without a value, which
            // would fail here.
            QCOMPARE(unit.point<Int64Param>(Paths::envSensors(), countClasses[kind])->content(),
                std::optional<long long>(counts.at(kind)));
        }
        // Covers every analog input, wired or not, so a row needs one profile for each of them.
        for (int input = 0; input < Paths::iocAnalogInputCount; ++input) {
            QCOMPARE(unit.stored(Paths::envDevicesIocAnalogInput(input), ParamClass::AnalogInputProfile,
                             QStringLiteral("enum"))
                         .toInt(),
                profiles.at(input));
        }
        std::vector<const PurePath *> wiredSensors;
        // A wire consists of two links, the sensor naming its input and the consumer naming its
        // sensor. Both are checked, as either one alone would leave the consumer without a
        // reading.
        for (const Wire &wire : wires) {
            const QByteArray row = QByteArray::number(wire.input);
            QVERIFY2(unit.storedLink(*wire.sensor, ParamClass::AnalogInputSrc)
                    == unit.entryId(Paths::envDevicesIocAnalogInput(wire.input)),
                row);
            QVERIFY2(unit.storedLink(*wire.target, wire.source) == unit.entryId(*wire.sensor), row);
            wiredSensors.push_back(wire.sensor);
        }
        for (const SensorPath kind : sensorKinds) {
            for (int index = 0; index < 2; ++index) {
                // Sensors outside the row must not name an input. The pad-only row wires three of
                // the fourteen sensors visited here, so the other eleven must have no link.
                if (std::find(wiredSensors.begin(), wiredSensors.end(), &kind(index)) == wiredSensors.end())
                    QCOMPARE(unit.storedLink(kind(index), ParamClass::AnalogInputSrc), none);
            }
        }
        for (const Range &range : ranges) {
            QCOMPARE(unit.stored(*range.sensor, range.param, QStringLiteral("float64")).toDouble(), range.value);
        }
        for (const Link &link : links) {
            // Resolves a null source before the comparison, so a link that should be gone is
            // compared with none.
            const int expected = link.source ? unit.entryId(*link.source) : none;
            QCOMPARE(unit.storedLink(*link.node, link.param), expected);
        }
    }
};

// Runs with a core application, so no display is needed. The moc output is included below because
// the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestStartupIoAssignment)
#include "tst_startupioassignment.moc"
