/*
 * Checks how a Setpoint publishes its value on its own node, depending on the operating mode. In
 * the internal and bus automatic modes the value follows the setpoint parameter, in the external
 * analog automatic mode it follows the signal node named by a source parameter, and in the other
 * modes tested it stays empty. The helpers write parameters, signals and selections into the tree,
 * and the tests compare the published point, the getter and the emitted signals. Further tests
 * cover the switch input and the emptying of the value on destruction.
 */
#include "data/enum/OperatingMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/setpoint/Setpoint.h"
#include "support/UnitTree.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using Data::Enum::OperatingMode;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::ParamClass;
using Regl::Setpoint;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

// The classes of one kind of setpoint and the external setpoint signals it may follow.
struct Kind
{
    // The parameter that holds the operator's number, on the setpoint node.
    ParamClass::Id setpoint;
    // The parameter, also on the setpoint node, that names the signal node to follow.
    ParamClass::Id source;
    // Used twice: for the value published on the setpoint node and for the value read on the
    // signal node.
    ParamClass::Id value;
    // Gives the path of an external signal by its number.
    const Data::Tree::PurePath &(*signal)(int);
};

// The first three entries have the same type, so their order must match Kind; the compiler would
// not notice a swap.
const Kind temperature { ParamClass::TempSp, ParamClass::TempSpSrc, ParamClass::TempValue,
    &Paths::envSensorsTempSpSignal };
const Kind pressure { ParamClass::PressSp, ParamClass::PressSpSrc, ParamClass::PressValue,
    &Paths::envSensorsPressSpSignal };

const std::optional<double> none;

} // namespace

class TestSetpoint : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    std::shared_ptr<Data::Tree::Node> setpointNode(int i)
    {
        return m_tree->node(Paths::motorManagementRegulationForCoilSetpoint(0, i));
    }
    // The mode is a plain int, so that the table can also pass a bare number such as 7.
    std::unique_ptr<Setpoint> make(const Kind &kind, int mode, int i = 0)
    {
        return std::make_unique<Setpoint>(setpointNode(i), kind.setpoint, kind.source, kind.value, mode);
    }
    void setParam(const Kind &kind, const std::optional<double> &value, int i = 0)
    {
        QCOMPARE(setpointNode(i)->dataPoint<Float64Param>(kind.setpoint)->setContent(value),
            Data::Tree::DataPointError::None);
    }
    void setSignal(const Kind &kind, int signal, const std::optional<double> &value)
    {
        m_tree->point<Float64ProcessData>(kind.signal(signal), kind.value)->setContent(value);
    }
    // Names the signal as the setpoint's source, or nothing for -1.
    void selectSignal(const Kind &kind, int signal)
    {
        // A negative number passes a null node, which clears the selection.
        QVERIFY(
            UnitTree::select(setpointNode(0), kind.source, signal >= 0 ? m_tree->node(kind.signal(signal)) : nullptr));
    }
    // Reads the tree and not the Setpoint object, so it still works after the object is destroyed.
    std::optional<double> published(const Kind &kind, int i = 0)
    {
        return setpointNode(i)->dataPoint<Float64ProcessData>(kind.value)->content();
    }

private slots:
    // Gives each data row its own tree; parameterWithoutContent() replaces it with one built
    // differently.
    void init()
    {
        m_tree = std::make_unique<UnitTree>();
        QVERIFY(m_tree->isValid());
    }

    void cleanup() { m_tree.reset(); }

    // Which modes copy the setpoint parameter; the others leave the value empty whatever it
    // does.
    void modes_data()
    {
        QTest::addColumn<bool>("isPressure");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("followsParam");

        QTest::newRow("AutoInternal") << false << int(OperatingMode::AutoInternal) << true;
        QTest::newRow("AutoExternalBus") << false << int(OperatingMode::AutoExternalBus) << true;
        QTest::newRow("AutoExternalAnalog") << false << int(OperatingMode::AutoExternalAnalog) << false;
        QTest::newRow("SlaveExternalAnalog") << false << int(OperatingMode::SlaveExternalAnalog) << false;
        QTest::newRow("SlaveExternalBus") << false << int(OperatingMode::SlaveExternalBus) << false;
        // A number given without an enumerator; it must behave like a mode without a source and
        // leave the value empty.
        QTest::newRow("mode 7") << false << 7 << false;
        QTest::newRow("pressure, AutoInternal") << true << int(OperatingMode::AutoInternal) << true;
        QTest::newRow("pressure, SlaveExternalBus") << true << int(OperatingMode::SlaveExternalBus) << false;
    }

    void modes()
    {
        QFETCH(bool, isPressure);
        QFETCH(int, mode);
        QFETCH(bool, followsParam);
        const Kind &kind = isPressure ? pressure : temperature;

        // Written before the Setpoint exists, so the first check covers the initial copy and the
        // later writes cover the following.
        setParam(kind, 30.0);
        const auto setpoint = make(kind, mode);
        // Turns a written number into the expected one: expect(31.5) is 31.5 in a mode that
        // follows the parameter and empty in the others.
        const auto expect = [followsParam](double value) { return followsParam ? std::optional(value) : none; };
        QCOMPARE(published(kind), expect(30.0));
        QCOMPARE(setpoint->setpointContent(), expect(30.0));
        setParam(kind, 31.5);
        QCOMPARE(published(kind), expect(31.5));
        setParam(kind, 29.0);
        QCOMPARE(published(kind), expect(29.0));
    }

    // A parameter refuses an empty write; one without a default and a stored value is empty,
    // and so is the setpoint.
    void parameterWithoutContent()
    {
        // Removes the default of TempSp in the database before the tree is used. The new tree is
        // complete before the assignment destroys the one from init().
        m_tree = std::make_unique<UnitTree>([](const TestSupport::DataTreeFixture &fixture) {
            QVERIFY(fixture.exec(QStringLiteral("UPDATE param_float64_classes SET "
                                                "param_float64_classes_default = NULL "
                                                "WHERE param_classes_id = %1;\n")
                                     .arg(int(ParamClass::TempSp))));
        });
        QVERIFY(m_tree->isValid());
        const auto setpoint = make(temperature, OperatingMode::AutoInternal);
        // Confirms the premise: the parameter itself is empty, so the empty setpoint below is a
        // copy of that and not a failure to read.
        QCOMPARE(setpointNode(0)->dataPoint<Float64Param>(ParamClass::TempSp)->content(), none);
        QCOMPARE(published(temperature), none);
        setParam(temperature, 30.0);
        QCOMPARE(published(temperature), std::optional(30.0));
    }

    // The external analog setpoint follows the node named by the source parameter, and only
    // that one.
    void externalAnalog_data()
    {
        QTest::addColumn<bool>("isPressure");
        QTest::newRow("temperature") << false;
        QTest::newRow("pressure") << true;
    }

    void externalAnalog()
    {
        QFETCH(bool, isPressure);
        const Kind &kind = isPressure ? pressure : temperature;

        // A decoy: if the mode wrongly read the parameter, 30 would appear where empty, 12 or 14
        // is expected.
        setParam(kind, 30.0);
        setSignal(kind, 0, 12.0);
        setSignal(kind, 1, 14.0);
        const auto setpoint = make(kind, OperatingMode::AutoExternalAnalog);
        // Created after construction, so it counts only the changes that the steps below cause.
        QSignalSpy changed(setpoint.get(), &Setpoint::setpointContentChanged);
        QCOMPARE(published(kind), none);

        selectSignal(kind, 0);
        QCOMPARE(published(kind), std::optional(12.0));
        // The selected signal is followed live, not just read once at selection.
        setSignal(kind, 0, 12.5);
        QCOMPARE(setpoint->setpointContent(), std::optional(12.5));

        // Changing the source passes through empty, so this step emits twice: empty, then 14.
        selectSignal(kind, 1);
        QCOMPARE(published(kind), std::optional(14.0));
        // The signal selected before must be disconnected; its 13 may neither be published nor
        // emitted.
        setSignal(kind, 0, 13.0);
        QCOMPARE(published(kind), std::optional(14.0));
        setSignal(kind, 1, 15.0);
        QCOMPARE(published(kind), std::optional(15.0));

        // Without a source the value is emptied, and signal 1 no longer has any effect although it
        // still holds a number.
        selectSignal(kind, -1);
        QCOMPARE(published(kind), none);
        setSignal(kind, 1, 16.0);
        QCOMPARE(published(kind), none);
        // 12, 12.5, empty, 14, 15, empty.
        QCOMPARE(changed.count(), 6);
    }

    // Setpoint 0 has no switch; the others follow the digital input their switch selects.
    void switchInput()
    {
        const auto first = make(temperature, OperatingMode::AutoInternal, 0);
        const auto second = make(temperature, OperatingMode::AutoInternal, 1);
        // Establishes that the switch node is really absent for setpoint 0, which makes the last
        // check of this test meaningful.
        QVERIFY(!setpointNode(0)->findChild(NodeKey(NodeClass::SwitchSetpoint, 0)));
        const auto switchNode = setpointNode(1)->findChild(NodeKey(NodeClass::SwitchSetpoint, 0));
        QVERIFY(switchNode);
        // Has to watch before the input is selected, since that selection causes the single change
        // expected.
        QSignalSpy changed(second.get(), &Setpoint::switchSignalActiveChanged);

        const auto input = m_tree->node(Paths::envDevicesIocDigitalInput(0));
        // The input is already active when it is selected, so the switch must take over the
        // present state and not wait for the next edge.
        input->dataPoint<Data::Tree::BoolProcessData>(ParamClass::DigitalSignalValue)->setContent(true);
        QVERIFY(UnitTree::select(switchNode, ParamClass::DigitalInputSrc, input));
        QCOMPARE(second->switchSignalActive(), true);
        // The same state must be readable through the Qt property system.
        QCOMPARE(second->property("switchSignalActive").toBool(), true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        // The input was wired to setpoint 1 only; setpoint 0 must report inactive.
        QCOMPARE(first->switchSignalActive(), false);
    }

    // A setpoint that is gone leaves its value empty; the one before it published a value.
    void destructionEmptiesTheValue()
    {
        setParam(temperature, 30.0);
        auto setpoint = make(temperature, OperatingMode::AutoInternal);
        QCOMPARE(published(temperature), std::optional(30.0));
        setpoint.reset();
        QCOMPARE(published(temperature), none);

        // The same again with an external signal, where a link to another node has to be cut as
        // well.
        setSignal(temperature, 0, 12.0);
        selectSignal(temperature, 0);
        setpoint = make(temperature, OperatingMode::AutoExternalAnalog);
        QCOMPARE(published(temperature), std::optional(12.0));
        setpoint.reset();
        QCOMPARE(published(temperature), none);
        // A signal that changes after the destruction must not refill the value.
        setSignal(temperature, 0, 13.0);
        QCOMPARE(published(temperature), none);
    }
};

// Runs without a GUI; the include below brings in the moc code for the class defined here.
QTEST_GUILESS_MAIN(TestSetpoint)
#include "tst_setpoint.moc"
