/*
 * Drives a circulation pump core through its fault contact and watches two results: the alarm
 * value in the data tree and the events in the event log. Every test works on its own copy of the
 * data store, wires a digital input to the pump's alarm switch, sets the contact and builds the
 * core. The alarm value reacts to the contact directly, while events are written when process() is
 * called, so the tests call it by hand as the cyclic step. The log is read back by SQL,
 * independently of the core.
 */
#include "data/DataStore.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/pump/CirculationPumpCore.h"
#include "support/DataStoreCopy.h"
#include "support/OptionalVariant.h"
#include "support/SqlRows.h"
#include "support/UnitTree.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Data::Tree::BoolProcessData;
using Data::Tree::ParamClass;
using Regl::CirculationPumpCore;
namespace Paths = Data::Tree::Paths;

namespace {

// The event class that events() filters on, so other entries in the log do not disturb the
// comparison.
constexpr int circulationPumpWarning = 36;

} // namespace

// Pump p of coil c has its fault contact on digital input 2c + p of the I/O controller.
class TestCirculationPumpCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after the directory so that it is also destroyed before it, the same order as in
    // cleanup().
    std::unique_ptr<Data::DataStore> m_store;

    std::shared_ptr<Data::Tree::Node> node(const Data::Tree::PurePath &path) const
    {
        return m_store->rootNode()->getNode(path);
    }
    std::shared_ptr<Data::Tree::Node> coreNode(int coil, int pump) const
    {
        return node(Paths::motorManagementFeaturesAlarmCirculationPumpForCoilForCirculationPump(coil, pump));
    }
    // The input itself, not the alarm switch. Setting it has an effect on the core only if wire()
    // has made it the source of that switch. With pumps 0 and 1 no two pumps share an input: coil
    // 1, pump 1 uses 2 * 1 + 1 = 3, coil 1, pump 0 uses 2.
    std::shared_ptr<BoolProcessData> contact(int coil, int pump) const
    {
        return node(Paths::envDevicesIocDigitalInput(2 * coil + pump))
            ->dataPoint<BoolProcessData>(ParamClass::DigitalSignalValue);
    }
    std::shared_ptr<BoolProcessData> alarm(int coil, int pump) const
    {
        return coreNode(coil, pump)->dataPoint<BoolProcessData>(ParamClass::AlarmCirculationPumpActive);
    }
    // Selects the pump's input as the source of its alarm switch and returns whether that worked.
    // The tests call it before makeCore(), so the core finds the source in place when it is built.
    bool wire(int coil, int pump) const
    {
        return TestSupport::UnitTree::select(
            node(Paths::motorManagementFeaturesAlarmCirculationPumpForCoilForCirculationPumpStartAlarmCirculationPump(
                coil, pump)),
            ParamClass::DigitalInputSrc, node(Paths::envDevicesIocDigitalInput(2 * coil + pump)));
    }
    // The core gets a plain pointer to the store and must not outlive it. As a local of the test
    // function it is gone before cleanup() resets the store.
    std::unique_ptr<CirculationPumpCore> makeCore(int coil, int pump) const
    {
        return std::make_unique<CirculationPumpCore>(coreNode(coil, pump), m_store.get(), coil, pump);
    }
    // The pump alarm events in the event log as "coil/pump/open", in the order they started.
    QStringList events() const
    {
        // An event without a stop time is open, and SQLite yields 1 for IS NULL. A running alarm
        // of coil 1, pump 1 therefore reads "1/1/1", and the same event reads "1/1/0" once it has
        // ended. The inner join drops log entries that belong to no pump.
        QStringList result;
        const auto rows = TestSupport::sqlRows(m_store->workingFile(Data::EventLog),
            QStringLiteral("SELECT circulation_pump_event_objects_coil_index, "
                           "circulation_pump_event_objects_pump_index, event_objects_stop IS NULL "
                           "FROM event_objects INNER JOIN circulation_pump_event_objects "
                           "USING (event_objects_id) WHERE event_classes_id = %1 "
                           "ORDER BY event_objects_id")
                .arg(circulationPumpWarning));
        for (const QVariantList &row : rows)
            result << QStringLiteral("%1/%2/%3").arg(row[0].toInt()).arg(row[1].toInt()).arg(row[2].toInt());
        return result;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // A failed check in init() makes Qt Test skip the test function, so the tests can rely on
        // a store with a root node.
        QVERIFY(m_dir->isValid());
        m_store = TestSupport::makeDataStoreCopy(*m_dir);
        QVERIFY(m_store->rootNode());
    }

    void cleanup()
    {
        // The store goes first, while the directory it was made in still exists.
        m_store.reset();
        m_dir.reset();
    }

    // The alarm value follows the contact at once, the event only at the next cyclic step.
    void eventAtNextStep()
    {
        QVERIFY(wire(1, 1));
        contact(1, 1)->setContent(false);
        auto core = makeCore(1, 1);
        QCOMPARE(alarm(1, 1)->content(), std::optional<bool>(false));

        contact(1, 1)->setContent(true);
        QCOMPARE(alarm(1, 1)->content(), std::optional<bool>(true));
        QVERIFY(core->alarmPumpActive());
        // The alarm is already active here, but no step has run, so the log must still be empty.
        QCOMPARE(events(), QStringList());
        core->process();
        QCOMPARE(events(), QStringList { QStringLiteral("1/1/1") });
        // A second step with the alarm unchanged must not open a second event.
        core->process();
        QCOMPARE(events(), QStringList { QStringLiteral("1/1/1") });

        contact(1, 1)->setContent(false);
        QVERIFY(!core->alarmPumpActive());
        core->process();
        // The falling contact ends the event already there instead of adding one: the list still
        // has a single entry, now closed.
        QCOMPARE(events(), QStringList { QStringLiteral("1/1/0") });
    }

    // A contact that falls back before the step shows in the alarm value only.
    void bounceBeforeStep()
    {
        QVERIFY(wire(0, 0));
        contact(0, 0)->setContent(false);
        auto core = makeCore(0, 0);
        QVariantList shown;
        // Connected after the core is built, so the list holds only the changes caused by the
        // contact below and not the value written at construction.
        connect(alarm(0, 0).get(), &BoolProcessData::contentChanged, this,
            [&shown](const BoolProcessData::ContentType &newContent) { shown << TestSupport::variantOf(newContent); });
        contact(0, 0)->setContent(true);
        contact(0, 0)->setContent(false);
        // Both edges must arrive, in order. Comparing only the final value would not show that the
        // alarm had been up at all.
        QCOMPARE(shown, (QVariantList { true, false }));
        core->process();
        // The step sees the contact as it is now, not that it was closed in between.
        QCOMPARE(events(), QStringList());
    }

    // The state of the contact when the core is built; without a source, or a source without a
    // value, the switch's default: no alarm.
    void stateAtConstruction_data()
    {
        QTest::addColumn<bool>("wired");
        QTest::addColumn<QVariant>("contactValue");
        QTest::addColumn<bool>("alarmActive");

        QTest::newRow("active contact") << true << QVariant(true) << true;
        QTest::newRow("inactive contact") << true << QVariant(false) << false;
        QTest::newRow("contact without value") << true << QVariant() << false;
        // The contact is active here on purpose: the alarm must stay off because the switch does
        // not point to that input.
        QTest::newRow("no source") << false << QVariant(true) << false;
    }

    void stateAtConstruction()
    {
        QFETCH(bool, wired);
        QFETCH(QVariant, contactValue);
        QFETCH(bool, alarmActive);

        if (wired)
            QVERIFY(wire(0, 1));
        // An invalid variant becomes an empty optional, which is a contact without a value rather
        // than an inactive one.
        contact(0, 1)->setContent(contactValue.isValid() ? std::optional<bool>(contactValue.toBool()) : std::nullopt);
        auto core = makeCore(0, 1);
        QCOMPARE(alarm(0, 1)->content(), std::optional<bool>(alarmActive));
        QCOMPARE(core->alarmPumpActive(), alarmActive);
        // A contact already active at construction needs no edge to be logged; the first step
        // opens the event.
        core->process();
        QCOMPARE(events(), alarmActive ? QStringList { QStringLiteral("0/1/1") } : QStringList());
    }

    // The two pumps of a coil raise an event each; deleting a core ends its open event and leaves
    // its alarm value as it was.
    void pumpsOfOneCoil()
    {
        QVERIFY(wire(1, 0));
        QVERIFY(wire(1, 1));
        contact(1, 0)->setContent(true);
        contact(1, 1)->setContent(false);
        auto pump0 = makeCore(1, 0);
        auto pump1 = makeCore(1, 1);
        // Only pump 0 has an alarm in this round, so its event gets the lower id. Pump 1 follows
        // in the second round, which fixes the order that events() returns.
        pump0->process();
        pump1->process();
        contact(1, 1)->setContent(true);
        pump0->process();
        pump1->process();
        QCOMPARE(events(), (QStringList { QStringLiteral("1/0/1"), QStringLiteral("1/1/1") }));

        // No process() follows: the destructor itself must close the event. Pump 1 keeps its open
        // event, as its core lives on.
        pump0.reset();
        QCOMPARE(events(), (QStringList { QStringLiteral("1/0/0"), QStringLiteral("1/1/1") }));
        QCOMPARE(alarm(1, 0)->content(), std::optional<bool>(true));
    }
};

QTEST_MAIN(TestCirculationPumpCore)
#include "tst_circulationpumpcore.moc"
