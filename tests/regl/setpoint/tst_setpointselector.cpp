/*
 * Checks how SetpointSelector picks one of a coil's setpoints and forwards its value to the
 * regulation node's unshifted setpoint. The configured count limits the candidates, the digital
 * inputs behind the switches decide among them, and the medium dimension selects the temperature
 * or the pressure points. init() prepares three setpoints with distinct values and wired switches,
 * so the number at the output identifies the choice. The tests then change count, switches and
 * values, and where the order matters they compare the whole sequence of emitted contents,
 * including the empty ones between two choices.
 */
#include "data/enum/MediumDimension.h"
#include "data/enum/OperatingMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/point/RegisterConverters.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/setpoint/SetpointSelector.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using Data::Enum::MediumDimension;
using Data::Enum::OperatingMode;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::ParamClass;
using Regl::SetpointSelector;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

const std::optional<double> none;

// Setpoint i holds 10 + i, so the output tells which one is chosen.
double valueOf(int setpoint)
{
    return 10.0 + setpoint;
}

} // namespace

class TestSetpointSelector : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    // All tests work on coil 0.
    std::shared_ptr<Data::Tree::Node> regulationNode()
    {
        return m_tree->node(Paths::motorManagementRegulationForCoil(0));
    }
    std::shared_ptr<Data::Tree::Node> setpointNode(int i)
    {
        return regulationNode()->getChild(NodeKey(NodeClass::Setpoint, i));
    }
    // The default is the temperature output; pressure() passes its own class.
    std::shared_ptr<Float64ProcessData> output(ParamClass::Id id = ParamClass::NoOffsetTempSp)
    {
        return regulationNode()->dataPoint<Float64ProcessData>(id);
    }
    // The value that setpoint i publishes on its own node, whether or not it is the chosen one.
    std::optional<double> valueAt(int i, ParamClass::Id id = ParamClass::TempValue)
    {
        return setpointNode(i)->dataPoint<Float64ProcessData>(id)->content();
    }
    // The count has to lie within the limits set in init(), −1 to 3, or the parameter reports an
    // error and the check fails.
    void setCount(qint64 count)
    {
        QCOMPARE(regulationNode()->dataPoint<Data::Tree::Int64Param>(ParamClass::SetpointCount)->setContent(count),
            Data::Tree::DataPointError::None);
    }
    // Writes the parameter, not the published value; that appears only while a selector is working
    // on the setpoint.
    void setSetpoint(int i, double value, ParamClass::Id id = ParamClass::TempSp)
    {
        QCOMPARE(setpointNode(i)->dataPoint<Float64Param>(id)->setContent(value), Data::Tree::DataPointError::None);
    }
    // Setpoint i's switch follows digital input i.
    void wireSwitch(int i)
    {
        const auto switchNode = setpointNode(i)->getChild(NodeKey(NodeClass::SwitchSetpoint, 0));
        QVERIFY(UnitTree::select(switchNode, ParamClass::DigitalInputSrc,
            m_tree->node(Paths::envDevicesIocDigitalInput(i))));
    }
    // Changes the digital input, which acts on setpoint i only because wireSwitch() linked the
    // two.
    void setSwitch(int i, bool active)
    {
        m_tree->point<Data::Tree::BoolProcessData>(Paths::envDevicesIocDigitalInput(i), ParamClass::DigitalSignalValue)
            ->setContent(active);
    }
    // The contents that the spy saw, in order.
    static QList<std::optional<double>> seen(const QSignalSpy &spy)
    {
        // Unpacks the first signal argument of each emission. The spy is not cleared, so a later
        // call returns the earlier contents too.
        QList<std::optional<double>> contents;
        for (const auto &arguments : spy)
            contents << arguments.at(0).value<std::optional<double>>();
        return contents;
    }

private slots:
    void initTestCase() { Data::Tree::registerConverters(); }

    // Counts up to 3 beyond the unit's own range, and a negative one.
    void init()
    {
        // The wider limits let the rows with count −1 and count 3 be written at all.
        m_tree = std::make_unique<UnitTree>([](const TestSupport::DataTreeFixture &fixture) {
            QVERIFY(fixture.setInt64Limits(ParamClass::SetpointCount, -1, 3));
        });
        QVERIFY(m_tree->isValid());
        // Prepares all three setpoints whatever the count will be, so those beyond it hold a
        // number that must not leak: 10, 11 and 12.
        for (int i = 0; i < 3; ++i) {
            setSetpoint(i, valueOf(i));
            wireSwitch(i);
        }
    }

    void cleanup() { m_tree.reset(); }

    // The lowest setpoint with an active switch, else setpoint 0; nothing without setpoints.
    void selection_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QList<int>>("activeSwitches");
        QTest::addColumn<int>("chosen");

        // −1 in the last column stands for an empty output. Switch 1 is active here, yet with no
        // setpoints there is nothing to choose.
        QTest::newRow("count 0") << qint64(0) << QList<int> { 1 } << -1;
        QTest::newRow("negative count") << qint64(-1) << QList<int> {} << -1;
        QTest::newRow("count 1") << qint64(1) << QList<int> {} << 0;
        QTest::newRow("count 1, no switch of its own") << qint64(1) << QList<int> { 0 } << 0;
        QTest::newRow("count 2, switch 1") << qint64(2) << QList<int> { 1 } << 1;
        // Count 2 admits setpoints 0 and 1; switch 2 is ignored and the choice falls back to 0.
        QTest::newRow("count 2, switch 2 beyond the count") << qint64(2) << QList<int> { 2 } << 0;
        // Two active switches: the lower number wins.
        QTest::newRow("count 3, switches 1 and 2") << qint64(3) << QList<int> { 1, 2 } << 1;
        QTest::newRow("count 3, switch 2") << qint64(3) << QList<int> { 2 } << 2;
        QTest::newRow("count 3, none") << qint64(3) << QList<int> {} << 0;
    }

    void selection()
    {
        QFETCH(qint64, count);
        QFETCH(QList<int>, activeSwitches);
        QFETCH(int, chosen);

        setCount(count);
        // Switches are set before the selector exists, so this covers the choice made on
        // construction.
        for (int i : activeSwitches)
            setSwitch(i, true);
        SetpointSelector selector(regulationNode(), MediumDimension::Temperature, OperatingMode::AutoInternal);
        // Chosen 2 expects 12, chosen −1 expects an empty output.
        const auto expected = chosen >= 0 ? std::optional(valueOf(chosen)) : none;
        QCOMPARE(output()->content(), expected);
        // Beyond the count no setpoint publishes a value.
        for (int i = std::max<int>(count, 0); i < 3; ++i)
            QCOMPARE(valueAt(i), none);
    }

    // Every change of the choice passes the output through empty.
    void followsTheSwitches()
    {
        setCount(3);
        setSwitch(1, true);
        setSwitch(2, true);
        SetpointSelector selector(regulationNode(), MediumDimension::Temperature, OperatingMode::AutoInternal);
        QCOMPARE(output()->content(), std::optional(valueOf(1)));
        // Starts after construction, so the initial 11 is not in the list.
        QSignalSpy changed(output().get(), &Float64ProcessData::contentChanged);

        // Switch 1 goes off while 2 is still on: the output goes from 11 through empty to 12.
        setSwitch(1, false);
        QCOMPARE(seen(changed), (QList<std::optional<double>> { none, valueOf(2) }));
        // With no active switch left, setpoint 0 is the fallback. The list now holds both
        // transitions: empty, 12, empty, 10.
        setSwitch(2, false);
        QCOMPARE(seen(changed), (QList<std::optional<double>> { none, valueOf(2), none, valueOf(0) }));
    }

    // A switch change that keeps the same setpoint still rebuilds the link.
    void sameChoicePassesThroughEmpty()
    {
        setCount(3);
        setSwitch(1, true);
        SetpointSelector selector(regulationNode(), MediumDimension::Temperature, OperatingMode::AutoInternal);
        QSignalSpy changed(output().get(), &Float64ProcessData::contentChanged);
        // Setpoint 1 stays the lowest active one, yet the output emits empty and then 11 again.
        // Consumers must expect such a gap even when the choice does not change.
        setSwitch(2, true);
        QCOMPARE(seen(changed), (QList<std::optional<double>> { none, valueOf(1) }));
    }

    // Only the chosen setpoint reaches the output.
    void valueChanges()
    {
        setCount(2);
        SetpointSelector selector(regulationNode(), MediumDimension::Temperature, OperatingMode::AutoInternal);
        QSignalSpy changed(output().get(), &Float64ProcessData::contentChanged);
        // Setpoint 1 publishes its new value on its own node, but as it is not chosen the output
        // must not even emit.
        setSetpoint(1, 21.0);
        QCOMPARE(valueAt(1), std::optional(21.0));
        QCOMPARE(changed.count(), 0);
        // A new value of the chosen setpoint arrives directly: one emission, without the empty
        // step that a change of the choice causes.
        setSetpoint(0, 20.0);
        QCOMPARE(output()->content(), std::optional(20.0));
        QCOMPARE(changed.count(), 1);
    }

    // The list is rebuilt whole on every change of the count.
    void countChanges()
    {
        setCount(3);
        setSwitch(2, true);
        SetpointSelector selector(regulationNode(), MediumDimension::Temperature, OperatingMode::AutoInternal);
        QCOMPARE(output()->content(), std::optional(valueOf(2)));

        // Setpoint 2 drops out and its value is emptied, although its switch is still on. Of the
        // two left none is switched, so the output falls from 12 to 10.
        setCount(2);
        QCOMPARE(valueAt(2), none);
        QCOMPARE(valueAt(0), std::optional(valueOf(0)));
        QCOMPARE(valueAt(1), std::optional(valueOf(1)));
        QCOMPARE(output()->content(), std::optional(valueOf(0)));
        // Setpoint 2's switch no longer counts.
        setSwitch(2, false);
        setSwitch(2, true);
        QCOMPARE(output()->content(), std::optional(valueOf(0)));

        // A count of 0 empties both the setpoint values and the output.
        setCount(0);
        QCOMPARE(valueAt(0), none);
        QCOMPARE(output()->content(), none);
        // Input 2 was left active above, so the rebuilt list must read the present switch state
        // and choose setpoint 2 at once.
        setCount(3);
        QCOMPARE(output()->content(), std::optional(valueOf(2)));
    }

    // A coil regulated in pressure selects among its pressure setpoints into NoOffsetPressSp.
    void pressure()
    {
        setCount(2);
        setSetpoint(0, 15.0, ParamClass::PressSp);
        setSetpoint(1, 16.0, ParamClass::PressSp);
        setSwitch(1, true);
        SetpointSelector selector(regulationNode(), MediumDimension::Pressure, OperatingMode::AutoInternal);
        QCOMPARE(output(ParamClass::NoOffsetPressSp)->content(), std::optional(16.0));
        QCOMPARE(valueAt(0, ParamClass::PressValue), std::optional(15.0));
        // The temperature setpoints still hold 10 and 11 from init(), so empty temperature points
        // show that the pressure selector leaves them alone.
        QCOMPARE(output()->content(), none);
        QCOMPARE(valueAt(1), none);
    }

    void destructionEmptiesTheOutput()
    {
        setCount(2);
        auto selector = std::make_unique<SetpointSelector>(regulationNode(), MediumDimension::Temperature,
            OperatingMode::AutoInternal);
        // No switch is active, so setpoint 0 is chosen and there is a number to lose.
        QCOMPARE(output()->content(), std::optional(valueOf(0)));
        // The values of both setpoints must go with the selector, not just the output.
        selector.reset();
        QCOMPARE(output()->content(), none);
        QCOMPARE(valueAt(0), none);
        QCOMPARE(valueAt(1), none);
    }
};

// No GUI needed; the moc include below is required by the Q_OBJECT class in this .cpp.
QTEST_GUILESS_MAIN(TestSetpointSelector)
#include "tst_setpointselector.moc"
