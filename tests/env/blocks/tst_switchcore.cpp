#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/NodeParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/blocks/SwitchCore.h"
#include "support/UnitTree.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::NodeParam;
using Data::Tree::ParamClass;
using Regl::SwitchCore;
namespace Paths = Data::Tree::Paths;

namespace {

const QVariant none;

std::optional<bool> optionalOf(const QVariant &value)
{
    return value.isValid() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

} // namespace

class TestSwitchCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;

    std::shared_ptr<Data::Tree::Node> switchNode()
    {
        return m_tree->node(Paths::featuresExtDeviceMonitorSwitchExtDeviceSignal());
    }
    std::shared_ptr<Data::Tree::Node> input(int i) { return m_tree->node(Paths::envDevicesIocDigitalInput(i)); }
    void setInput(int i, const std::optional<bool> &value)
    {
        input(i)->dataPoint<BoolProcessData>(ParamClass::DigitalSignalValue)->setContent(value);
    }
    // Selects the digital input, or nothing for -1.
    void select(int i)
    {
        NodeParam::ContentType id;
        if (i >= 0)
            id = input(i)->entryId();
        QCOMPARE(switchNode()->dataPoint<NodeParam>(ParamClass::DigitalInputSrc)->setContent(id),
            Data::Tree::DataPointError::None);
    }
    void setInvert(bool invert)
    {
        QCOMPARE(switchNode()->dataPoint<BoolParam>(ParamClass::SignalInvert)->setContent(invert),
            Data::Tree::DataPointError::None);
    }
    std::optional<bool> published()
    {
        return switchNode()->dataPoint<BoolProcessData>(ParamClass::SignalActive)->content();
    }

private slots:
    void init()
    {
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
    }

    void cleanup() { m_tree.reset(); }

    // Source XOR fixed inversion XOR SignalInvert; the default, uninverted, without a source or
    // with a source that lost its value. A source not read since the start holds the switch
    // inactive (atStart) until its first reading.
    void state_data()
    {
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("fixedInversion");
        QTest::addColumn<bool>("invert");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<bool>("expected");

        QTest::newRow("no source, default true, both inversions")
            << true << true << true << false << none << true << true;
        QTest::newRow("no source, default false") << false << false << true << false << none << false << false;
        QTest::newRow("empty source, default true, inverted") << true << false << true << true << none << false << true;
        QTest::newRow("empty source, default false, fixed inversion")
            << false << true << false << true << none << false << false;
        QTest::newRow("true, no inversion") << false << false << false << true << QVariant(true) << true << true;
        QTest::newRow("true, both inversions") << false << true << true << true << QVariant(true) << true << true;
        QTest::newRow("true, fixed inversion only")
            << false << true << false << true << QVariant(true) << false << false;
        QTest::newRow("true, SignalInvert only") << false << false << true << true << QVariant(true) << false << false;
        QTest::newRow("false, fixed inversion (open contact)")
            << false << true << false << true << QVariant(false) << true << true;
        QTest::newRow("false, default true") << true << false << false << true << QVariant(false) << false << false;
    }

    void state()
    {
        QFETCH(bool, defaultValue);
        QFETCH(bool, fixedInversion);
        QFETCH(bool, invert);
        QFETCH(bool, selected);
        QFETCH(QVariant, source);
        QFETCH(bool, atStart);

        // Configured before construction...
        setInput(0, optionalOf(source));
        setInvert(invert);
        select(selected ? 0 : -1);
        SwitchCore before(switchNode(), ParamClass::DigitalInputSrc, defaultValue, fixedInversion);
        QCOMPARE(before.signalActive(), atStart);
        QCOMPARE(published(), std::optional<bool>(atStart));
        QCOMPARE(before.property("signalActive").toBool(), atStart);
    }

    // ...and reached from another configuration while running, through every input.
    void stateWhileRunning_data() { state_data(); }

    void stateWhileRunning()
    {
        QFETCH(bool, defaultValue);
        QFETCH(bool, fixedInversion);
        QFETCH(bool, invert);
        QFETCH(bool, selected);
        QFETCH(QVariant, source);
        QFETCH(bool, expected);

        setInput(0, !optionalOf(source).value_or(false));
        select(0);
        setInvert(!invert);
        SwitchCore running(switchNode(), ParamClass::DigitalInputSrc, defaultValue, fixedInversion);
        setInvert(invert);
        setInput(0, optionalOf(source));
        select(selected ? 0 : -1);
        QCOMPARE(running.signalActive(), expected);
        QCOMPARE(published(), std::optional<bool>(expected));
    }

    // Before its first reading the switch holds what it published last (a core built anew while
    // the unit runs), whatever the inversion; the reading decides, and a value lost afterwards
    // gives the default: awaited again, but no longer not read yet.
    void holdsUntilTheFirstReading()
    {
        select(0);
        switchNode()->dataPoint<BoolProcessData>(ParamClass::SignalActive)->setContent(true);
        SwitchCore core(switchNode(), ParamClass::DigitalInputSrc, false, false);
        QCOMPARE(published(), std::optional<bool>(true));
        QVERIFY(core.signalAwaited());
        QVERIFY(core.signalNotReadYet());
        setInvert(true);
        QCOMPARE(published(), std::optional<bool>(true));
        setInput(0, true);
        QCOMPARE(published(), std::optional<bool>(false));
        QVERIFY(!core.signalAwaited());
        QVERIFY(!core.signalNotReadYet());
        setInput(0, std::nullopt);
        QCOMPARE(published(), std::optional<bool>(false));
        QVERIFY(core.signalAwaited());
        QVERIFY(!core.signalNotReadYet());
    }

    // A source chosen anew is read afresh, as at the start: while it gives no value the switch
    // holds, and its first value, or no source at all, is found, as its receivers see when it
    // changes; later values are not.
    void readsANewChoiceAfresh()
    {
        setInput(0, true);
        select(0);
        SwitchCore core(switchNode(), ParamClass::DigitalInputSrc, false, false);
        QVERIFY(core.signalFound());
        QList<bool> foundWhenChanged;
        connect(&core, &SwitchCore::signalActiveChanged, this, [&] { foundWhenChanged.append(core.signalFound()); });
        setInput(0, false);
        setInput(0, true);
        QVERIFY(!core.signalFound());

        select(1);
        QCOMPARE(published(), std::optional<bool>(true));
        QVERIFY(core.signalNotReadYet());
        QVERIFY(!core.signalFound());
        setInput(1, false);
        QVERIFY(!core.signalNotReadYet());
        setInput(1, true);

        select(-1);
        select(0);
        QCOMPARE(published(), std::optional<bool>(true));
        QCOMPARE(foundWhenChanged, (QList<bool> { false, false, true, false, true, true }));
    }

    // A new selection recomputes at once, without a change of the new source's value; a change
    // that keeps the state emits nothing.
    void followsTheSelection()
    {
        setInput(0, true);
        setInput(1, false);
        setInput(2, true);
        select(0);
        SwitchCore core(switchNode(), ParamClass::DigitalInputSrc, false, false);
        QSignalSpy changed(&core, &SwitchCore::signalActiveChanged);
        QCOMPARE(core.signalActive(), true);

        select(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);

        select(2);
        QCOMPARE(changed.count(), 2);
        setInput(2, true);
        select(2);
        QCOMPARE(changed.count(), 2);

        // Clearing a true source falls back to the default false.
        select(-1);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(core.signalActive(), false);
        // The old source no longer reaches the switch.
        setInput(2, false);
        setInput(2, true);
        QCOMPARE(changed.count(), 3);
    }

    // A switch whose source parameter lies on its own node under another class, as the limit
    // inputs use, follows that parameter only.
    void usesTheGivenSourceParameter()
    {
        setInput(0, true);
        select(0);
        SwitchCore other(switchNode(), ParamClass::FanLockSignalSrc, true, true);
        QCOMPARE(other.signalActive(), true);
    }
};

QTEST_GUILESS_MAIN(TestSwitchCore)
#include "tst_switchcore.moc"
