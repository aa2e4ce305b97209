/*
 * Builds a FanLockCore on coil 0's fan lock node in a fresh UnitTree and checks that its getter,
 * property, change signal and FanLockActive data point tell the same story. Helpers wire digital
 * input 1 as the signal source, set its value and set the inversion. They write to the tree and
 * not to the core, so the order of calls decides what is tested: a write before the core is built
 * shapes its first state, a later one must reach it as a change. The core is a local of each test
 * and is gone before cleanup() drops the tree.
 */
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "regl/blocks/FanLockCore.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::ParamClass;
using Regl::FanLockCore;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

class TestFanLockCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    // Looked up anew on each call, so that it follows m_tree when missingFanLockActive() puts
    // another tree in place; a node kept from init() would belong to the old one.
    std::shared_ptr<Data::Tree::Node> fanLockNode() const
    {
        return m_tree->node(Paths::motorManagementRegulationForCoilFanLock(0));
    }
    std::shared_ptr<BoolProcessData> fanLockActive() const
    {
        return fanLockNode()->dataPoint<BoolProcessData>(ParamClass::FanLockActive);
    }
    // A failing QVERIFY returns from this helper only: the test is marked as failed, but its
    // caller runs on.
    void selectInput() const
    {
        QVERIFY(UnitTree::select(m_tree->node(Paths::motorManagementRegulationForCoilFanLockSwitchFanLock(0)),
            ParamClass::FanLockSignalSrc, m_tree->node(Paths::envDevicesIocDigitalInput(1))));
    }
    // std::nullopt empties the input, which is a state of its own beside true and false: a source
    // that is chosen but has no value.
    void setInput(const std::optional<bool> &value) const
    {
        m_tree->point<BoolProcessData>(Paths::envDevicesIocDigitalInput(1), ParamClass::DigitalSignalValue)
            ->setContent(value);
    }
    void setInvert(bool invert) const
    {
        m_tree
            ->point<BoolParam>(Paths::motorManagementRegulationForCoilFanLockSwitchFanLock(0), ParamClass::SignalInvert)
            ->setContent(invert);
    }

private slots:
    void init()
    {
        m_tree = std::make_unique<UnitTree>();
        QVERIFY(m_tree->isValid());
    }

    void cleanup() { m_tree.reset(); }

    // The lock follows its signal from construction on.
    void atConstruction_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<std::optional<bool>>("input");
        QTest::addColumn<bool>("expected");

        // The unselected input is true here, so a core that read it without a selection would
        // report locked and fail the row.
        QTest::newRow("no source: not locked") << false << std::optional(true) << false;
        QTest::newRow("source without value: not locked") << true << std::optional<bool>() << false;
        QTest::newRow("source true: locked") << true << std::optional(true) << true;
        QTest::newRow("source false") << true << std::optional(false) << false;
    }

    void atConstruction()
    {
        QFETCH(bool, selected);
        QFETCH(std::optional<bool>, input);
        QFETCH(bool, expected);

        setInput(input);
        if (selected)
            selectInput();
        QList<std::optional<bool>> written;
        // Connected before the core exists, because the write under test happens during its
        // construction.
        connect(fanLockActive().get(), &BoolProcessData::contentChanged, this,
            [&](const std::optional<bool> &newContent) { written << newContent; });
        const FanLockCore core(fanLockNode());
        QCOMPARE(core.fanLockActive(), expected);
        QCOMPARE(core.property("fanLockActive").toBool(), expected);
        // Exactly one write is allowed, also when the result is false. For "source true: locked"
        // the list must be { true }; a core that first stored false and then true would give two
        // entries.
        QCOMPARE(written, QList<std::optional<bool>> { expected });
    }

    // Every change of the lock is published once, and the data point holds it before the signal.
    void changes_data()
    {
        QTest::addColumn<std::optional<bool>>("input");
        QTest::addColumn<bool>("invert");
        QTest::addColumn<std::optional<bool>>("nextInput");
        QTest::addColumn<bool>("nextInvert");
        QTest::addColumn<bool>("expected");

        // Each row alters either the input or the inversion and writes the other one again
        // unchanged, so the single signal expected also means that a repeated value emits nothing.
        QTest::newRow("source true to false") << std::optional(true) << false << std::optional(false) << false << false;
        QTest::newRow("SignalInvert on, source false")
            << std::optional(false) << false << std::optional(false) << true << true;
        QTest::newRow("source loses its value while locked")
            << std::optional(true) << false << std::optional<bool>() << false << false;
        // False inverted is locked at first. Losing the value must unlock: an empty input is not
        // taken as false and then inverted to true.
        QTest::newRow("inverted source loses its value")
            << std::optional(false) << true << std::optional<bool>() << true << false;
    }

    void changes()
    {
        QFETCH(std::optional<bool>, input);
        QFETCH(bool, invert);
        QFETCH(std::optional<bool>, nextInput);
        QFETCH(bool, nextInvert);
        QFETCH(bool, expected);

        // The starting state is complete before the core and the spy exist, so the spy counts only
        // what the second pair of writes causes.
        selectInput();
        setInput(input);
        setInvert(invert);
        FanLockCore core(fanLockNode());
        QList<std::optional<bool>> seenByReceiver;
        // The lambda runs inside the emission and reads the data point at that moment. Were the
        // signal sent before the write, the list would hold the old value.
        connect(&core, &FanLockCore::fanLockActiveChanged, this, [&] { seenByReceiver << fanLockActive()->content(); });
        QSignalSpy spy(&core, &FanLockCore::fanLockActiveChanged);

        setInput(nextInput);
        setInvert(nextInvert);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), expected);
        QCOMPARE(seenByReceiver, QList<std::optional<bool>> { expected });
        QCOMPARE(core.fanLockActive(), expected);
    }

    // Cleared by another writer, FanLockActive reads as not locked.
    void emptyFanLockActive()
    {
        selectInput();
        setInput(true);
        const FanLockCore core(fanLockNode());
        // The input stays true, so a getter that went by the signal would still answer locked; the
        // content of the data point decides.
        fanLockActive()->setContent(std::nullopt);
        QVERIFY(!core.fanLockActive());
    }

    // Without its data point the lock still follows the signal.
    void missingFanLockActive()
    {
        // Replaces the tree made by init(). The class is removed by script while the new tree is
        // set up, so the node cannot make the data point when the core asks for it.
        m_tree
            = std::make_unique<UnitTree>(QStringLiteral("DELETE FROM param_bool_classes WHERE param_classes_id = 462;\n"
                                                        "DELETE FROM param_classes WHERE param_classes_id = 462;\n"));
        QVERIFY(m_tree->isValid());
        TestSupport::LogCapture log;
        selectInput();
        setInput(false);
        FanLockCore core(fanLockNode());
        QVERIFY(log.contains(QStringLiteral("Cannot create DataPoint with Data::Tree::ParamClass::FanLockActive")));
        QSignalSpy spy(&core, &FanLockCore::fanLockActiveChanged);
        setInput(true);
        QCOMPARE(spy.count(), 1);
        // Differs from an empty data point, which reads as not locked: with no data point at all
        // the getter answers from the signal.
        QVERIFY(core.fanLockActive());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the .moc include below has to stay for
// its meta-object code to be built.
QTEST_GUILESS_MAIN(TestFanLockCore)
#include "tst_fanlockcore.moc"
