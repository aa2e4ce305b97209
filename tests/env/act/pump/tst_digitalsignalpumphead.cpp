#include "PumpRig.h"

#include "data/pump/MultiPumpRecord.h"
#include "data/pump/PumpDao.h"
#include "data/pump/PumpHeadRecord.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/pump/DigitalSignalPumpHead.h"
#include "env/act/pump/NullTwinPump.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/OptionalVariant.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using Data::Tree::Int64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::ParamClass;
using Env::Act::Pump::DigitalSignalPumpHead;
using TestSupport::LogCapture;
using namespace std::chrono_literals;

namespace {

constexpr int minRunTimeNotReached = 132;
constexpr int maxStopTimeExceeded = 133;

// The twin pump that owns a head: counts the heads' requests to store.
class Owner : public Env::Act::Pump::NullTwinPump
{
public:
    using NullTwinPump::NullTwinPump;
    void storeOperatingData() override { ++stores; }
    int stores = 0;
};

} // namespace

class TestDigitalSignalPumpHead : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::ManualClock> m_clock;
    std::unique_ptr<PumpRig> m_rig;
    std::unique_ptr<Owner> m_owner;

    void setMaxInterval(int coil, std::optional<long long> seconds)
    {
        m_rig->twinPumpNode(coil)
            ->dataPoint<Int64ProcessData>(ParamClass::TwinPumpCyclingMaxInterval)
            ->setContent(seconds);
    }
    std::unique_ptr<DigitalSignalPumpHead> makeHead(int coil, int pump)
    {
        m_owner = std::make_unique<Owner>(m_rig->twinPumpNode(coil));
        auto head = std::make_unique<DigitalSignalPumpHead>(m_rig->headNode(coil, pump), m_rig->eventManager(),
            m_rig->eternalLog().connection(), m_owner.get());
        PumpRig::settle();
        return head;
    }
    void run(int coil, int pump, bool running)
    {
        m_rig->setRunning(coil, pump, running);
        PumpRig::settle();
    }
    QVariant shown(const DigitalSignalPumpHead &head, ParamClass::Id id) const
    {
        return TestSupport::plainVariant(head.node()->findDataPoint(id)->variantContent());
    }
    Data::Pump::PumpDao dao() const { return Data::Pump::PumpDao(m_rig->eternalLog().connection()); }

private slots:
    void init()
    {
        m_clock = std::make_unique<TestSupport::ManualClock>();
        m_rig = std::make_unique<PumpRig>();
        QVERIFY(m_rig->isValid());
        for (int coil = 0; coil < 2; ++coil) {
            QVERIFY(dao().createMultiPumpRecord(coil));
            QVERIFY(m_rig->setTwinPumpParam(coil, ParamClass::TwinPumpCyclingMinRunTime, 10));
            for (int pump = 0; pump < 2; ++pump)
                QVERIFY(m_rig->wireRunInput(coil, pump));
        }
    }

    void cleanup()
    {
        m_owner.reset();
        m_rig.reset();
        m_clock.reset();
    }

    // One short run is tolerated; the second in a row raises the event, a full run ends it.
    void minimumRunTime()
    {
        auto head = makeHead(1, 0);
        QSignalSpy warningSpy(head.get(), &DigitalSignalPumpHead::monitorWarningActiveChanged);
        run(1, 0, true);
        m_clock->advance(5s);
        run(1, 0, false);
        QCOMPARE(m_rig->openEvents(minRunTimeNotReached, 1, 0), 0);
        QVERIFY(!head->warningActive());

        run(1, 0, true);
        m_clock->advance(5s);
        run(1, 0, false);
        QCOMPARE(m_rig->openEvents(minRunTimeNotReached, 1, 0), 1);
        QVERIFY(head->warningActive());
        QVERIFY(head->monitorWarningActive());
        QCOMPARE(warningSpy.count(), 1);

        run(1, 0, true);
        m_clock->advance(10s);
        QTRY_COMPARE(m_rig->openEvents(minRunTimeNotReached, 1, 0), 0);
        QVERIFY(!head->monitorWarningActive());
        QCOMPARE(warningSpy.count(), 2);
        // The full run gave the allowance back.
        run(1, 0, false);
        QCOMPARE(m_rig->openEvents(minRunTimeNotReached, 1, 0), 0);
    }

    // A stop longer than the maximum interval raises the event; only a later stop that ends
    // within the interval clears it.
    void maximumStopTime()
    {
        setMaxInterval(0, 60);
        auto head = makeHead(0, 1);
        m_clock->advance(61s);
        QTRY_COMPARE(m_rig->openEvents(maxStopTimeExceeded, 0, 1), 1);
        QVERIFY(head->monitorWarningActive());

        run(0, 1, true);
        QCOMPARE(m_rig->openEvents(maxStopTimeExceeded, 0, 1), 1);
        run(0, 1, false);
        m_clock->advance(10s);
        run(0, 1, true);
        QCOMPARE(m_rig->openEvents(maxStopTimeExceeded, 0, 1), 0);
        QVERIFY(!head->monitorWarningActive());
    }

    // A run input lost while the head runs is a stop: a loss longer than the maximum interval
    // raises the event.
    void lostRunInputIsSupervisedAsAStop()
    {
        setMaxInterval(0, 60);
        auto head = makeHead(0, 1);
        run(0, 1, true);
        m_rig->setRunning(0, 1, std::nullopt);
        PumpRig::settle();
        m_clock->advance(61s);
        QTRY_COMPARE(m_rig->openEvents(maxStopTimeExceeded, 0, 1), 1);
    }

    // An active pump alarm ends both events and rests the supervision; hours and starts still
    // count. Released while stopped, the stop time starts from zero.
    void pumpAlarm()
    {
        setMaxInterval(1, 60);
        auto head = makeHead(1, 1);
        m_clock->advance(61s);
        QTRY_COMPARE(m_rig->openEvents(maxStopTimeExceeded, 1, 1), 1);
        for (int i = 0; i < 2; ++i) {
            run(1, 1, true);
            run(1, 1, false);
        }
        QCOMPARE(m_rig->openEvents(minRunTimeNotReached, 1, 1), 1);

        m_rig->setAlarm(1, 1, true);
        PumpRig::settle();
        QCOMPARE(m_rig->openEvents(maxStopTimeExceeded, 1, 1), 0);
        QCOMPARE(m_rig->openEvents(minRunTimeNotReached, 1, 1), 0);
        QVERIFY(!head->monitorWarningActive());

        m_clock->advance(120s);
        for (int i = 0; i < 2; ++i) {
            run(1, 1, true);
            m_clock->advance(1800s);
            run(1, 1, false);
        }
        QCOMPARE(m_rig->openEvents(maxStopTimeExceeded, 1, 1), 0);
        QCOMPARE(m_rig->openEvents(minRunTimeNotReached, 1, 1), 0);
        QCOMPARE(shown(*head, ParamClass::CirculationPumpStartCount), QVariant(4LL));
        QCOMPARE(shown(*head, ParamClass::CirculationPumpOperatingTime), QVariant(1LL));

        m_rig->setAlarm(1, 1, false);
        PumpRig::settle();
        m_clock->advanceIdle(30s);
        QCOMPARE(m_rig->openEvents(maxStopTimeExceeded, 1, 1), 0);
        m_clock->advance(31s);
        QTRY_COMPARE(m_rig->openEvents(maxStopTimeExceeded, 1, 1), 1);
    }

    // The run input's first value is the head's first report: a pump found running at a restart,
    // whether its input is read before or after the build, counts no start, and the time before
    // that reading is no operating time. A value read and then lost is a stop: the hours stop and
    // the start that follows counts. An input chosen anew is read afresh: its first value, or no
    // input at all, finds the pump as it is, and only a later start counts. An hour passes
    // between steps.
    void runInputReadings_data()
    {
        QTest::addColumn<QVariantList>("readings"); // of the input chosen at each step (input 0 while none is)
        QTest::addColumn<QVariantList>("sources"); // the input chosen after each reading, -1 for none; empty: input 0
        QTest::addColumn<QVariantList>("shownActive"); // CirculationPumpOperationActive after each step
        QTest::addColumn<qlonglong>("starts");
        QTest::addColumn<qlonglong>("hours");
        const QVariant none;
        const QVariantList onInput0;
        QTest::newRow("running when built") << QVariantList { true } << onInput0 << QVariantList { true } << 0LL << 0LL;
        QTest::newRow("read running after the build")
            << QVariantList { none, true } << onInput0 << QVariantList { false, true } << 0LL << 0LL;
        QTest::newRow("read stopped, then started")
            << QVariantList { none, false, true } << onInput0 << QVariantList { false, false, true } << 1LL << 0LL;
        QTest::newRow("running, lost, running")
            << QVariantList { true, none, true } << onInput0 << QVariantList { true, false, true } << 1LL << 1LL;
        QTest::newRow("running, lost, stopped") << QVariantList { true, none, none, false } << onInput0
                                                << QVariantList { true, false, false, false } << 0LL << 1LL;
        QTest::newRow("running, lost, stopped, started") << QVariantList { true, none, false, true } << onInput0
                                                         << QVariantList { true, false, false, true } << 1LL << 1LL;
        QTest::newRow("running, input chosen") << QVariantList { true, true, true } << QVariantList { -1, 0, 0 }
                                               << QVariantList { false, true, true } << 0LL << 1LL;
        QTest::newRow("running, input cleared and chosen again")
            << QVariantList { true, true, true, true } << QVariantList { 0, -1, 0, 0 }
            << QVariantList { true, false, true, true } << 0LL << 2LL;
        QTest::newRow("running, another running input chosen")
            << QVariantList { true, true, true } << QVariantList { 0, 1, 1 } << QVariantList { true, true, true } << 0LL
            << 2LL;
        QTest::newRow("running, another input chosen, read running later")
            << QVariantList { true, none, true } << QVariantList { 0, 1, 1 } << QVariantList { true, true, true } << 0LL
            << 2LL;
        QTest::newRow("running, input chosen, stopped, started")
            << QVariantList { true, true, false, true } << QVariantList { -1, 0, 0, 0 }
            << QVariantList { false, true, false, true } << 1LL << 1LL;
        QTest::newRow("stopped, another stopped input chosen, started")
            << QVariantList { false, false, true } << QVariantList { 0, 1, 1 } << QVariantList { false, false, true }
            << 1LL << 0LL;
    }

    void runInputReadings()
    {
        QFETCH(QVariantList, readings);
        QFETCH(QVariantList, sources);
        QFETCH(QVariantList, shownActive);
        QFETCH(qlonglong, starts);
        QFETCH(qlonglong, hours);
        std::unique_ptr<DigitalSignalPumpHead> head;
        for (int i = 0; i < readings.size(); ++i) {
            if (head)
                m_clock->advance(1h);
            const int source = sources.isEmpty() ? 0 : sources.at(i).toInt();
            m_rig->setDigitalInput(std::max(source, 0), TestSupport::optionalOf<bool>(readings.at(i)));
            if (!sources.isEmpty())
                QVERIFY(m_rig->chooseRunInput(0, 0, source < 0 ? std::nullopt : std::optional<int>(source)));
            PumpRig::settle();
            if (!head)
                head = makeHead(0, 0);
            QCOMPARE(shown(*head, ParamClass::CirculationPumpOperationActive), shownActive.at(i));
        }
        QCOMPARE(shown(*head, ParamClass::CirculationPumpStartCount), QVariant(starts));
        QCOMPARE(shown(*head, ParamClass::CirculationPumpOperatingTime), QVariant(hours));
    }

    // Choosing the run input anew while the pump runs is no short run; the runs that follow are
    // supervised from the state found, as after a build.
    void choosingTheRunInputIsNoShortRun()
    {
        auto head = makeHead(0, 0);
        run(0, 0, true);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(m_rig->chooseRunInput(0, 0, std::nullopt));
            PumpRig::settle();
            QVERIFY(m_rig->chooseRunInput(0, 0, 0));
            PumpRig::settle();
        }
        QCOMPARE(m_rig->openEvents(minRunTimeNotReached, 0, 0), 0);
        for (int i = 0; i < 2; ++i) {
            m_clock->advance(5s);
            run(0, 0, false);
            run(0, 0, true);
        }
        QCOMPARE(m_rig->openEvents(minRunTimeNotReached, 0, 0), 1);
    }

    // The stored time is shown in whole hours, the remainder dropped.
    void storedHours_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("hours");
        QTest::newRow("0 s") << 0 << 0;
        QTest::newRow("7199 s") << 7199 << 1;
        QTest::newRow("7200 s") << 7200 << 2;
    }

    void storedHours()
    {
        QFETCH(int, seconds);
        QFETCH(int, hours);
        const QDateTime start = QDateTime::currentDateTime();
        QVERIFY(dao().createPumpHeadRecord(start, start, seconds, 0, 0, 3));
        auto head = makeHead(0, 0);
        QCOMPARE(shown(*head, ParamClass::CirculationPumpOperatingTime), QVariant(qint64(hours)));
        QCOMPARE(shown(*head, ParamClass::CirculationPumpStartCount), QVariant(3LL));
    }

    // Each start and stop asks the owner to store; a reset zeroes the counts and the row.
    void storeAndReset()
    {
        auto head = makeHead(0, 0);
        QCOMPARE(shown(*head, ParamClass::CirculationPumpOperationActive), QVariant(false));
        run(0, 0, true);
        QCOMPARE(m_owner->stores, 1);
        QCOMPARE(shown(*head, ParamClass::CirculationPumpOperationActive), QVariant(true));
        m_clock->advance(3600s);
        run(0, 0, false);
        QCOMPARE(m_owner->stores, 2);
        QCOMPARE(shown(*head, ParamClass::CirculationPumpOperatingTime), QVariant(1LL));

        head->storeOperatingData();
        const auto stored = dao().readPumpHeadRecord(0, 0);
        QVERIFY(stored);
        QCOMPARE(stored->operatingTime(), qint64(3600));
        QCOMPARE(stored->startCount(), qint64(1));

        head->resetOperatingData();
        QCOMPARE(shown(*head, ParamClass::CirculationPumpOperatingTime), QVariant(0LL));
        QCOMPARE(shown(*head, ParamClass::CirculationPumpStartCount), QVariant(0LL));
        const auto reset = dao().readPumpHeadRecord(0, 0);
        QCOMPARE(reset->operatingTime(), qint64(0));
        QCOMPARE(reset->startCount(), qint64(0));
        QCOMPARE(reset->monitorStart(), reset->monitorStop());
    }

    // Without its rows the head counts in memory only; it never creates them later, since they
    // could take the place of rows it failed to read.
    void withoutStoredData()
    {
        QVERIFY(m_rig->eternalLog().exec(QStringLiteral("DELETE FROM multi_pumps;\nDELETE FROM pumps;\n")));
        LogCapture log;
        auto head = makeHead(1, 0);
        const auto warnings = log.messages(QtWarningMsg, QStringLiteral("tavo.env.act.pump.DigitalSignalPumpHead"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().text.contains(QStringLiteral("no stored operating data")));

        QVERIFY(dao().createMultiPumpRecord(1));
        run(1, 0, false);
        run(1, 0, true);
        QCOMPARE(shown(*head, ParamClass::CirculationPumpStartCount), QVariant(1LL));
        head->storeOperatingData();
        head->resetOperatingData();
        QCOMPARE(shown(*head, ParamClass::CirculationPumpStartCount), QVariant(0LL));
        QCOMPARE(m_rig->eternalLog().value(QStringLiteral("SELECT COUNT(*) FROM pump_heads")), QVariant(0));
        QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.env.act.pump.DigitalSignalPumpHead")).size(), 1);
    }

    // A coil outside the catalogue has no alarm input: warned once, supervised as without alarm.
    void coilWithoutAlarmInput()
    {
        const auto coils = m_rig->twinPumpNode(0)->parent();
        const auto twinPumpNode = coils->getChild(NodeKey(NodeClass::ForCoil, 5));
        twinPumpNode->dataPoint<Int64ProcessData>(ParamClass::TwinPumpCyclingMaxInterval)->setContent(60);
        Owner owner(twinPumpNode);
        LogCapture log;
        DigitalSignalPumpHead head(twinPumpNode->getChild(NodeKey(NodeClass::ForCirculationPump, 0)),
            m_rig->eventManager(), m_rig->eternalLog().connection(), &owner);
        QVERIFY(log.contains(QStringLiteral("no pump alarm input")));
        PumpRig::settle();
        m_clock->advance(61s);
        QTRY_COMPARE(m_rig->openEvents(maxStopTimeExceeded, 5, 0), 1);
    }
};

QTEST_GUILESS_MAIN(TestDigitalSignalPumpHead)
#include "tst_digitalsignalpumphead.moc"
