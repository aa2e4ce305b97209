/*
 * Runs a digital signal twin pump with its two heads on a test rig and a hand-driven clock, and
 * checks its cycling limits, its warning events and the operating data it keeps. A test first
 * calls makeRig, which wires both run inputs of coil 0, then sets parameters and input states, and
 * then builds the pump with makeTwinPump, so that the pump meets them at its construction. From
 * there run(), parameter changes and the clock drive it. Results are read back from the data tree,
 * from the rig's open events and from the rows in the eternal log.
 */
#include "PumpRig.h"

#include "data/pump/PumpDao.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/pump/DigitalSignalTwinPump.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/OptionalVariant.h"

#include <QTest>

using Data::Tree::Int64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Env::Act::Pump::DigitalSignalTwinPump;
using TestSupport::LogCapture;
using namespace std::chrono_literals;

namespace {

// Event class numbers for openEvents. This one belongs to a single head and is looked up with coil
// and head; the next two belong to the pair and are looked up with the coil alone.
constexpr int maxStopTimeExceeded = 133;
constexpr int activeCountHigh = 134;
constexpr int activeCountLow = 135;

// The returned script texts can be joined with + and handed to makeRig as one.
QString int64Unit(ParamClass::Id id, UnitType::Id unit)
{
    return TestSupport::DataTreeFixture::unitScript(id, "param_int64_classes", unit);
}

} // namespace

class TestDigitalSignalTwinPump : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::ManualClock> m_clock;
    std::unique_ptr<PumpRig> m_rig;

    // Called by the tests and not by init(), because the script differs from test to test and must
    // be known when the rig is constructed.
    void makeRig(const QString &script = {})
    {
        m_rig = std::make_unique<PumpRig>(
            [&](const TestSupport::DataTreeFixture &fixture) { QVERIFY(script.isEmpty() || fixture.exec(script)); });
        QVERIFY(m_rig->isValid());
        for (int pump = 0; pump < 2; ++pump)
            QVERIFY(m_rig->wireRunInput(0, pump));
    }
    // Set the input states before calling: a head found running here counts no start, while one
    // switched on later by run() does.
    std::unique_ptr<DigitalSignalTwinPump> makeTwinPump()
    {
        auto twinPump = std::make_unique<DigitalSignalTwinPump>(m_rig->twinPumpNode(0), m_rig->eventManager(),
            m_rig->eternalLog().connection());
        PumpRig::settle();
        return twinPump;
    }
    void run(int pump, bool running)
    {
        m_rig->setRunning(0, pump, running);
        PumpRig::settle();
    }
    // A negative pump selects the pair's own node, 0 and 1 select the heads; storedRow follows the
    // same rule.
    QVariant shown(int pump, ParamClass::Id id) const
    {
        const auto node = pump < 0 ? m_rig->twinPumpNode(0) : m_rig->headNode(0, pump);
        return TestSupport::plainVariant(node->findDataPoint(id)->variantContent());
    }
    QVariant maxInterval() const { return shown(-1, ParamClass::TwinPumpCyclingMaxInterval); }
    // A pump's row as "operating time/start count" (start count 0 for the twin pump).
    QString storedRow(int pump) const
    {
        // The pair's row is found by its coil, a head's by its index alone. That is unambiguous
        // here because the tests build a pump on coil 0 only.
        const QString statement = pump < 0
            ? QStringLiteral("SELECT pumps_operating_time || '/0' FROM pumps INNER JOIN multi_pumps "
                             "USING (pumps_id) WHERE multi_pumps_coil_subidx = 0")
            : QStringLiteral("SELECT pumps_operating_time || '/' || pump_heads_start_count FROM pumps "
                             "INNER JOIN pump_heads USING (pumps_id) WHERE pump_heads_subidx = %1")
                  .arg(pump);
        return m_rig->eternalLog().value(statement).toString();
    }
    int rows(const char *table) const
    {
        // SQL cannot bind a table name as a value, so the name becomes part of the statement text;
        // callers pass literals.
        return m_rig->eternalLog().value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

private slots:
    void init() { m_clock = std::make_unique<TestSupport::ManualClock>(); }

    // The twin pump is a local of its test function, so it is gone before the rig whose node,
    // event manager and connection it was given. The clock goes last, as it came first.
    void cleanup()
    {
        m_rig.reset();
        m_clock.reset();
    }

    // Twice the cycling interval plus the warning delay, in the unit the maximum interval shows;
    // none when a part is missing or no time.
    void maximumInterval_data()
    {
        QTest::addColumn<int>("intervalUnit");
        QTest::addColumn<QVariant>("interval");
        QTest::addColumn<int>("delayUnit");
        QTest::addColumn<int>("maxUnit");
        QTest::addColumn<QVariant>("expected");

        const int h = UnitType::Hour;
        const int min = UnitType::Minute;
        const int s = UnitType::Second;
        // 2 x 12 h + 30 min is 24.5 h, shown as 24: the fraction is dropped, not rounded. The next
        // two rows show the same sum in full, as 86400 + 1800 = 88200 s and as 1440 + 30 = 1470
        // min.
        QTest::newRow("12 h, 30 min in hours") << h << QVariant(12) << min << h << QVariant(24LL);
        QTest::newRow("12 h, 30 min in seconds") << h << QVariant(12) << min << s << QVariant(88200LL);
        QTest::newRow("12 h, 30 min in minutes") << h << QVariant(12) << min << min << QVariant(1470LL);
        // The 30 s are far less than a month, so twice the interval is all that shows.
        QTest::newRow("12 months, 30 s in months")
            << int(UnitType::Month) << QVariant(12) << s << int(UnitType::Month) << QVariant(24LL);
        QTest::newRow("no interval") << h << QVariant() << min << h << QVariant();
        // Interval and delay both have values in this row and the next, yet a delay or a maximum
        // in days is expected to give no maximum at all.
        QTest::newRow("delay in days") << h << QVariant(12) << int(UnitType::Day) << h << QVariant();
        QTest::newRow("maximum in days") << h << QVariant(12) << min << int(UnitType::Day) << QVariant();
    }

    void maximumInterval()
    {
        QFETCH(int, intervalUnit);
        QFETCH(QVariant, interval);
        QFETCH(int, delayUnit);
        QFETCH(int, maxUnit);
        QFETCH(QVariant, expected);

        QString script = int64Unit(ParamClass::TwinPumpCyclingInterval, UnitType::Id(intervalUnit))
            + int64Unit(ParamClass::TwinPumpCyclingMaxWarnDelay, UnitType::Id(delayUnit))
            + int64Unit(ParamClass::TwinPumpCyclingMaxInterval, UnitType::Id(maxUnit));
        // A parameter without a default starts without a value.
        if (!interval.isValid())
            script += QStringLiteral("UPDATE param_int64_classes SET param_int64_classes_default = "
                                     "NULL WHERE param_classes_id = %1;\n")
                          .arg(int(ParamClass::TwinPumpCyclingInterval));
        // The script must be complete by now, since units and defaults enter with the rig's
        // construction. The values follow on the finished tree, and the interval is left unset
        // where the row asks for none.
        makeRig(script);
        if (interval.isValid())
            QVERIFY(m_rig->setTwinPumpParam(0, ParamClass::TwinPumpCyclingInterval, interval.toLongLong()));
        QVERIFY(m_rig->setTwinPumpParam(0, ParamClass::TwinPumpCyclingMaxWarnDelay, 30));
        auto twinPump = makeTwinPump();
        QCOMPARE(maxInterval(), expected);
    }

    // A new warning delay takes effect at once, also in a head's running stop timer; the head's
    // event is the twin pump's warning.
    void changedDelay()
    {
        makeRig(int64Unit(ParamClass::TwinPumpCyclingInterval, UnitType::Second));
        QVERIFY(m_rig->setTwinPumpParam(0, ParamClass::TwinPumpCyclingInterval, 20));
        QVERIFY(m_rig->setTwinPumpParam(0, ParamClass::TwinPumpCyclingMaxWarnDelay, 20));
        // With head 0 running, only head 1 has a stop time, and the pair has the one active head
        // it should have.
        m_rig->setRunning(0, 0, true);
        auto twinPump = makeTwinPump();
        // 2 x 20 s + 20 s.
        QCOMPARE(maxInterval(), QVariant(60LL));
        m_clock->advance(50s);
        // Head 1 has stood for 50 s, still within the 60 s. Without the delay the limit is 2 x 20
        // = 40 s, which has already passed, so the event must come although the clock does not
        // move again.
        QVERIFY(m_rig->setTwinPumpParam(0, ParamClass::TwinPumpCyclingMaxWarnDelay, 0));
        QCOMPARE(maxInterval(), QVariant(40LL));
        QTRY_COMPARE(m_rig->openEvents(maxStopTimeExceeded, 0, 1), 1);
        QCOMPARE(m_rig->openEvents(maxStopTimeExceeded, 0, 0), 0);
        QVERIFY(twinPump->monitorWarningActive());
        // One head ran all the time, so neither active count event may be open, and the warning
        // above stems from head 1's stop alone.
        QCOMPARE(m_rig->openEvents(activeCountHigh, 0) + m_rig->openEvents(activeCountLow, 0), 0);
    }

    // Exactly one head is to run: none or both for longer than the maximum duration is an event,
    // which ends as soon as one head runs again. The pair runs while any head runs.
    void activeCount_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("eventClass");
        QTest::newRow("both heads") << true << activeCountHigh;
        QTest::newRow("no head") << false << activeCountLow;
    }

    void activeCount()
    {
        QFETCH(bool, running);
        QFETCH(int, eventClass);
        makeRig();
        QVERIFY(m_rig->setTwinPumpParam(0, ParamClass::TwinPumpCyclingMaxDuration, 10));
        // Both rows start from the permitted state, one running head.
        m_rig->setRunning(0, 0, true);
        auto twinPump = makeTwinPump();
        QCOMPARE(shown(-1, ParamClass::CirculationPumpOperationActive), QVariant(true));

        // For "both heads" the first call starts head 1 and the second changes nothing; for "no
        // head" the first changes nothing and the second stops head 0. Either way the wrong count
        // begins only here.
        run(1, running);
        run(0, running);
        QCOMPARE(shown(-1, ParamClass::CirculationPumpOperationActive), QVariant(running));
        // One second past the maximum duration of 10.
        m_clock->advance(11s);
        QTRY_COMPARE(m_rig->openEvents(eventClass, 0), 1);
        QVERIFY(twinPump->monitorWarningActive());

        // Switching head 0 back leaves one runner in both rows: head 1 after "both heads", head 0
        // after "no head".
        run(0, !running);
        QTRY_COMPARE(m_rig->openEvents(eventClass, 0), 0);
        QVERIFY(!twinPump->monitorWarningActive());
        QCOMPARE(shown(-1, ParamClass::CirculationPumpOperationActive), QVariant(true));
    }

    // A changeover overlap shorter than the maximum duration raises nothing.
    void shortOverlap()
    {
        makeRig();
        QVERIFY(m_rig->setTwinPumpParam(0, ParamClass::TwinPumpCyclingMaxDuration, 10));
        m_rig->setRunning(0, 0, true);
        auto twinPump = makeTwinPump();
        run(1, true);
        m_clock->advance(5s);
        // The overlap ends after 5 of the 10 s. The 60 s that follow would bring out a time limit
        // that was still running from it.
        run(0, false);
        m_clock->advanceIdle(60s);
        QCOMPARE(m_rig->openEvents(activeCountHigh, 0), 0);
        QVERIFY(!twinPump->monitorWarningActive());
    }

    // The rows of the pair and its heads on the file, read through a second connection: the
    // stores reach it shortly after the change, without anybody waiting for them.
    void storesOnTheFile()
    {
        makeRig();
        m_rig->setRunning(0, 0, true);
        auto twinPump = makeTwinPump();
        // One row for the pair and one for each head, written by the construction itself.
        QCOMPARE(rows("pumps"), 3);
        QCOMPARE(rows("multi_pumps"), 1);
        QCOMPARE(m_rig->eternalLog().value(
                     QStringLiteral("SELECT COUNT(*) FROM pump_heads INNER JOIN multi_pumps ON multi_pumps.pumps_id "
                                    "= multi_pumps_id WHERE multi_pumps_coil_subidx = 0")),
            QVariant(2));
        // Head 0 was running already; head 1 starts.
        run(1, true);
        // The wait is needed because the store arrives on the file later than the change; the same
        // holds for the other stored rows.
        QTRY_COMPARE(storedRow(1), QStringLiteral("0/1"));
        run(1, false);
        run(1, true);
        QTRY_COMPARE(storedRow(1), QStringLiteral("0/2"));
        QTRY_COMPARE(storedRow(0), QStringLiteral("0/0"));

        // Deleting stores the time counted up to the last tick of the timers (at most a second).
        m_clock->advance(7200s);
        // These three waits let the timers take in the whole advance before the pump is deleted.
        // Deleted earlier, it could store less than the 7200 s expected below.
        QTRY_COMPARE(shown(-1, ParamClass::CirculationPumpOperatingTime), QVariant(2LL));
        QTRY_COMPARE(shown(1, ParamClass::CirculationPumpOperatingTime), QVariant(2LL));
        QTRY_COMPARE(shown(0, ParamClass::CirculationPumpOperatingTime), QVariant(2LL));
        twinPump.reset();
        QTRY_COMPARE(storedRow(-1), QStringLiteral("7200/0"));
        QTRY_COMPARE(storedRow(0), QStringLiteral("7200/0"));
        QTRY_COMPARE(storedRow(1), QStringLiteral("7200/2"));
        // The node outlives the twin pump, but the maximum interval does not stay behind on it.
        QCOMPARE(maxInterval(), QVariant());

        // Rebuilt on the same coil, it continues the rows.
        twinPump = makeTwinPump();
        // Still three rows: new ones would raise the count and start again from zero.
        QCOMPARE(rows("pumps"), 3);
        QCOMPARE(shown(-1, ParamClass::CirculationPumpOperatingTime), QVariant(2LL));
        QCOMPARE(shown(1, ParamClass::CirculationPumpStartCount), QVariant(2LL));
    }

    void resets()
    {
        makeRig();
        m_rig->setRunning(0, 0, true);
        auto twinPump = makeTwinPump();
        run(1, true);
        m_clock->advance(3600s);
        QTRY_COMPARE(shown(-1, ParamClass::CirculationPumpOperatingTime), QVariant(1LL));
        // Head 0 was found running, which counted no start, so this stop and start give it its
        // first. Head 1 has one from run(1, true) above.
        run(0, false);
        run(0, true);
        QCOMPARE(shown(0, ParamClass::CirculationPumpStartCount), QVariant(1LL));
        QCOMPARE(shown(1, ParamClass::CirculationPumpStartCount), QVariant(1LL));

        // Resetting one head must leave the other head and the pair's own hours alone.
        twinPump->resetPumpHeadOperatingData(1);
        QCOMPARE(shown(1, ParamClass::CirculationPumpStartCount), QVariant(0LL));
        QCOMPARE(shown(1, ParamClass::CirculationPumpOperatingTime), QVariant(0LL));
        QTRY_COMPARE(storedRow(1), QStringLiteral("0/0"));
        QCOMPARE(shown(0, ParamClass::CirculationPumpStartCount), QVariant(1LL));
        QCOMPARE(shown(-1, ParamClass::CirculationPumpOperatingTime), QVariant(1LL));

        {
            LogCapture log;
            // The heads are 0 and 1, so 2 is the first index out of range; it is answered with a
            // warning.
            twinPump->resetPumpHeadOperatingData(2);
            QVERIFY(log.contains(QStringLiteral("no pump head 2")));
        }

        // Unlike the call for one head, this one covers the pair and both heads, hence the loop
        // from -1.
        twinPump->resetOperatingData();
        for (int pump = -1; pump < 2; ++pump)
            QCOMPARE(shown(pump, ParamClass::CirculationPumpOperatingTime), QVariant(0LL));
        QCOMPARE(shown(0, ParamClass::CirculationPumpStartCount), QVariant(0LL));
        // The clock has stood still since the reset, so the running pumps have added no time and
        // start and stop of the monitored period still coincide.
        QTRY_COMPARE(
            m_rig->eternalLog().value(QStringLiteral("SELECT COUNT(*) FROM pumps WHERE pumps_operating_time = 0 AND "
                                                     "pumps_monitor_start = pumps_monitor_stop")),
            QVariant(3));
    }

    // When no row can be read or created, each pump warns once, counts in memory and never
    // writes, not even once the file would take new rows.
    void withoutStoredData()
    {
        makeRig();
        // The trigger makes any insert into pumps fail. It is set up after the rig but before the
        // twin pump, whose construction would create the rows.
        QVERIFY(m_rig->eternalLog().exec(QStringLiteral(
            "CREATE TRIGGER injected BEFORE INSERT ON pumps BEGIN SELECT RAISE(ABORT, 'injected'); END;\n")));
        LogCapture log;
        auto twinPump = makeTwinPump();
        QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.env.act.pump.DigitalSignalTwinPump")).size(), 1);
        QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.env.act.pump.DigitalSignalPumpHead")).size(), 2);

        // From here inserts would succeed again, so the empty table at the end shows that the
        // pumps do not try.
        QVERIFY(m_rig->eternalLog().exec(QStringLiteral("DROP TRIGGER injected;\n")));
        run(1, true);
        m_clock->advance(3600s);
        run(1, false);
        run(1, true);
        QCOMPARE(shown(1, ParamClass::CirculationPumpStartCount), QVariant(2LL));
        QCOMPARE(shown(1, ParamClass::CirculationPumpOperatingTime), QVariant(1LL));
        // Store, reset and deletion are the occasions for writing; all three come before the count
        // of rows.
        twinPump->storeOperatingData();
        twinPump->resetOperatingData();
        twinPump.reset();
        QCOMPARE(rows("pumps"), 0);
        // The three warnings from the construction, and none added since.
        QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.env.act.pump.DigitalSignalTwinPump")).size()
                + log.messages(QtWarningMsg, QStringLiteral("tavo.env.act.pump.DigitalSignalPumpHead")).size(),
            3);
    }
};

QTEST_GUILESS_MAIN(TestDigitalSignalTwinPump)
#include "tst_digitalsignaltwinpump.moc"
