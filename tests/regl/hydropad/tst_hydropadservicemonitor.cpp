// The user interface's view of the pad service monitors: its queries and commands, and when it
// announces a confirmation, alone on the tree and in front of the real service monitors.
#include "PadServiceRig.h"
#include "heatx/monitor/HydroPadServiceMonitor.h"
#include "support/OptionalVariant.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::ParamClass;
using HeatX::Monitor::HydroPadServiceMonitor;
using TestSupport::optionalOf;
using namespace std::chrono_literals;

// The tests work at two depths. Most build the facade straight on the tree node with
// bareMonitor(), with nothing behind it that could execute a command, so each flag and command
// stays as the test writes it. The last one builds the rig's diagnosis and takes the facade from
// there, so commands are executed by the monitors. Both kinds meet the facade on the same data
// points, which the rig hands out by ParamClass id.
class TestHydroPadServiceMonitor : public QObject
{
    Q_OBJECT

    std::unique_ptr<PadServiceRig> m_rig;

    // The caller owns this facade. As a local of the test function it is gone before cleanup()
    // destroys the rig whose tree node it was built on.
    std::unique_ptr<HydroPadServiceMonitor> bareMonitor() const
    {
        return std::make_unique<HydroPadServiceMonitor>(
            m_rig->tree.node(Data::Tree::Paths::hydroPadFeaturesDiagnosisPadServiceMonitor()));
    }
    // Borrowed from the rig's diagnosis, so it needs m_rig->build() first and must not be kept
    // beyond the diagnosis.
    HydroPadServiceMonitor *monitor() const { return m_rig->diagnosis->hydroPadServiceMonitor(); }
    // The default branch stands for ServiceInterval but also takes any other value: MonitorType(3)
    // would hand out the service command here, so an unknown type has to be tested through the
    // facade's confirm().
    std::shared_ptr<BoolParam> command(HydroPadServiceMonitor::MonitorType type) const
    {
        switch (type) {
        case HydroPadServiceMonitor::WettingPreWarning:
            return m_rig->wetting<BoolParam>(ParamClass::PadServiceMonitorWettingPreWarnConfirmed);
        case HydroPadServiceMonitor::UptimePreWarning:
            return m_rig->uptime<BoolParam>(ParamClass::PadServiceMonitorUptimePreWarnConfirmed);
        default:
            return m_rig->service<BoolParam>(ParamClass::PadServiceMonitorWarnConfirmed);
        }
    }
    // Reads the first argument of each recorded emission, in order, as a plain int. Comparing the
    // whole list checks count, order and type at once; an empty list means that nothing was
    // announced.
    static QList<int> types(const QSignalSpy &spy)
    {
        QList<int> result;
        for (const auto &arguments : spy)
            result << int(arguments.at(0).value<HydroPadServiceMonitor::MonitorType>());
        return result;
    }

private slots:
    // The spy keeps signal arguments as QVariant, so the enum has to be a registered meta type
    // before types() can read it back.
    void initTestCase() { qRegisterMetaType<HydroPadServiceMonitor::MonitorType>(); }
    // Runs before every data row too, so no content or command is carried over from one row to the
    // next.
    void init() { m_rig = std::make_unique<PadServiceRig>(); }
    void cleanup() { m_rig.reset(); }

    void queries_data()
    {
        // The type travels as int, which also lets a row carry a number that is no named type. The
        // two QVariant columns can hold an invalid QVariant(), which stands for an empty data
        // point.
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("active");
        QTest::addColumn<QVariant>("executed");
        QTest::addColumn<bool>("preWarnActive");
        QTest::addColumn<bool>("preWarnConfirmed");
        // Both pre-warnings hold true in this row and the answers are still false, so the service
        // interval must not fall through to either of them.
        QTest::newRow("service interval: always false")
            << int(HydroPadServiceMonitor::ServiceInterval) << QVariant(true) << QVariant(true) << false << false;
        QTest::newRow("wetting active") << int(HydroPadServiceMonitor::WettingPreWarning) << QVariant(true)
                                        << QVariant(false) << true << false;
        // The query returns a plain bool, so an empty flag has to come out as false.
        QTest::newRow("wetting empty") << int(HydroPadServiceMonitor::WettingPreWarning) << QVariant()
                                       << QVariant(false) << false << false;
        QTest::newRow("uptime confirmed")
            << int(HydroPadServiceMonitor::UptimePreWarning) << QVariant(false) << QVariant(true) << false << true;
        QTest::newRow("unknown type") << 3 << QVariant(true) << QVariant(true) << false << false;
    }
    // Both monitors' flags hold the row's values.
    void queries()
    {
        QFETCH(int, type);
        QFETCH(QVariant, active);
        QFETCH(QVariant, executed);
        QFETCH(bool, preWarnActive);
        QFETCH(bool, preWarnConfirmed);
        m_rig->wetting<BoolProcessData>(ParamClass::PadServiceMonitorWettingPreWarnActive)
            ->setContent(optionalOf<bool>(active));
        m_rig->uptime<BoolProcessData>(ParamClass::PadServiceMonitorUptimePreWarnActive)
            ->setContent(optionalOf<bool>(active));
        m_rig->wetting<BoolParam>(ParamClass::PadServiceMonitorWettingPreWarnCommandExecuted)
            ->setContent(optionalOf<bool>(executed));
        m_rig->uptime<BoolParam>(ParamClass::PadServiceMonitorUptimePreWarnCommandExecuted)
            ->setContent(optionalOf<bool>(executed));
        // Created after the points were filled: the answers have to come from content that is
        // already there, not from a change seen since construction.
        const auto facade = bareMonitor();
        const auto monitorType = HydroPadServiceMonitor::MonitorType(type);
        QCOMPARE(facade->preWarnActive(monitorType), preWarnActive);
        QCOMPARE(facade->preWarnConfirmed(monitorType), preWarnConfirmed);
    }

    void announcement_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("newContent");
        QTest::addColumn<QVariant>("oldContent");
        QTest::addColumn<bool>("preWarnActive");
        QTest::addColumn<bool>("announced");
        // Plain ints, because the column is declared as int and QFETCH later asks for exactly that
        // type.
        const int service = HydroPadServiceMonitor::ServiceInterval;
        const int wetting = HydroPadServiceMonitor::WettingPreWarning;
        const int uptime = HydroPadServiceMonitor::UptimePreWarning;
        // A command counts as taken when it goes from true back to false. The service command
        // needs no pre-warning for this, hence preWarnActive is false here and the row still
        // expects an announcement.
        QTest::newRow("service taken") << service << QVariant(false) << QVariant(true) << false << true;
        QTest::newRow("service given") << service << QVariant(true) << QVariant(false) << false << false;
        // Losing the value is not an execution: of the service rows only true followed by false
        // announces.
        QTest::newRow("true to empty") << service << QVariant() << QVariant(true) << false << false;
        QTest::newRow("empty to false") << service << QVariant(false) << QVariant() << false << false;
        QTest::newRow("wetting taken") << wetting << QVariant(false) << QVariant(true) << true << true;
        // The same change as in the row before; the inactive pre-warning alone turns the
        // announcement off.
        QTest::newRow("wetting refused") << wetting << QVariant(false) << QVariant(true) << false << false;
        QTest::newRow("uptime taken") << uptime << QVariant(false) << QVariant(true) << true << true;
        QTest::newRow("uptime to empty") << uptime << QVariant() << QVariant(true) << true << false;
    }
    // A pre-warning command is announced only while its pre-warning was active, since the monitor
    // writes back a refused command too.
    void announcement()
    {
        QFETCH(int, type);
        QFETCH(QVariant, newContent);
        QFETCH(QVariant, oldContent);
        QFETCH(bool, preWarnActive);
        QFETCH(bool, announced);
        // Set before the handler runs, since its decision for a pre-warning command depends on
        // these flags.
        m_rig->wetting<BoolProcessData>(ParamClass::PadServiceMonitorWettingPreWarnActive)->setContent(preWarnActive);
        m_rig->uptime<BoolProcessData>(ParamClass::PadServiceMonitorUptimePreWarnActive)->setContent(preWarnActive);
        const auto facade = bareMonitor();
        QSignalSpy confirmed(facade.get(), &HydroPadServiceMonitor::confirmed);
        // The handler is called directly with both contents, while the command's data point is
        // left alone. This way a row can present any pair of old and new content, such as true to
        // empty, without having to bring the point into it.
        const auto handler = type == HydroPadServiceMonitor::ServiceInterval
            ? &HydroPadServiceMonitor::onResetServiceIntervalChanged
            : type == HydroPadServiceMonitor::WettingPreWarning
            ? &HydroPadServiceMonitor::onConfirmWettingPreWarnChanged
            : &HydroPadServiceMonitor::onConfirmUptimePreWarnChanged;
        (facade.get()->*handler)(optionalOf<bool>(newContent), optionalOf<bool>(oldContent));
        QCOMPARE(types(confirmed), announced ? QList<int> { type } : QList<int>());
    }

    // Without a monitor to execute it a command stays given; giving it again changes nothing, and
    // an unknown type writes no command at all.
    void commandsWithoutExecutor()
    {
        const auto facade = bareMonitor();
        QSignalSpy confirmed(facade.get(), &HydroPadServiceMonitor::confirmed);
        facade->confirm(HydroPadServiceMonitor::WettingPreWarning);
        QCOMPARE(command(HydroPadServiceMonitor::WettingPreWarning)->content(), std::optional(true));
        // This spy starts after the first confirm(), so it sees only the second one. That writes
        // true over true, and equal content must not emit a change.
        QSignalSpy wettingCommand(command(HydroPadServiceMonitor::WettingPreWarning).get(), &BoolParam::contentChanged);
        facade->confirm(HydroPadServiceMonitor::WettingPreWarning);
        QCOMPARE(wettingCommand.count(), 0);

        // Together with the wetting spy these watch the three commands, so a sum of 0 below shows
        // that the unknown type reached none of them.
        QSignalSpy service(command(HydroPadServiceMonitor::ServiceInterval).get(), &BoolParam::contentChanged);
        QSignalSpy uptime(command(HydroPadServiceMonitor::UptimePreWarning).get(), &BoolParam::contentChanged);
        facade->confirm(HydroPadServiceMonitor::MonitorType(3));
        QCOMPARE(service.count() + uptime.count() + wettingCommand.count(), 0);
        // The wetting command only ever went to true here, and an announcement needs the way back
        // to false.
        QCOMPARE(confirmed.count(), 0);
    }

    // In front of the real monitors: a confirmation is announced before confirm returns, a command
    // without a pre-warning is not, and the service command from the register map is.
    void confirmationsThroughTheMonitors()
    {
        // With these intervals five seconds on the rig's clock are enough to raise the uptime
        // pre-warning further down, so the first confirm() comes before it and the second one
        // after it.
        m_rig->setIntervals(100, 10);
        m_rig->build();
        QSignalSpy confirmed(monitor(), &HydroPadServiceMonitor::confirmed);
        monitor()->confirm(HydroPadServiceMonitor::UptimePreWarning);
        // The command was written true and is already false again when confirm() returns: the
        // monitor has refused it within the call, without an announcement.
        QCOMPARE(command(HydroPadServiceMonitor::UptimePreWarning)->content(), std::optional(false));
        QCOMPARE(confirmed.count(), 0);

        m_rig->clock.advance(5s);
        // Advancing the clock does not raise the flag at once; the macro keeps processing events
        // until it is set or the wait runs out.
        QTRY_VERIFY(monitor()->preWarnActive(HydroPadServiceMonitor::UptimePreWarning));
        monitor()->confirm(HydroPadServiceMonitor::UptimePreWarning);
        // Compared before settle(), so the announcement must have come inside confirm() itself and
        // not from a later event.
        QCOMPARE(types(confirmed), QList<int> { HydroPadServiceMonitor::UptimePreWarning });
        PadServiceRig::settle();
        QVERIFY(monitor()->preWarnConfirmed(HydroPadServiceMonitor::UptimePreWarning));
        QVERIFY(!monitor()->preWarnActive(HydroPadServiceMonitor::UptimePreWarning));

        // Drops the uptime entry, so the next comparison holds the service announcement alone.
        confirmed.clear();
        // Written to the data point directly, past confirm(), as a command that comes from
        // elsewhere would be.
        QCOMPARE(command(HydroPadServiceMonitor::ServiceInterval)->setContent(true), Data::Tree::DataPointError::None);
        QCOMPARE(types(confirmed), QList<int> { HydroPadServiceMonitor::ServiceInterval });
        QCOMPARE(m_rig->eventRows(96), 1);
    }
};

QTEST_GUILESS_MAIN(TestHydroPadServiceMonitor)
#include "tst_hydropadservicemonitor.moc"
