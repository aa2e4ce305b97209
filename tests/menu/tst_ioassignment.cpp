/*
 * Checks whether ConfigObserver finds the outputs that carry a given function, and how it counts
 * them in its debug message. A data row pairs one observer method with a Wiring, a stored function
 * that sets up outputs on a fresh Outputs; check() applies it, asks the observer with debug output
 * off and on, and compares the answer and the message text. The tree is wired after the observer
 * was made, so its answers have to reflect later changes. The wiring and the queried id both come
 * from functionFor, which keeps the two in step.
 */
#include "data/enum/UioType1Profile.h"
#include "data/enum/UioType2Profile.h"
#include "data/tree/Paths.h"
#include "data/tree/point/DataPoint.h"
#include "menu/ConfigObserver.h"
#include "support/LogCapture.h"
#include "support/UnitTree.h"
#include "util/Logging.h"

#include <QLoggingCategory>
#include <QTest>

#include <functional>
#include <memory>

using namespace Data::Tree;
using Menu::ConfigObserver;
namespace Enum = Data::Enum;

namespace {

// The function a source of that class may carry: the pad's drain valve on a digital source, its
// wetting valve's control value on an analog one.
const PurePath &functionFor(ParamClass::Id source)
{
    // Any class other than DigitalSignalSrc gets the analog function, so callers pass one of the
    // two signal sources.
    return source == ParamClass::DigitalSignalSrc ? Paths::hydroPadRegulationPadDrainValveClose()
                                                  : Paths::hydroPadRegulationPadWettingValvePadWettingValveCv();
}

// The unit's tree whose pin profiles start empty, with an observer.
struct Outputs
{
    Outputs() { observer = std::make_unique<ConfigObserver>(tree.node(Paths::system())); }

    int functionId(ParamClass::Id source) const { return tree.node(functionFor(source))->entryId(); }
    // Lets the output carry its function through its source of that class; profile 0 leaves
    // the pin's profile empty.
    void wire(const PurePath &output, ParamClass::Id source, ParamClass::Id profileClass = ParamClass::Id(0),
        int profile = 0) const
    {
        // A failed QVERIFY returns from wire() alone: the test is marked as failed, but the
        // calling wiring goes on.
        QVERIFY(TestSupport::UnitTree::select(tree.node(output), source, tree.node(functionFor(source))));
        if (profile)
            tree.point<DataPoint>(output, profileClass)->setVariantContent(profile);
    }

    // Without the defaults a pin that no wiring sets has an empty profile, which the rows "without
    // profile" depend on.
    TestSupport::UnitTree tree { QStringLiteral(
        "UPDATE param_enum_classes SET param_enum_classes_default = NULL WHERE param_classes_id IN (538, 539);\n") };
    // Declared after the tree, so it is destroyed first, while the tree that holds its node still
    // exists.
    std::unique_ptr<ConfigObserver> observer;
};

using Wiring = std::function<void(const Outputs &)>;

Wiring onBoardDo(int index)
{
    // The index is captured by value, since the wiring is stored in the data table and runs after
    // this function has returned.
    return [index](const Outputs &outputs) {
        outputs.wire(Paths::envDevicesIocDigitalOutput(index), ParamClass::DigitalSignalSrc);
    };
}

Wiring onBoardAo(int index)
{
    return [index](const Outputs &outputs) {
        outputs.wire(Paths::envDevicesIocAnalogOutput(index), ParamClass::AnalogSignalSrc);
    };
}

// The source defaults to the digital one, as the type-1 rows are all DO cases; profile 0 leaves
// the pin without a profile.
Wiring type1Pin(int module, int pin, int profile, ParamClass::Id source = ParamClass::DigitalSignalSrc)
{
    return [=](const Outputs &outputs) {
        outputs.wire(Paths::envDevicesTxio8ZpeUioUioType1(module, pin), source, ParamClass::UioType1Profile, profile);
    };
}

Wiring type2Pin(int module, int pin, int profile, ParamClass::Id source)
{
    return [=](const Outputs &outputs) {
        outputs.wire(Paths::envDevicesTxio8ZpeUioUioType2(module, pin), source, ParamClass::UioType2Profile, profile);
    };
}

// An output node below an output of the I/O controller instead of beside it.
Wiring iocGrandchild(NodeClass::Id outputClass, ParamClass::Id source)
{
    return [=](const Outputs &outputs) {
        // The child has the right output class and carries the right function; what sets it apart
        // is its depth, so a count above 0 would mean that the search goes too deep.
        const auto child = outputs.tree.node(Paths::envDevicesIocDigitalOutput(0))->getChild(NodeKey(outputClass, 0));
        QVERIFY(child);
        outputs.wire(child->purePath(), source);
    };
}

Wiring all(const QList<Wiring> &wirings)
{
    // Runs the wirings in list order on the same tree; an empty list gives a wiring that changes
    // nothing, used for the "no output" rows.
    return [wirings](const Outputs &outputs) {
        for (const Wiring &wiring : wirings)
            wiring(outputs);
    };
}

using Check = bool (ConfigObserver::*)(int) const;

} // namespace

// Lets addColumn and QFETCH hold these types in a QVariant; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Wiring)
Q_DECLARE_METATYPE(Check)

class TestIoAssignment : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row, also when a failed check left check() early with debug output
    // switched on.
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void check_data()
    {
        QTest::addColumn<Check>("observerCheck");
        QTest::addColumn<Wiring>("wiring");
        QTest::addColumn<bool>("configured");
        // The counts of the debug message, on-board first.
        QTest::addColumn<QList<int>>("counts");

        const Check onDo = &ConfigObserver::isNodeConfiguredOnDo;
        const Check onAo = &ConfigObserver::isNodeConfiguredOnAo;
        const int dout1 = Enum::UioType1Profile::DigitalOutput;
        const int din1 = Enum::UioType1Profile::DigitalInput;
        const int dout2 = Enum::UioType2Profile::DigitalOutput;
        const int current2 = Enum::UioType2Profile::AoCurrent_4_20mA;
        const auto doSrc = ParamClass::DigitalSignalSrc;
        const auto aoSrc = ParamClass::AnalogSignalSrc;

        QTest::newRow("DO: no output") << onDo << all({}) << false << QList<int> { 0, 0, 0 };
        QTest::newRow("DO: on-board and type-1 pin")
            << onDo << all({ onBoardDo(1), type1Pin(0, 0, dout1) }) << true << QList<int> { 1, 1, 0 };
        // The right source is not enough: the pin's profile has to make it an output as well.
        QTest::newRow("DO: type-1 pin as digital input")
            << onDo << type1Pin(0, 1, din1) << false << QList<int> { 0, 0, 0 };
        QTest::newRow("DO: type-1 pin without profile") << onDo << type1Pin(0, 1, 0) << false << QList<int> { 0, 0, 0 };
        QTest::newRow("DO: two type-2 pins")
            << onDo << all({ type2Pin(0, 0, dout2, doSrc), type2Pin(0, 1, dout2, doSrc) }) << true
            << QList<int> { 0, 0, 2 };
        QTest::newRow("DO: type-2 pin as analog output")
            << onDo << type2Pin(0, 0, current2, doSrc) << false << QList<int> { 0, 0, 0 };
        // These pins have the profiles that count on module 0; on modules 1 and 2 they add
        // nothing.
        QTest::newRow("DO: pins of modules 1 and 2")
            << onDo << all({ type1Pin(1, 0, dout1), type1Pin(2, 0, dout1), type2Pin(1, 1, dout2, doSrc) }) << false
            << QList<int> { 0, 0, 0 };
        QTest::newRow("DO: grandchild of the I/O controller")
            << onDo << iocGrandchild(NodeClass::DigitalOutput, doSrc) << false << QList<int> { 0, 0, 0 };

        QTest::newRow("AO: no output") << onAo << all({}) << false << QList<int> { 0, 0 };
        QTest::newRow("AO: on-board") << onAo << onBoardAo(1) << true << QList<int> { 1, 0 };
        QTest::newRow("AO: type-2 pin as digital output")
            << onAo << type2Pin(0, 0, dout2, aoSrc) << false << QList<int> { 0, 0 };
        QTest::newRow("AO: type-2 pin at 4-20 mA")
            << onAo << type2Pin(0, 0, current2, aoSrc) << true << QList<int> { 0, 1 };
        // An empty type-2 profile counts as an analog output, whereas the empty type-1 profile in
        // the DO rows does not count as a digital one.
        QTest::newRow("AO: type-2 pin without profile")
            << onAo << type2Pin(0, 1, 0, aoSrc) << true << QList<int> { 0, 1 };
        QTest::newRow("AO: type-2 pin of module 1")
            << onAo << type2Pin(1, 0, current2, aoSrc) << false << QList<int> { 0, 0 };
        QTest::newRow("AO: grandchild of the I/O controller")
            << onAo << iocGrandchild(NodeClass::AnalogOutput, aoSrc) << false << QList<int> { 0, 0 };
    }

    // The answer is the same with and without counting; only with debug output is one message
    // written, which counts every matching output.
    void check()
    {
        QFETCH(Check, observerCheck);
        QFETCH(Wiring, wiring);
        QFETCH(bool, configured);
        QFETCH(QList<int>, counts);
        Outputs outputs;
        wiring(outputs);
        // The method pointer decides both the id to ask for and the message format, as only the DO
        // text has a UioType1 count.
        const bool digital = observerCheck == &ConfigObserver::isNodeConfiguredOnDo;
        const int id = outputs.functionId(digital ? ParamClass::DigitalSignalSrc : ParamClass::AnalogSignalSrc);
        const QString expected = digital
            ? QStringLiteral("Node-ID %1 is configured on DO: %2 x ioc, %3 x UioType1 %4 x UioType2")
                  .arg(id)
                  .arg(counts.at(0))
                  .arg(counts.at(1))
                  .arg(counts.at(2))
            : QStringLiteral("Node-ID %1 is configured on AO: %2 x ioc, %3 x UioType2")
                  .arg(id)
                  .arg(counts.at(0))
                  .arg(counts.at(1));

        TestSupport::LogCapture log;
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.menu.debug=false"));
        QCOMPARE(((*outputs.observer).*observerCheck)(id), configured);
        // QT_LOGGING_RULES in the environment may keep debug output on.
        if (!logCategoryMenu().isDebugEnabled())
            QCOMPARE(log.count(QStringLiteral("is configured on")), 0);

        // Drops what the first call may have written when the environment keeps debug on, so that
        // exactly one message is expected below.
        log.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.menu.debug=true"));
        QCOMPARE(((*outputs.observer).*observerCheck)(id), configured);
        const auto messages = log.messages(QtDebugMsg, QStringLiteral("tavo.menu"));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).text, expected);
    }

    // The fixed checks ask for the pad valves' own function nodes.
    void padValves()
    {
        Outputs outputs;
        QVERIFY(!outputs.observer->isPadDrainValveCloseConfiguredOnDo());
        QVERIFY(!outputs.observer->isPadWettingValveCvConfiguredOnAo());

        // Wiring the digital output must change the first answer alone, so a mix-up of the two
        // functions or output kinds would show in the next two checks.
        onBoardDo(4)(outputs);
        QVERIFY(outputs.observer->isPadDrainValveCloseConfiguredOnDo());
        QVERIFY(!outputs.observer->isPadWettingValveCvConfiguredOnAo());

        onBoardAo(0)(outputs);
        QVERIFY(outputs.observer->isPadWettingValveCvConfiguredOnAo());
    }
};

QTEST_GUILESS_MAIN(TestIoAssignment)
#include "tst_ioassignment.moc"
