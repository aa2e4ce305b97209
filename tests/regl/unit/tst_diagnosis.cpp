// The unit's alarm, warning and LED summary on the real schema, and what the panel and a relay make
// of it through the real I/O controller.
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/dev/IoController.h"
#include "regl/motor/MotorDiagnosis.h"
#include "regl/unit/Diagnosis.h"
#include "support/FakeIoController.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace Paths = Data::Tree::Paths;
using Data::Tree::BoolProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Regl::Diagnosis;
using Regl::MotorDiagnosis;
using TestSupport::FakeIoController;
using Flag = std::optional<bool>;

namespace {

// Names the node a flag lives on. The id alone isn't enough, because LedAlarmActive, for one,
// exists on Own, Motor and Pad.
enum Where { Own, Motor, Pad, ExtDevice };

// One flag to write: its node, its id and its value, where an empty value empties the data point.
struct Setting
{
    Where where;
    ParamClass::Id id;
    Flag value;
};
using Inputs = QList<Setting>;

// Empty means that nothing is known and differs from false. The rows of combines_data() follow one
// rule: a result is true if one of its inputs is true, false if none is true but at least one is
// false, and empty if all are empty.
const Flag empty;
// The fake's register of the digital outputs, one bit each.
constexpr int digitalOutputRegister = 1;
// The I/O controller writes a changed output region within this time on a loaded machine.
constexpr int writtenMs = 10000;

// The full list of inputs that the summary combines. It serves to empty them all between two runs
// and as the base of falseBut(); an input left out here would stay empty there instead of false.
const Inputs allInputs = {
    { Motor, ParamClass::MotorReglAlarmActive, empty },
    { Motor, ParamClass::MotorReglWarningActive, empty },
    { Motor, ParamClass::LedAlarmActive, empty },
    { Motor, ParamClass::LedWarningActive, empty },
    { Motor, ParamClass::LedOperationActive, empty },
    { Pad, ParamClass::HydroReglAlarmActive, empty },
    { Pad, ParamClass::HydroReglWarningActive, empty },
    { Pad, ParamClass::LedAlarmActive, empty },
    { Pad, ParamClass::LedWarningActive, empty },
    { Pad, ParamClass::LedOperationActive, empty },
    { Motor, ParamClass::OneSensorAlarmActive, empty },
    { Motor, ParamClass::OneTxio8WarningActive, empty },
    { Own, ParamClass::OneModbusWatchdogWarningActive, empty },
    { ExtDevice, ParamClass::ExtDeviceMonitorAlarmActive, empty },
    { ExtDevice, ParamClass::ExtDeviceMonitorWarningActive, empty },
};

// All fifteen inputs false, but for the given ones.
Inputs falseBut(const Inputs &given)
{
    // Walks the full list and takes over the value of a matching entry, which may also be empty. A
    // given entry that isn't in allInputs is dropped without notice, so outputs can't be preset
    // this way.
    Inputs inputs;
    for (Setting setting : allInputs) {
        setting.value = false;
        for (const Setting &other : given) {
            if (other.where == setting.where && other.id == setting.id)
                setting.value = other.value;
        }
        inputs << setting;
    }
    return inputs;
}

} // namespace

// Qt Test keeps column values as QVariant, so addColumn and QFETCH need these types registered.
Q_DECLARE_METATYPE(Flag)
Q_DECLARE_METATYPE(Inputs)

class TestDiagnosis : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;

    // Looks the node up in the current tree on each call, so it also works after
    // skipsMissingDataPoints() has replaced the tree.
    std::shared_ptr<Data::Tree::Node> node(Where where) const
    {
        switch (where) {
        case Own:
            return m_tree->node(Paths::diagnosis());
        case Motor:
            return m_tree->node(Paths::motorManagementFeaturesDiagnosis());
        case Pad:
            return m_tree->node(Paths::hydroPadFeaturesDiagnosis());
        case ExtDevice:
            return m_tree->node(Paths::featuresExtDeviceMonitor());
        }
        // Reached only for a value outside the enum; the switch has no default, so a compiler can
        // report a new enumerator without a case.
        return {};
    }

    std::shared_ptr<BoolProcessData> point(Where where, ParamClass::Id id) const
    {
        return node(where)->dataPoint<BoolProcessData>(id);
    }

    // The totals are repeated on child nodes of the motor side, where a digital output can select
    // them as its source. The default id reads the value; DigitalSignalFailSafe reads the mark
    // beside it.
    std::shared_ptr<BoolProcessData> signal(NodeClass::Id signalNode,
        ParamClass::Id id = ParamClass::DigitalSignalValue) const
    {
        return Data::Tree::childOf(node(Motor), signalNode)->dataPoint<BoolProcessData>(id);
    }

    // The external device node isn't passed in, yet its flags count in the results, so the
    // diagnosis has to find that node by itself.
    std::unique_ptr<Diagnosis> build() const { return std::make_unique<Diagnosis>(node(Own), node(Motor), node(Pad)); }

    // Writes one flag after another, so a diagnosis that already exists recalculates in between
    // and passes through intermediate results. The tests look only at the end.
    void set(const Inputs &inputs) const
    {
        for (const Setting &setting : inputs)
            point(setting.where, setting.id)->setContent(setting.value);
    }

    // Records the changes of the named outputs in the order they come.
    void record(QStringList &order, const QList<QPair<Where, ParamClass::Id>> &outputs)
    {
        // The lambda keeps a reference to the list, and the connection lasts as long as the data
        // point and this object, so the list has to stay alive while outputs can still change. The
        // name is captured by value because it belongs to the loop.
        for (const auto &[where, id] : outputs) {
            const QString name = QString::fromLatin1(QMetaEnum::fromType<ParamClass::Id>().valueToKey(id));
            connect(point(where, id).get(), &BoolProcessData::contentChanged, this, [&order, name] { order << name; });
        }
    }

private slots:
    void init()
    {
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
    }

    void cleanup() { m_tree.reset(); }

    void panelLeds_data()
    {
        // A row gives the motor-side flag, the node it sits on and the two neighbouring registers
        // expected for one LED. In these rows LED 0 starts at register 96 and LED 1 at 98, so each
        // LED takes two.
        QTest::addColumn<int>("input");
        // FanActive lies on the heat exchanger's fans node, the two alarm flags on the motor
        // diagnosis node.
        QTest::addColumn<bool>("onFans");
        QTest::addColumn<int>("ledRegister");
        QTest::addColumn<int>("firstWord");
        QTest::addColumn<int>("secondWord");

        QTest::newRow("all fans in alarm: LED 1 on")
            << int(ParamClass::AllFansVitalAlarmActive) << false << 98 << 0xFFFF << 0x0000;
        // Differs from the row above only in the second word, so a check of the first register
        // alone couldn't tell flashing from steadily on.
        QTest::newRow("one fan in alarm: LED 1 flashing")
            << int(ParamClass::OneFanVitalAlarmActive) << false << 98 << 0xFFFF << 0xFFFF;
        QTest::newRow("fans running: LED 0 operating") << int(ParamClass::FanActive) << true << 96 << 0x0000 << 0x00FF;
    }

    // From a motor-side flag through both diagnoses to the panel registers of the I/O controller.
    void panelLeds()
    {
        QFETCH(int, input);
        QFETCH(bool, onFans);
        QFETCH(int, ledRegister);
        QFETCH(int, firstWord);
        QFETCH(int, secondWord);

        QTemporaryDir dir;
        // Stands in for the I/O module on a port in the temporary directory. It is declared before
        // the controller and so destroyed after it, which keeps the port there for as long as the
        // controller may use it.
        FakeIoController fake(dir.filePath(QStringLiteral("ttyIoc")));
        QVERIFY(fake.isOpen());
        const auto unit = build();
        // Turns the fan flags into the motor side's alarm and LED requests, which the unit's
        // diagnosis then combines. The row passes only if both are running.
        MotorDiagnosis motor(node(Motor));
        Env::Dev::IoController controller(m_tree->node(Paths::envDevicesIoc()), nullptr, nullptr, fake.portName());
        const auto flagNode = onFans ? m_tree->node(Paths::heatExchangerFans()) : node(Motor);
        // Written after everything is built, so the change has to travel through the whole chain
        // while it is live.
        flagNode->dataPoint<BoolProcessData>(ParamClass::Id(input))->setContent(true);
        // The controller writes its outputs in its own time, so both registers are polled, each
        // with its own limit.
        QTRY_COMPARE_WITH_TIMEOUT(fake.holdingRegister(ledRegister), quint16(firstWord), writtenMs);
        QTRY_COMPARE_WITH_TIMEOUT(fake.holdingRegister(ledRegister + 1), quint16(secondWord), writtenMs);
    }

    // A relay on the total alarm drops out on an alarm only: an empty summary counts as no alarm.
    void failSafeRelay()
    {
        // The relay's source is chosen before the controller is built, and only the alarm total is
        // connected to output 0.
        const auto output = m_tree->node(Paths::envDevicesIocDigitalOutput(0));
        QVERIFY(TestSupport::UnitTree::select(output, ParamClass::DigitalSignalSrc,
            m_tree->node(Paths::motorManagementFeaturesDiagnosisAllReglAlarmActive())));
        QTemporaryDir dir;
        FakeIoController fake(dir.filePath(QStringLiteral("ttyIoc")));
        QVERIFY(fake.isOpen());
        const auto unit = build();
        Env::Dev::IoController controller(m_tree->node(Paths::envDevicesIoc()), nullptr, nullptr, fake.portName());
        // Output 0 is bit 0 of the register. The logic is inverted: the relay is on while there is
        // no alarm.
        auto relayOn = [&fake] { return (fake.holdingRegister(digitalOutputRegister) & 1) != 0; };
        // No motor diagnosis exists yet, so the total is empty, and the relay has to pull in
        // nevertheless.
        QTRY_VERIFY_WITH_TIMEOUT(relayOn(), writtenMs);

        const auto fansAlarm = point(Motor, ParamClass::AllFansVitalAlarmActive);
        // Stands before the motor diagnosis is built and has no effect until then; on construction
        // the diagnosis has to take over the flag as it finds it.
        fansAlarm->setContent(true);
        // Held by a pointer, so that it can be destroyed in the middle of the test while the
        // unit's diagnosis and the controller keep running.
        auto motor = std::make_unique<MotorDiagnosis>(node(Motor));
        QTRY_VERIFY_WITH_TIMEOUT(!relayOn(), writtenMs);
        fansAlarm->setContent(false);
        QTRY_VERIFY_WITH_TIMEOUT(relayOn(), writtenMs);
        fansAlarm->setContent(true);
        QTRY_VERIFY_WITH_TIMEOUT(!relayOn(), writtenMs);
        // Motor management switched off: the summary goes empty.
        motor.reset();
        // The fan flag itself is still true. The total is empty because the motor side took its
        // contribution back when it was destroyed, and the relay pulls in again.
        QCOMPARE(point(Motor, ParamClass::AllReglAlarmActive)->content(), empty);
        QTRY_VERIFY_WITH_TIMEOUT(relayOn(), writtenMs);
    }

    void combines_data()
    {
        // Inputs a row doesn't name stay empty, unless it uses falseBut(), which makes them false.
        // The five results are the two totals, then the three LEDs.
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<Flag>("alarm");
        QTest::addColumn<Flag>("warning");
        QTest::addColumn<Flag>("ledAlarm");
        QTest::addColumn<Flag>("ledWarning");
        QTest::addColumn<Flag>("ledOperation");

        QTest::newRow("every input empty") << Inputs {} << empty << empty << empty << empty << empty;
        // An empty pad doesn't hold back the motor's alarm. The LED stays empty, because it has
        // its own requests and doesn't follow this flag.
        QTest::newRow("motor alarm, pad empty") << Inputs { { Motor, ParamClass::MotorReglAlarmActive, true } }
                                                << Flag(true) << empty << empty << empty << empty;
        // The external device's flag counts for both the total and the LED, so its false turns the
        // LED from empty to false; the motor's false reaches the total alone.
        QTest::newRow("motor alarm false, pad empty, external false")
            << Inputs { { Motor, ParamClass::MotorReglAlarmActive, false },
                   { ExtDevice, ParamClass::ExtDeviceMonitorAlarmActive, false } }
            << Flag(false) << empty << Flag(false) << empty << empty;
        // One true outweighs a false from the other side.
        QTest::newRow("pad alarm") << Inputs { { Pad, ParamClass::HydroReglAlarmActive, true },
            { Motor, ParamClass::MotorReglAlarmActive, false } }
                                   << Flag(true) << empty << empty << empty << empty;
        // A sensor alarm counts as a warning: it raises the warning total and the warning LED and
        // leaves both alarm results false.
        QTest::newRow("only a sensor alarm") << falseBut({ { Motor, ParamClass::OneSensorAlarmActive, true } })
                                             << Flag(false) << Flag(true) << Flag(false) << Flag(true) << Flag(false);
        QTest::newRow("only an I/O module warning")
            << falseBut({ { Motor, ParamClass::OneTxio8WarningActive, true } }) << Flag(false) << Flag(true)
            << Flag(false) << Flag(true) << Flag(false);
        // The watchdog flag lies on the unit's own node and, like the sensor alarm, feeds the
        // total and the LED.
        QTest::newRow("only a Modbus watchdog") << Inputs { { Own, ParamClass::OneModbusWatchdogWarningActive, true } }
                                                << empty << Flag(true) << empty << Flag(true) << empty;
        QTest::newRow("external device alarm")
            << Inputs { { ExtDevice, ParamClass::ExtDeviceMonitorAlarmActive, true } } << Flag(true) << empty
            << Flag(true) << empty << empty;
        QTest::newRow("external device warning")
            << Inputs { { ExtDevice, ParamClass::ExtDeviceMonitorWarningActive, true } } << empty << Flag(true) << empty
            << Flag(true) << empty;
        // The pad's warning reaches the total only. Its LED would need the separate
        // LedWarningActive request, which is empty here.
        QTest::newRow("pad warning without its LED request")
            << Inputs { { Pad, ParamClass::HydroReglWarningActive, true } } << empty << Flag(true) << empty << empty
            << empty;
        // Motor false and pad true make the alarm LED true, while the totals stay empty: LED
        // requests never flow back into them.
        QTest::newRow("LED requests of both sides")
            << Inputs { { Motor, ParamClass::LedAlarmActive, false }, { Pad, ParamClass::LedAlarmActive, true },
                   { Motor, ParamClass::LedWarningActive, true }, { Pad, ParamClass::LedOperationActive, false } }
            << empty << empty << Flag(true) << Flag(true) << Flag(false);
        // Alarms and warnings are all around, but both operation requests are empty, so the
        // operation LED is empty and neither true nor false.
        QTest::newRow("operation follows only its requests")
            << falseBut({ { Motor, ParamClass::MotorReglAlarmActive, true },
                   { Motor, ParamClass::LedAlarmActive, true }, { Motor, ParamClass::OneSensorAlarmActive, true },
                   { ExtDevice, ParamClass::ExtDeviceMonitorAlarmActive, true },
                   { Motor, ParamClass::LedOperationActive, empty }, { Pad, ParamClass::LedOperationActive, empty } })
            << Flag(true) << Flag(true) << Flag(true) << Flag(true) << empty;
        QTest::newRow("motor operation") << Inputs { { Motor, ParamClass::LedOperationActive, true },
            { Pad, ParamClass::LedOperationActive, false } }
                                         << empty << empty << empty << empty << Flag(true);
    }

    // The same results whether the inputs stand before construction or change after it; the two
    // signal copies are the totals, marked fail-safe.
    void combines()
    {
        QFETCH(Inputs, inputs);
        QFETCH(Flag, alarm);
        QFETCH(Flag, warning);
        QFETCH(Flag, ledAlarm);
        QFETCH(Flag, ledWarning);
        QFETCH(Flag, ledOperation);

        // QCOMPARE leaves only this lambda when it fails, so the caller has to ask
        // currentTestFailed() before it goes on.
        auto check = [&] {
            QCOMPARE(point(Motor, ParamClass::AllReglAlarmActive)->content(), alarm);
            QCOMPARE(point(Motor, ParamClass::AllReglWarningActive)->content(), warning);
            QCOMPARE(point(Own, ParamClass::LedAlarmActive)->content(), ledAlarm);
            QCOMPARE(point(Own, ParamClass::LedWarningActive)->content(), ledWarning);
            QCOMPARE(point(Own, ParamClass::LedOperationActive)->content(), ledOperation);
            // The copies have to match the totals in every row, also when these are empty.
            QCOMPARE(signal(NodeClass::AllReglAlarmActive)->content(), alarm);
            QCOMPARE(signal(NodeClass::AllReglWarningActive)->content(), warning);
            // The fail-safe mark doesn't depend on the inputs: it is true even when the total is
            // empty.
            QCOMPARE(signal(NodeClass::AllReglAlarmActive, ParamClass::DigitalSignalFailSafe)->content(), Flag(true));
            QCOMPARE(signal(NodeClass::AllReglWarningActive, ParamClass::DigitalSignalFailSafe)->content(), Flag(true));
        };

        set(inputs);
        {
            // First run: the inputs stand before construction. The block ends this diagnosis
            // before the second one is built, so the two never write the same outputs together.
            const auto first = build();
            check();
            if (QTest::currentTestFailed())
                return;
        }
        set(allInputs);
        // Second run: built on emptied inputs, although the totals and LEDs of the first run may
        // still stand in the tree. The results then have to come from the changes alone.
        const auto diagnosis = build();
        set(inputs);
        check();
    }

    // A flag that counts for a total and its LED changes the total first; a result that stays is
    // not announced.
    void announcesChangesInOrder()
    {
        set(falseBut({}));
        // Built with all inputs false, so every result is already false when recording begins and
        // only real changes enter the list.
        const auto diagnosis = build();
        QStringList order;
        record(order,
            { { Motor, ParamClass::AllReglAlarmActive }, { Own, ParamClass::LedAlarmActive },
                { Motor, ParamClass::AllReglWarningActive }, { Own, ParamClass::LedWarningActive },
                { Own, ParamClass::LedOperationActive } });
        // One flag with two results: the total goes from false to true first, then the LED. The
        // comparison follows without an event loop, so both have to change within this call.
        point(ExtDevice, ParamClass::ExtDeviceMonitorAlarmActive)->setContent(true);
        QCOMPARE(order, (QStringList { QStringLiteral("AllReglAlarmActive"), QStringLiteral("LedAlarmActive") }));

        order.clear();
        QSignalSpy alarmCopy(signal(NodeClass::AllReglAlarmActive).get(), &BoolProcessData::contentChanged);
        // Four inputs change and no result does. The alarm total is already true through the
        // external device, which also keeps the LED true when the pad's request goes empty; the
        // warning stays false because other inputs are still false.
        point(Motor, ParamClass::MotorReglAlarmActive)->setContent(true);
        point(Pad, ParamClass::LedAlarmActive)->setContent(std::nullopt);
        point(Motor, ParamClass::OneSensorAlarmActive)->setContent(std::nullopt);
        point(Pad, ParamClass::HydroReglWarningActive)->setContent(std::nullopt);
        QCOMPARE(order, QStringList());
        // The copy on the signal node has to keep quiet as well, since a digital output may be
        // listening to it.
        QCOMPARE(alarmCopy.count(), 0);
    }

    void destructionEmptiesOnlyTheSignalCopies()
    {
        set(falseBut({ { Motor, ParamClass::MotorReglAlarmActive, true } }));
        // The returned object is dropped at once, so this single statement both builds and
        // destroys the diagnosis.
        build();
        // An output that selected a copy then sees empty, not the last alarm. The totals and LEDs
        // keep their last values: with only the motor alarm set, that is true for the alarm total
        // and false for the rest.
        QCOMPARE(signal(NodeClass::AllReglAlarmActive)->content(), empty);
        QCOMPARE(signal(NodeClass::AllReglWarningActive)->content(), empty);
        QCOMPARE(point(Motor, ParamClass::AllReglAlarmActive)->content(), Flag(true));
        QCOMPARE(point(Motor, ParamClass::AllReglWarningActive)->content(), Flag(false));
        QCOMPARE(point(Own, ParamClass::LedAlarmActive)->content(), Flag(false));
        QCOMPARE(point(Own, ParamClass::LedWarningActive)->content(), Flag(false));
        QCOMPARE(point(Own, ParamClass::LedOperationActive)->content(), Flag(false));
        // The mark stays behind, so an output can still tell how to treat the emptied signal.
        QCOMPARE(signal(NodeClass::AllReglAlarmActive, ParamClass::DigitalSignalFailSafe)->content(), Flag(true));
    }

    // An input the schema cannot give is left out with the getter's warning.
    void skipsMissingDataPoints()
    {
        // Replaces the tree of init() by one whose schema no longer has the external device's
        // alarm flag. This has to happen before build(), which looks its inputs up.
        m_tree = std::make_unique<TestSupport::UnitTree>(
            QStringLiteral("DELETE FROM param_bool_classes WHERE param_classes_id = 874;\n"
                           "DELETE FROM param_classes WHERE param_classes_id = 874;\n"));
        QVERIFY(m_tree->isValid());
        // Starts before build(), because the warning is logged during construction.
        TestSupport::LogCapture log;
        const auto diagnosis = build();
        QVERIFY(log.contains(
            QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::ExtDeviceMonitorAlarmActive")));
        // The missing input counts as neither false nor true: with everything else empty the total
        // is empty too.
        QCOMPARE(point(Motor, ParamClass::AllReglAlarmActive)->content(), empty);
        // The other inputs of both results that lost a source still work: the motor's flag moves
        // the total and the pad's request moves the LED.
        point(Motor, ParamClass::MotorReglAlarmActive)->setContent(false);
        QCOMPARE(point(Motor, ParamClass::AllReglAlarmActive)->content(), Flag(false));
        point(Pad, ParamClass::LedAlarmActive)->setContent(true);
        QCOMPARE(point(Own, ParamClass::LedAlarmActive)->content(), Flag(true));
    }
};

// The I/O tests need this application object's event loop for the waits in which the controller
// writes its registers.
QTEST_GUILESS_MAIN(TestDiagnosis)

#include "tst_diagnosis.moc"
