// Every input register of the compatibility map, from the older controller family's register list:
// each key at its address, each source given a value of its own, and nothing else of the input
// image moving with it. A swapped row of the map's tables shows as a source in the wrong register.

#include "OldMapFixture.h"

#include "data/enum/AnalogInputProfile.h"
#include "data/tree/Paths.h"
#include "data/tree/point/DataPoint.h"
#include "maps/old/ServerRegister.h"
#include "maps/old/Storage.h"

#include <QMetaEnum>
#include <QTest>

#include <map>
#include <utility>

using Net::Modbus::Old::ServerRegister;
using TestSupport::OldMapFixture;
namespace Paths = Data::Tree::Paths;
using Data::Tree::ParamClass;
using Data::Tree::PurePath;

namespace {

// The register rows cover fans 1 to 3, while the key rows list addresses for 16. The registers of
// the other fans are still part of the compared image, so a value that lands on one of them fails
// the row.
constexpr int fans = 3;
constexpr quint16 firstInput = 0xD100;
constexpr quint16 lastInput = 0xD212;

// A data point that a row gives a value, by its node and class.
struct Source
{
    PurePath path;
    ParamClass::Id paramClass;
};

// Register address to value: what a row expects to move in the input image.
using Changes = std::map<int, int>;
using Image = std::map<int, int>;

void addKeyColumns()
{
    QTest::addColumn<QByteArray>("enumName");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("value");
}

// The row name joins both parts because a key can occur in two enumerations: Free4 gives the rows
// "VrdStatus Free4" and "VrdFails Free4".
void keyRow(const char *enumName, const QByteArray &key, int value)
{
    QTest::newRow(QByteArray(enumName).append(' ').append(key)) << QByteArray(enumName) << key << value;
}

// The keys of one per-fan family: prefix1 at first, prefix2 at first + 1, …
void familyKeys(const char *prefix, int first, int count)
{
    for (int n = 1; n <= count; ++n)
        keyRow("InputRegister", QByteArray(prefix) + QByteArray::number(n), first + n - 1);
}

// Keys at consecutive values from first.
void keyRun(const char *enumName, int first, std::initializer_list<const char *> keys)
{
    // first is the function's own copy and runs along as the counter, so the order of the list
    // assigns the values: the third key of a run from 0xD100 is expected at 0xD102.
    for (const char *key : keys)
        keyRow(enumName, key, first++);
}

// A data point set before the image is compared: a condition that a row's source needs.
struct Setting
{
    Source source;
    QVariant content;
};

void addSourceColumns()
{
    QTest::addColumn<QVector<Setting>>("conditions");
    QTest::addColumn<Source>("source");
    QTest::addColumn<QVariant>("content");
    QTest::addColumn<Changes>("changes");
}

// Each entry of changes is the register's whole value, not a mask. An empty map has a meaning too:
// the source takes its content but must leave the image as it was.
void sourceRow(const QByteArray &name, const Source &source, const QVariant &content, Changes changes,
    QVector<Setting> conditions = {})
{
    QTest::newRow(name.constData()) << std::move(conditions) << source << content << std::move(changes);
}

// Expects the word to hold this one bit and nothing else, which works because the word is 0 before
// the source is set: bit 3 of 0xD206 is expected as 0x0008. A source whose condition already sets
// a bit in the word needs sourceRow() with the full value.
void bitRow(const QByteArray &name, const Source &source, int address, int bit)
{
    sourceRow(name, source, true, { { address, 1 << bit } });
}

QByteArray hex(int address)
{
    return "0x" + QByteArray::number(address, 16).toUpper();
}

// The four states of a signal monitor, bits 0 to 3 of a state word, or 8 to 11 at offset 8.
void monitorStateRows(const char *name, const PurePath &monitor, int address, int offset = 0)
{
    // The position in this list is the bit number before the offset. At offset 8 the active state
    // is expected as 0x0100 and the high state as 0x0800, so reordering the entries changes what
    // is tested.
    const std::pair<ParamClass::Id, const char *> states[] = {
        { ParamClass::SignalMonitorStateActive, "active" },
        { ParamClass::SignalMonitorStateAlarm, "alarm" },
        { ParamClass::SignalMonitorStateLow, "low" },
        { ParamClass::SignalMonitorStateHigh, "high" },
    };
    int bit = offset;
    for (const auto &[paramClass, state] : states)
        bitRow(hex(address) + ' ' + name + ' ' + state, { monitor, paramClass }, address, bit++);
}

} // namespace

// These types travel through test columns, which need them known to the meta-type system. The
// macro has to stand outside the unnamed namespace, and it takes Changes by its alias because the
// comma in std::map<int, int> would split the macro's argument.
Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(Setting)
Q_DECLARE_METATYPE(Changes)

class TestOldInputTables : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the slots by name: initTestCase() runs once before the rest, a slot ending in
    // _data fills the table for the slot it is named after, and cleanup() runs after each row of
    // both tests.
    void initTestCase();
    void keys_data();
    void keys();
    void registers_data();
    void registers();
    void cleanup();

private:
    Image inputImage() const;
    // Whether the source's data point is there and took a content.
    bool set(const Source &source, const QVariant &content);

    std::unique_ptr<OldMapFixture> m_fixture;
    // The image with every source at rest, as each row finds it.
    Image m_restingImage;
    // What the running row has set, undone by cleanup().
    std::vector<Setting> m_settings;
};

void TestOldInputTables::initTestCase()
{
    // The fan count goes in through the callback handed to the fixture's constructor, so it is
    // part of the resting state and no row has to set or undo it.
    m_fixture = std::make_unique<OldMapFixture>(QStringLiteral("ModbusTcp"), [](const TestSupport::UnitTree &tree) {
        tree.point<Data::Tree::DataPoint>(Paths::heatExchangerFans(), ParamClass::FanCount)->setVariantContent(fans);
    });
    m_restingImage = inputImage();
}

// Every key of the input registers and of the bit words at its place, and no key besides.
void TestOldInputTables::keys_data()
{
    addKeyColumns();
    // Sixteen keys fill 0xD100 to 0xD10F without a gap. The third analog input has no raw value,
    // so its scaled value follows its function directly at 0xD109 and the fourth input starts at
    // 0xD10A.
    keyRun("InputRegister", firstInput,
        { "LoadUnitNumber", "DigitalInputsStatus", "FunctionAi1", "RawValueAi1", "ScaledValueAi1", "FunctionAi2",
            "RawValueAi2", "ScaledValueAi2", "FunctionAi3", "ScaledValueAi3", "FunctionAi4", "RawValueAi4",
            "ScaledValueAi4", "ManualModeStatus", "ManualModeControlValue", "TypeOfMotorControl" });
    // This key and the next name the same address. keys() looks up the value by key, so both are
    // checked; a lookup by value could return just one of the two names.
    keyRow("InputRegister", "EnergyConsumpOverallFc", 0xD110);
    keyRow("InputRegister", "EnergyConsumpAllFans", 0xD110);
    familyKeys("EnergyConsumpFan", 0xD111, 16);
    familyKeys("EnergyConsumpFc", 0xD111, 9);
    familyKeys("TempFan", 0xD131, 16);
    keyRow("InputRegister", "TempFc1Fc2", 0xD141);
    keyRow("InputRegister", "TempFc3Fc4", 0xD142);
    keyRow("InputRegister", "TempFc5Fc6", 0xD143);
    keyRow("InputRegister", "TempFc7Fc8", 0xD144);
    keyRow("InputRegister", "TempFc9", 0xD145);
    familyKeys("RpmFan", 0xD151, 16);
    keyRow("InputRegister", "VrdAlarms", 0xD170);
    // The families of 16 lie back to back here: 0xD171 to 0xD180 for the errors, 0xD181 to 0xD190
    // for the speed in percent. A start address off by one would overlap the neighbouring family.
    familyKeys("ErrorsFan", 0xD171, 16);
    familyKeys("RotationSpeedInPctFan", 0xD181, 16);
    familyKeys("ErrorsFc", 0xD1A0, 9);
    familyKeys("OperatingHoursFan", 0xD1A9, 16);
    // The twentieth key, LastInputRegister, comes out at 0xD213, one past lastInput: it has a key
    // but no place in the compared image.
    keyRun("InputRegister", 0xD200,
        { "AirVolume", "DigitalOutputsStatus", "StepsStatus", "ErrorInputs", "DigitalOutputsStateWesk",
            "DigitalInputsStateWesk", "VrdStatusInformation", "AlarmStatusAi1", "AlarmStatusAi2", "AlarmStatusAi3",
            "AlarmStatusAi4", "SpreadAlarmStatus", "TempAlarmStatus", "HeatRecoveryStatus1", "HeatRecoveryStatus2",
            "PositionValve1", "PositionValve2", "KluSoftwVersion", "PowerUnitSoftwVersion", "LastInputRegister" });

    // The values in the three bit-word enumerations are bit numbers, not masks: Hall is 7, not
    // 0x80.
    keyRun("Alarms", 0,
        { "MotorOverheated", "PowerOverheated", "Phase", "FanFailure", "CableBreak", "Blocked", "WrongFan", "Hall",
            "ElectronicsOverheated", "Brake", "CircuitVoltageHigh", "CircuitVoltageLow", "Communication",
            "SupplyVoltageLow", "SupplyVoltageHigh", "Unknown" });
    // The placeholder keys Free4 to Free7 hold bits 4 to 7 and must stay in the list, or
    // SetpointActive would be expected at 4 instead of 8.
    keyRun("VrdStatus", 0,
        { "ThresholdEmcyFanActive", "ExtBusModulActive", "RegulationActive", "AlarmActive", "Free4", "Free5", "Free6",
            "Free7", "SetpointActive", "NightSetbackActive", "CurrentReglMode", "SpOffsetActive",
            "MaintenanceRunActive", "InverseRunActive", "FanExtOff", "ThresholdActive" });
    keyRun("VrdFails", 0,
        { "SensorAi1AlarmActive", "SensorAi2AlarmActive", "SensorAi3AlarmActive", "SensorAi4AlarmActive",
            "OnlyForPhasecut", "PumpeAlarmActive", "Free1", "NoSensorActive", "Free2", "FanGroup1AlarmActive",
            "FanGroup2AlarmActive", "Free3", "Free4", "OnlyForVrdStep", "EcControllerAlarmActive",
            "AllFansAlarmActive" });
}

void TestOldInputTables::keys()
{
    QFETCH(QByteArray, enumName);
    QFETCH(QByteArray, key);
    QFETCH(int, value);
    const QMetaObject &meta = ServerRegister::staticMetaObject;
    const QMetaEnum keys = meta.enumerator(meta.indexOfEnumerator(enumName.constData()));
    QVERIFY(keys.isValid());
    bool found = false;
    QCOMPARE(keys.keyToValue(key.constData(), &found), value);
    QVERIFY(found);

    // The rows of each enumeration are all of its keys: one left out of the list would be unchecked.
    static const std::map<QByteArray, int> keyCounts { { "InputRegister", 158 }, { "Alarms", 16 }, { "VrdStatus", 16 },
        { "VrdFails", 16 } };
    // keyCount() counts names, not distinct values: the two keys sharing 0xD110 count as two, and
    // LastInputRegister counts as well. A key added to an enumeration needs a row and a higher
    // count above.
    QCOMPARE(keys.keyCount(), keyCounts.at(enumName));
}

void TestOldInputTables::registers_data()
{
    addSourceColumns();
    const auto fanPoint = [](int fan, ParamClass::Id paramClass) {
        return Source { Paths::envActuatorsEcFan(fan), paramClass };
    };
    const auto ioc = [](const PurePath &path) { return Source { path, ParamClass::DigitalSignalValue }; };

    sourceRow("0xD10D manual mode on", { Paths::motorManagementFeaturesManualMode(), ParamClass::ManualFanOn }, true,
        { { 0xD10D, 1 } });
    sourceRow("0xD10E manual control value", { Paths::motorManagementFeaturesManualMode(), ParamClass::ManualFanCv },
        42.4, { { 0xD10E, 42 } });
    sourceRow("0xD110 power of all fans", { Paths::heatExchangerFans(), ParamClass::FanPower }, 12345.0,
        { { 0xD110, 12345 } });
    sourceRow("0xD200 air volume", { Paths::heatExchangerFans(), ParamClass::FanAirVolume }, 55.4, { { 0xD200, 55 } });
    sourceRow("0xD20F bypass valve",
        { Paths::flowControlRegulationForBypassValveBypassValvePos(0), ParamClass::BypassValvePos }, 33.0,
        { { 0xD20F, 33 } });
    sourceRow("0xD210 HRC valve", { Paths::flowControlRegulationForHrcValveHrcValvePos(0), ParamClass::HrcValvePos },
        44.0, { { 0xD210, 44 } });

    // The raw signal of a current input in tenths of a milliampere; the third input has none.
    const int rawRegisters[] = { 0xD103, 0xD106, 0, 0xD10B };
    for (int input = 0; input < 4; ++input) {
        const PurePath &path = Paths::envDevicesIocAnalogInput(input);
        // The profile is set as a condition, before the image is compared, so a register that it
        // moves itself is not charged to the current.
        const Setting currentInput { { path, ParamClass::AnalogInputProfile },
            int(Data::Enum::AnalogInputProfile::Current_4_20mA) };
        Changes raw;
        // A 0 in rawRegisters leaves the map empty: the third input's row demands that its current
        // moves nothing. The others follow the content, 12.34 giving 123 for the first input and
        // 15.34 giving 153 for the fourth.
        if (rawRegisters[input])
            raw[rawRegisters[input]] = 123 + 10 * input;
        sourceRow("raw current of analog input " + QByteArray::number(input + 1),
            { path, ParamClass::AnalogInputCurrent }, 12.34 + input, raw, { currentInput });
    }

    // Each fan's registers with values of their own, so that one fan's value in another's register shows.
    for (int fan = 0; fan < fans; ++fan) {
        const QByteArray name = " fan " + QByteArray::number(fan + 1);
        sourceRow(hex(0xD111 + fan) + " power" + name, fanPoint(fan, ParamClass::EcFanPower), 1000.0 + fan,
            { { 0xD111 + fan, 1000 + fan } });
        // The motor temperature takes the high byte and loses its fraction by cutting, not
        // rounding: 60.7 gives 60, and 60 << 8 is 0x3C00. The row after it expects the electronics
        // temperature in the low byte.
        sourceRow(hex(0xD131 + fan) + " motor temperature" + name, fanPoint(fan, ParamClass::EcFanMotorTemp),
            60.7 + fan, { { 0xD131 + fan, (60 + fan) << 8 } });
        sourceRow(hex(0xD131 + fan) + " electronics temperature" + name, fanPoint(fan, ParamClass::EcFanElectronicTemp),
            40.2 + fan, { { 0xD131 + fan, 40 + fan } });
        sourceRow(hex(0xD151 + fan) + " speed" + name, fanPoint(fan, ParamClass::EcFanSpeedRpm), 1450.4 + fan,
            { { 0xD151 + fan, 1450 + fan } });
        sourceRow(hex(0xD181 + fan) + " speed in percent" + name, fanPoint(fan, ParamClass::EcFanSpeedPercent),
            71.0 + fan, { { 0xD181 + fan, 71 + fan } });
        sourceRow(hex(0xD1A9 + fan) + " operating hours" + name, fanPoint(fan, ParamClass::EcFanOperatingTime),
            20000 + fan, { { 0xD1A9 + fan, 20000 + fan } });

        const auto alarm = [&](ParamClass::Id paramClass) {
            return Source { Paths::envActuatorsEcFanAlarms(fan), paramClass };
        };
        const auto warning = [&](ParamClass::Id paramClass) {
            return Source { Paths::envActuatorsEcFanWarnings(fan), paramClass };
        };
        // The position in the list is the expected bit of the fan's error word, whichever node the
        // source is on. The fifteen entries cover bits 0 to 14: phase at index 2 is expected as
        // 0x0004, supply voltage high as 0x4000.
        const std::pair<Source, const char *> fails[] = {
            { warning(ParamClass::EcFanWarningMotorTempHigh), "motor overheated" },
            { warning(ParamClass::EcFanWarningPowerTempHigh), "power stage overheated" },
            { alarm(ParamClass::EcFanAlarmPhase), "phase" },
            { fanPoint(fan, ParamClass::EcFanAlarmActive), "fan failure" },
            { fanPoint(fan, ParamClass::EcFanErrorCableBreak), "cable break" },
            { alarm(ParamClass::EcFanAlarmBlocked), "blocked" },
            { warning(ParamClass::EcFanWarningUnknown), "unknown warning" },
            { alarm(ParamClass::EcFanAlarmHall), "Hall sensor" },
            { warning(ParamClass::EcFanWarningElectronicsTempHigh), "electronics overheated" },
            { warning(ParamClass::EcFanWarningBrake), "brake" },
            { warning(ParamClass::EcFanWarningDcVoltageHigh), "DC voltage high" },
            { warning(ParamClass::EcFanWarningDcVoltageLow), "DC voltage low" },
            { alarm(ParamClass::EcFanAlarmCommunication), "communication" },
            { alarm(ParamClass::EcFanAlarmSupplyVoltageLow), "supply voltage low" },
            { alarm(ParamClass::EcFanAlarmSupplyVoltageHigh), "supply voltage high" },
        };
        int bit = 0;
        for (const auto &[source, what] : fails)
            bitRow(hex(0xD171 + fan) + ' ' + what + name, source, 0xD171 + fan, bit++);
    }

    // Inputs and outputs use the same index and the same class, so a swap of the two shows as the
    // bit turning up in the other word.
    for (int input = 0; input < 5; ++input) {
        const QByteArray number = QByteArray::number(input + 1);
        bitRow("0xD101 digital input " + number, ioc(Paths::envDevicesIocDigitalInput(input)), 0xD101, input);
        bitRow("0xD201 digital output " + number, ioc(Paths::envDevicesIocDigitalOutput(input)), 0xD201, input);
    }

    for (int input = 0; input < 4; ++input)
        bitRow("0xD170 signal alarm of analog input " + QByteArray::number(input + 1),
            { Paths::envDevicesIocAnalogInput(input), ParamClass::SignalMonitorStateAlarm }, 0xD170, input);
    bitRow("0xD170 all fans in alarm", { Paths::motorManagementFeaturesDiagnosis(), ParamClass::AllFansAlarmActive },
        0xD170, 15);

    const Source threshold { Paths::motorManagementFeaturesThresholdForCoil(0), ParamClass::ThresholdActive };
    sourceRow("0xD206 emergency fan without threshold", { threshold.path, ParamClass::ThresholdEmcyFanOn }, true, {});
    // The condition has already set bit 15 when the image is compared, and an expected value
    // replaces the whole register. It therefore has to be 0x8001, the threshold's bit and the
    // emergency fan's bit 0 together.
    sourceRow("0xD206 emergency fan", { threshold.path, ParamClass::ThresholdEmcyFanOn }, true, { { 0xD206, 0x8001 } },
        { { threshold, true } });
    bitRow("0xD206 regulation active", ioc(Paths::motorManagementFeaturesDiagnosisMotorReglOperationActive()), 0xD206,
        2);
    // The alarm and the warning summary are both expected at bit 3. Each row sets one of the two,
    // so either has to move the bit without the other.
    bitRow("0xD206 alarm summary", ioc(Paths::motorManagementFeaturesDiagnosisAllReglAlarmActive()), 0xD206, 3);
    bitRow("0xD206 warning summary", ioc(Paths::motorManagementFeaturesDiagnosisAllReglWarningActive()), 0xD206, 3);
    bitRow("0xD206 second set point",
        { Paths::motorManagementRegulationForCoilSetpoint1SwitchSetpoint(0), ParamClass::SignalActive }, 0xD206, 8);
    bitRow("0xD206 night setback", { Paths::motorManagementFeaturesNightSetback(), ParamClass::NightSetbackActive },
        0xD206, 9);
    // A content of 1 must leave bit 10 clear and 2 must set it, so the pair shows that the bit
    // follows the value and not just any content other than 0.
    sourceRow("0xD206 cooling", { Paths::motorManagementRegulationReglMode(), ParamClass::CurrentReglMode }, 1, {});
    sourceRow("0xD206 heating", { Paths::motorManagementRegulationReglMode(), ParamClass::CurrentReglMode }, 2,
        { { 0xD206, 0x0400 } });
    bitRow("0xD206 set-point shifter", { Paths::motorManagementFeaturesSpOffsetForCoil(0), ParamClass::SpOffsetActive },
        0xD206, 11);
    bitRow("0xD206 maintenance run",
        { Paths::motorManagementFeaturesMaintenanceRunForFanGroup(0), ParamClass::MaintenanceRunActive }, 0xD206, 12);
    bitRow("0xD206 inverse run", { Paths::motorManagementFeaturesInverseRun(), ParamClass::InverseRunActive }, 0xD206,
        13);
    bitRow("0xD206 threshold", threshold, 0xD206, 15);

    monitorStateRows("inlet temperature", Paths::motorManagementFeaturesMonitorsForCoilForInletTemp(0), 0xD207);
    monitorStateRows("outlet temperature", Paths::motorManagementFeaturesMonitorsForCoilForOutletTemp(0), 0xD208);
    monitorStateRows("ambient temperature", Paths::motorManagementFeaturesMonitorsForAmbientTemp(), 0xD209);
    monitorStateRows("brine pressure", Paths::motorManagementFeaturesMonitorsForCoilForBrinePress(0), 0xD20A);
    // Two monitors share this word: this one takes bits 0 to 3, the inlet/outlet spread takes bits
    // 8 to 11. The emergency monitors share 0xD20C in the same way.
    monitorStateRows("outlet/ambient spread",
        Paths::motorManagementFeaturesMonitorsForCoilForSpreadOutletTempAmbientTemp(0), 0xD20B);
    monitorStateRows("inlet/outlet spread",
        Paths::motorManagementFeaturesMonitorsForCoilForSpreadInletTempOutletTemp(0), 0xD20B, 8);
    monitorStateRows("bypass valve emergency", Paths::flowControlFeaturesEmcyOperationForBypassValve(0), 0xD20C);
    monitorStateRows("HRC valve emergency", Paths::flowControlFeaturesEmcyOperationForHrcValve(0), 0xD20C, 8);

    const PurePath &diagnosis = Paths::flowControlFeaturesDiagnosisForCoil(0);
    // Bits 1 to 5; bits 0 and 6 are also bits of the second word, below.
    const std::pair<Source, const char *> hrcStatus1[] = {
        { { diagnosis, ParamClass::OutletTempLessBypassValveTempMinPlusBypassValveTempHyst },
            "outlet below bypass minimum plus hysteresis" },
        { { diagnosis, ParamClass::OutletTempLessBypassValveTempMinMinusBypassValveTempHyst },
            "outlet below bypass minimum minus hysteresis" },
        { { diagnosis, ParamClass::InletTempLessHrcValveTempMinAndHrcRequestActive },
            "inlet below HRC minimum, requested" },
        { { diagnosis, ParamClass::InletTempGreaterHrcValveTempMaxAndHrcRequestActive },
            "inlet above HRC maximum, requested" },
        { { diagnosis, ParamClass::InletTempGreaterHrcSystemAlarmTempMaxAndHrcRequestActive },
            "inlet above HRC alarm maximum, requested" },
    };
    // Counting from 1 leaves bit 0 to the source that also moves the second word. The five entries
    // end at bit 5, 0x0020.
    int bit = 1;
    for (const auto &[source, what] : hrcStatus1)
        bitRow(QByteArray("0xD20D ") + what, source, 0xD20D, bit++);
    const PurePath &hrcSystem = Paths::flowControlFeaturesHrcSystemForCoil(0);
    bitRow("0xD20D HRC requested",
        { Paths::flowControlRegulationHrcOperationForCoilHrcRequest(0), ParamClass::HrcRequestActive }, 0xD20D, 8);
    bitRow("0xD20D HRC released", { Paths::flowControlRegulationHrcOperationForCoil(0), ParamClass::HrcReleaseActive },
        0xD20D, 9);
    bitRow("0xD20D HRC alarm", { hrcSystem, ParamClass::HrcSystemAlarmTempMaxActive }, 0xD20D, 10);
    bitRow("0xD20D HRC alarm stop time", { hrcSystem, ParamClass::HrcSystemAlarmStopTimeActive }, 0xD20D, 11);
    bitRow("0xD20D HRC start-up time", { hrcSystem, ParamClass::HrcSystemStartupTimeActive }, 0xD20D, 12);
    bitRow("0xD20D set-point offset at its maximum",
        { Paths::motorManagementFeaturesSpOffsetForCoilLimitSpOffsetMax(0), ParamClass::LimitSpOffsetMaxActive },
        0xD20D, 13);

    sourceRow("0xD20D/0xD20E outlet below bypass minimum", { diagnosis, ParamClass::OutletTempLessBypassValveTempMin },
        true, { { 0xD20D, 0x0001 }, { 0xD20E, 0x0001 } });
    bitRow("0xD20E inlet below HRC minimum", { diagnosis, ParamClass::InletTempLessHrcValveTempMin }, 0xD20E, 1);
    bitRow("0xD20E inlet above HRC maximum", { diagnosis, ParamClass::InletTempGreaterHrcValveTempMax }, 0xD20E, 2);
    // The same source sits at different bits of the two words: bit 6 of 0xD20D and bit 3 of
    // 0xD20E.
    sourceRow("0xD20D/0xD20E inlet above HRC maximum minus hysteresis",
        { diagnosis, ParamClass::InletTempGreaterHrcValveTempMaxMinusHrcValveTempHyst }, true,
        { { 0xD20D, 0x0040 }, { 0xD20E, 0x0008 } });
}

// A source moves its register to the value its coding gives, and no other register of the image.
void TestOldInputTables::registers()
{
    QFETCH(QVector<Setting>, conditions);
    QFETCH(Source, source);
    QFETCH(QVariant, content);
    QFETCH(Changes, changes);
    // Conditions come before the first image, so their own effect is part of the starting point. A
    // condition that does not take ends the row here instead of giving a misleading mismatch.
    for (const Setting &condition : conditions)
        QVERIFY(set(condition.source, condition.content));
    const Image before = inputImage();
    QVERIFY(set(source, content));
    Image expected = before;
    for (const auto &[address, value] : changes)
        expected[address] = value;
    const Image after = inputImage();
    for (int address = firstInput; address <= lastInput; ++address) {
        if (after.at(address) != expected.at(address))
            QFAIL(qPrintable(QStringLiteral("0x%1 reads 0x%2, expected 0x%3")
                                 .arg(address, 0, 16)
                                 .arg(after.at(address), 0, 16)
                                 .arg(expected.at(address), 0, 16)));
    }
}

// Back to nothing for the next row, also after a failed one: the last setting first.
void TestOldInputTables::cleanup()
{
    // The list is taken out before the loop because set() appends to m_settings, and walking the
    // member while it grows would invalidate the iterators. Going backwards, the emergency fan is
    // switched off before the threshold that is its condition.
    const std::vector<Setting> settings = std::exchange(m_settings, {});
    for (auto setting = settings.rbegin(); setting != settings.rend(); ++setting) {
        // The resting content is taken to be false for a boolean and 0 for the rest, whatever the
        // point held at first. The result of set() is not looked at; the comparison at the end
        // decides.
        const QVariant &content = setting->content;
        set(setting->source, content.type() == QVariant::Bool ? QVariant(false) : QVariant(0));
    }
    // set() recorded the undoing too.
    m_settings.clear();
    QCOMPARE(inputImage(), m_restingImage);
}

Image TestOldInputTables::inputImage() const
{
    Image image;
    // Registers are 16 bits wide, so the -1 for an address without a value cannot be mistaken for
    // a register that reads 0xFFFF.
    for (int address = firstInput; address <= lastInput; ++address)
        image[address] = m_fixture->input(quint16(address)).value_or(-1);
    return image;
}

bool TestOldInputTables::set(const Source &source, const QVariant &content)
{
    const auto point = m_fixture->point<Data::Tree::DataPoint>(source.path, source.paramClass);
    if (!point)
        return false;
    // Recorded before the content is set, so cleanup() also undoes a setting that the point did
    // not take or that fails the check afterwards.
    m_settings.push_back({ source, content });
    point->setVariantContent(content);
    return !point->variantContent().isNull();
}

QTEST_GUILESS_MAIN(TestOldInputTables)
#include "tst_oldinputtables.moc"
