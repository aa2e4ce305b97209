/*
 * Builds the whole register map on a unit tree and reads input registers by address, so that the
 * binding of addresses to data points is tested along with the conversion. A test changes data
 * points through the fixture and expects the register to show the new value without any further
 * call. The number of fans is set by a function passed to the fixture's constructor, and one test
 * changes it later while the map is in use. Each test and each data row creates its own fixture,
 * so no content carries over between them.
 */
#include "OldMapFixture.h"

#include "data/enum/AnalogInputProfile.h"
#include "data/tree/Paths.h"
#include "data/tree/node/NodeKey.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/DataPoint.h"
#include "maps/old/DataStoreConverter.h"
#include "maps/old/Storage.h"

#include <QTest>

#include <functional>
#include <set>

using Net::Modbus::Old::ServerRegister;
using TestSupport::OldMapFixture;
namespace Paths = Data::Tree::Paths;
using Data::Tree::ParamClass;
using Input = ServerRegister::InputRegister;

namespace {

using SetUp = std::function<void(const OldMapFixture &)>;

// Writing through the DataPoint base with a variant lets one helper serve parameters and process
// data alike. A null point makes QVERIFY2 leave just this function; the caller goes on, with the
// failure already recorded under the number of the parameter class.
void setTrue(const OldMapFixture &fixture, const Data::Tree::PurePath &path, ParamClass::Id paramClass)
{
    const auto dataPoint = fixture.point<Data::Tree::DataPoint>(path, paramClass);
    QVERIFY2(dataPoint, qPrintable(QStringLiteral("no data point %1").arg(int(paramClass))));
    dataPoint->setVariantContent(true);
}

// A set-up that switches the given data points on.
SetUp on(std::initializer_list<std::pair<Data::Tree::PurePath, ParamClass::Id>> points)
{
    // The list is copied into a vector because the array behind an initializer_list ends with the
    // expression that created it, while the returned function runs later, in bitWords.
    const std::vector<std::pair<Data::Tree::PurePath, ParamClass::Id>> list(points);
    return [list](const OldMapFixture &fixture) {
        for (const auto &[path, paramClass] : list)
            setTrue(fixture, path, paramClass);
    };
}

// The count is captured by value, as the returned function is called after this one has ended. It
// receives the bare unit tree, not the fixture.
OldMapFixture::Prepare fanCount(int count)
{
    return [count](const TestSupport::UnitTree &tree) {
        tree.point<Data::Tree::Int64Param>(Paths::heatExchangerFans(), ParamClass::FanCount)->setContent(count);
    };
}

// Collects the addresses the map's converters are bound to at the time of the call, so a later
// change of the fan count needs a new call. Two converters with the same address would appear as
// one entry.
std::set<quint16> servedInputs(const OldMapFixture &fixture)
{
    std::set<quint16> served;
    for (const auto &converter : fixture.map->inputConverters())
        served.insert(converter->registerAddress());
    return served;
}

} // namespace

// Lets the test table store the std::function in a column and QFETCH take it out again. The macro
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(SetUp)

class TestOldInputRegisters : public QObject
{
    Q_OBJECT

private slots:
    void fanFamiliesFollowTheFanCount();
    void registersOfRemovedFansAreCleared();
    void bitWords_data();
    void bitWords();
    void singleRegisters();
};

// Each per-fan family serves the fans below the count, and only those.
void TestOldInputRegisters::fanFamiliesFollowTheFanCount()
{
    OldMapFixture fixture(QStringLiteral("ModbusTcp"), fanCount(3));
    const std::set<quint16> served = servedInputs(fixture);
    // These are the addresses of fan 0 in each family; fan n follows at first + n, so with three
    // fans the family at 0xD151 serves 0xD151 to 0xD153.
    for (const quint16 first : { 0xD111, 0xD131, 0xD151, 0xD171, 0xD181, 0xD1A9 }) {
        // Sixteen addresses are checked per family. The one at 0xD171 thus ends at 0xD180,
        // directly before the next family at 0xD181; a longer loop would meet that family's served
        // fans and fail.
        for (int fan = 0; fan < 16; ++fan)
            QVERIFY2(served.count(quint16(first + fan)) == (fan < 3 ? 1 : 0),
                qPrintable(QStringLiteral("0x%1").arg(first + fan, 0, 16)));
    }
    QCOMPARE(fixture.map->fanCount(), 3);
}

// Lowering the count clears the registers of the fans that went; raising it binds them again.
void TestOldInputRegisters::registersOfRemovedFansAreCleared()
{
    OldMapFixture fixture(QStringLiteral("ModbusTcp"), fanCount(8));
    const auto speedOf = [&fixture](int fan) {
        return fixture.point<Data::Tree::DataPoint>(Paths::envActuatorsEcFan(fan), ParamClass::EcFanSpeedRpm);
    };
    // Each fan gets its own speed, so a register bound to the wrong fan would show: fan 7 has to
    // read 1007 at 0xD158.
    for (int fan = 0; fan < 8; ++fan)
        speedOf(fan)->setVariantContent(1000 + fan);
    QCOMPARE(fixture.input(0xD151 + 7), std::optional<quint16>(1007));

    const auto count = fixture.point<Data::Tree::Int64Param>(Paths::heatExchangerFans(), ParamClass::FanCount);
    // Fans 0 to 3 stay bound and keep their values. The registers of fans 4 to 7 still answer, but
    // with 0 rather than with the last speed.
    count->setContent(4);
    QCOMPARE(fixture.input(0xD151 + 3), std::optional<quint16>(1003));
    for (int fan = 4; fan < 8; ++fan)
        QCOMPARE(fixture.input(quint16(0xD151 + fan)), std::optional<quint16>(0));
    // The data point of fan 5 still exists and takes the new speed, but its register must no
    // longer follow it.
    speedOf(5)->setVariantContent(1500);
    QCOMPARE(fixture.input(0xD151 + 5), std::optional<quint16>(0));

    // Binding again has to fetch the present content: 1500 was set while the fan was not served,
    // and no further change of the speed follows to trigger an update.
    count->setContent(8);
    QCOMPARE(fixture.input(0xD151 + 5), std::optional<quint16>(1500));
}

void TestOldInputRegisters::bitWords_data()
{
    QTest::addColumn<SetUp>("setUp");
    QTest::addColumn<quint16>("address");
    QTest::addColumn<quint16>("expected");
    const auto threshold = Paths::motorManagementFeaturesThresholdForCoil(0);
    const auto spreadInOut = Paths::motorManagementFeaturesMonitorsForCoilForSpreadInletTempOutletTemp(0);
    const auto spreadOutAmb = Paths::motorManagementFeaturesMonitorsForCoilForSpreadOutletTempAmbientTemp(0);
    const auto hrcDiagnosis = Paths::flowControlFeaturesDiagnosisForCoil(0);
    const auto hrcSystem = Paths::flowControlFeaturesHrcSystemForCoil(0);
    const auto vrdStatus = quint16(Input::VrdStatusInformation);

    // An empty function stands for no set-up. bitWords tests for it, since calling an empty
    // std::function throws.
    QTest::newRow("nothing on") << SetUp() << vrdStatus << quint16(0);
    // Index 2 is the third fan, hence the address 0xD171 + 2 = 0xD173. An alarm and a warning from
    // two different nodes meet in one word, as bits 11 and 2.
    QTest::newRow("fan 3: phase and DC voltage low")
        << on({ { Paths::envActuatorsEcFanAlarms(2), ParamClass::EcFanAlarmPhase },
               { Paths::envActuatorsEcFanWarnings(2), ParamClass::EcFanWarningDcVoltageLow } })
        << quint16(0xD173) << quint16(0x0804);
    QTest::newRow("threshold exceeded") << on({ { threshold, ParamClass::ThresholdActive } }) << vrdStatus
                                        << quint16(0x8000);
    // The emergency fan adds bit 0 to the threshold's bit 15.
    QTest::newRow("threshold with emergency fan")
        << on({ { threshold, ParamClass::ThresholdActive }, { threshold, ParamClass::ThresholdEmcyFanOn } })
        << vrdStatus << quint16(0x8001);
    QTest::newRow("warning summary") << on(
        { { Paths::motorManagementFeaturesDiagnosisAllReglWarningActive(), ParamClass::DigitalSignalValue } })
                                     << vrdStatus << quint16(0x0008);
    QTest::newRow("set-point shifter") << on(
        { { Paths::motorManagementFeaturesSpOffsetForCoil(0), ParamClass::SpOffsetActive } })
                                       << vrdStatus << quint16(0x0800);
    QTest::newRow("second set point") << on(
        { { Paths::motorManagementRegulationForCoilSetpoint1SwitchSetpoint(0), ParamClass::SignalActive } })
                                      << vrdStatus << quint16(0x0100);
    // Input index 2 gives bit 2 and the alarm of all fans gives bit 15, together 0x8004.
    QTest::newRow("input 3 and all fans in alarm")
        << on({ { Paths::envDevicesIocAnalogInput(2), ParamClass::SignalMonitorStateAlarm },
               { Paths::motorManagementFeaturesDiagnosis(), ParamClass::AllFansAlarmActive } })
        << quint16(Input::VrdAlarms) << quint16(0x8004);
    // The two spreads share one register: inlet/outlet uses bits 8 and 9, and outlet/ambient in
    // the next row uses bits 0 and 1.
    QTest::newRow("inlet/outlet spread in alarm") << on(
        { { spreadInOut, ParamClass::SignalMonitorStateActive }, { spreadInOut, ParamClass::SignalMonitorStateAlarm } })
                                                  << quint16(Input::SpreadAlarmStatus) << quint16(0x0300);
    QTest::newRow("outlet/ambient spread in alarm") << on({ { spreadOutAmb, ParamClass::SignalMonitorStateActive },
        { spreadOutAmb, ParamClass::SignalMonitorStateAlarm } })
                                                    << quint16(Input::SpreadAlarmStatus) << quint16(0x0003);
    // Fourteen points are switched on, but 0x3F7F has thirteen bits set, with bits 7, 14 and 15
    // clear. The word is therefore not a plain list of one bit per point.
    QTest::newRow("heat recovery, every condition") << on({ { hrcDiagnosis,
                                                                ParamClass::OutletTempLessBypassValveTempMin },
        { hrcDiagnosis, ParamClass::OutletTempLessBypassValveTempMinPlusBypassValveTempHyst },
        { hrcDiagnosis, ParamClass::OutletTempLessBypassValveTempMinMinusBypassValveTempHyst },
        { hrcDiagnosis, ParamClass::InletTempLessHrcValveTempMinAndHrcRequestActive },
        { hrcDiagnosis, ParamClass::InletTempGreaterHrcValveTempMaxAndHrcRequestActive },
        { hrcDiagnosis, ParamClass::InletTempGreaterHrcSystemAlarmTempMaxAndHrcRequestActive },
        { hrcDiagnosis, ParamClass::InletTempGreaterHrcValveTempMaxMinusHrcValveTempHyst },
        { hrcDiagnosis, ParamClass::InletTempLessHrcValveTempMin },
        { Paths::flowControlRegulationHrcOperationForCoilHrcRequest(0), ParamClass::HrcRequestActive },
        { Paths::flowControlRegulationHrcOperationForCoil(0), ParamClass::HrcReleaseActive },
        { hrcSystem, ParamClass::HrcSystemAlarmTempMaxActive }, { hrcSystem, ParamClass::HrcSystemAlarmStopTimeActive },
        { hrcSystem, ParamClass::HrcSystemStartupTimeActive },
        { Paths::motorManagementFeaturesSpOffsetForCoilLimitSpOffsetMax(0), ParamClass::LimitSpOffsetMaxActive } })
                                                    << quint16(Input::HeatRecoveryStatus1) << quint16(0x3F7F);
    // Inputs count from bit 0, so index 3 gives 0x0008.
    QTest::newRow("digital input 4") << on({ { Paths::envDevicesIocDigitalInput(3), ParamClass::DigitalSignalValue } })
                                     << quint16(Input::DigitalInputsStatus) << quint16(0x0008);
}

// The status and alarm words follow their data points as they change.
void TestOldInputRegisters::bitWords()
{
    QFETCH(SetUp, setUp);
    QFETCH(quint16, address);
    QFETCH(quint16, expected);
    // Three fans are enough for the row that reads the third fan's alarm word.
    OldMapFixture fixture(QStringLiteral("ModbusTcp"), fanCount(3));
    // The map already exists when the points change, so the rows test the update of a register and
    // not just its first value.
    if (setUp)
        setUp(fixture);
    QCOMPARE(fixture.input(address), std::optional<quint16>(expected));
}

// Single registers show their data point; one without a data point behind it reads 0.
void TestOldInputRegisters::singleRegisters()
{
    OldMapFixture fixture(QStringLiteral("ModbusTcp"), fanCount(5));
    QCOMPARE(fixture.input(quint16(Input::LoadUnitNumber)), std::optional<quint16>(5));
    setTrue(fixture, Paths::motorManagementFeaturesManualMode(), ParamClass::ManualFanOn);
    QCOMPARE(fixture.input(quint16(Input::ManualModeStatus)), std::optional<quint16>(1));
    // A register without a data point still has a value: the result is 0, not an empty optional.
    QCOMPARE(fixture.input(quint16(Input::TypeOfMotorControl)), std::optional<quint16>(0));
    QCOMPARE(fixture.input(quint16(Input::KluSoftwVersion)), std::optional<quint16>(1));

    // The fourth input's raw value sits at 0xD10B; the third input has none.
    for (const int index : { 2, 3 }) {
        // The two inputs get different currents, 14.34 and 15.34 mA, so that a mix-up shows in the
        // number. Index 3 has to read 153 tenths.
        const auto &input = Paths::envDevicesIocAnalogInput(index);
        // The profile decides which measured quantity the raw register shows; with this one it is
        // the current set next.
        fixture.point<Data::Tree::DataPoint>(input, ParamClass::AnalogInputProfile)
            ->setVariantContent(int(Data::Enum::AnalogInputProfile::Current_4_20mA));
        fixture.point<Data::Tree::DataPoint>(input, ParamClass::AnalogInputCurrent)->setVariantContent(12.34 + index);
    }
    QCOMPARE(fixture.input(quint16(Input::RawValueAi4)), std::optional<quint16>(153));
    // The first two inputs were not given a value. Reading 0 here also shows that the 143 tenths
    // of the third input have not ended up in a neighbour's register.
    QCOMPARE(fixture.input(quint16(Input::RawValueAi1)), std::optional<quint16>(0));
    QCOMPARE(fixture.input(quint16(Input::RawValueAi2)), std::optional<quint16>(0));
}

QTEST_GUILESS_MAIN(TestOldInputRegisters)
#include "tst_oldinputregisters.moc"
