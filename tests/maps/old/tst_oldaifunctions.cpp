#include "OldMapFixture.h"

#include "data/enum/ResistanceTempSensor.h"
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/NodeParam.h"
#include "maps/old/ServerRegister.h"

#include <QTest>

using TestSupport::OldMapFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;
using Data::Tree::ParamClass;
using Input = Net::Modbus::Old::ServerRegister::InputRegister;

namespace {

// The function registers of the four analog inputs, in input order.
QVector<quint16> functions(const OldMapFixture &fixture)
{
    QVector<quint16> codes;
    for (const Input address : { Input::FunctionAi1, Input::FunctionAi2, Input::FunctionAi3, Input::FunctionAi4 })
        codes << fixture.input(quint16(address)).value_or(0xFFFF);
    return codes;
}

// A quantity's source names the sensor, which is read from the analog input (none: no input).
void wire(const UnitTree &tree, const Data::Tree::PurePath &sourceNode, ParamClass::Id sourceClass,
    const Data::Tree::PurePath &sensor, int input)
{
    QVERIFY(UnitTree::select(tree.node(sourceNode), sourceClass, tree.node(sensor)));
    QVERIFY(UnitTree::selectInput(tree.node(sensor),
        input < 0 ? nullptr : tree.node(Paths::envDevicesIocAnalogInput(input))));
}

void setRange(const UnitTree &tree, const Data::Tree::PurePath &sensor, double minimum, double maximum)
{
    tree.point<Data::Tree::Float64Param>(sensor, ParamClass::SensorPressMin)->setContent(minimum);
    tree.point<Data::Tree::Float64Param>(sensor, ParamClass::SensorPressMax)->setContent(maximum);
}

} // namespace

class TestOldAiFunctions : public QObject
{
    Q_OBJECT

private slots:
    void pressureFollowsRangeAndInput();
    void temperatureFollowsSensorType();
    void setpointSources();
    void sharedInputsAtTheStart();
    void inletTemperatureFollowsItsInput();
};

// A refrigerant pressure sensor shows its range's code at its input, and follows changes of
// range and input.
void TestOldAiFunctions::pressureFollowsRangeAndInput()
{
    const auto sensor = Paths::envSensorsPressSensor(0);
    OldMapFixture fixture(QStringLiteral("ModbusTcp"), [&sensor](const UnitTree &tree) {
        wire(tree, Paths::heatExchangerCoilsCoilRefrigPress(0), ParamClass::PressSrc, sensor, 1);
        setRange(tree, sensor, 0.0, 25.0);
    });
    QCOMPARE(functions(fixture), (QVector<quint16> { 0, 1, 0, 0 }));
    fixture.point<Data::Tree::Float64Param>(sensor, ParamClass::SensorPressMax)->setContent(40.0);
    QCOMPARE(functions(fixture), (QVector<quint16> { 0, 7, 0, 0 }));
    fixture.point<Data::Tree::Float64Param>(sensor, ParamClass::SensorPressMin)->setContent(2.0);
    QCOMPARE(functions(fixture), (QVector<quint16> { 0, 0, 0, 0 }));
    fixture.point<Data::Tree::Float64Param>(sensor, ParamClass::SensorPressMin)->setContent(0.0);
    QVERIFY(UnitTree::selectInput(fixture.tree.node(sensor), fixture.tree.node(Paths::envDevicesIocAnalogInput(2))));
    QCOMPARE(functions(fixture), (QVector<quint16> { 0, 0, 7, 0 }));
    // The fifth input has no register.
    QVERIFY(UnitTree::selectInput(fixture.tree.node(sensor), fixture.tree.node(Paths::envDevicesIocAnalogInput(4))));
    QCOMPARE(functions(fixture), (QVector<quint16> { 0, 0, 0, 0 }));
}

// The outlet temperature shows the older family's code of its sensor type.
void TestOldAiFunctions::temperatureFollowsSensorType()
{
    const auto sensor = Paths::envSensorsTempSensor(0);
    OldMapFixture fixture(QStringLiteral("ModbusTcp"), [&sensor](const UnitTree &tree) {
        wire(tree, Paths::heatExchangerCoilsCoilOutletTemp(0), ParamClass::TempSrc, sensor, 0);
    });
    const auto type = fixture.point<Data::Tree::EnumParam>(sensor, ParamClass::ResistanceTempSensor);
    type->setContent(Data::Enum::ResistanceTempSensor::Rsk210);
    QCOMPARE(functions(fixture), (QVector<quint16> { 9, 0, 0, 0 }));
    type->setContent(Data::Enum::ResistanceTempSensor::Pt1000);
    QCOMPARE(functions(fixture), (QVector<quint16> { 8, 0, 0, 0 }));
}

// A set point given by an analog signal: the temperature source first, the pressure source only
// when the first reaches no input.
void TestOldAiFunctions::setpointSources()
{
    const auto &setpoint = Paths::motorManagementRegulationForCoilSetpoint(0, 0);
    OldMapFixture fixture(QStringLiteral("ModbusTcp"), [&setpoint](const UnitTree &tree) {
        wire(tree, setpoint, ParamClass::PressSpSrc, Paths::envSensorsPressSpSignal(0), 3);
    });
    QCOMPARE(functions(fixture), (QVector<quint16> { 0, 0, 0, 3 }));

    // A temperature source on the fifth input decides alone: no code anywhere.
    wire(fixture.tree, setpoint, ParamClass::TempSpSrc, Paths::envSensorsTempSpSignal(0), 4);
    QCOMPARE(functions(fixture), (QVector<quint16> { 0, 0, 0, 0 }));
}

// Two quantities on one input at the start: brine over refrigerant pressure, outlet over ambient
// temperature.
void TestOldAiFunctions::sharedInputsAtTheStart()
{
    OldMapFixture fixture(QStringLiteral("ModbusTcp"), [](const UnitTree &tree) {
        wire(tree, Paths::heatExchangerCoilsCoilRefrigPress(0), ParamClass::PressSrc, Paths::envSensorsPressSensor(0),
            0);
        setRange(tree, Paths::envSensorsPressSensor(0), 0.0, 25.0);
        QVERIFY(UnitTree::select(tree.node(Paths::heatExchangerCoilsCoilBrinePress(0)), ParamClass::PressSrc,
            tree.node(Paths::envSensorsPressSensor(0))));
        wire(tree, Paths::heatExchangerAmbientTemp(), ParamClass::TempSrc, Paths::envSensorsTempSensor(1), 2);
        QVERIFY(UnitTree::select(tree.node(Paths::heatExchangerCoilsCoilOutletTemp(0)), ParamClass::TempSrc,
            tree.node(Paths::envSensorsTempSensor(1))));
    });
    QCOMPARE(functions(fixture), (QVector<quint16> { 16, 0, 8, 0 }));
}

// The inlet temperature follows its sensor's input selection too.
void TestOldAiFunctions::inletTemperatureFollowsItsInput()
{
    const auto sensor = Paths::envSensorsTempSensor(2);
    OldMapFixture fixture(QStringLiteral("ModbusTcp"), [&sensor](const UnitTree &tree) {
        wire(tree, Paths::heatExchangerCoilsCoilInletTemp(0), ParamClass::TempSrc, sensor, 1);
    });
    QCOMPARE(functions(fixture), (QVector<quint16> { 0, 15, 0, 0 }));
    QVERIFY(UnitTree::selectInput(fixture.tree.node(sensor), fixture.tree.node(Paths::envDevicesIocAnalogInput(3))));
    QCOMPARE(functions(fixture), (QVector<quint16> { 0, 0, 0, 15 }));
}

QTEST_GUILESS_MAIN(TestOldAiFunctions)
#include "tst_oldaifunctions.moc"
