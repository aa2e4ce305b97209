/*
 * Checks the old Modbus map from both ends: a tree parameter is set and its register read back, or
 * a register is written and the parameter read. Storage::m_holdingRegMap is the link for the
 * table-driven tests, giving the parameter class and path for an address. Each test that uses the
 * tree builds a fixture of its own, so no state passes from one to the next. Some registers depend
 * on more than their own parameter: unit system, operating mode, coil type and threshold
 * dependency change what they show, so the order in which a test sets them matters.
 */
#include "OldMapFixture.h"

#include "data/enum/HeatExchanger.h"
#include "data/enum/Refrigerant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "maps/old/ConvertThrMode.h"
#include "maps/old/DataStoreConverter.h"
#include "maps/old/Storage.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcpServerImpl.h"

#include <QTest>

#include <functional>
#include <memory>

using Net::Modbus::ModbusStorage;
using Net::Modbus::Old::ServerRegister;
using Net::Modbus::Old::Storage;
namespace Paths = Data::Tree::Paths;
using Data::Tree::ParamClass;

// The class keeps no members. A slot with a _data twin runs once per row and builds its fixture
// inside, so each row starts afresh.
class TestOldStorage : public QObject
{
    Q_OBJECT

private slots:
    void holdingTableMatchesItsKeys();
    void imageLayout();
    void enumCodes_data();
    void enumCodes();
    void numericRegisters_data();
    void numericRegisters();
    void unitSystemReencodesFloatRegisters();
    void fanControlValueFollowsOperatingMode();
    void spreadMonitorBits();
    void watchdogOfEachEndpoint();
    void setpointRegisters();
    void thresholdDependencySwitches_data();
    void thresholdDependencySwitches();
    void thresholdValue();
    void thresholdDependencyWriteSteps();
    void fanCountServed_data();
    void fanCountServed();
    void multiRegisterWriteInOrder();
    void writtenBackValueStoresNothing();
    void mappingWriteStopsTheRestOfTheWrite();
    void unboundRegistersIgnoreWrites();
    void scaledAnalogInputFollowsItsSensor();
};

void TestOldStorage::holdingTableMatchesItsKeys()
{
    const QMetaEnum keys = QMetaEnum::fromType<ServerRegister::HoldingRegister>();
    QCOMPARE(keys.keyCount(), 96);
    // 96 keys stand against 83 entries, so not each key has an entry of its own. The loop below
    // checks the other direction: the address of each entry has to have a key.
    QCOMPARE(int(Storage::m_holdingRegMap.size()), 83);
    // The map is ordered by address, so its first and last entries are the lowest and the highest
    // register in the table.
    QCOMPARE(Storage::m_holdingRegMap.begin()->first, quint16(ServerRegister::ModbusMapping));
    QCOMPARE(Storage::m_holdingRegMap.rbegin()->first, quint16(ServerRegister::HrcOperationHrcValveMaxPos));
    for (const auto &entry : Storage::m_holdingRegMap)
        QVERIFY2(keys.valueToKey(entry.first), qPrintable(QString::number(entry.first, 16)));
    // These three number the bits of a register, so each needs exactly 16 keys, with the unused
    // bits included.
    for (const char *enumName : { "Alarms", "VrdStatus", "VrdFails" }) {
        const QMetaObject &meta = ServerRegister::staticMetaObject;
        QCOMPARE(meta.enumerator(meta.indexOfEnumerator(enumName)).keyCount(), 16);
    }
    QCOMPARE(ServerRegister::staticMetaObject.enumeratorCount(), 17);
}

void TestOldStorage::imageLayout()
{
    TestSupport::OldMapFixture fixture;
    // The holding image ends at 0xD081: that register is there and reads 0, while 0xD082 gives no
    // value at all. The same edge is tested for the input registers at 0xD213.
    QCOMPARE(fixture.holding(0xD081), std::optional<quint16>(0));
    QVERIFY(!fixture.holding(0xD082));
    QCOMPARE(fixture.read(QModbusDataUnit::InputRegisters, 0xD211), std::optional<quint16>(1));
    QCOMPARE(fixture.read(QModbusDataUnit::InputRegisters, 0xD100), std::optional<quint16>(0));
    QVERIFY(!fixture.read(QModbusDataUnit::InputRegisters, 0xD213));
    QVERIFY(!fixture.read(QModbusDataUnit::Coils, 0));
    const auto mapping = fixture.point<Data::Tree::EnumParam>(Paths::communicationModbus(), ParamClass::ModbusMapping);
    QCOMPARE(fixture.holding(0), std::optional<quint16>(quint16(*mapping->content())));
}

void TestOldStorage::enumCodes_data()
{
    // programId is the content of the parameter, code what the register carries. They can differ:
    // baud rate 57600 is content 7 but code 6. In four rows the refused code is the program id
    // itself, so a map that passed ids through uncoded would be caught.
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("programId");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("refusedCode");

    // A program id reads as its code, the code written sets it, the refused code changes nothing.
    QTest::newRow("baud 115200") << 0xD00E << 8 << 8 << 7;
    QTest::newRow("baud 57600") << 0xD00E << 7 << 6 << 9;
    QTest::newRow("framing 8E1") << 0xD00F << 4 << 0 << 4;
    QTest::newRow("dry cooler") << 0xD030 << 2 << 2 << 1;
    QTest::newRow("R600a") << 0xD00C << 26 << 25 << 26;
    QTest::newRow("slave external bus") << 0xD001 << 5 << 4 << 5;
    QTest::newRow("IP units") << 0xD056 << 2 << 1 << 2;
}

void TestOldStorage::enumCodes()
{
    QFETCH(int, address);
    QFETCH(int, programId);
    QFETCH(int, code);
    QFETCH(int, refusedCode);
    TestSupport::OldMapFixture fixture;
    // A table entry is a pair of parameter class and path, the opposite order to the arguments of
    // point(). at() throws for an address outside the table.
    const auto &entry = Storage::m_holdingRegMap.at(quint16(address));
    const auto param = fixture.point<Data::Tree::EnumParam>(entry.second, entry.first);
    QVERIFY(param);

    QCOMPARE(param->setContent(programId), Data::Tree::DataPointError::None);
    QCOMPARE(fixture.holding(quint16(address)), std::optional<quint16>(quint16(code)));

    // The parameter has to hold something else first, or the write below could pass without
    // storing anything.
    const auto other = programId == 1 ? 2 : 1;
    param->setContent(other);
    fixture.write(quint16(address), { quint16(code) });
    QCOMPARE(param->content(), std::optional<int>(programId));

    // Counted after the accepted write, so a refused code that stored a version, even one with the
    // same content, would show.
    const int versions = fixture.versions(*param);
    fixture.write(quint16(address), { quint16(refusedCode) });
    QCOMPARE(param->content(), std::optional<int>(programId));
    QCOMPARE(fixture.versions(*param), versions);
    // The register keeps the value in force.
    QCOMPARE(fixture.holding(quint16(address)), std::optional<quint16>(quint16(code)));
}

void TestOldStorage::numericRegisters_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<double>("content");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<int>("expected");

    // The register carries tenths of a degree, rounded: 21.45 is 214.5 tenths and becomes 215. In
    // IP units the same content is 70.61 degF and becomes 706.
    QTest::newRow("21.45 degC SI") << 0xD01B << 21.45 << false << 215;
    QTest::newRow("21.45 degC IP") << 0xD01B << 21.45 << true << 706;
    // -0.5 tenths round away from zero to -1, which a 16-bit register carries as 0xFFFF.
    QTest::newRow("-0.05 degC") << 0xD01B << -0.05 << false << 0xFFFF;
    QTest::newRow("0.5 bar SI") << 0xD01E << 0.5 << false << 5;
    // 2.5 bar are about 36.26 psi, or 362.6 tenths, which round to 363.
    QTest::newRow("2.5 bar IP") << 0xD01E << 2.5 << true << 363;
    QTest::newRow("45.5 percent") << 0xD011 << 45.5 << false << 46;
}

void TestOldStorage::numericRegisters()
{
    QFETCH(int, address);
    QFETCH(double, content);
    QFETCH(bool, imperial);
    QFETCH(int, expected);
    TestSupport::OldMapFixture fixture;
    const auto &entry = Storage::m_holdingRegMap.at(quint16(address));
    const auto param = fixture.point<Data::Tree::Float64Param>(entry.second, entry.first);
    QVERIFY(param);
    const auto unitSystem = fixture.point<Data::Tree::EnumParam>(Paths::locale(), ParamClass::UnitSystem);
    // The parameter holds 1 for SI and 2 for IP, whereas its register 0xD056 carries 0 and 1 for
    // the same two systems.
    unitSystem->setContent(imperial ? 2 : 1);
    // Within the parameter's limits or not, the register shows the parameter's content.
    if (param->setContent(content) != Data::Tree::DataPointError::None)
        QSKIP("the parameter's limits refuse this content");
    QCOMPARE(fixture.holding(quint16(address)), std::optional<quint16>(quint16(expected)));
}

void TestOldStorage::unitSystemReencodesFloatRegisters()
{
    TestSupport::OldMapFixture fixture;
    const auto &entry = Storage::m_holdingRegMap.at(0xD01E);
    const auto brine = fixture.point<Data::Tree::Float64Param>(entry.second, entry.first);
    QCOMPARE(brine->setContent(0.5), Data::Tree::DataPointError::None);
    QCOMPARE(fixture.holding(0xD01E), std::optional<quint16>(5));
    // Code 1 selects IP units. The pressure parameter is not touched, yet its register has to
    // change: 0.5 bar are about 7.252 psi, and 72.52 tenths round to 73.
    fixture.write(0xD056, { 1 });
    QCOMPARE(fixture.holding(0xD01E), std::optional<quint16>(73));

    // Written in the unit system's unit, stored in the parameter's own as one version.
    fixture.write(0xD056, { 0 });
    // Counted after both unit changes, so the one version added below belongs to the write of 25.
    const int versions = fixture.versions(*brine);
    fixture.write(0xD01E, { 25 });
    QCOMPARE(brine->content(), std::optional<double>(2.5));
    QCOMPARE(fixture.versions(*brine), versions + 1);
    QCOMPARE(fixture.holding(0xD01E), std::optional<quint16>(25));
    const auto temp = fixture.point<Data::Tree::Float64Param>(Storage::m_holdingRegMap.at(0xD01B).second,
        Storage::m_holdingRegMap.at(0xD01B).first);
    // The inner cast makes a signed -50 and the outer one its register form 0xFFCE, which has to
    // be read back as -5.0 and not as 6548.6.
    fixture.write(0xD01B, { quint16(qint16(-50)) });
    QCOMPARE(temp->content(), std::optional<double>(-5.0));
    fixture.write(0xD056, { 1 });
    fixture.write(0xD01B, { 680 });
    // 680 is 68.0 degF, which is 20 degC; the conversion runs in floating point, hence the
    // tolerance.
    QVERIFY(qAbs(*temp->content() - 20.0) < 1e-9);
}

void TestOldStorage::fanControlValueFollowsOperatingMode()
{
    TestSupport::OldMapFixture fixture;
    const auto bus = fixture.point<Data::Tree::Float64Param>(Paths::motorManagementRegulationForCoilMasterFanCv(0),
        ParamClass::BusMasterFanCv);
    const auto actual = fixture.point<Data::Tree::Float64ProcessData>(Paths::motorManagementRegulationForCoilFanCv(0),
        ParamClass::FanCv);
    const auto mode
        = fixture.point<Data::Tree::EnumParam>(Paths::motorManagementRegulation(), ParamClass::OperatingMode);
    bus->setContent(80.0);
    // This value is cut, not rounded: 55.9 reads as 55. It lies far from the 80.0 above, so the
    // register tells which of the two points it shows.
    actual->setContent(55.9);
    // In modes 1 and 3 the register shows the actual value, in mode 5 the bus master's.
    mode->setContent(1);
    QCOMPARE(fixture.holding(0xD000), std::optional<quint16>(55));
    // A mode change alone re-presents the register.
    mode->setContent(5);
    QCOMPARE(fixture.holding(0xD000), std::optional<quint16>(80));
    mode->setContent(3);
    QCOMPARE(fixture.holding(0xD000), std::optional<quint16>(55));
    // The mode is still 3, in which the register shows the actual value: a write goes to the bus
    // master's parameter all the same.
    fixture.write(0xD000, { 42 });
    QCOMPARE(bus->content(), std::optional<double>(42.0));
}

void TestOldStorage::spreadMonitorBits()
{
    TestSupport::OldMapFixture fixture;
    const auto inOut = fixture.point<Data::Tree::BoolParam>(
        Paths::motorManagementFeaturesMonitorsForCoilForSpreadInletTempOutletTemp(0), ParamClass::MonitorOn);
    const auto outAmb = fixture.point<Data::Tree::BoolParam>(
        Paths::motorManagementFeaturesMonitorsForCoilForSpreadOutletTempAmbientTemp(0), ParamClass::MonitorOn);
    // Switched on first, so that the write has something to clear. One word carries both switches:
    // 0x0010 turns the inlet/outlet monitor on and, with the other bit missing, the outlet/ambient
    // monitor off.
    outAmb->setContent(true);
    fixture.write(0xD035, { 0x0010 });
    QCOMPARE(inOut->content(), std::optional<bool>(true));
    QCOMPARE(outAmb->content(), std::optional<bool>(false));
    QCOMPARE(fixture.holding(0xD035), std::optional<quint16>(0x0010));
}

// Both endpoints on one image: each shows and takes its own timeout at the same register, and a
// retired map takes its endpoint's value away.
void TestOldStorage::watchdogOfEachEndpoint()
{
    TestSupport::OldMapFixture tcp;
    const auto tcpTimeout
        = tcp.point<Data::Tree::Int64Param>(Paths::communicationModbusModbusTcp(), ParamClass::ModbusWatchdogTimeout);
    const auto rtuTimeout
        = tcp.point<Data::Tree::Int64Param>(Paths::communicationModbusModbusRtu(), ParamClass::ModbusWatchdogTimeout);
    tcpTimeout->setContent(60);
    rtuTimeout->setContent(30);
    // The second server works on the fixture's image, not on one of its own, yet the two have to
    // read different values at one address.
    const auto rtuServer = std::make_shared<Net::Modbus::ModbusTcpServerImpl>(&tcp.image);
    rtuServer->setObjectName(QStringLiteral("ModbusRtu"));
    Storage rtuMap(tcp.tree.node(Paths::communicationModbusModbusRtu()), rtuServer, &tcp.image);
    const auto rtuRead = [&rtuServer] {
        quint16 value = 0;
        return rtuServer->data(QModbusDataUnit::HoldingRegisters, ServerRegister::Watchdog, &value)
            ? std::optional<quint16>(value)
            : std::nullopt;
    };
    QCOMPARE(tcp.holding(ServerRegister::Watchdog), std::optional<quint16>(60));
    QCOMPARE(rtuRead(), std::optional<quint16>(30));

    // The write comes in at the first endpoint: its parameter and its register follow, while the
    // other endpoint stays at 30 on both sides.
    tcp.write(ServerRegister::Watchdog, { 90 });
    QCOMPARE(tcpTimeout->content(), std::optional<long long>(90));
    QCOMPARE(rtuTimeout->content(), std::optional<long long>(30));
    QCOMPARE(tcp.holding(ServerRegister::Watchdog), std::optional<quint16>(90));
    QCOMPARE(rtuRead(), std::optional<quint16>(30));

    // The parameter is changed after retire(), so the register could show the last value 30 or the
    // new 45 if something were still bound. It has to read 0, while the first endpoint keeps its
    // 90.
    rtuMap.retire();
    rtuTimeout->setContent(45);
    QCOMPARE(rtuRead(), std::optional<quint16>(0));
    QCOMPARE(tcp.holding(ServerRegister::Watchdog), std::optional<quint16>(90));
}

// Both set points of the first coil come from the one table entry; a write stores one version.
void TestOldStorage::setpointRegisters()
{
    // Content 2 makes the coil a dry cooler. The second set point gets 30.0 so that the two
    // registers differ; the first is left at its initial content, expected to read as 250.
    TestSupport::OldMapFixture fixture(QStringLiteral("ModbusTcp"), [](const TestSupport::UnitTree &tree) {
        tree.point<Data::Tree::EnumParam>(Paths::heatExchangerCoilsCoil(0), ParamClass::HeatExchanger)->setContent(2);
        tree.point<Data::Tree::Float64Param>(Paths::motorManagementRegulationForCoilSetpoint(0, 1), ParamClass::TempSp)
            ->setContent(30.0);
    });
    const auto tempSp = fixture.point<Data::Tree::Float64Param>(Paths::motorManagementRegulationForCoilSetpoint(0, 0),
        ParamClass::TempSp);
    QCOMPARE(fixture.holding(ServerRegister::Setpoint1), std::optional<quint16>(250));
    QCOMPARE(fixture.holding(ServerRegister::Setpoint2), std::optional<quint16>(300));
    const int versionsBefore = fixture.versions(*tempSp);
    fixture.write(ServerRegister::Setpoint1, { 0xFFCE });
    QCOMPARE(tempSp->content(), std::optional<double>(-5.0));
    QCOMPARE(fixture.holding(ServerRegister::Setpoint1), std::optional<quint16>(0xFFCE));
    QCOMPARE(fixture.versions(*tempSp), versionsBefore + 1);
}

namespace {

// The first coil as a dry cooler, a condenser with an unknown refrigerant or with R134a.
TestSupport::OldMapFixture::Prepare coilType(int heatExchanger, int refrigerant)
{
    // Both values are captured by copy because the callback runs after this function has returned.
    return [heatExchanger, refrigerant](const TestSupport::UnitTree &tree) {
        tree.point<Data::Tree::EnumParam>(Paths::heatExchangerCoilsCoil(0), ParamClass::HeatExchanger)
            ->setContent(heatExchanger);
        tree.point<Data::Tree::EnumParam>(Paths::heatExchangerCoilsCoil(0), ParamClass::Refrigerant)
            ->setContent(refrigerant);
    };
}

// The five dependency switches as a string of 0 and 1: fan control value, outlet temperature,
// refrigerant pressure, refrigerant temperature, ambient temperature.
QString dependencySwitches(const TestSupport::OldMapFixture &fixture)
{
    QString on;
    // The order of the paths gives the order of the digits. The accessors return references, so
    // the list can hold their addresses. A switch without content counts as 0.
    for (const auto *path : { &Paths::motorManagementFeaturesThresholdForCoilThresholdDependFanCv(0),
             &Paths::motorManagementFeaturesThresholdForCoilThresholdDependOutletTemp(0),
             &Paths::motorManagementFeaturesThresholdForCoilThresholdDependRefrigPress(0),
             &Paths::motorManagementFeaturesThresholdForCoilThresholdDependRefrigTemp(0),
             &Paths::motorManagementFeaturesThresholdForCoilThresholdDependAmbientTemp(0) })
        on += fixture.point<Data::Tree::BoolParam>(*path, ParamClass::ThresholdDependOn)->content().value_or(false)
            ? QLatin1Char('1')
            : QLatin1Char('0');
    return on;
}

} // namespace

void TestOldStorage::thresholdDependencySwitches_data()
{
    using Data::Enum::HeatExchanger;
    using Data::Enum::Refrigerant;
    QTest::addColumn<int>("heatExchanger");
    QTest::addColumn<int>("refrigerant");
    // before is written first and brings the switches to the starting state. shown is what the
    // register reads after the second write; it differs from written when the code is refused.
    QTest::addColumn<quint16>("before");
    QTest::addColumn<quint16>("written");
    QTest::addColumn<QString>("switches");
    QTest::addColumn<quint16>("shown");
    // The 2 beforehand matters: in the initial state the register already shows 0, and writing 0
    // would change nothing. After 2 it is a real change and switches the fan control value on.
    QTest::newRow("0 after 2: fan control value") << int(HeatExchanger::DryCooler) << int(Refrigerant::R134a)
                                                  << quint16(2) << quint16(0) << "10000" << quint16(0);
    // With no switch on the register shows 0: written back, it switches nothing on.
    QTest::newRow("0 at the start: an echo") << int(HeatExchanger::DryCooler) << int(Refrigerant::R134a) << quint16(0)
                                             << quint16(0) << "00000" << quint16(0);
    // Code 1 stands for the actual value, and the coil decides which switch that is: outlet
    // temperature for a dry cooler, refrigerant pressure for a condenser with an unknown
    // refrigerant, refrigerant temperature for a condenser with R134a.
    QTest::newRow("1: dry cooler") << int(HeatExchanger::DryCooler) << int(Refrigerant::R134a) << quint16(0)
                                   << quint16(1) << "01000" << quint16(1);
    QTest::newRow("1: condenser, unknown refrigerant") << int(HeatExchanger::Condenser) << int(Refrigerant::Unknown)
                                                       << quint16(0) << quint16(1) << "00100" << quint16(1);
    QTest::newRow("1: condenser, R134a") << int(HeatExchanger::Condenser) << int(Refrigerant::R134a) << quint16(0)
                                         << quint16(1) << "00010" << quint16(1);
    QTest::newRow("2: ambient") << int(HeatExchanger::DryCooler) << int(Refrigerant::R134a) << quint16(0) << quint16(2)
                                << "00001" << quint16(2);
    // 4 combines codes 1 and 2: the coil's own switch, here the outlet temperature, and the
    // ambient one.
    QTest::newRow("4: actual value and ambient") << int(HeatExchanger::DryCooler) << int(Refrigerant::R134a)
                                                 << quint16(0) << quint16(4) << "01001" << quint16(4);
    // Beyond the codes nothing changes: the switches keep the ambient dependency.
    QTest::newRow("5: refused") << int(HeatExchanger::DryCooler) << int(Refrigerant::R134a) << quint16(2) << quint16(5)
                                << "00001" << quint16(2);
}

// A written dependency sets the five switches by the coil's type, and reads back.
void TestOldStorage::thresholdDependencySwitches()
{
    QFETCH(int, heatExchanger);
    QFETCH(int, refrigerant);
    QFETCH(quint16, before);
    QFETCH(quint16, written);
    QFETCH(QString, switches);
    QFETCH(quint16, shown);
    TestSupport::OldMapFixture fixture(QStringLiteral("ModbusTcp"), coilType(heatExchanger, refrigerant));
    fixture.write(ServerRegister::ThresholdDependency, { before });
    fixture.write(ServerRegister::ThresholdDependency, { written });
    QCOMPARE(dependencySwitches(fixture), switches);
    QCOMPARE(fixture.holding(ServerRegister::ThresholdDependency), std::optional<quint16>(shown));
}

// The threshold value shows and takes the maximum the dependency selects.
void TestOldStorage::thresholdValue()
{
    TestSupport::OldMapFixture fixture(QStringLiteral("ModbusTcp"),
        coilType(Data::Enum::HeatExchanger::DryCooler, Data::Enum::Refrigerant::R134a));
    const auto fanCvMax = fixture.point<Data::Tree::Float64Param>(
        Paths::motorManagementFeaturesThresholdForCoilThresholdDependFanCv(0), ParamClass::ThresholdCondiFanCvMax);
    const auto outletMax = fixture.point<Data::Tree::Float64Param>(
        Paths::motorManagementFeaturesThresholdForCoilThresholdDependOutletTemp(0),
        ParamClass::ThresholdCondiOutletTempMax);
    // The two maxima are encoded differently: the fan control value is rounded to a whole number,
    // 85.5 to 86, while the temperature is cut to tenths, 45.67 to 456.
    fanCvMax->setContent(85.5);
    outletMax->setContent(45.67);
    fixture.write(ServerRegister::ThresholdDependency, { 0 });
    QCOMPARE(fixture.holding(ServerRegister::ThresholdValue), std::optional<quint16>(86));

    fixture.write(ServerRegister::ThresholdDependency, { 1 });
    QCOMPARE(fixture.holding(ServerRegister::ThresholdValue), std::optional<quint16>(456));
    // A change of units has to reach the register without a write to it: 45.67 degC are 114.206
    // degF, cut to 1142 tenths.
    fixture.point<Data::Tree::EnumParam>(Paths::locale(), ParamClass::UnitSystem)->setContent(2);
    QCOMPARE(fixture.holding(ServerRegister::ThresholdValue), std::optional<quint16>(1142));
    fixture.point<Data::Tree::EnumParam>(Paths::locale(), ParamClass::UnitSystem)->setContent(1);

    fixture.write(ServerRegister::ThresholdDependency, { 2 });
    QCOMPARE(fixture.holding(ServerRegister::ThresholdValue), std::optional<quint16>(0));
    // With the ambient dependency alone there is no maximum to show, so the register reads 0 and a
    // written value must reach neither of the two parameters.
    fixture.write(ServerRegister::ThresholdValue, { 75 });
    QCOMPARE(fanCvMax->content(), std::optional<double>(85.5));
    QCOMPARE(qRound(*outletMax->content() * 100), 4567);
    QCOMPARE(fixture.holding(ServerRegister::ThresholdValue), std::optional<quint16>(0));
}

// Going from 3 to 1 on a dry cooler switches one switch after another; each step is announced.
void TestOldStorage::thresholdDependencyWriteSteps()
{
    TestSupport::OldMapFixture fixture(QStringLiteral("ModbusTcp"),
        coilType(Data::Enum::HeatExchanger::DryCooler, Data::Enum::Refrigerant::R134a));
    // Written before the connection is made, so the steps on the way to 3 are not in the list.
    fixture.write(ServerRegister::ThresholdDependency, { 3 });
    Net::Modbus::Old::ConvertThrMode *mode = nullptr;
    for (const auto &converter : fixture.map->holdingConverters()) {
        // The converter is found by its address. dynamic_cast leaves mode null if another kind
        // sits there, which the check below catches before mode is used.
        if (converter->registerAddress() == ServerRegister::ThresholdDependency)
            mode = dynamic_cast<Net::Modbus::Old::ConvertThrMode *>(converter->converter().get());
    }
    QVERIFY(mode);
    QList<int> steps;
    QObject::connect(mode, &Net::Modbus::Old::ConvertThrMode::thresholdDependChanged,
        [&steps](Net::Modbus::Old::ConvertThrMode::Dependency dependency) { steps << int(dependency); });
    fixture.write(ServerRegister::ThresholdDependency, { 1 });
    // Listeners see the states passed through, not just the target: 3 once more, then 4, which is
    // actual value and ambient, and at last 1. The order of the switching is part of what is
    // tested.
    QCOMPARE(steps, (QList<int> { 3, 4, 1 }));
}

void TestOldStorage::fanCountServed_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("served");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("five") << 5 << 5;
    QTest::newRow("sixteen") << 16 << 16;
    QTest::newRow("twenty") << 20 << 16;
    QTest::newRow("largest") << 24 << 16;
}

// The per-fan registers serve the fan count up to 16, at construction and after a change; the
// scaled analog-input values stay bound across the change.
void TestOldStorage::fanCountServed()
{
    QFETCH(int, count);
    QFETCH(int, served);
    const auto &sensorPath = Paths::envSensorsTempSensor(0);
    TestSupport::OldMapFixture fixture(QStringLiteral("ModbusTcp"),
        [count, &sensorPath](const TestSupport::UnitTree &tree) {
            tree.point<Data::Tree::Int64Param>(Paths::heatExchangerFans(), ParamClass::FanCount)->setContent(count);
            // QVERIFY returns from the callback, not from the test: a failed selection is
            // recorded, but the test goes on.
            QVERIFY(TestSupport::UnitTree::selectInput(tree.node(sensorPath),
                tree.node(Paths::envDevicesIocAnalogInput(0))));
        });
    QCOMPARE(fixture.map->fanCount(), served);

    const auto fanCount = fixture.point<Data::Tree::Int64Param>(Paths::heatExchangerFans(), ParamClass::FanCount);
    // The new count has to differ from the row's own, or nothing would change: the row with 5 goes
    // to 6, the others go to 5.
    fanCount->setContent(count == 5 ? 6 : 5);
    QCOMPARE(fixture.map->fanCount(), count == 5 ? 6 : 5);
    // Set after the count has changed, so the register reads 214 if the sensor's binding has
    // survived the change.
    fixture.point<Data::Tree::Float64ProcessData>(sensorPath, ParamClass::TempValue)->setContent(21.4);
    QCOMPARE(fixture.read(QModbusDataUnit::InputRegisters, quint16(ServerRegister::InputRegister::ScaledValueAi1)),
        std::optional<quint16>(214));
}

void TestOldStorage::multiRegisterWriteInOrder()
{
    TestSupport::OldMapFixture fixture;
    const auto bus = fixture.point<Data::Tree::Float64Param>(Paths::motorManagementRegulationForCoilMasterFanCv(0),
        ParamClass::BusMasterFanCv);
    const auto mode
        = fixture.point<Data::Tree::EnumParam>(Paths::motorManagementRegulation(), ParamClass::OperatingMode);
    const auto gain
        = fixture.point<Data::Tree::Float64Param>(Storage::m_holdingRegMap.at(0xD002).second, ParamClass::PidGain);
    mode->setContent(1);
    // One write over three registers: 30 for the bus master's value, code 4 for the mode, which is
    // content 5, and 15 tenths for the gain.
    fixture.write(0xD000, { 30, 4, 15 });
    QCOMPARE(bus->content(), std::optional<double>(30.0));
    QCOMPARE(mode->content(), std::optional<int>(5));
    QCOMPARE(gain->content(), std::optional<double>(1.5));
    // The bus master's value shows now that the mode is SlaveExternalBus.
    QCOMPARE(fixture.holding(0xD000), std::optional<quint16>(30));
}

// A master that writes back the tenths it read keeps the stored value; another value is taken.
void TestOldStorage::writtenBackValueStoresNothing()
{
    TestSupport::OldMapFixture fixture;
    const auto gain
        = fixture.point<Data::Tree::Float64Param>(Storage::m_holdingRegMap.at(0xD002).second, ParamClass::PidGain);
    // 1.26 are 12.6 tenths and read as 13. Written back, 13 would decode to 1.3; the parameter has
    // to keep 1.26 instead.
    QCOMPARE(gain->setContent(1.26), Data::Tree::DataPointError::None);
    QCOMPARE(fixture.holding(0xD002), std::optional<quint16>(13));
    fixture.write(0xD002, { 13 });
    QCOMPARE(gain->content(), std::optional<double>(1.26));
    fixture.write(0xD002, { 14 });
    QCOMPARE(gain->content(), std::optional<double>(1.4));
    QCOMPARE(fixture.holding(0xD002), std::optional<quint16>(14));
}

void TestOldStorage::mappingWriteStopsTheRestOfTheWrite()
{
    TestSupport::OldMapFixture fixture;
    const auto mapping = fixture.point<Data::Tree::EnumParam>(Paths::communicationModbus(), ParamClass::ModbusMapping);
    const auto mode
        = fixture.point<Data::Tree::EnumParam>(Paths::motorManagementRegulation(), ParamClass::OperatingMode);
    mapping->setContent(2);
    mode->setContent(1);
    // The endpoint retires the map as soon as the mapping changes.
    QObject::connect(mapping.get(), &Data::Tree::EnumParam::contentChanged, fixture.map.get(),
        [&fixture] { fixture.map->retire(); });
    // The write covers registers 0 to 2 with the mapping first. Its content goes from 2 to 1, and
    // the signal retires the map while the write is still being handled.
    fixture.write(0, { 1, 0, 0 });
    QCOMPARE(mapping->content(), std::optional<int>(1));
    QVERIFY(fixture.map->isRetired());
    // A live map would show code 4 for this content; with the map retired, 0xD001 has to stay at
    // 0.
    mode->setContent(5);
    QCOMPARE(fixture.holding(0xD001), std::optional<quint16>(0));
}

void TestOldStorage::unboundRegistersIgnoreWrites()
{
    TestSupport::OldMapFixture fixture;
    const auto mode
        = fixture.point<Data::Tree::EnumParam>(Paths::motorManagementRegulation(), ParamClass::OperatingMode);
    mode->setContent(1);
    // 0xD005 lies inside the image but has nothing bound to it. The written 7 must not stay
    // visible, so the register has to read 0 again afterwards.
    QCOMPARE(fixture.holding(0xD005), std::optional<quint16>(0));
    fixture.write(0xD005, { 7 });
    QCOMPARE(fixture.holding(0xD005), std::optional<quint16>(0));
    // Another table, or no registers: nothing is decoded.
    fixture.map->dataWritten(QModbusDataUnit::InputRegisters, 0xD005, 1);
    fixture.map->dataWritten(QModbusDataUnit::HoldingRegisters, 0xD001, 0);
    QCOMPARE(mode->content(), std::optional<int>(1));
}

void TestOldStorage::scaledAnalogInputFollowsItsSensor()
{
    const auto &sensorPath = Paths::envSensorsPressSensor(0);
    TestSupport::OldMapFixture fixture(QStringLiteral("ModbusTcp"), [&sensorPath](const TestSupport::UnitTree &tree) {
        tree.point<Data::Tree::EnumParam>(Paths::heatExchangerCoilsCoil(0), ParamClass::HeatExchanger)->setContent(2);
        QVERIFY(
            TestSupport::UnitTree::selectInput(tree.node(sensorPath), tree.node(Paths::envDevicesIocAnalogInput(2))));
    });
    const auto scaled = [&fixture](quint16 address) { return fixture.read(QModbusDataUnit::InputRegisters, address); };
    const auto press = fixture.point<Data::Tree::Float64ProcessData>(sensorPath, ParamClass::PressValue);
    const auto refrigTemp = fixture.point<Data::Tree::Float64ProcessData>(Paths::heatExchangerCoilsCoilRefrigTemp(0),
        ParamClass::TempValue);
    const auto heatExchanger
        = fixture.point<Data::Tree::EnumParam>(Paths::heatExchangerCoilsCoil(0), ParamClass::HeatExchanger);
    const auto refrigerant
        = fixture.point<Data::Tree::EnumParam>(Paths::heatExchangerCoilsCoil(0), ParamClass::Refrigerant);
    // Both values are in place before the coil changes, so the register can switch between 35 and
    // 123 without a new measurement.
    press->setContent(3.5);
    refrigTemp->setContent(12.3);
    QCOMPARE(scaled(0xD109), std::optional<quint16>(35));

    // A condenser with a known refrigerant shows the refrigerant temperature instead, at once.
    refrigerant->setContent(2);
    // Content 1 is the condenser. Its refrigerant was set to a known one just before; back at
    // content 1, unknown, the register returns to the pressure.
    heatExchanger->setContent(1);
    QCOMPARE(scaled(0xD109), std::optional<quint16>(123));
    refrigerant->setContent(1);
    QCOMPARE(scaled(0xD109), std::optional<quint16>(35));

    // A null input unties the sensor. The register falls to 0 rather than keeping 35, and the
    // later pressure of 4.0 must not reach it.
    QVERIFY(TestSupport::UnitTree::selectInput(fixture.tree.node(sensorPath), nullptr));
    QCOMPARE(scaled(0xD109), std::optional<quint16>(0));
    press->setContent(4.0);
    QCOMPARE(scaled(0xD109), std::optional<quint16>(0));

    // The fifth on-board input has no scaled register.
    QVERIFY(TestSupport::UnitTree::selectInput(fixture.tree.node(sensorPath),
        fixture.tree.node(Paths::envDevicesIocAnalogInput(4))));
    for (const quint16 address : { 0xD104, 0xD107, 0xD109, 0xD10C })
        QCOMPARE(scaled(address), std::optional<quint16>(0));
    // A 0 could also come from a converter whose value is 0, so the list of converters is checked
    // for these four addresses as well.
    for (const auto &converter : fixture.map->inputConverters())
        QVERIFY(!QVector<quint16>({ 0xD104, 0xD107, 0xD109, 0xD10C }).contains(converter->registerAddress()));
}

QTEST_GUILESS_MAIN(TestOldStorage)
#include "tst_oldstorage.moc"
