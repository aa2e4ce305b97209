/*
 * Switches the operation-active point on and off under a hand-driven clock and checks what Uptime
 * publishes as hours and stores as minutes. A typical test builds the rig, prepares the controller
 * row, constructs the object, lets clock time pass and calls store(). A database trigger copies
 * every update of the minutes into a side table, so the tests can compare the sequence of writes
 * and not just the last value. The real timer and the manual clock are independent: one decides
 * when something is refreshed, the other how much time is counted.
 */
#include "HealthRig.h"
#include "data/DatabaseTransaction.h"
#include "data/SqliteConnection.h"
#include "data/health/Uptime.h"
#include "support/DataTreeFixture.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"

#include <QTest>

#include <memory>

using Data::Health::Uptime;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
using TestSupport::LogCapture;
using namespace std::chrono_literals;

// Lets a test table hold a QList of durations as a column, since Qt handles such a list once its
// element type is known. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::chrono::milliseconds)

namespace {

// The timer expires at once; the manual clock decides how much time has passed.
constexpr std::chrono::milliseconds shortInterval = 1ms;

// Every write of the minutes, in order.
const QString recordedWrites
    = QStringLiteral("CREATE TABLE writes (minutes INTEGER);\n"
                     "CREATE TRIGGER record_write AFTER UPDATE OF controller_motor_regl_operation_active_time ON "
                     "controller BEGIN INSERT INTO writes VALUES (NEW.controller_motor_regl_operation_active_time); "
                     "END;\n");

} // namespace

class TestUptime : public QObject
{
    Q_OBJECT

    std::unique_ptr<HealthRig> m_rig;
    // make() does not pass the clock on. init() creates it before a test builds its rig, and
    // cleanup() destroys it after the rig.
    std::unique_ptr<TestSupport::ManualClock> m_clock;

    // A failed QVERIFY in here leaves only this helper: the test is marked as failed, but its body
    // runs on.
    void rig(const QString &schemaScript = {})
    {
        m_rig = std::make_unique<HealthRig>(schemaScript);
        QVERIFY(m_rig->isValid());
        // Installed after the schema script, so writes made by that script are not recorded. The
        // trigger also fires when an update sets the same value again, which makes repeated writes
        // visible.
        QVERIFY(m_rig->exec(recordedWrites));
    }
    // With the default of one hour the timer does not expire during a test, so only store() and
    // the destructor act.
    std::unique_ptr<Uptime> make(std::chrono::milliseconds interval = 1h) const
    {
        return std::make_unique<Uptime>(m_rig->node(), m_rig->connection(), interval);
    }
    void setOn(bool on) const { m_rig->operationActive()->setContent(on); }
    Int64ProcessData::ContentType shown() const
    {
        return m_rig->published(ParamClass::MotorReglOperationActiveTime)->content();
    }
    QString writes() const
    {
        // group_concat() over an empty table is NULL and becomes an empty string, which therefore
        // means that nothing was written.
        return m_rig->value(QStringLiteral("SELECT group_concat(minutes) FROM writes")).toString();
    }
    // Runs an update and store, as the owner's periodic store does.
    void store(Uptime &uptime) const { uptime.updateAndStore(); }

private slots:
    void init() { m_clock = std::make_unique<TestSupport::ManualClock>(); }

    void cleanup()
    {
        m_rig.reset();
        m_clock.reset();
    }

    // Each on-period counts in whole seconds; the minutes are written when they changed since
    // the last write, and the first store after a start writes the restored minutes again.
    void counts_data()
    {
        QTest::addColumn<int>("storedMinutes");
        QTest::addColumn<bool>("onAtStart");
        QTest::addColumn<QList<std::chrono::milliseconds>>("onPeriods");
        QTest::addColumn<qint64>("hoursAtStart");
        QTest::addColumn<qint64>("hoursAfterStore");
        // Of two stores in a row.
        QTest::addColumn<QString>("writes");
        using Periods = QList<std::chrono::milliseconds>;
        // 59 s are 0 full minutes, and neither store writes them, whereas the restored 125 minutes
        // below are written once.
        QTest::newRow("59 s on") << 0 << false << Periods { 59s } << qint64(0) << qint64(0) << "";
        QTest::newRow("59 min 59 s on") << 0 << false << Periods { 59min + 59s } << qint64(0) << qint64(0) << "59";
        QTest::newRow("one hour on") << 0 << false << Periods { 1h } << qint64(0) << qint64(1) << "60";
        // 125 / 60 gives 2 full hours, shown right after construction.
        QTest::newRow("125 min stored, off") << 125 << false << Periods {} << qint64(2) << qint64(2) << "125";
        // 4 × 30 s + 59 s = 179 s: 2 min, where 4 × 30.9 s + 59.5 s would make 3.
        QTest::newRow("four runs of 30.9 s")
            << 0 << false << Periods { 30900ms, 30900ms, 30900ms, 30900ms, 59500ms } << qint64(0) << qint64(0) << "2";
        // The object is built while the point is already on, so setting it on again in the loop
        // changes nothing and the 2 min count in full.
        QTest::newRow("on at construction") << 0 << true << Periods { 2min } << qint64(0) << qint64(0) << "2";
        QTest::newRow("stored 60 min, on 1 h") << 60 << false << Periods { 1h } << qint64(1) << qint64(2) << "120";
    }

    void counts()
    {
        QFETCH(int, storedMinutes);
        QFETCH(bool, onAtStart);
        QFETCH(QList<std::chrono::milliseconds>, onPeriods);
        QFETCH(qint64, hoursAtStart);
        QFETCH(qint64, hoursAfterStore);
        QFETCH(QString, writes);
        rig();
        // The trigger records this preparing update too, so its entry is deleted again.
        QVERIFY(m_rig->exec(QStringLiteral("UPDATE controller SET "
                                           "controller_motor_regl_operation_active_time = %1;\n"
                                           "DELETE FROM writes;\n")
                                .arg(storedMinutes)));
        // Set before make(), so that the object finds this state when it is constructed.
        setOn(onAtStart);
        const auto uptime = make();
        QCOMPARE(shown(), Int64ProcessData::ContentType(hoursAtStart));
        for (const auto period : onPeriods) {
            setOn(true);
            m_clock->advance(period);
            setOn(false);
        }
        store(*uptime);
        QCOMPARE(shown(), Int64ProcessData::ContentType(hoursAfterStore));
        // Nothing was counted since the first store, so this one must not add an entry.
        store(*uptime);
        // The fetched column hides the method of the same name, hence the explicit this.
        QCOMPARE(this->writes(), writes);
    }

    void missingRowCountsFromZero()
    {
        rig();
        // With no row to read, construction warns once and shows no hours. Counting starts at
        // zero, so one hour on gives 1 after the store.
        QVERIFY(m_rig->exec(QStringLiteral("DELETE FROM controller;\n")));
        LogCapture log;
        const auto uptime = make();
        QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.data.health")).size(), 1);
        QVERIFY(log.contains(QStringLiteral("The uptime could not be read from the database.")));
        QCOMPARE(shown(), Int64ProcessData::ContentType());
        setOn(true);
        m_clock->advance(1h);
        store(*uptime);
        QCOMPARE(shown(), Int64ProcessData::ContentType(1));
    }

    // While the message is on the timer refreshes the hours; after it went off they stay until
    // the timer's next expiry.
    void timerRefreshesTheHours()
    {
        rig();
        const auto uptime = make(shortInterval);
        setOn(true);
        m_clock->advance(1h);
        QTRY_COMPARE(shown(), Int64ProcessData::ContentType(1));
        m_clock->advance(1h);
        setOn(false);
        // No events are processed since the switch, so the timer cannot have expired: 1 h is still
        // shown although 2 h are counted. The next check runs the event loop and lets it expire.
        QCOMPARE(shown(), Int64ProcessData::ContentType(1));
        QTRY_COMPARE(shown(), Int64ProcessData::ContentType(2));
        // The timer only publishes. Without a store the minutes do not reach the database.
        QCOMPARE(writes(), QString());
    }

    // The hours are published in hours only; counting and storing go on.
    void hoursInAnotherUnitAreEmpty()
    {
        rig(TestSupport::DataTreeFixture::unitScript(ParamClass::MotorReglOperationActiveTime, "param_int64_classes",
            Data::Tree::UnitType::Minute));
        // A value set beforehand shows that construction empties the point and does not merely
        // leave it unset.
        m_rig->published(ParamClass::MotorReglOperationActiveTime)->setContent(5);
        const auto uptime = make();
        QCOMPARE(shown(), Int64ProcessData::ContentType());
        setOn(true);
        m_clock->advance(2h);
        store(*uptime);
        QCOMPARE(shown(), Int64ProcessData::ContentType());
        QCOMPARE(writes(), QStringLiteral("120"));
    }

    // Minutes that did not reach the database are written at the next store, although they did
    // not change since: after a failed statement, and after a commit that the owner saw fail.
    void unsavedMinutesAreWrittenAgain_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("inTransaction");
        QTest::newRow("write fails") << HealthRig::failingUpdate << false;
        QTest::newRow("commit fails") << HealthRig::failingCommit << true;
    }

    void unsavedMinutesAreWrittenAgain()
    {
        QFETCH(QString, fault);
        QFETCH(bool, inTransaction);
        rig();
        const auto uptime = make();
        setOn(true);
        m_clock->advance(2min);
        QVERIFY(m_rig->exec(fault));
        {
            LogCapture log;
            QSqlDatabase database = m_rig->connection()->database();
            Data::DatabaseTransaction transaction(database);
            store(*uptime);
            if (inTransaction) {
                QVERIFY(!transaction.commit());
                // The statement itself succeeded, so the object has to be told that its minutes
                // were lost. Otherwise the next store would find 2 minutes unchanged and skip
                // them.
                uptime->storeNotCommitted();
            } else {
                QVERIFY(log.contains(QStringLiteral("Operation active time could not be saved.")));
            }
        }
        // Neither fault leaves a trace in the row. The trigger's entry is lost as well, so the
        // list at the end holds a single 2.
        QCOMPARE(m_rig->controller("controller_motor_regl_operation_active_time"), QVariant(0));

        QVERIFY(m_rig->exec(HealthRig::repaired));
        // Ends the on-period, so that both following stores see the same 2 minutes.
        setOn(false);
        store(*uptime);
        QCOMPARE(m_rig->controller("controller_motor_regl_operation_active_time"), QVariant(2));
        store(*uptime);
        QCOMPARE(writes(), QStringLiteral("2"));
    }

    // A committed store is not repeated; the object stores once more when it ends.
    void committedStoreIsNotRepeated()
    {
        rig();
        auto uptime = make();
        setOn(true);
        m_clock->advance(2min);
        {
            QSqlDatabase database = m_rig->connection()->database();
            Data::DatabaseTransaction transaction(database);
            store(*uptime);
            QVERIFY(transaction.commit());
        }
        // The minutes are still 2 and already committed, so nothing is written. The minute added
        // next is written by the destructor, which gives 2,3.
        store(*uptime);
        m_clock->advance(1min);
        uptime.reset();
        QCOMPARE(writes(), QStringLiteral("2,3"));
    }

    void missingPointsAreSkipped()
    {
        rig(QStringLiteral("DELETE FROM param_int64_classes WHERE param_classes_id = 684;\n"
                           "DELETE FROM param_classes WHERE param_classes_id = 684;\n"));
        LogCapture log;
        auto uptime = make();
        QVERIFY(log.contains(QStringLiteral("Cannot create DataPoint with")));
        setOn(true);
        m_clock->advance(3min);
        // Counting and storing do not depend on the missing point: the destructor writes the 3
        // minutes.
        uptime.reset();
        QCOMPARE(writes(), QStringLiteral("3"));
    }
};

QTEST_GUILESS_MAIN(TestUptime)
#include "tst_uptime.moc"
