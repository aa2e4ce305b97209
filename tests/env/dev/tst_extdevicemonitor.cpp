#include "data/evt/EventManager.h"
#include "data/evt/ExtDeviceMonitorEvent.h"
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/dev/ExtDeviceMonitorManager.h"
#include "support/UnitTree.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Data::Evt::EventManager;
using Data::Evt::ExtDeviceMonitorEvent;
using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::NodeParam;
using Data::Tree::ParamClass;
using Env::Dev::ExtDeviceMonitorManager;
namespace Paths = Data::Tree::Paths;

namespace {

constexpr int genericDevice = 1;
constexpr int thdFilter = 2;
// Long enough for the chart to take every queued event.
constexpr int settleMs = 50;

struct DeviceEvent
{
    int eventClass;
    int deviceIndex;
    int deviceType;
    bool active;
};

const QVariant none;

} // namespace

class TestExtDeviceMonitor : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;

    std::shared_ptr<Data::Tree::Node> monitor() { return m_tree->node(Paths::featuresExtDeviceMonitor()); }
    std::shared_ptr<Data::Tree::Node> switchNode()
    {
        return m_tree->node(Paths::featuresExtDeviceMonitorSwitchExtDeviceSignal());
    }
    std::shared_ptr<Data::Tree::Node> input() { return m_tree->node(Paths::envDevicesIocDigitalInput(2)); }

    template<typename T>
    std::shared_ptr<T> point(const std::shared_ptr<Data::Tree::Node> &node, ParamClass::Id id)
    {
        return node->dataPoint<T>(id);
    }

    void build(const QString &script = QString())
    {
        m_tree.reset();
        m_tree = std::make_unique<TestSupport::UnitTree>(script);
        QVERIFY(m_tree->isValid());
        QVERIFY(m_tree->eventManager());
    }

    void assign(bool assigned)
    {
        NodeParam::ContentType id;
        if (assigned)
            id = input()->entryId();
        QCOMPARE(point<NodeParam>(switchNode(), ParamClass::DigitalInputSrc)->setContent(id),
            Data::Tree::DataPointError::None);
    }
    void setInput(const std::optional<bool> &value)
    {
        point<BoolProcessData>(input(), ParamClass::DigitalSignalValue)->setContent(value);
    }
    void setSwitch(ParamClass::Id id, bool value)
    {
        const auto node = id == ParamClass::SignalInvert ? switchNode() : monitor();
        QCOMPARE(point<BoolParam>(node, id)->setContent(value), Data::Tree::DataPointError::None);
    }
    void setDeviceType(int type)
    {
        QCOMPARE(point<Data::Tree::EnumParam>(monitor(), ParamClass::ExtDeviceMonitorDeviceType)->setContent(type),
            Data::Tree::DataPointError::None);
    }
    std::optional<bool> value(ParamClass::Id id) { return point<BoolProcessData>(monitor(), id)->content(); }
    std::optional<bool> signal() { return value(ParamClass::ExtDeviceMonitorSignalActive); }
    std::optional<bool> alarm() { return value(ParamClass::ExtDeviceMonitorAlarmActive); }
    std::optional<bool> warning() { return value(ParamClass::ExtDeviceMonitorWarningActive); }

    // The external device events: the finished ones, then the running ones, each oldest first.
    QList<DeviceEvent> deviceEvents() const
    {
        QList<DeviceEvent> events;
        const EventManager *manager = m_tree->eventManager();
        for (int row = 0; row < manager->rowCount(); ++row) {
            const auto *event = qobject_cast<ExtDeviceMonitorEvent *>(
                manager->data(manager->index(row), EventManager::EventRole).value<Data::Evt::Event *>());
            if (!event)
                continue;
            events.prepend(
                { int(event->eventClass()->entryId()), event->deviceIndex(), event->deviceType(), event->isActive() });
        }
        return events;
    }
    int activeEvents() const
    {
        const auto events = deviceEvents();
        return int(std::count_if(events.begin(), events.end(), [](const DeviceEvent &e) { return e.active; }));
    }

    // Lets the chart take what was submitted.
    static void settle() { QTest::qWait(settleMs); }

private slots:
    void init() { build(); }

    void cleanup() { m_tree.reset(); }

    // Without an assigned input nothing is signalled, whatever the enables say.
    void noInputAssigned()
    {
        setSwitch(ParamClass::ExtDeviceMonitorAlarmOn, true);
        setSwitch(ParamClass::ExtDeviceMonitorWarningOn, true);
        setInput(false);
        ExtDeviceMonitorManager manager(monitor(), m_tree->eventManager());
        settle();
        QCOMPARE(signal(), std::optional<bool>(false));
        QCOMPARE(alarm(), std::optional<bool>(false));
        QCOMPARE(warning(), std::optional<bool>(false));
        QCOMPARE(deviceEvents().size(), 0);
    }

    // An open contact is the device's signal: the event starts and the indications follow
    // their enables; an invalid input ends both.
    void signalRaisesEventAndIndications_data()
    {
        QTest::addColumn<bool>("alarmOn");
        QTest::addColumn<bool>("warningOn");
        QTest::addColumn<bool>("invert");

        QTest::newRow("alarm") << true << false << false;
        QTest::newRow("warning") << false << true << false;
        QTest::newRow("both") << true << true << false;
        QTest::newRow("neither, event only") << false << false << false;
        QTest::newRow("both, inverted contact") << true << true << true;
    }

    void signalRaisesEventAndIndications()
    {
        QFETCH(bool, alarmOn);
        QFETCH(bool, warningOn);
        QFETCH(bool, invert);
        setSwitch(ParamClass::ExtDeviceMonitorAlarmOn, alarmOn);
        setSwitch(ParamClass::ExtDeviceMonitorWarningOn, warningOn);
        setSwitch(ParamClass::SignalInvert, invert);
        ExtDeviceMonitorManager manager(monitor(), m_tree->eventManager());
        assign(true);

        // Contact closed (or open, when inverted): no signal.
        setInput(!invert);
        settle();
        QCOMPARE(signal(), std::optional<bool>(false));
        QCOMPARE(alarm(), std::optional<bool>(false));
        QCOMPARE(deviceEvents().size(), 0);

        setInput(invert);
        QCOMPARE(signal(), std::optional<bool>(true));
        QTRY_COMPARE(alarm(), std::optional<bool>(alarmOn));
        QTRY_COMPARE(warning(), std::optional<bool>(warningOn));
        settle();
        QCOMPARE(alarm(), std::optional<bool>(alarmOn));
        QCOMPARE(warning(), std::optional<bool>(warningOn));
        auto events = deviceEvents();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.at(0).eventClass, 137);
        QCOMPARE(events.at(0).deviceIndex, 0);
        QCOMPARE(events.at(0).deviceType, genericDevice);
        QVERIFY(events.at(0).active);

        setInput(std::nullopt);
        QCOMPARE(signal(), std::optional<bool>(false));
        QTRY_COMPARE(alarm(), std::optional<bool>(false));
        QTRY_COMPARE(warning(), std::optional<bool>(false));
        events = deviceEvents();
        QCOMPARE(events.size(), 1);
        QVERIFY(!events.at(0).active);
    }

    // The enables and the assignment act on the indications only; the event records the
    // device's signal as long as it lasts.
    void indicationsFollowEnablesAndAssignment()
    {
        setSwitch(ParamClass::ExtDeviceMonitorAlarmOn, true);
        setSwitch(ParamClass::ExtDeviceMonitorWarningOn, true);
        ExtDeviceMonitorManager manager(monitor(), m_tree->eventManager());
        assign(true);
        setInput(false);
        QTRY_COMPARE(alarm(), std::optional<bool>(true));
        QTRY_COMPARE(warning(), std::optional<bool>(true));

        setSwitch(ParamClass::ExtDeviceMonitorAlarmOn, false);
        QTRY_COMPARE(alarm(), std::optional<bool>(false));
        settle();
        QCOMPARE(warning(), std::optional<bool>(true));
        QCOMPARE(activeEvents(), 1);

        // Unassigning the input ends the signal, the indication and the event.
        assign(false);
        QCOMPARE(signal(), std::optional<bool>(false));
        QTRY_COMPARE(warning(), std::optional<bool>(false));
        QCOMPARE(activeEvents(), 0);
        QCOMPARE(deviceEvents().size(), 1);
    }

    // A new device type while the signal is active ends the event of the old type and starts
    // one of the new type.
    void deviceTypeChangeReplacesTheEvent()
    {
        ExtDeviceMonitorManager manager(monitor(), m_tree->eventManager());
        assign(true);
        setInput(false);
        QCOMPARE(activeEvents(), 1);

        setDeviceType(thdFilter);
        const auto events = deviceEvents();
        QCOMPARE(events.size(), 2);
        QCOMPARE(events.at(0).deviceType, genericDevice);
        QVERIFY(!events.at(0).active);
        QCOMPARE(events.at(1).deviceType, thdFilter);
        QVERIFY(events.at(1).active);
    }

    // Without a device type no event can be raised; the first value builds the event monitor
    // and applies the present signal to it.
    void deviceTypeWithoutValue()
    {
        build(QStringLiteral("UPDATE param_enum_classes SET param_enum_classes_default = NULL "
                             "WHERE param_classes_id = 870;\n"));
        QCOMPARE(point<Data::Tree::EnumParam>(monitor(), ParamClass::ExtDeviceMonitorDeviceType)->content(),
            std::optional<int>());
        setSwitch(ParamClass::ExtDeviceMonitorAlarmOn, true);
        ExtDeviceMonitorManager manager(monitor(), m_tree->eventManager());
        assign(true);
        setInput(false);
        QTRY_COMPARE(alarm(), std::optional<bool>(true));
        QCOMPARE(deviceEvents().size(), 0);

        setDeviceType(thdFilter);
        const auto events = deviceEvents();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.at(0).deviceType, thdFilter);
        QVERIFY(events.at(0).active);
    }

    // At start-up an already active signal is shown and recorded at once: the event manager
    // has finished every event of the previous run, so waiting for the next change would lose
    // it.
    void startUpWithActiveSignal()
    {
        setSwitch(ParamClass::ExtDeviceMonitorAlarmOn, true);
        assign(true);
        setInput(false);
        auto manager = std::make_unique<ExtDeviceMonitorManager>(monitor(), m_tree->eventManager());
        QCOMPARE(signal(), std::optional<bool>(true));
        QCOMPARE(activeEvents(), 1);
        QTRY_COMPARE(alarm(), std::optional<bool>(true));

        // Going, the monitor ends its event and leaves no stale value behind.
        manager.reset();
        QCOMPARE(activeEvents(), 0);
        QCOMPARE(deviceEvents().size(), 1);
        QCOMPARE(signal(), std::optional<bool>());
        QCOMPARE(alarm(), std::optional<bool>());
        QCOMPARE(warning(), std::optional<bool>());
    }
};

QTEST_GUILESS_MAIN(TestExtDeviceMonitor)
#include "tst_extdevicemonitor.moc"
