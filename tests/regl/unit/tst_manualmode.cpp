/*
 * Runs ManualModeCore against a unit tree backed by an SQL store and a process clock that moves
 * only when a test advances it. Tests write the operator's switch, the duration or the start
 * contact, then read the published outputs, the core's signal and the stored versions. Direct
 * writes are compared immediately, because the core reacts inside the write, while effects of
 * elapsed time are polled with QTRY_COMPARE until the core's timer has run. A test loads the tree
 * before it builds the core, and cleanup tears them down in reverse.
 */
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "regl/unit/ManualModeCore.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace std::chrono_literals;
using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::DataPointError;
using Data::Tree::Int64Param;
using Data::Tree::Int64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::ManualModeCore;
using TestSupport::DataTreeFixture;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

using Remaining = std::optional<long long>;
// An empty value means that no limit is running or can be shown. It differs from Remaining(0),
// which is the last, partly elapsed unit of a limit that still runs.
const Remaining noRemaining;
// Stands for "the schema's own unit" in the tables.
constexpr int schemaUnit = -1;

} // namespace

class TestManualMode : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::ManualClock> m_clock;
    std::unique_ptr<UnitTree> m_tree;
    std::unique_ptr<ManualModeCore> m_core;

    // The unit tree, with ManualModeTime and ManualModeTimeRemaining in other units when given.
    void load(int timeUnit = schemaUnit, int remainingUnit = schemaUnit, const QString &script = {})
    {
        // The unit changes run before the extra script, so the script has the last word on a row
        // that both touch.
        m_tree = std::make_unique<UnitTree>([&](const DataTreeFixture &fixture) {
            if (timeUnit != schemaUnit)
                fixture.exec(DataTreeFixture::unitScript(ParamClass::ManualModeTime, "param_int64_classes", timeUnit));
            if (remainingUnit != schemaUnit)
                fixture.exec(DataTreeFixture::unitScript(ParamClass::ManualModeTimeRemaining, "param_int64_classes",
                    remainingUnit));
            if (!script.isEmpty())
                fixture.exec(script);
        });
        QVERIFY(m_tree->isValid());
        // Versions are stored on every write; the tests need no durable commits.
        m_tree->queryValue(QStringLiteral("PRAGMA synchronous = OFF"));
    }
    std::shared_ptr<Data::Tree::Node> manualMode() const
    {
        // The node is looked up in the current tree on each call, so the helpers follow whatever
        // load() built last.
        return m_tree->node(Paths::motorManagementFeaturesManualMode());
    }
    std::shared_ptr<BoolParam> manualFanOn() const
    {
        return manualMode()->dataPoint<BoolParam>(ParamClass::ManualFanOn);
    }
    std::optional<bool> active() const
    {
        return manualMode()->dataPoint<BoolProcessData>(ParamClass::ManualModeActive)->content();
    }
    Remaining remaining() const
    {
        return manualMode()->dataPoint<Int64ProcessData>(ParamClass::ManualModeTimeRemaining)->content();
    }
    // An equal write must also report None, as equalWriteAndDestruction() relies on when it writes
    // the same value twice.
    void setOn(bool on) { QCOMPARE(manualFanOn()->setContent(on), DataPointError::None); }
    void setTime(std::optional<long long> time)
    {
        QCOMPARE(manualMode()->dataPoint<Int64Param>(ParamClass::ManualModeTime)->setContent(time),
            DataPointError::None);
    }
    // Wires the start contact to the first digital input and sets it.
    void setContact(bool on)
    {
        const auto input = m_tree->node(Paths::envDevicesIocDigitalInput(0));
        // The input is selected before its signal is written, so the new value already arrives
        // through the wired contact. A second call selects the same input again and then only
        // changes the signal.
        QVERIFY(UnitTree::select(m_tree->node(Paths::motorManagementFeaturesManualModeStartManualMode()),
            ParamClass::DigitalInputSrc, input));
        input->dataPoint<BoolProcessData>(ParamClass::DigitalSignalValue)->setContent(on);
    }
    // The stored versions of ManualFanOn and the newest stored value.
    int storedVersions() const { return m_tree->queryValue(versionQuery(QStringLiteral("COUNT(*)"))).toInt(); }
    QVariant newestStored() const
    {
        // The highest revision is the newest version. The value comes back as the raw database
        // integer, so callers compare with 0 or 1 and not with a bool.
        return m_tree->queryValue(versionQuery(QStringLiteral("param_bool_object_versions_value"))
            + QStringLiteral(" ORDER BY param_object_versions_revision DESC LIMIT 1"));
    }
    QString versionQuery(const QString &column) const
    {
        // The text ends inside the WHERE clause, so a caller can append an ORDER BY. The class and
        // node conditions together keep out versions of other switches.
        return QStringLiteral("SELECT %1 FROM param_bool_object_versions JOIN param_object_versions "
                              "USING (param_object_versions_id) JOIN param_objects USING (param_objects_id) "
                              "WHERE param_classes_id = %2 AND node_objects_id = %3")
            .arg(column)
            .arg(int(ParamClass::ManualFanOn))
            .arg(manualMode()->entryId());
    }
    // Moves the process clock on and waits until the running timer has shown it.
    void advance(std::chrono::seconds step, Remaining expected)
    {
        m_clock->advance(step);
        // The wait ends as soon as the value matches, so it proves a timer run only if the
        // expected value differs from the one shown before the step, for example 10 before and 5
        // after 300 s.
        QTRY_COMPARE(remaining(), expected);
    }

private slots:
    void init() { m_clock = std::make_unique<TestSupport::ManualClock>(); }

    void cleanup()
    {
        // The core goes first because its destructor still empties data points in the tree. The
        // clock goes last, so it outlives both.
        m_core.reset();
        m_tree.reset();
        m_clock.reset();
    }

    // Without a usable duration the operator's switch holds manual mode until switched off.
    void noTimeLimit_data()
    {
        QTest::addColumn<int>("timeUnit");
        QTest::addColumn<QVariant>("time");

        QTest::newRow("0 minutes") << schemaUnit << QVariant(0LL);
        QTest::newRow("empty, without a default") << schemaUnit << QVariant();
        QTest::newRow("not a time unit") << int(UnitType::Count) << QVariant(10LL);
    }

    void noTimeLimit()
    {
        QFETCH(int, timeUnit);
        QFETCH(QVariant, time);
        // An invalid QVariant stands for an empty duration. Removing the class default is what
        // makes the content empty, since this row never writes a value.
        load(timeUnit, schemaUnit,
            time.isValid() ? QString()
                           : QStringLiteral("UPDATE param_int64_classes SET param_int64_classes_default = NULL "
                                            "WHERE param_classes_id = %1;\n")
                                 .arg(int(ParamClass::ManualModeTime)));
        if (time.isValid())
            setTime(time.toLongLong());
        // Confirms the starting state, so that a wrong setup is not mistaken for the core's
        // behaviour.
        QCOMPARE(manualMode()->dataPoint<Int64Param>(ParamClass::ManualModeTime)->content(),
            time.isValid() ? Remaining(time.toLongLong()) : noRemaining);
        m_core = std::make_unique<ManualModeCore>(manualMode());
        QCOMPARE(active(), std::optional(false));

        setOn(true);
        QCOMPARE(active(), std::optional(true));
        QCOMPARE(remaining(), noRemaining);
        QCOMPARE(manualFanOn()->content(), std::optional(true));

        setOn(false);
        QCOMPARE(active(), std::optional(false));
    }

    // 10 minutes: the operator's switch is written off like an operator's write, stored as a new
    // version; also when it was still on from before the core was built.
    void expiryEndsManualMode_data()
    {
        QTest::addColumn<bool>("onBeforeBuilt");
        QTest::newRow("switched on") << false;
        QTest::newRow("still on when built") << true;
    }

    void expiryEndsManualMode()
    {
        QFETCH(bool, onBeforeBuilt);
        load();
        setTime(10);
        if (onBeforeBuilt)
            setOn(true);
        m_core = std::make_unique<ManualModeCore>(manualMode());
        // The spy needs an existing core, so it cannot see a change made during construction. That
        // is why the row already on when built counts one signal, the switching off, and the other
        // row counts two.
        QSignalSpy changed(m_core.get(), &ManualModeCore::manualModeActiveChanged);
        if (!onBeforeBuilt)
            setOn(true);
        QCOMPARE(m_core->manualModeActive(), true);
        QCOMPARE(remaining(), Remaining(10));
        // Counted after switching on, so the later difference of one is the expiry's write alone.
        const int versions = storedVersions();

        // The last minute shows 0, the fraction dropped.
        advance(599s, 0);
        QCOMPARE(active(), std::optional(true));

        // This second completes the 600 s. The remaining time then jumps from 0 back to the full
        // 10, so the switch is what the test waits for.
        m_clock->advance(1s);
        QTRY_COMPARE(manualFanOn()->content(), std::optional(false));
        QCOMPARE(active(), std::optional(false));
        QCOMPARE(remaining(), Remaining(10));
        QCOMPARE(storedVersions(), versions + 1);
        QCOMPARE(newestStored(), QVariant(0));
        QCOMPARE(changed.count(), onBeforeBuilt ? 1 : 2);
        QCOMPARE(changed.last().first().toBool(), false);
    }

    // The contact holds manual mode over the expiry, without a further timer.
    void contactHoldsOverExpiry()
    {
        load();
        setTime(10);
        m_core = std::make_unique<ManualModeCore>(manualMode());
        setContact(true);
        QCOMPARE(active(), std::optional(true));
        QCOMPARE(remaining(), Remaining(10));
        // The contact alone leaves the full 10 minutes standing; the operator's switch is what
        // starts the countdown.
        setOn(true);

        m_clock->advance(600s);
        QTRY_COMPARE(manualFanOn()->content(), std::optional(false));
        QCOMPARE(active(), std::optional(true));
        m_clock->advanceIdle(3600s);
        QCOMPARE(remaining(), Remaining(10));
        QCOMPARE(active(), std::optional(true));

        // The expiry has already cleared the operator's switch, so the contact is the last thing
        // holding manual mode.
        setContact(false);
        QCOMPARE(active(), std::optional(false));
    }

    void durationChangesWhileRunning()
    {
        load();
        setTime(10);
        m_core = std::make_unique<ManualModeCore>(manualMode());
        setOn(true);
        advance(300s, 5);

        // Off and on again starts over from zero.
        setOn(false);
        setOn(true);
        QCOMPARE(remaining(), Remaining(10));
        // Had the first 300 s been kept, this step would reach 600 s and end manual mode instead
        // of showing 5.
        advance(300s, 5);
        QCOMPARE(manualFanOn()->content(), std::optional(true));

        // Shortened below the elapsed 5 minutes: over at once, inside the write.
        setTime(4);
        QCOMPARE(manualFanOn()->content(), std::optional(false));
        QCOMPARE(active(), std::optional(false));
        QCOMPARE(remaining(), Remaining(4));

        // Set to 0 while running: no limit any more.
        setOn(true);
        // The duration is still 4 minutes from the step above: 240 s less 60 s leaves 180 s, shown
        // as 3.
        advance(60s, 3);
        setTime(0);
        QCOMPARE(remaining(), noRemaining);
        m_clock->advanceIdle(3600s);
        QCOMPARE(manualFanOn()->content(), std::optional(true));
        QCOMPARE(active(), std::optional(true));

        // A duration again: counting starts over.
        setTime(10);
        // The full 10 appears although far more than 10 minutes have passed since the switch was
        // turned on.
        QCOMPARE(remaining(), Remaining(10));
    }

    // 90 minutes less one second, in the unit of ManualModeTimeRemaining.
    void remainingInItsUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<Remaining>("expected");

        // 90 minutes are 5400 s, less one second 5399 s. Whole units are shown: 5399 / 60 gives 89
        // minutes, 5399 / 3600 gives 1 hour, and a month is not reached.
        QTest::newRow("second") << int(UnitType::Second) << Remaining(5399);
        QTest::newRow("minute") << int(UnitType::Minute) << Remaining(89);
        QTest::newRow("hour") << int(UnitType::Hour) << Remaining(1);
        QTest::newRow("month") << int(UnitType::Month) << Remaining(0);
        // A remaining time that cannot be converted stays empty, but manual mode itself still
        // runs.
        QTest::newRow("not a time unit") << int(UnitType::Count) << noRemaining;
    }

    void remainingInItsUnit()
    {
        QFETCH(int, unit);
        QFETCH(Remaining, expected);
        load(schemaUnit, unit);
        setTime(90);
        m_core = std::make_unique<ManualModeCore>(manualMode());
        setOn(true);
        m_clock->advance(1s);
        QTRY_COMPARE(remaining(), expected);
        QCOMPARE(active(), std::optional(true));
    }

    // An equal write changes nothing; destruction empties both outputs without a signal.
    void equalWriteAndDestruction()
    {
        load();
        setTime(10);
        m_core = std::make_unique<ManualModeCore>(manualMode());
        int pointChanges = 0;
        // Counts changes of the published data point, separately from the core's own signal, so a
        // needless rewrite of either would show.
        connect(manualMode()->dataPoint<BoolProcessData>(ParamClass::ManualModeActive).get(),
            &BoolProcessData::contentChanged, this, [&pointChanges] { ++pointChanges; });
        QSignalSpy changed(m_core.get(), &ManualModeCore::manualModeActiveChanged);
        const int versions = storedVersions();

        setOn(false);
        QCOMPARE(storedVersions(), versions);
        QCOMPARE(pointChanges, 0);
        setOn(true);
        QCOMPARE(changed.count(), 1);
        setOn(true);
        QCOMPARE(changed.count(), 1);

        m_core.reset();
        QCOMPARE(active(), std::optional<bool>());
        QCOMPARE(remaining(), noRemaining);
        QCOMPARE(changed.count(), 1);
        // Destruction clears only what the core publishes; the operator's setting stays as it was.
        QCOMPARE(manualFanOn()->content(), std::optional(true));
    }

    // The store refuses to switch the operator's switch off: one warning, manual mode stays on
    // until the operator ends it.
    void refusedExpiryWrite()
    {
        load();
        setTime(1);
        m_core = std::make_unique<ManualModeCore>(manualMode());
        setOn(true);
        // Created after switching on, and only for the value 0, so just the write that turns the
        // switch off is aborted.
        m_tree->queryValue(
            QStringLiteral("CREATE TRIGGER refuse_off BEFORE INSERT ON param_bool_object_versions "
                           "WHEN NEW.param_bool_object_versions_value = 0 BEGIN SELECT RAISE(ABORT, 'injected'); END"));
        TestSupport::LogCapture log;

        m_clock->advance(60s);
        QTRY_COMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.regl.ManualMode")).count(), 1);
        QCOMPARE(manualFanOn()->content(), std::optional(true));
        QCOMPARE(active(), std::optional(true));
        // Another full duration passes without a second warning, so the refused write is not tried
        // again.
        m_clock->advanceIdle(60s);
        QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.regl.ManualMode")).count(), 1);
        QCOMPARE(newestStored(), QVariant(1));

        // The trigger has to go first, otherwise the operator's own switching off would be refused
        // too.
        m_tree->queryValue(QStringLiteral("DROP TRIGGER refuse_off"));
        setOn(false);
        QCOMPARE(active(), std::optional(false));
        QCOMPARE(remaining(), Remaining(1));
    }
};

QTEST_GUILESS_MAIN(TestManualMode)
#include "tst_manualmode.moc"
