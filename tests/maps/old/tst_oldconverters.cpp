/*
 * Feeds hand-set data points to the register converters and compares the 16-bit words they return;
 * the tests of writes pass a word back and then look at the points. Each test takes its points
 * from the shared unit tree, sets their content and passes them on as a Points list, whose order
 * tells the converter which record is which. Content stays in the tree from one row or test to the
 * next, so a test sets what its expected number depends on before it converts. Where temperatures
 * or pressures are compared, that includes the unit system.
 */
#include "data/enum/AnalogInputProfile.h"
#include "data/enum/HeatExchanger.h"
#include "data/enum/Refrigerant.h"
#include "data/enum/UnitSystem.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "maps/old/ConvertEcFanTemp.h"
#include "maps/old/ConvertFloat64.h"
#include "maps/old/ConvertInt64.h"
#include "maps/old/ConvertRawAiSignal.h"
#include "maps/old/ConvertSetpoint.h"
#include "maps/old/ConvertVrdAlarms.h"
#include "maps/old/ConvertVrdState.h"
#include "support/UnitTree.h"

#include <QTest>

#include <limits>

using Net::Modbus::Old::ConvertStrategy;
using Net::Modbus::Old::MetaDataPoint;
namespace Paths = Data::Tree::Paths;
using Data::Tree::ParamClass;

namespace {

// The choice is stored in the shared tree and outlives the calling test. A test whose numbers
// depend on units therefore has to call this before it converts, even when it wants SI.
void setImperial(const TestSupport::UnitTree &tree, bool imperial)
{
    tree.point<Data::Tree::EnumParam>(Paths::locale(), ParamClass::UnitSystem)
        ->setContent(imperial ? Data::Enum::UnitSystem::IpUnits : Data::Enum::UnitSystem::SiUnits);
}

// The records of the status word, every Boolean set to the given state.
ConvertStrategy::Points statusRecords(const TestSupport::UnitTree &tree)
{
    // Collects the points without touching their content; statusWord fills them afterwards through
    // setRecord. The order of the add calls fixes the indices 0 to 6 that the data rows and
    // setRecord use, so a new record in the middle would renumber those after it.
    ConvertStrategy::Points points;
    // QVERIFY leaves just this lambda when a point is null: the failure is recorded and the record
    // is left out, so the records behind it move down by one index.
    const auto add = [&points](const std::shared_ptr<Data::Tree::DataPoint> &dataPoint) {
        QVERIFY(dataPoint);
        points.emplace_back(dataPoint);
    };
    const auto threshold = Paths::motorManagementFeaturesThresholdForCoil(0);
    add(tree.point<Data::Tree::BoolProcessData>(threshold, ParamClass::ThresholdActive));
    add(tree.point<Data::Tree::BoolParam>(threshold, ParamClass::ThresholdEmcyFanOn));
    add(tree.point<Data::Tree::BoolProcessData>(Paths::motorManagementFeaturesNightSetback(),
        ParamClass::NightSetbackActive));
    add(tree.point<Data::Tree::EnumProcessData>(Paths::motorManagementRegulationReglMode(),
        ParamClass::CurrentReglMode));
    // The loop stores addresses, so these path functions have to return references to objects that
    // outlive the loop. The alarm, warning and operation points become records 4, 5 and 6.
    for (const auto *path : { &Paths::motorManagementFeaturesDiagnosisAllReglAlarmActive(),
             &Paths::motorManagementFeaturesDiagnosisAllReglWarningActive(),
             &Paths::motorManagementFeaturesDiagnosisMotorReglOperationActive() })
        add(tree.point<Data::Tree::BoolProcessData>(*path, ParamClass::DigitalSignalValue));
    return points;
}

// T has to be the concrete type of the record at that index, because the result of the cast is
// dereferenced at once and a mismatch yields a null pointer. In the status list, index 1 is a
// BoolParam, index 3 an EnumProcessData and the others are BoolProcessData.
template<typename T>
void setRecord(const ConvertStrategy::Points &points, std::size_t index, const typename T::ContentType &content)
{
    // The list is const, but its entries share ownership of the tree's points, so this changes the
    // content that the converter reads next.
    std::dynamic_pointer_cast<T>(points.at(index).dataPoint())->setContent(content);
}

} // namespace

// The converters are created inside the tests and called directly, without a register map in
// between. A failure here therefore points to the conversion itself or to the set-up of the tree.
class TestOldConverters : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order of declaration and takes a slot ending in _data
    // as the source of rows for the slot named without that ending. Both names have to change
    // together, or QFETCH finds no columns.
    void statusWord_data();
    void statusWord();
    void alarmWord();
    void fanTemperatures_data();
    void fanTemperatures();
    void saturatedNumbers_data();
    void saturatedNumbers();
    void float64WritesInTheParametersUnit();
    void rawSignal_data();
    void rawSignal();
    void setpoint_data();
    void setpoint();
    void setpointFollowsTheRefrigerant();

private:
    // One tree serves the whole test object and is not reset between rows.
    TestSupport::UnitTree m_tree;
};

void TestOldConverters::statusWord_data()
{
    // Holds the indices of the Boolean records to switch on; those not listed are switched off.
    // Index 3 is the regulation mode and has its own column.
    QTest::addColumn<QVector<int>>("setRecords");
    QTest::addColumn<int>("reglMode");
    QTest::addColumn<int>("expected");

    // Record order: threshold active, emergency fan on, night setback, regulation mode, alarm,
    // warning, operation.
    QTest::newRow("nothing") << QVector<int> {} << 1 << 0x0000;
    // The threshold gives bit 15. The emergency fan adds bit 0 just in combination with it, which
    // the two rows after this one show: the threshold alone reads 0x8000 and the emergency fan
    // alone reads 0.
    QTest::newRow("threshold and emergency fan") << QVector<int> { 0, 1 } << 1 << 0x8001;
    QTest::newRow("threshold alone") << QVector<int> { 0 } << 1 << 0x8000;
    QTest::newRow("emergency fan alone") << QVector<int> { 1 } << 1 << 0x0000;
    // Warning and alarm share bit 3, so either of them gives 0x0008, and both together still give
    // that one bit in the last row.
    QTest::newRow("warning alone") << QVector<int> { 5 } << 1 << 0x0008;
    QTest::newRow("alarm alone") << QVector<int> { 4 } << 1 << 0x0008;
    // Mode 2 gives bit 10, while mode 1 in the rows above adds nothing.
    QTest::newRow("heating") << QVector<int> {} << 2 << 0x0400;
    // 0x860D is bits 15, 10, 9, 3, 2 and 0. Bits 9 and 2 appear in no other row, as this is the
    // one row that sets records 2 and 6.
    QTest::newRow("all") << QVector<int> { 0, 1, 2, 4, 5, 6 } << 2 << 0x860D;
}

void TestOldConverters::statusWord()
{
    QFETCH(QVector<int>, setRecords);
    QFETCH(int, reglMode);
    QFETCH(int, expected);
    const auto points = statusRecords(m_tree);
    // Records to be off are written too, since the previous row may have left them on. Indices 1
    // and 3 are missing here because their points have other types and need their own setRecord
    // call.
    for (const std::size_t index : { 0u, 2u, 4u, 5u, 6u })
        setRecord<Data::Tree::BoolProcessData>(points, index, setRecords.contains(int(index)));
    setRecord<Data::Tree::BoolParam>(points, 1, setRecords.contains(1));
    setRecord<Data::Tree::EnumProcessData>(points, 3, reglMode);
    Net::Modbus::Old::ConvertVrdState converter;
    QCOMPARE(converter.convertFromDataPoints(points), quint16(expected));
}

void TestOldConverters::alarmWord()
{
    ConvertStrategy::Points points;
    // The position in the list decides the bit: input 0 goes to bit 0 and input 3 to bit 3, which
    // together make 0x000F.
    for (int input = 0; input < 4; ++input) {
        const auto alarm = m_tree.point<Data::Tree::BoolProcessData>(Paths::envDevicesIocAnalogInput(input),
            ParamClass::SignalMonitorStateAlarm);
        QVERIFY(alarm);
        alarm->setContent(true);
        points.emplace_back(alarm);
    }
    // The fifth record lands in bit 15 rather than in bit 4, so the first word is 0x8000 + 0x000F
    // = 0x800F.
    const auto allFans = m_tree.point<Data::Tree::BoolProcessData>(Paths::motorManagementFeaturesDiagnosis(),
        ParamClass::AllFansAlarmActive);
    allFans->setContent(true);
    points.emplace_back(allFans);
    Net::Modbus::Old::ConvertVrdAlarms converter;
    QCOMPARE(converter.convertFromDataPoints(points), quint16(0x800F));
    // A point without content counts as no alarm. Clearing input 0 this way and setting the fan
    // alarm to false removes bits 0 and 15 and leaves 0x000E.
    std::dynamic_pointer_cast<Data::Tree::BoolProcessData>(points[0].dataPoint())->setContent(std::nullopt);
    allFans->setContent(false);
    QCOMPARE(converter.convertFromDataPoints(points), quint16(0x000E));
}

void TestOldConverters::fanTemperatures_data()
{
    QTest::addColumn<double>("motor");
    QTest::addColumn<double>("electronics");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("expected");

    // The motor goes to the high byte and the electronics to the low byte, with the fraction cut
    // off: 65.7 gives 65 = 0x41 and 48.2 gives 48 = 0x30.
    QTest::newRow("SI") << 65.7 << 48.2 << false << 0x4130;
    // The fraction is cut after the conversion to Fahrenheit: 65.7 degC is 150.26 degF, so 150 =
    // 0x96, and 48.2 degC is 118.76 degF, so 118 = 0x76. Cutting first would give 149 for the
    // motor.
    QTest::newRow("IP") << 65.7 << 48.2 << true << 0x9676;
    // Each byte is limited to 0 to 255 on its own, so a value out of range does not spill into its
    // neighbour: -5 becomes 0x00 here and 300 becomes 0xFF in the next row.
    QTest::newRow("below zero") << -5.0 << 48.2 << false << 0x0030;
    QTest::newRow("beyond a byte") << 300.0 << 20.0 << false << 0xFF14;
    // NaN reads as 0, and the valid electronics temperature still shows as 0x14.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 20.0 << false << 0x0014;
}

void TestOldConverters::fanTemperatures()
{
    QFETCH(double, motor);
    QFETCH(double, electronics);
    QFETCH(bool, imperial);
    QFETCH(int, expected);
    setImperial(m_tree, imperial);
    const auto fan = Paths::envActuatorsEcFan(0);
    const auto motorTemp = m_tree.point<Data::Tree::Float64ProcessData>(fan, ParamClass::EcFanMotorTemp);
    const auto electronicsTemp = m_tree.point<Data::Tree::Float64ProcessData>(fan, ParamClass::EcFanElectronicTemp);
    QVERIFY(motorTemp && electronicsTemp);
    // The contents are in degC in either unit system; just the register value changes with the
    // unit system.
    motorTemp->setContent(motor);
    electronicsTemp->setContent(electronics);
    Net::Modbus::Old::ConvertEcFanTemp converter;
    // The order of this list, motor before electronics, decides which byte each temperature gets.
    QCOMPARE(converter.convertFromDataPoints({ MetaDataPoint(motorTemp), MetaDataPoint(electronicsTemp) }),
        quint16(expected));
}

void TestOldConverters::saturatedNumbers_data()
{
    // The parameter class travels as an int and is cast back in the test. It selects the point and
    // with it the range: the temperature rows end at signed limits, the power and percent rows at
    // unsigned ones.
    QTest::addColumn<int>("paramClass");
    QTest::addColumn<double>("content");
    QTest::addColumn<int>("expected");

    // A value beyond the register shows its nearest limit instead of wrapping.
    QTest::newRow("3300 degC") << int(ParamClass::EcFanMotorTemp) << 3300.0 << 32767;
    // 0x8000 is -32768, the lowest signed value. As -3300 itself would fit into 16 bits, reaching
    // the limit shows that temperatures are scaled up before they are limited.
    QTest::newRow("-3300 degC") << int(ParamClass::EcFanMotorTemp) << -3300.0 << 0x8000;
    QTest::newRow("70000 W") << int(ParamClass::EcFanPower) << 70000.0 << 65535;
    QTest::newRow("1450.4 rpm") << int(ParamClass::EcFanSpeedRpm) << 1450.4 << 1450;
    QTest::newRow("-3 percent") << int(ParamClass::EcFanSpeedPercent) << -3.0 << 0;
    // Infinity does not count as a very large number: it gives 0, not the upper limit 32767.
    QTest::newRow("infinite") << int(ParamClass::EcFanMotorTemp) << std::numeric_limits<double>::infinity() << 0;
}

void TestOldConverters::saturatedNumbers()
{
    QFETCH(int, paramClass);
    QFETCH(double, content);
    QFETCH(int, expected);
    setImperial(m_tree, false);
    const auto point
        = m_tree.point<Data::Tree::Float64ProcessData>(Paths::envActuatorsEcFan(1), ParamClass::Id(paramClass));
    QVERIFY(point);
    point->setContent(content);
    Net::Modbus::Old::ConvertFloat64 converter;
    QCOMPARE(converter.convertFromDataPoints({ MetaDataPoint(point) }), quint16(expected));

    // Integers saturate the same way: -1 reads 0, 65536 reads 65535.
    const auto count
        = m_tree.point<Data::Tree::Int64ProcessData>(Paths::envActuatorsEcFan(1), ParamClass::EcFanOperatingTime);
    // This part does not use the row's columns and simply runs again with each row. Without the
    // limit, the low 16 bits of -1 would read 65535 and those of 65536 would read 0.
    Net::Modbus::Old::ConvertInt64 integer;
    QVERIFY(count);
    count->setContent(-1);
    QCOMPARE(integer.convertFromDataPoints({ MetaDataPoint(count) }), quint16(0));
    count->setContent(65536);
    QCOMPARE(integer.convertFromDataPoints({ MetaDataPoint(count) }), quint16(65535));
}

void TestOldConverters::float64WritesInTheParametersUnit()
{
    setImperial(m_tree, false);
    const auto percent
        = m_tree.point<Data::Tree::Float64Param>(Paths::motorManagementFeaturesManualMode(), ParamClass::ManualFanCv);
    QVERIFY(percent);
    Net::Modbus::Old::ConvertFloat64 converter;
    // A percentage is written unscaled: 55 in the register becomes 55.0 in the parameter, not 5.5.
    converter.convertFromModDataPoint(percent, 55);
    QCOMPARE(percent->content(), std::optional<double>(55.0));
    // Process data are never written.
    const auto speed
        = m_tree.point<Data::Tree::Float64ProcessData>(Paths::envActuatorsEcFan(1), ParamClass::EcFanSpeedRpm);
    // saturatedNumbers uses this same point, so a known speed is set first. The comparison with
    // 100.0 then proves that the write of 300 had no effect.
    speed->setContent(100.0);
    converter.convertFromModDataPoint(speed, 300);
    QCOMPARE(speed->content(), std::optional<double>(100.0));
}

void TestOldConverters::rawSignal_data()
{
    using Profile = Data::Enum::AnalogInputProfile;
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("measuredClass");
    QTest::addColumn<double>("measured");
    QTest::addColumn<int>("expected");
    // Current and voltage are shown in tenths and rounded: 12.34 mA gives 123, and 6.06 V is 60.6
    // tenths and gives 61. Resistance is shown in whole units, so 1096.4 gives 1096.
    QTest::newRow("4-20 mA") << int(Profile::Current_4_20mA) << int(ParamClass::AnalogInputCurrent) << 12.34 << 123;
    QTest::newRow("2-10 V") << int(Profile::Voltage_2_10V) << int(ParamClass::AnalogInputVoltage) << 6.06 << 61;
    QTest::newRow("RTD, below the half") << int(Profile::ResistanceThermometer)
                                         << int(ParamClass::AnalogInputResistance) << 1096.4 << 1096;
    QTest::newRow("RTD, the half") << int(Profile::ResistanceThermometer) << int(ParamClass::AnalogInputResistance)
                                   << 1096.5 << 1097;
    // Beyond the register the value saturates instead of keeping its low 16 bits.
    QTest::newRow("RTD, beyond 16 bits") << int(Profile::ResistanceThermometer)
                                         << int(ParamClass::AnalogInputResistance) << 70000.0 << 65535;
    // -0.2 mA would be -2 tenths; the register holds no negative values here and reads 0.
    QTest::newRow("negative current") << int(Profile::Current_0_20mA) << int(ParamClass::AnalogInputCurrent) << -0.2
                                      << 0;
    // Profile 0 makes the test drop the profile record, and the expected column is then ignored:
    // 5.0 V has to read 50.
    QTest::newRow("no profile") << 0 << int(ParamClass::AnalogInputVoltage) << 5.0 << 0;
    // The profile asks for the current, which the test has set to 0.0, so the 5.0 V that is
    // present must not show.
    QTest::newRow("voltage of a current input")
        << int(Profile::CustomCurrent) << int(ParamClass::AnalogInputVoltage) << 5.0 << 0;
}

// The raw measurement in the quantity of the input's profile.
void TestOldConverters::rawSignal()
{
    QFETCH(int, profile);
    QFETCH(int, measuredClass);
    QFETCH(double, measured);
    QFETCH(int, expected);
    const auto &input = Paths::envDevicesIocAnalogInput(1);
    const auto profileParam = m_tree.point<Data::Tree::EnumParam>(input, ParamClass::AnalogInputProfile);
    ConvertStrategy::Points points { MetaDataPoint(profileParam) };
    for (const ParamClass::Id paramClass :
        { ParamClass::AnalogInputCurrent, ParamClass::AnalogInputVoltage, ParamClass::AnalogInputResistance }) {
        const auto value = m_tree.point<Data::Tree::Float64ProcessData>(input, paramClass);
        // The two quantities not under test are set to zero, so that a value left by an earlier
        // row cannot pass for the right one.
        value->setContent(paramClass == measuredClass ? measured : 0.0);
        points.emplace_back(value);
    }
    // The result of setContent is compared because a refused profile would leave the previous
    // row's profile in force. For profile 0 the first record is erased, which leaves the three
    // measurements.
    if (profile)
        QCOMPARE(profileParam->setContent(profile), Data::Tree::DataPointError::None);
    else
        points.erase(points.begin());
    Net::Modbus::Old::ConvertRawAiSignal converter;
    // Without a profile record the input counts as a voltage input.
    QCOMPARE(converter.convertFromDataPoints(points), quint16(profile ? expected : 50));
}

void TestOldConverters::setpoint_data()
{
    QTest::addColumn<int>("heatExchanger");
    QTest::addColumn<int>("refrigerant");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("expected");
    QTest::addColumn<quint16>("written");
    QTest::addColumn<double>("tempSpAfter");
    QTest::addColumn<double>("pressSpAfter");
    using Data::Enum::HeatExchanger;
    using Data::Enum::Refrigerant;
    // TempSp 35.0 degC and PressSp 12.5 bar before each row; 95.0 degF is 35.0 degC.
    QTest::newRow("condenser, R134a, SI")
        << int(HeatExchanger::Condenser) << int(Refrigerant::R134a) << false << 350 << quint16(400) << 40.0 << 12.5;
    // Registers hold tenths of the displayed unit: 35.0 degC is 95.0 degF and reads 950, and
    // writing 1040 means 104.0 degF, which is stored as 40.0 degC.
    QTest::newRow("condenser, R134a, IP")
        << int(HeatExchanger::Condenser) << int(Refrigerant::R134a) << true << 950 << quint16(1040) << 40.0 << 12.5;
    // Without a known refrigerant the condenser works on the pressure: 12.5 bar reads 125, and
    // writing 150 stores 15.0 bar and leaves the temperature at 35.0.
    QTest::newRow("condenser, unknown refrigerant, SI")
        << int(HeatExchanger::Condenser) << int(Refrigerant::Unknown) << false << 125 << quint16(150) << 35.0 << 15.0;
    // 12.5 bar is about 181.3 psi and reads 1813. Writing the same number back must give 12.5 bar
    // again, apart from the rounding to a tenth of a psi.
    QTest::newRow("condenser, unknown refrigerant, IP")
        << int(HeatExchanger::Condenser) << int(Refrigerant::Unknown) << true << 1813 << quint16(1813) << 35.0 << 12.5;
    // 0xFFCE is -50 as a signed 16-bit number, so the write stores -5.0 degC.
    QTest::newRow("dry cooler, negative write")
        << int(HeatExchanger::DryCooler) << int(Refrigerant::R134a) << false << 350 << quint16(0xFFCE) << -5.0 << 12.5;
}

// The set point that the coil's type and refrigerant select, read and written in the unit system.
void TestOldConverters::setpoint()
{
    QFETCH(int, heatExchanger);
    QFETCH(int, refrigerant);
    QFETCH(bool, imperial);
    QFETCH(int, expected);
    QFETCH(quint16, written);
    QFETCH(double, tempSpAfter);
    QFETCH(double, pressSpAfter);
    setImperial(m_tree, imperial);
    const auto &coil = Paths::heatExchangerCoilsCoil(0);
    const auto &setpointNode = Paths::motorManagementRegulationForCoilSetpoint(0, 0);
    const auto tempSp = m_tree.point<Data::Tree::Float64Param>(setpointNode, ParamClass::TempSp);
    const auto pressSp = m_tree.point<Data::Tree::Float64Param>(setpointNode, ParamClass::PressSp);
    QCOMPARE(m_tree.point<Data::Tree::EnumParam>(coil, ParamClass::HeatExchanger)->setContent(heatExchanger),
        Data::Tree::DataPointError::None);
    QCOMPARE(m_tree.point<Data::Tree::EnumParam>(coil, ParamClass::Refrigerant)->setContent(refrigerant),
        Data::Tree::DataPointError::None);
    // Both set points are reset for each row, because the write at the end of the previous row
    // changed one of them.
    tempSp->setContent(35.0);
    pressSp->setContent(12.5);
    // The converter expects the order refrigerant, heat exchanger, pressure, temperature.
    const ConvertStrategy::Points points { MetaDataPoint(
                                               m_tree.point<Data::Tree::EnumParam>(coil, ParamClass::Refrigerant)),
        MetaDataPoint(m_tree.point<Data::Tree::EnumParam>(coil, ParamClass::HeatExchanger)), MetaDataPoint(pressSp),
        MetaDataPoint(tempSp) };
    Net::Modbus::Old::ConvertSetpoint converter;
    QCOMPARE(converter.convertFromDataPoints(points), quint16(expected));
    // The point handed over is the refrigerant, yet the value has to arrive in the temperature or
    // pressure set point that the selection names. The same converter has done a read just before.
    converter.convertFromModDataPoint(points.front().dataPoint(), written);
    // Comparing hundredths absorbs the loss of the conversion: 181.3 psi comes back as roughly
    // 12.5003 bar, which still rounds to 1250.
    QCOMPARE(qRound(*tempSp->content() * 100), qRound(tempSpAfter * 100));
    QCOMPARE(qRound(*pressSp->content() * 100), qRound(pressSpAfter * 100));
}

// A dry cooler rounds half away from zero; a change of refrigerant moves both what the register
// shows and where a write goes; another heat-exchanger type shows nothing and takes nothing.
void TestOldConverters::setpointFollowsTheRefrigerant()
{
    setImperial(m_tree, false);
    const auto &coil = Paths::heatExchangerCoilsCoil(0);
    const auto &setpointNode = Paths::motorManagementRegulationForCoilSetpoint(0, 1);
    const auto heatExchanger = m_tree.point<Data::Tree::EnumParam>(coil, ParamClass::HeatExchanger);
    const auto refrigerant = m_tree.point<Data::Tree::EnumParam>(coil, ParamClass::Refrigerant);
    const auto tempSp = m_tree.point<Data::Tree::Float64Param>(setpointNode, ParamClass::TempSp);
    const auto pressSp = m_tree.point<Data::Tree::Float64Param>(setpointNode, ParamClass::PressSp);
    const ConvertStrategy::Points points { MetaDataPoint(refrigerant), MetaDataPoint(heatExchanger),
        MetaDataPoint(pressSp), MetaDataPoint(tempSp) };
    Net::Modbus::Old::ConvertSetpoint converter;
    heatExchanger->setContent(Data::Enum::HeatExchanger::DryCooler);
    // -5.25 degC is -52.5 tenths and rounds to -53, which the unsigned register shows as 0xFFCB.
    tempSp->setContent(-5.25);
    QCOMPARE(converter.convertFromDataPoints(points), quint16(qint16(-53)));

    heatExchanger->setContent(Data::Enum::HeatExchanger::Condenser);
    refrigerant->setContent(Data::Enum::Refrigerant::Unknown);
    pressSp->setContent(10.0);
    QCOMPARE(converter.convertFromDataPoints(points), quint16(100));
    // TempSp still holds -5.25, so the same converter has to read -53 again as soon as the
    // refrigerant is known. The selection is thus made anew at each read and not kept from the
    // first one.
    refrigerant->setContent(Data::Enum::Refrigerant::R134a);
    QCOMPARE(converter.convertFromDataPoints(points), quint16(qint16(-53)));
    // 300 tenths go to the temperature as 30.0, while the pressure keeps the 10.0 set above.
    converter.convertFromModDataPoint(refrigerant, 300);
    QCOMPARE(tempSp->content(), std::optional<double>(30.0));
    QCOMPARE(pressSp->content(), std::optional<double>(10.0));
}

// The class with Q_OBJECT lives in a .cpp file, so the moc output has to be included below, or its
// meta-object is missing at link time.
QTEST_GUILESS_MAIN(TestOldConverters)
#include "tst_oldconverters.moc"
