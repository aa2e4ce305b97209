// The feature manager builds, steps, saves and deletes its blocks as their features change; the
// blocks here write what is done to them into one journal.
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/feature/FeatureBlockFactory.h"
#include "regl/feature/FeatureManager.h"
#include "regl/hydropad/HydroPadCore.h"
#include "regl/motor/MotorManagement.h"
#include "support/LogCapture.h"
#include "support/OptionalVariant.h"
#include "support/UnitTree.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

// Stands in for motor management by overriding the calls the manager makes with journal entries.
// The base class is still constructed on the real node, so the manager holds a genuine
// MotorManagement.
class JournalMotorManagement : public Regl::MotorManagement
{
public:
    JournalMotorManagement(std::shared_ptr<Data::Tree::Node> node, Regl::FeatureManager *manager, QStringList *journal)
        : MotorManagement(std::move(node), manager)
        , m_journal(journal)
    {
        *m_journal << "motor management built";
    }
    // A derived destructor runs before that of its base, so this entry is written before the base
    // part is taken down.
    ~JournalMotorManagement() override { *m_journal << "motor management deleted"; }

    void process() override { *m_journal << "process"; }
    void storePredictiveMaintenance() override { *m_journal << "storeAll"; }
    void writeBackPurgeWaterConsumption() override { *m_journal << "purge write-back"; }
    void storePumpData() override { *m_journal << "pump store"; }
    bool resetTwinPumpData(int coilIdx) override
    {
        *m_journal << QStringLiteral("reset twin pump %1").arg(coilIdx);
        // Always true, so a false seen by a test can only come from the manager having no block to
        // ask.
        return true;
    }
    bool resetPumpHeadData(int coilIdx, int pumpHeadIdx) override
    {
        *m_journal << QStringLiteral("reset pump head %1 %2").arg(coilIdx).arg(pumpHeadIdx);
        return true;
    }

private:
    // Not owned. It points to the test object's journal, which outlives the manager and its
    // blocks.
    QStringList *m_journal;
};

// Only the write-back is replaced. The rest is the real pad control, which
// padOutputsEmptyWhenSwitchedOff() relies on when it reads the published outputs.
class JournalHydroPadCore : public Regl::Hydropad::HydroPadCore
{
public:
    JournalHydroPadCore(std::shared_ptr<Data::Tree::Node> node, QStringList *journal)
        : HydroPadCore(std::move(node), nullptr, nullptr)
        , m_journal(journal)
    {
        *m_journal << "pad built";
    }
    ~JournalHydroPadCore() override { *m_journal << "pad deleted"; }

    void writeBackPadServiceIntervals() override { *m_journal << "pad write-back"; }

private:
    QStringList *m_journal;
};

// The manager owns the factory, so a test cannot reach it after makeManager(). Both members are
// pointers to fields of the test for that reason: the test can still read the journal and flip the
// flag.
class JournalFactory : public Regl::FeatureBlockFactory
{
public:
    JournalFactory(QStringList *journal, bool *throwing)
        : m_journal(journal)
        , m_throwing(throwing)
    {
    }

    std::unique_ptr<Regl::MotorManagement> createMotorManagement(std::shared_ptr<Data::Tree::Node> node,
        Regl::FeatureManager *featureManager) override
    {
        // Thrown before a block is made, so a failed build leaves no entry in the journal.
        if (*m_throwing)
            throw std::runtime_error("Database could not be opened");
        return std::make_unique<JournalMotorManagement>(std::move(node), featureManager, m_journal);
    }
    std::unique_ptr<Regl::Hydropad::HydroPadCore> createHydroPadCore(std::shared_ptr<Data::Tree::Node> node,
        Data::Evt::EventManager *, Data::SqliteConnection *) override
    {
        return std::make_unique<JournalHydroPadCore>(std::move(node), m_journal);
    }

private:
    QStringList *m_journal;
    bool *m_throwing;
};

} // namespace

// The test writes availability and switch into the tree, the manager works out the activity and
// asks the factory for blocks, and the blocks report into m_journal. Expected journals are
// compared as whole lists, so an extra call fails a test just like a missing one. Managers are
// locals of the tests and are gone before cleanup() drops the tree they work on.
class TestFeatureManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    QStringList m_journal;
    bool m_throwing = false;

    // The manager gets the parent of the motor management node, from which it serves both
    // features. The services are left at their defaults.
    std::unique_ptr<Regl::FeatureManager> makeManager()
    {
        return std::make_unique<Regl::FeatureManager>(m_tree->node(Paths::motorManagement())->parent(),
            Regl::FeatureServices {}, std::make_unique<JournalFactory>(&m_journal, &m_throwing));
    }
    std::shared_ptr<BoolProcessData> avail(ParamClass::Id id)
    {
        // Only MotorManagementAvail is told apart here. Another id is looked up on the pad's node,
        // as in switchOn() with MotorManagementOn.
        return m_tree->point<BoolProcessData>(
            id == ParamClass::MotorManagementAvail ? Paths::motorManagement() : Paths::hydroPad(), id);
    }
    void switchOn(ParamClass::Id id, bool on)
    {
        const auto path = id == ParamClass::MotorManagementOn ? Paths::motorManagement() : Paths::hydroPad();
        QCOMPARE(m_tree->point<BoolParam>(path, id)->setContent(on), Data::Tree::DataPointError::None);
    }
    std::optional<bool> motorManagementActive()
    {
        return m_tree->point<BoolProcessData>(Paths::motorManagement(), ParamClass::MotorManagementActive)->content();
    }
    // Called before makeManager(), so the manager meets the finished state in its constructor. The
    // parameter hides the method of the same name, which is why this-> is needed.
    void setBoth(bool avail, bool on)
    {
        this->avail(ParamClass::MotorManagementAvail)->setContent(avail);
        this->avail(ParamClass::HydroPadAvail)->setContent(TestSupport::optionalOf<bool>(avail));
        switchOn(ParamClass::MotorManagementOn, on);
        switchOn(ParamClass::HydroPadOn, on);
    }

private slots:
    void init()
    {
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
        // Qt Test uses one object for all test functions, so the fields keep what the previous
        // test left. A test that stopped early could leave m_throwing set.
        m_journal.clear();
        m_throwing = false;
    }
    void cleanup() { m_tree.reset(); }

    // The block exists exactly while its feature is active; the server hears of every update.
    void motorManagementFollowsItsFeature()
    {
        avail(ParamClass::MotorManagementAvail)->setContent(true);
        switchOn(ParamClass::MotorManagementOn, false);
        auto manager = makeManager();
        // The spy is attached after construction, so it counts only the updates caused by the
        // switches below: one for on, one for off.
        QSignalSpy changed(manager.get(), &Regl::FeatureManager::motorManagementChanged);
        QVERIFY(!manager->motorManagement());
        // The result is written as false when the manager is built, not left empty.
        QCOMPARE(motorManagementActive(), std::optional(false));

        switchOn(ParamClass::MotorManagementOn, true);
        QVERIFY(manager->motorManagement());
        QCOMPARE(manager->motorManagement()->featureManager(), manager.get());
        QCOMPARE(motorManagementActive(), std::optional(true));
        QCOMPARE(changed.count(), 1);
        manager->process();
        QCOMPARE(m_journal, (QStringList { "motor management built", "process" }));

        switchOn(ParamClass::MotorManagementOn, false);
        QVERIFY(!manager->motorManagement());
        QCOMPARE(changed.count(), 2);
        // Stepping without a block has to be harmless: the journal below holds a single "process",
        // from the time the block existed.
        manager->process();
        QCOMPARE(m_journal, (QStringList { "motor management built", "process", "motor management deleted" }));
    }

    // Active only with both values true; an empty one counts as false, and the result is valid.
    void activity_data()
    {
        // A QVariant can also carry "no value": the default-constructed one in the last row
        // becomes an empty availability through optionalOf().
        QTest::addColumn<QVariant>("avail");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("active");
        QTest::newRow("available and on") << QVariant(true) << true << true;
        QTest::newRow("available, off") << QVariant(true) << false << false;
        QTest::newRow("not available") << QVariant(false) << true << false;
        QTest::newRow("availability empty") << QVariant() << true << false;
    }
    void activity()
    {
        QFETCH(QVariant, avail);
        QFETCH(bool, on);
        QFETCH(bool, active);
        this->avail(ParamClass::HydroPadAvail)->setContent(TestSupport::optionalOf<bool>(avail));
        switchOn(ParamClass::HydroPadOn, on);
        auto manager = makeManager();
        QCOMPARE(bool(manager->hydroPadCore()), active);
        QCOMPARE(m_tree->point<BoolProcessData>(Paths::hydroPad(), ParamClass::HydroPadActive)->content(),
            std::optional(active));
    }

    // A repeated switch-on is no change: the pad control stays the one it was.
    void repeatedSwitchOnKeepsTheBlock()
    {
        setBoth(true, true);
        auto manager = makeManager();
        const auto *pad = manager->hydroPadCore();
        switchOn(ParamClass::HydroPadOn, true);
        avail(ParamClass::HydroPadAvail)->setContent(true);
        QCOMPARE(manager->hydroPadCore(), pad);
        // The pointer alone would not prove it, since a rebuilt block could land at the same
        // address. The count of builds closes that gap.
        QCOMPARE(m_journal.count(QStringLiteral("pad built")), 1);
    }

    // The pad control publishes its state while it exists; switched off, no pad wets or drains.
    void padOutputsEmptyWhenSwitchedOff()
    {
        setBoth(true, true);
        auto manager = makeManager();
        // The points are fetched once and belong to the tree, so they can still be read after the
        // pad control is deleted.
        const auto wettingActive
            = m_tree->point<BoolProcessData>(Paths::hydroPadRegulation(), ParamClass::PadWettingActive);
        const auto surgeActive
            = m_tree->point<BoolProcessData>(Paths::hydroPadFeaturesPadSurge(), ParamClass::PadSurgeActive);
        QCOMPARE(wettingActive->content(), std::optional(false));
        QCOMPARE(surgeActive->content(), std::optional(false));
        switchOn(ParamClass::HydroPadOn, false);
        QVERIFY(!manager->hydroPadCore());
        // Empty and not false: false is what a running pad control reports when it is not wetting.
        QCOMPARE(wettingActive->content(), std::optional<bool>());
        QCOMPARE(surgeActive->content(), std::optional<bool>());
    }

    // Both features active at start: built in the constructor, motor management first; deleted
    // pad first.
    void startAndEndOrder()
    {
        setBoth(true, true);
        auto manager = makeManager();
        QCOMPARE(m_journal, (QStringList { "motor management built", "pad built" }));
        // Deletion runs in the reverse of the build order. Changing the order in which the manager
        // releases its blocks breaks this comparison.
        manager.reset();
        QCOMPARE(m_journal,
            (QStringList { "motor management built", "pad built", "pad deleted", "motor management deleted" }));
    }

    // Only an installing update saves, pad first, and nothing is stopped or deleted.
    void updateStartSaves_data()
    {
        QTest::addColumn<bool>("blocks");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("saved");
        // The order is part of the check: the pad's write-back comes before the three saves of
        // motor management.
        const QStringList all { "pad write-back", "storeAll", "purge write-back", "pump store" };
        QTest::newRow("installing") << true << 1 << all;
        QTest::newRow("idle") << true << 0 << QStringList();
        QTest::newRow("unknown") << true << 2 << QStringList();
        // Without blocks the same operation has nothing to save and must not touch a missing
        // block.
        QTest::newRow("installing without blocks") << false << 1 << QStringList();
    }
    void updateStartSaves()
    {
        QFETCH(bool, blocks);
        QFETCH(int, operation);
        QFETCH(QStringList, saved);
        // With blocks false the features are switched on but not available, so neither block is
        // built.
        setBoth(blocks, true);
        auto manager = makeManager();
        // Drops the "built" entries, so that only what the operation causes is compared.
        m_journal.clear();
        manager->onRaucOperationChanged(operation);
        QCOMPARE(m_journal, saved);
        QCOMPARE(bool(manager->motorManagement()), blocks);
        QCOMPARE(bool(manager->hydroPadCore()), blocks);
    }

    // Pump resets reach motor management unchanged while it exists, and nothing otherwise.
    void pumpResets()
    {
        // The switch itself is not set here, so the test relies on motor management being on by
        // default in the tree.
        avail(ParamClass::MotorManagementAvail)->setContent(true);
        auto manager = makeManager();
        QVERIFY(manager->resetTwinPumpData(7));
        // The index -1 arrives as it is: the manager passes indices on without checking them.
        QVERIFY(manager->resetPumpHeadData(-1, 2));
        switchOn(ParamClass::MotorManagementOn, false);
        // False tells the caller that nobody took the reset, and the journal has no entry for twin
        // pump 0.
        QVERIFY(!manager->resetTwinPumpData(0));
        QCOMPARE(m_journal,
            (QStringList { "motor management built", "reset twin pump 7", "reset pump head -1 2",
                "motor management deleted" }));
    }

    // A block that cannot be built: one warning, no block, the feature stays active and a later
    // change builds it again.
    void throwingBlock()
    {
        avail(ParamClass::MotorManagementAvail)->setContent(true);
        m_throwing = true;
        TestSupport::LogCapture log;
        // The exception must not leave the manager's constructor, or the test would end here.
        auto manager = makeManager();
        QVERIFY(!manager->motorManagement());
        // Active describes the feature and not the block, so it can be true while
        // motorManagement() is null. Code that needs the block has to test the pointer.
        QCOMPARE(motorManagementActive(), std::optional(true));
        QCOMPARE(log.messages(QtWarningMsg, QStringLiteral("tavo.server")).size(), 1);
        QVERIFY(log.contains(
            QStringLiteral("Motor management could not be built and stays off: Database could not be opened")));
        // A step and an installing update both have to cope with an active feature that has no
        // block.
        manager->process();
        manager->onRaucOperationChanged(1);
        QVERIFY(m_journal.isEmpty());

        m_throwing = false;
        // Off and on again, because writing true over true is no change and would not start
        // another build.
        switchOn(ParamClass::MotorManagementOn, false);
        switchOn(ParamClass::MotorManagementOn, true);
        QVERIFY(manager->motorManagement());
    }
};

QTEST_GUILESS_MAIN(TestFeatureManager)

#include "tst_featuremanager.moc"
