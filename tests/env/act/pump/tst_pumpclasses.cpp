/*
 * Checks that pump objects and the data points of their tree nodes stay in step: setters write in
 * the unit a data point shows, changes of state are announced by signals, and destruction empties
 * the nodes. Each test builds its own unit tree, puts a twin pump on the monitor node of coil 2
 * and, where needed, a head on a child of that node, then acts on one side and reads the other.
 * The setter test picks its setter by parameter class from a table, so a new case is a new data
 * row.
 */
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "env/act/pump/NullTwinPump.h"
#include "env/act/pump/PumpHead.h"
#include "support/OptionalVariant.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>

using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Env::Act::Pump::NullTwinPump;
using Env::Act::Pump::PumpHead;
using Env::Act::Pump::TwinPump;
namespace Paths = Data::Tree::Paths;

namespace {

// A head whose supervision is a flag the test sets.
class FlagHead : public PumpHead
{
public:
    using PumpHead::PumpHead;
    // The flag is a plain member, so changing it emits nothing; a test has to call
    // updateMonitorWarningActive() for the head to take it up.
    bool warningActive() const override { return warning; }
    void storeOperatingData() override { }
    void resetOperatingData() override { }
    bool warning = false;
};

// Turns the variant of a data row into the setters' argument. The row "no pressure" relies on an
// invalid variant becoming an empty optional and not 0.0.
std::optional<double> toDouble(const QVariant &value)
{
    return TestSupport::optionalOf<double>(value);
}

// Energy and operating time are set as whole numbers; their rows carry ints such as 5 and 7.
std::optional<qint64> toInt64(const QVariant &value)
{
    return TestSupport::optionalOf<qint64>(value);
}

using Setter = std::function<void(TwinPump &, PumpHead &, const QVariant &)>;

// Each entry receives both pump objects and uses the one that has the setter: motor temperature
// and line current go to the head, the other seven to the twin pump. A class used in
// setters_data() needs an entry here, because setters() looks it up with at(), which throws for an
// unknown key.
const std::map<ParamClass::Id, Setter> &setterTable()
{
    // Built on the first call and shared by the data rows; the lambdas capture nothing, so no
    // state passes from one row to the next.
    static const std::map<ParamClass::Id, Setter> map {
        { ParamClass::CirculationPumpPressure,
            [](TwinPump &t, PumpHead &, const QVariant &v) { t.setPressure(toDouble(v)); } },
        { ParamClass::CirculationPumpPressureSp,
            [](TwinPump &t, PumpHead &, const QVariant &v) { t.setPressureSp(toDouble(v)); } },
        { ParamClass::CirculationPumpMediumTemp,
            [](TwinPump &t, PumpHead &, const QVariant &v) { t.setMediumTemp(toDouble(v)); } },
        { ParamClass::CirculationPumpVolumeFlow,
            [](TwinPump &t, PumpHead &, const QVariant &v) { t.setVolumeFlow(toDouble(v)); } },
        { ParamClass::CirculationPumpEnergy,
            [](TwinPump &t, PumpHead &, const QVariant &v) { t.setEnergy(toInt64(v)); } },
        { ParamClass::CirculationPumpOperatingTime,
            [](TwinPump &t, PumpHead &, const QVariant &v) { t.setOperatingTime(toInt64(v)); } },
        { ParamClass::CirculationPumpMotorSpeedRpm,
            [](TwinPump &t, PumpHead &, const QVariant &v) { t.setMotorSpeedRpm(toDouble(v)); } },
        { ParamClass::CirculationPumpMotorTemp,
            [](TwinPump &, PumpHead &h, const QVariant &v) { h.setMotorTemp(toDouble(v)); } },
        { ParamClass::CirculationPumpLineCurrent,
            [](TwinPump &, PumpHead &h, const QVariant &v) { h.setLineCurrent(toDouble(v)); } },
    };
    return map;
}

// How many data points of the node have a value.
int valued(const Data::Tree::Node &node)
{
    // Any valid variant counts, so a 0 or false is a value too; only an invalid one means that the
    // data point is empty.
    int count = 0;
    for (const auto &entry : node.dataPoints())
        count += TestSupport::plainVariant(entry.second->variantContent()).isValid() ? 1 : 0;
    return count;
}

// Gives every data point of the node a value; answers how many have one.
int fill(Data::Tree::Node &node)
{
    for (const auto &entry : node.dataPoints()) {
        // Text goes to string data points and the number 1 to the others. In a boolean data point
        // the 1 reads as true, which deletionClearsEveryValue() relies on.
        const bool text = entry.second->dataTypeId() == Data::Tree::DataType::StringType;
        entry.second->setVariantContent(text ? QVariant(QStringLiteral("x")) : QVariant(1));
    }
    return valued(node);
}

} // namespace

class TestPumpClasses : public QObject
{
    Q_OBJECT

    static std::shared_ptr<Data::Tree::Node> twinPumpNode(const TestSupport::UnitTree &tree)
    {
        // The 2 given here is the coil index that indices() expects back.
        return tree.node(Paths::motorManagementFeaturesCirculationPumpMonitorForCoil(2));
    }
    static std::shared_ptr<Data::Tree::Node> headNode(const TestSupport::UnitTree &tree)
    {
        // The head's node is a child of the twin pump's node, and the 1 in its key is the pump
        // index.
        return twinPumpNode(tree)->getChild(NodeKey(NodeClass::ForCirculationPump, 1));
    }

private slots:
    // The signal spy keeps arguments as variants, so the optional type has to be registered before
    // operationActive() reads it back.
    void initTestCase() { qRegisterMetaType<std::optional<bool>>(); }

    // Values are written in the unit the data point shows: converted between the partners of
    // the two unit systems where the value is a pressure or a temperature, otherwise as given
    // or not at all.
    void setters_data()
    {
        // Enum values travel as int and need no metatype of their own; setters() casts the class
        // back.
        QTest::addColumn<int>("paramClass");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("shown");

        // The table has to fit the class: energy and operating time use the int64 table, the other
        // rows the float64 one.
        const QString f = QStringLiteral("param_float64_classes");
        const QString i = QStringLiteral("param_int64_classes");
        // An invalid variant stands for "no value", both as input and as expected content.
        const QVariant none;
        // The setter takes bar whichever unit is shown; 1 bar is about 14.504 psi, so 2.0 bar
        // becomes 29.0075.
        QTest::newRow("2.0 bar in psig") << int(ParamClass::CirculationPumpPressure) << f << int(UnitType::Psig)
                                         << QVariant(2.0) << QVariant(29.007547517299848);
        QTest::newRow("2.0 bar in bar") << int(ParamClass::CirculationPumpPressure) << f << int(UnitType::Bar)
                                        << QVariant(2.0) << QVariant(2.0);
        QTest::newRow("no pressure") << int(ParamClass::CirculationPumpPressure) << f << int(UnitType::Bar) << none
                                     << none;
        // A pressure has no meaning in degC, so the data point ends up empty and does not show 2.0
        // under the wrong unit.
        QTest::newRow("pressure setpoint in a foreign unit")
            << int(ParamClass::CirculationPumpPressureSp) << f << int(UnitType::DegC) << QVariant(2.0) << none;
        // 20 * 9 / 5 + 32 = 68.
        QTest::newRow("20 degC medium in degF") << int(ParamClass::CirculationPumpMediumTemp) << f
                                                << int(UnitType::DegF) << QVariant(20.0) << QVariant(68.0);
        QTest::newRow("20 degC motor in degC") << int(ParamClass::CirculationPumpMotorTemp) << f << int(UnitType::DegC)
                                               << QVariant(20.0) << QVariant(20.0);
        // An absolute temperature is not a difference: 20 degC is 68 degF, but a difference of 20
        // K is 36 degF. Nothing is written.
        QTest::newRow("motor temperature as a difference")
            << int(ParamClass::CirculationPumpMotorTemp) << f << int(UnitType::DeltaDegF) << QVariant(20.0) << none;
        QTest::newRow("5 h in hours") << int(ParamClass::CirculationPumpOperatingTime) << i << int(UnitType::Hour)
                                      << QVariant(5) << QVariant(5);
        // 5 h would be 300 min, but the operating time is written in hours or not at all.
        QTest::newRow("5 h in minutes") << int(ParamClass::CirculationPumpOperatingTime) << i << int(UnitType::Minute)
                                        << QVariant(5) << none;
        // A unit-tested value is not converted even into its partner unit.
        QTest::newRow("flow in gallons per minute") << int(ParamClass::CirculationPumpVolumeFlow) << f
                                                    << int(UnitType::GallonPerMinute) << QVariant(3.0) << none;
        QTest::newRow("flow") << int(ParamClass::CirculationPumpVolumeFlow) << f << int(UnitType::CubicMetrePerHour)
                              << QVariant(3.0) << QVariant(3.0);
        QTest::newRow("energy") << int(ParamClass::CirculationPumpEnergy) << i << int(UnitType::KilowattHour)
                                << QVariant(7) << QVariant(7);
        QTest::newRow("speed in percent")
            << int(ParamClass::CirculationPumpMotorSpeedRpm) << f << int(UnitType::Percent) << QVariant(1450.0) << none;
        QTest::newRow("line current") << int(ParamClass::CirculationPumpLineCurrent) << f << int(UnitType::Ampere)
                                      << QVariant(1.5) << QVariant(1.5);
    }

    void setters()
    {
        QFETCH(int, paramClass);
        QFETCH(QString, table);
        QFETCH(int, unit);
        QFETCH(QVariant, value);
        QFETCH(QVariant, shown);

        // The script sets the unit through the tree's constructor, before the pumps attach to
        // their nodes. A failing QVERIFY in the lambda leaves only the lambda; the test itself
        // goes on to the check of isValid().
        const TestSupport::UnitTree tree([&](const TestSupport::DataTreeFixture &fixture) {
            QVERIFY(fixture.exec(TestSupport::DataTreeFixture::unitScript(paramClass, qPrintable(table), unit)));
        });
        QVERIFY(tree.isValid());
        NullTwinPump twinPump(twinPumpNode(tree));
        FlagHead head(headNode(tree));
        const auto id = ParamClass::Id(paramClass);
        // The data point is on one of the two nodes: the twin pump's is searched first, then the
        // head's. This has to end at the node which the setter in the table writes to.
        const auto point = (twinPump.node()->findDataPoint(id) ? twinPump.node() : head.node())->findDataPoint(id);
        QVERIFY(point);
        // A value that was there before is replaced by the new one or by none.
        point->setVariantContent(QVariant(1.0));
        setterTable().at(id)(twinPump, head, value);
        const QVariant content = TestSupport::plainVariant(point->variantContent());
        // Validity is compared first, since an invalid variant converts to 0.0 and a missing value
        // would pass for a number.
        QCOMPARE(content.isValid(), shown.isValid());
        // QCOMPARE compares doubles with a relative tolerance, so the converted pressure need not
        // match to the last bit.
        if (shown.isValid())
            QCOMPARE(content.toDouble(), shown.toDouble());
    }

    void operationActive()
    {
        const TestSupport::UnitTree tree;
        NullTwinPump twinPump(twinPumpNode(tree));
        QSignalSpy spy(&twinPump, &TwinPump::operationActiveChanged);
        // An empty data point reads as not active. The getter can't tell "off" from "unknown"; the
        // optionals in the signal can.
        QVERIFY(!twinPump.operationActive());

        // Any writer of the data point is announced, the new content first.
        twinPump.node()
            ->dataPoint<Data::Tree::BoolProcessData>(ParamClass::CirculationPumpOperationActive)
            ->setContent(true);
        QVERIFY(twinPump.operationActive());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<std::optional<bool>>(), std::optional<bool>(true));
        // The old content is an empty optional, not false, because nothing had been written
        // before.
        QCOMPARE(spy.at(0).at(1).value<std::optional<bool>>(), std::optional<bool>());
        // The content is true already, so the setter must not emit and the count stays at 1.
        twinPump.setOperationActive(true);
        QCOMPARE(spy.count(), 1);
        // Going from true to no value is a change as well and is announced.
        twinPump.setOperationActive(std::nullopt);
        QVERIFY(!twinPump.operationActive());
        QCOMPARE(spy.count(), 2);
    }

    void monitorWarningActive()
    {
        const TestSupport::UnitTree tree;
        NullTwinPump twinPump(twinPumpNode(tree));
        FlagHead head(headNode(tree));
        QSignalSpy twinPumpSpy(&twinPump, &TwinPump::monitorWarningActiveChanged);
        QSignalSpy headSpy(&head, &PumpHead::monitorWarningActiveChanged);

        // The flag is still false and no warning was active, so this update has nothing to
        // announce.
        head.updateMonitorWarningActive();
        QCOMPARE(headSpy.count(), 0);
        head.warning = true;
        head.updateMonitorWarningActive();
        // A second update with the same flag must stay silent: two calls, one signal.
        head.updateMonitorWarningActive();
        QVERIFY(head.monitorWarningActive());
        QCOMPARE(headSpy.count(), 1);
        head.warning = false;
        head.updateMonitorWarningActive();
        // Read through the Qt property this time, to tie it to the same state as the getter.
        QVERIFY(!head.property("monitorWarningActive").toBool());
        QCOMPARE(headSpy.count(), 2);

        twinPump.updateMonitorWarningActive();
        QVERIFY(!twinPump.monitorWarningActive());
        // This spy has listened since before the head's two changes, so a count of 0 also shows
        // that they did not reach the twin pump.
        QCOMPARE(twinPumpSpy.count(), 0);
    }

    // Neither constructor is given an index here; the pumps have to find theirs from the place of
    // their node in the tree.
    void indices()
    {
        const TestSupport::UnitTree tree;
        NullTwinPump twinPump(twinPumpNode(tree));
        FlagHead head(headNode(tree));
        QCOMPARE(twinPump.coilIndex(), 2);
        QCOMPARE(head.coilIndex(), 2);
        QCOMPARE(head.pumpIndex(), 1);
    }

    // Nothing of a deleted pump stays in the tree, and its going is no change of operation.
    void deletionClearsEveryValue()
    {
        const TestSupport::UnitTree tree;
        // Held by pointers so that the pumps can be destroyed while the tree lives on.
        auto twinPump = std::make_unique<NullTwinPump>(twinPumpNode(tree));
        auto head = std::make_unique<FlagHead>(headNode(tree));
        // The full counts are checked first, because zeros after the deletion prove nothing unless
        // values were there. A data point added to either node changes these numbers.
        QCOMPARE(fill(*twinPump->node()), 13);
        QCOMPARE(fill(*head->node()), 7);
        QVERIFY(twinPump->operationActive());
        // The spies come after the filling, which itself turns the operation on and would be
        // counted.
        QSignalSpy twinPumpSpy(twinPump.get(), &TwinPump::operationActiveChanged);
        QSignalSpy headSpy(head.get(), &PumpHead::operationActiveChanged);

        head.reset();
        twinPump.reset();
        // The nodes are looked up again from the tree, as the pumps that gave access to them are
        // gone.
        QCOMPARE(valued(*headNode(tree)), 0);
        QCOMPARE(valued(*twinPumpNode(tree)), 0);
        QCOMPARE(twinPumpSpy.count(), 0);
        QCOMPARE(headSpy.count(), 0);
    }
};

// The test class is declared in a source file, so the moc output has to be included at its end.
QTEST_GUILESS_MAIN(TestPumpClasses)
#include "tst_pumpclasses.moc"
