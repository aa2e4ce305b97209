#include "OldMapFixture.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/NodeParam.h"
#include "maps/old/ServerRegister.h"

#include <QTest>

using Net::Modbus::Old::ServerRegister;
using TestSupport::OldMapFixture;
namespace Paths = Data::Tree::Paths;
using Data::Tree::ParamClass;

namespace {

std::shared_ptr<Data::Tree::NodeParam> sourceAt(const OldMapFixture &fixture, const Data::Tree::PurePath &path,
    ParamClass::Id paramClass)
{
    return fixture.point<Data::Tree::NodeParam>(path, paramClass);
}

// The path of the node a source names; empty when it names none.
Data::Tree::PurePath targetOf(const std::shared_ptr<Data::Tree::NodeParam> &source)
{
    const auto target = source ? source->targetNode() : nullptr;
    return target ? target->purePath() : Data::Tree::PurePath();
}

void select(const OldMapFixture &fixture, const std::shared_ptr<Data::Tree::NodeParam> &source,
    const Data::Tree::PurePath &target)
{
    QVERIFY(source);
    source->setContent(fixture.tree.node(target)->entryId());
}

bool isOn(const OldMapFixture &fixture, const Data::Tree::PurePath &path, ParamClass::Id paramClass)
{
    return fixture.point<Data::Tree::BoolParam>(path, paramClass)->content().value_or(false);
}

} // namespace

class TestOldFunctionRegisters : public QObject
{
    Q_OBJECT

private slots:
    void digitalOutput();
    void analogOutputValveFunctions();
    void analogOutputLeavesOnlyTheValveItCarried();
    void digitalInputMovesBetweenSwitches();
};

// A digital output shows and takes the code of the node it follows; other codes change nothing.
void TestOldFunctionRegisters::digitalOutput()
{
    OldMapFixture fixture;
    const auto source = sourceAt(fixture, Paths::envDevicesIocDigitalOutput(0), ParamClass::DigitalSignalSrc);
    fixture.write(ServerRegister::FunctionDo1, { 9 });
    QCOMPARE(targetOf(source), Paths::motorManagementFeaturesThresholdForCoilThresholdActive(0));
    QCOMPARE(fixture.holding(ServerRegister::FunctionDo1), std::optional<quint16>(9));

    // Another coil's threshold has no code.
    select(fixture, source, Paths::motorManagementFeaturesThresholdForCoilThresholdActive(1));
    QCOMPARE(fixture.holding(ServerRegister::FunctionDo1), std::optional<quint16>(0));

    select(fixture, source, Paths::motorManagementFeaturesDiagnosisAllReglAlarmActive());
    for (const quint16 refused : { 2, 13 })
        fixture.write(ServerRegister::FunctionDo1, { refused });
    QCOMPARE(targetOf(source), Paths::motorManagementFeaturesDiagnosisAllReglAlarmActive());
    QCOMPARE(fixture.holding(ServerRegister::FunctionDo1), std::optional<quint16>(1));
    fixture.write(ServerRegister::FunctionDo1, { 0 });
    QVERIFY(!source->content());
}

// Choosing the bypass valve on an output switches the bypass function on and ties its limit to
// the heat-recovery request; leaving it switches only the bypass function off.
void TestOldFunctionRegisters::analogOutputValveFunctions()
{
    OldMapFixture fixture;
    const auto hrcOn = fixture.point<Data::Tree::BoolParam>(Paths::flowControlRegulationHrcOperationForCoil(0),
        ParamClass::HrcOperationOn);
    hrcOn->setContent(true);
    const auto output = sourceAt(fixture, Paths::envDevicesIocAnalogOutput(1), ParamClass::AnalogSignalSrc);
    const auto limit = sourceAt(fixture,
        Paths::flowControlRegulationForBypassValveLimitBypassValvePosMaxSwitchLimitBypassValvePosMax(0),
        ParamClass::LimitBypassValvePosMaxSignalSrc);

    fixture.write(ServerRegister::FunctionAO2, { 5 });
    QCOMPARE(targetOf(output), Paths::flowControlRegulationForBypassValveBypassValvePos(0));
    QVERIFY(isOn(fixture, Paths::flowControlRegulationForBypassValve(0), ParamClass::BypassValveOn));
    QCOMPARE(targetOf(limit), Paths::flowControlRegulationHrcOperationForCoilHrcRequestHrcRequestActive(0));
    QCOMPARE(fixture.holding(ServerRegister::FunctionAO2), std::optional<quint16>(5));

    fixture.write(ServerRegister::FunctionAO2, { 0 });
    QVERIFY(!output->content());
    QVERIFY(!isOn(fixture, Paths::flowControlRegulationForBypassValve(0), ParamClass::BypassValveOn));
    QVERIFY(!limit->content());
    QCOMPARE(hrcOn->content(), std::optional<bool>(true));

    // Codes without a node change nothing.
    for (const quint16 refused : { 1, 3, 4, 7 })
        fixture.write(ServerRegister::FunctionAO2, { refused });
    QVERIFY(!output->content());
}

// An output that never carried a valve leaves every valve function as it is, and so does one
// whose valve the other output still carries.
void TestOldFunctionRegisters::analogOutputLeavesOnlyTheValveItCarried()
{
    OldMapFixture fixture;
    const auto bypassOn = [&fixture] {
        return isOn(fixture, Paths::flowControlRegulationForBypassValve(0), ParamClass::BypassValveOn);
    };
    fixture.write(ServerRegister::FunctionAO2, { 5 });
    fixture.write(ServerRegister::FunctionAO1, { 2 });
    QVERIFY(bypassOn());
    QCOMPARE(fixture.holding(ServerRegister::FunctionAO1), std::optional<quint16>(2));

    fixture.write(ServerRegister::FunctionAO1, { 5 });
    fixture.write(ServerRegister::FunctionAO1, { 0 });
    QVERIFY(bypassOn());
    fixture.write(ServerRegister::FunctionAO2, { 6 });
    QVERIFY(!bypassOn());
    QVERIFY(isOn(fixture, Paths::flowControlRegulationHrcOperationForCoil(0), ParamClass::HrcOperationOn));
}

// An input register moves its input to the switch a code names; codes without a listed switch
// and the code already shown change nothing.
void TestOldFunctionRegisters::digitalInputMovesBetweenSwitches()
{
    OldMapFixture fixture;
    const auto input = Paths::envDevicesIocDigitalInput(1);
    const auto release = sourceAt(fixture, Paths::motorManagementRegulationForCoilReleaseSwitchRelease(0),
        ParamClass::DigitalInputSrc);
    const auto manualMode
        = sourceAt(fixture, Paths::motorManagementFeaturesManualModeStartManualMode(), ParamClass::DigitalInputSrc);
    const auto secondSetpoint = sourceAt(fixture, Paths::motorManagementRegulationForCoilSetpoint1SwitchSetpoint(0),
        ParamClass::DigitalInputSrc);
    select(fixture, release, input);
    select(fixture, secondSetpoint, input);
    QCOMPARE(fixture.holding(ServerRegister::FunctionDi2), std::optional<quint16>(1));

    fixture.write(ServerRegister::FunctionDi2, { 9 });
    QCOMPARE(targetOf(manualMode), input);
    QVERIFY(!release->content());
    QVERIFY(!secondSetpoint->content());
    QCOMPARE(fixture.holding(ServerRegister::FunctionDi2), std::optional<quint16>(9));

    // Again the same code: the switch keeps its input without a moment without it.
    const int versions = fixture.versions(*manualMode);
    fixture.write(ServerRegister::FunctionDi2, { 9 });
    fixture.write(ServerRegister::FunctionDi2, { 2 });
    QCOMPARE(fixture.versions(*manualMode), versions);
    QCOMPARE(targetOf(manualMode), input);

    // The first input's register does not list the second set point's switch.
    select(fixture, release, Paths::envDevicesIocDigitalInput(0));
    fixture.write(ServerRegister::FunctionDi1, { 4 });
    QCOMPARE(targetOf(release), Paths::envDevicesIocDigitalInput(0));
    QCOMPARE(fixture.holding(ServerRegister::FunctionDi1), std::optional<quint16>(1));

    fixture.write(ServerRegister::FunctionDi2, { 0 });
    QVERIFY(!manualMode->content());
    QCOMPARE(fixture.holding(ServerRegister::FunctionDi2), std::optional<quint16>(0));
}

QTEST_GUILESS_MAIN(TestOldFunctionRegisters)
#include "tst_oldfunctionregisters.moc"
