/*
 * Tests on a loaded tree how HeatX::HeatExchanger keeps one Coil per configured coil, how a Coil
 * keeps the measurements that belong to its type, and how the medium dimension follows from type
 * and refrigerant. Parameters are normally written with setContent(), and the objects react to
 * contentChanged. To deliver values that the parameter itself would not hold or accept, tests emit
 * contentChanged directly with the new and the previous value; the parameter's content then stays
 * as it was. What happened inside a coil is read from its measurements, from the tree and from the
 * messages in its log category.
 */
#include "HeatxTree.h"

#include "data/enum/HeatExchanger.h"
#include "data/enum/MediumDimension.h"
#include "data/enum/Refrigerant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/Coil.h"
#include "heatx/HeatExchanger.h"
#include "heatx/Measurement.h"
#include "heatx/MediumDimensionCore.h"
#include "support/AllocationCounter.h"
#include "support/LogCapture.h"
#include "util/OptionalConversions.h"

#include <QLoggingCategory>
#include <QTest>

#include <vector>

using namespace HeatxTest;
using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

// Enum parameters without default, so that the type and refrigerant can start empty.
const QString noEnumDefaults = QStringLiteral("UPDATE param_enum_classes SET param_enum_classes_default = NULL "
                                              "WHERE param_classes_id IN (163, 164);\n");

std::shared_ptr<Data::Tree::EnumParam> enumParam(const std::shared_ptr<Data::Tree::Node> &node, ParamClass::Id id)
{
    return node->dataPoint<Data::Tree::EnumParam>(id);
}

// Inside the test class it is called as ::mediumDimension, because the test method of the same
// name hides it there.
std::optional<int> mediumDimension(const std::shared_ptr<Data::Tree::Node> &coil)
{
    return coil->dataPoint<Data::Tree::EnumProcessData>(ParamClass::MediumDimension)->content();
}

// Keeps the order in which measurements() iterates. Comparing with the sorted lists below
// therefore also requires that order to be by key.
std::vector<NodeKey> keysOf(const HeatX::Coil &coil)
{
    std::vector<NodeKey> keys;
    for (const auto &entry : coil.measurements())
        keys.push_back(entry.first);
    return keys;
}

std::vector<NodeKey> keys(std::initializer_list<NodeClass::Id> ids)
{
    std::vector<NodeKey> result;
    for (const NodeClass::Id id : ids)
        result.emplace_back(id, 0);
    std::sort(result.begin(), result.end());
    return result;
}

// The tests count on seven keys here and three for the condenser. The two sets have none in
// common, so a coil that holds both has ten measurements.
const std::vector<NodeKey> dryCoolerKeys = keys({ NodeClass::InletTemp, NodeClass::OutletTemp, NodeClass::BrinePress,
    NodeClass::HrcAdvancedControlTemp, NodeClass::SpreadInletTempOutletTemp, NodeClass::SpreadOutletTempAmbientTemp,
    NodeClass::SpreadInletTempHrcAdvancedControlTemp });
const std::vector<NodeKey> condenserKeys
    = keys({ NodeClass::RefrigPress, NodeClass::RefrigTemp, NodeClass::SpreadRefrigTempAmbientTemp });

int countMessages(const TestSupport::LogCapture &log, QtMsgType type, const QString &fragment)
{
    int count = 0;
    for (const auto &message : log.messages(type, QStringLiteral("tavo.heatx.Coil")))
        count += message.text.contains(fragment) ? 1 : 0;
    return count;
}

} // namespace

class TestHeatExchanger : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void coilsFollowCount();
    void countOutsideRange_data();
    void countOutsideRange();
    void unitWideMeasurementsWithoutCoils();
    void processAllocatesNothing();
    void newDryCoolerCoil();
    void typeChangeExchangesMeasurements();
    void unknownTypeChangesNothing();
    void childOutsideTableIgnored();
    void mediumDimension_data();
    void mediumDimension();
    void mediumDimensionFollowsWrites();
    void mediumDimensionBeforeExchange();
};

void TestHeatExchanger::init()
{
    // QTest calls init() before each test function. Several tests read the coil's added and
    // removed messages, which are debug messages and need the category switched on.
    QLoggingCategory::setFilterRules(QStringLiteral("tavo.heatx.Coil.debug=true"));
}

void TestHeatExchanger::coilsFollowCount()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    const auto coilsNode = tree.node(Paths::heatExchangerCoils());
    const auto count = coilsNode->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount);
    QVERIFY(count);
    QCOMPARE(count->setContent(2), Data::Tree::DataPointError::None);

    // A source on the inlet of coil 1, so that its linked value shows when the coil goes.
    const auto sensor = tree.node(Paths::envSensorsTempSensor(0));
    HeatxTree::setValue(sensor, ParamClass::TempValue, 30.0);
    const auto coil1 = tree.node(Paths::heatExchangerCoilsCoil(1));
    enumParam(coil1, ParamClass::HeatExchanger)->setContent(Data::Enum::HeatExchanger::DryCooler);
    QVERIFY(TestSupport::UnitTree::select(tree.node(Paths::heatExchangerCoilsCoilInletTemp(1)), ParamClass::TempSrc,
        sensor));

    // Built with the count already at 2, so the first two coils come from the constructor and the
    // later ones from changes of the count.
    HeatX::HeatExchanger heatExchanger(tree.heatExchangerNode());
    QCOMPARE(heatExchanger.coils().size(), std::size_t(2));
    QCOMPARE(heatExchanger.coils()[0]->nodeSubidx(), 0);
    QCOMPARE(heatExchanger.coils()[1]->nodeSubidx(), 1);
    QCOMPARE(HeatxTree::value(tree.node(Paths::heatExchangerCoilsCoilInletTemp(1)), ParamClass::TempValue),
        std::optional<double>(30.0));

    QVERIFY(!coilsNode->findChild(NodeKey(NodeClass::Coil, 2)));
    {
        // Every coil is built anew, in sub-index order: each logs its measurements as added.
        TestSupport::LogCapture log;
        QCOMPARE(count->setContent(3), Data::Tree::DataPointError::None);
        QList<int> builtOrder;
        for (const auto &message : log.messages(QtDebugMsg, QStringLiteral("tavo.heatx.Coil"))) {
            // The second word of a message is the coil's sub-index. A coil logs one line for each
            // measurement, so repeated indexes are dropped and the build order 0, 1, 2 remains.
            const int index = message.text.section(QLatin1Char(' '), 1, 1).toInt();
            if (message.text.endsWith(QStringLiteral("added")) && (builtOrder.isEmpty() || builtOrder.last() != index))
                builtOrder << index;
        }
        QCOMPARE(builtOrder, (QList<int> { 0, 1, 2 }));
    }
    QCOMPARE(heatExchanger.coils().size(), std::size_t(3));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(heatExchanger.coils()[std::size_t(i)]->nodeSubidx(), i);
    QVERIFY(coilsNode->findChild(NodeKey(NodeClass::Coil, 2)));

    QCOMPARE(count->setContent(1), Data::Tree::DataPointError::None);
    // Only the Coil objects go; their nodes 1 and 2 stay in the tree. The linked inlet of coil 1
    // loses its value, so that no stale 30 is left behind without a measurement to renew it.
    QCOMPARE(heatExchanger.coils().size(), std::size_t(1));
    QVERIFY(coilsNode->findChild(NodeKey(NodeClass::Coil, 1)));
    QVERIFY(coilsNode->findChild(NodeKey(NodeClass::Coil, 2)));
    QCOMPARE(HeatxTree::value(tree.node(Paths::heatExchangerCoilsCoilInletTemp(1)), ParamClass::TempValue),
        std::nullopt);

    // An empty count keeps the coils.
    emit count->contentChanged(std::nullopt, 1);
    QCOMPARE(heatExchanger.coils().size(), std::size_t(1));

    QCOMPARE(count->setContent(0), Data::Tree::DataPointError::None);
    QVERIFY(heatExchanger.coils().empty());
    heatExchanger.process();
    // A negative count gives no coils, just as 0 does, and must not be turned into a huge unsigned
    // number.
    emit count->contentChanged(-3, 0);
    QVERIFY(heatExchanger.coils().empty());
}

void TestHeatExchanger::countOutsideRange_data()
{
    QTest::addColumn<qint64>("count");
    // The limit is 5 coils, so 6 is the first count beyond it. Cut to 32 bits, 2^32 + 1 would
    // become 1 and 2^63 - 1 would become -1; both have to be recognised as too large before such a
    // cut.
    QTest::newRow("6") << qint64(6);
    QTest::newRow("2^32 + 1") << (qint64(1) << 32) + 1;
    QTest::newRow("2^63 - 1") << std::numeric_limits<qint64>::max();
}

void TestHeatExchanger::countOutsideRange()
{
    QFETCH(qint64, count);
    HeatxTree tree;
    QVERIFY(tree.isValid());
    HeatX::HeatExchanger heatExchanger(tree.heatExchangerNode());
    const auto countParam
        = tree.node(Paths::heatExchangerCoils())->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount);
    TestSupport::LogCapture log;
    // Beyond the schema's limit, as a faulty store or another writer might deliver it.
    emit countParam->contentChanged(count, 1);
    QCOMPARE(heatExchanger.coils().size(), std::size_t(5));
    QCOMPARE(heatExchanger.coils().back()->nodeSubidx(), 4);
    const auto warnings = log.messages(QtWarningMsg);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().text.contains(QString::number(count)), qPrintable(warnings.first().text));
    heatExchanger.process();
}

void TestHeatExchanger::unitWideMeasurementsWithoutCoils()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    const auto count = tree.node(Paths::heatExchangerCoils())->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount);
    // Set before construction, so no coil ever existed that could have created the data points
    // checked below.
    QCOMPARE(count->setContent(0), Data::Tree::DataPointError::None);
    HeatX::HeatExchanger heatExchanger(tree.heatExchangerNode());
    QVERIFY(heatExchanger.coils().empty());
    QVERIFY(tree.node(Paths::heatExchangerAmbientTemp())->findDataPoint(ParamClass::TempValue));
    QVERIFY(tree.node(Paths::heatExchangerAmbientTemp())->findDataPoint(ParamClass::TempSrc));
    QVERIFY(tree.node(Paths::heatExchangerAmbientHumidity())->findDataPoint(ParamClass::HumidityValue));
    QVERIFY(tree.node(Paths::heatExchangerWetBulbTemp())->findDataPoint(ParamClass::TempValue));
    QVERIFY(tree.node(Paths::heatExchangerBasinConductivity())->findDataPoint(ParamClass::ConductivityValue));
}

void TestHeatExchanger::processAllocatesNothing()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    for (int i = 0; i < HeatX::HeatExchanger::maxCoilCount; ++i) {
        // Even coils are dry coolers and odd ones condensers, so that process() runs through both
        // sets of measurements.
        enumParam(tree.node(Paths::heatExchangerCoilsCoil(i)), ParamClass::HeatExchanger)
            ->setContent(i % 2 ? Data::Enum::HeatExchanger::Condenser : Data::Enum::HeatExchanger::DryCooler);
    }
    tree.node(Paths::heatExchangerCoils())->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount)->setContent(5);
    HeatX::HeatExchanger heatExchanger(tree.heatExchangerNode());
    QCOMPARE(heatExchanger.coils().size(), std::size_t(5));
    // Counting begins after the objects are built; what the constructors allocate is not included.
    // The 100 rounds also show an allocation that happens only now and then.
    const TestSupport::AllocationCounter allocations;
    for (int i = 0; i < 100; ++i)
        heatExchanger.process();
    QCOMPARE(allocations.count(), 0L);
}

void TestHeatExchanger::newDryCoolerCoil()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    const auto node = tree.node(Paths::heatExchangerCoilsCoil(0));
    // The node starts without children, so those found at the end were created by the coil from
    // its type.
    QVERIFY(node->childMap().empty());
    enumParam(node, ParamClass::HeatExchanger)->setContent(Data::Enum::HeatExchanger::DryCooler);
    HeatX::Coil coil(node);
    QCOMPARE(keysOf(coil), dryCoolerKeys);
    for (const NodeKey &key : dryCoolerKeys)
        QVERIFY(node->findChild(key));
    coil.process();
}

void TestHeatExchanger::typeChangeExchangesMeasurements()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    const auto node = tree.node(Paths::heatExchangerCoilsCoil(0));
    const auto type = enumParam(node, ParamClass::HeatExchanger);
    type->setContent(Data::Enum::HeatExchanger::DryCooler);
    const auto tempSensor = tree.node(Paths::envSensorsTempSensor(0));
    const auto pressSensor = tree.node(Paths::envSensorsPressSensor(0));
    HeatxTree::setValue(tempSensor, ParamClass::TempValue, 30.0);
    HeatxTree::setValue(pressSensor, ParamClass::PressValue, 2.0);
    // The four dry cooler measurements that get a source here, three temperatures and one
    // pressure. Each is paired with the class of its value, from which the loop picks the matching
    // source parameter and sensor.
    const std::vector<std::pair<Data::Tree::PurePath, ParamClass::Id>> linked {
        { Paths::heatExchangerCoilsCoilInletTemp(0), ParamClass::TempValue },
        { Paths::heatExchangerCoilsCoilOutletTemp(0), ParamClass::TempValue },
        { Paths::heatExchangerCoilsCoilHrcAdvancedControlTemp(0), ParamClass::TempValue },
        { Paths::heatExchangerCoilsCoilBrinePress(0), ParamClass::PressValue }
    };
    for (const auto &[path, valueClass] : linked) {
        QVERIFY(TestSupport::UnitTree::select(tree.node(path),
            valueClass == ParamClass::TempValue ? ParamClass::TempSrc : ParamClass::PressSrc,
            valueClass == ParamClass::TempValue ? tempSensor : pressSensor));
    }

    auto coil = std::make_unique<HeatX::Coil>(node);
    for (const auto &[path, valueClass] : linked)
        QVERIFY(HeatxTree::value(tree.node(path), valueClass));

    {
        TestSupport::LogCapture log;
        QCOMPARE(type->setContent(Data::Enum::HeatExchanger::Condenser), Data::Tree::DataPointError::None);
        QCOMPARE(countMessages(log, QtDebugMsg, QStringLiteral("removed")), 7);
        QCOMPARE(countMessages(log, QtDebugMsg, QStringLiteral("added")), 3);
    }
    // The child nodes outlive their measurements. Their values are cleared, though the selected
    // sources still hold 30 and 2, so an unused node shows no old value.
    QCOMPARE(keysOf(*coil), condenserKeys);
    for (const NodeKey &key : dryCoolerKeys)
        QVERIFY(node->findChild(key));
    for (const auto &[path, valueClass] : linked)
        QCOMPARE(HeatxTree::value(tree.node(path), valueClass), std::nullopt);

    // Rebuilt with the children of both types: every measured-value child gets its measurement.
    coil = std::make_unique<HeatX::Coil>(node);
    // Seven plus three, as the coil also takes up children that do not belong to its present type.
    // The new coil is complete before the assignment destroys the old one, so for a moment both
    // work on the node.
    QCOMPARE(coil->measurements().size(), std::size_t(10));
    {
        TestSupport::LogCapture log;
        type->setContent(Data::Enum::HeatExchanger::DryCooler);
        QCOMPARE(countMessages(log, QtDebugMsg, QStringLiteral("removed")), 3);
        // The seven are already there from the rebuild, so adding them is refused with a warning
        // each and the existing ones go on.
        QCOMPARE(countMessages(log, QtWarningMsg, QStringLiteral("already exists, hence not added")), 7);
    }
    QCOMPARE(keysOf(*coil), dryCoolerKeys);
    // The measurements that stay keep the values of their steady sources.
    for (const auto &[path, valueClass] : linked)
        QVERIFY(HeatxTree::value(tree.node(path), valueClass));

    // An empty type removes the former type's set and adds nothing.
    emit type->contentChanged(std::nullopt, Data::Enum::HeatExchanger::DryCooler);
    // Only the set of the previous type passed with the signal is removed. The condenser's three
    // went with the change before, so nothing remains.
    QVERIFY(coil->measurements().empty());
}

void TestHeatExchanger::unknownTypeChangesNothing()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    const auto node = tree.node(Paths::heatExchangerCoilsCoil(0));
    const auto type = enumParam(node, ParamClass::HeatExchanger);
    type->setContent(Data::Enum::HeatExchanger::Condenser);
    HeatX::Coil coil(node);
    QCOMPARE(keysOf(coil), condenserKeys);
    TestSupport::LogCapture log;
    // A type without a measurement set neither adds nor removes. The first signal leaves the
    // condenser's three; the second adds seven and removes nothing for the former type 7, which
    // makes ten; the third removes the dry cooler's seven again and adds nothing for -1. No
    // warning is logged on the way.
    emit type->contentChanged(3, 0);
    emit type->contentChanged(Data::Enum::HeatExchanger::DryCooler, 7);
    QCOMPARE(coil.measurements().size(), std::size_t(10));
    emit type->contentChanged(-1, Data::Enum::HeatExchanger::DryCooler);
    QCOMPARE(keysOf(coil), condenserKeys);
    QCOMPARE(log.messages(QtWarningMsg).size(), 0);
}

void TestHeatExchanger::childOutsideTableIgnored()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    const auto node = tree.node(Paths::heatExchangerCoilsCoil(0));
    node->getChild(NodeKey(NodeClass::AmbientTemp, 0));
    TestSupport::LogCapture log;
    HeatX::Coil coil(node);
    // No type was set, so the three keys come from the type the tree starts with. The added child
    // gets no measurement and no message.
    QCOMPARE(keysOf(coil), condenserKeys);
    QVERIFY(!log.contains(QStringLiteral("nodeClassId: AmbientTemp,")));
}

void TestHeatExchanger::mediumDimension_data()
{
    QTest::addColumn<std::optional<int>>("type");
    QTest::addColumn<std::optional<int>>("refrigerant");
    QTest::addColumn<int>("expected");

    using HeatExchanger = Data::Enum::HeatExchanger;
    using Refrigerant = Data::Enum::Refrigerant;
    using Dimension = Data::Enum::MediumDimension;
    const std::optional<int> none;
    // Pressure results only when the coil is not a dry cooler and its refrigerant is empty or
    // Unknown. A dry cooler gives temperature whatever the refrigerant, and a known refrigerant
    // gives temperature even without a type.
    QTest::newRow("both empty") << none << none << int(Dimension::Pressure);
    QTest::newRow("condenser, R134a") << std::optional<int>(HeatExchanger::Condenser)
                                      << std::optional<int>(Refrigerant::R134a) << int(Dimension::Temperature);
    QTest::newRow("condenser, unknown") << std::optional<int>(HeatExchanger::Condenser)
                                        << std::optional<int>(Refrigerant::Unknown) << int(Dimension::Pressure);
    QTest::newRow("empty type, R32") << none << std::optional<int>(Refrigerant::R32) << int(Dimension::Temperature);
    QTest::newRow("dry cooler, unknown") << std::optional<int>(HeatExchanger::DryCooler)
                                         << std::optional<int>(Refrigerant::Unknown) << int(Dimension::Temperature);
    QTest::newRow("dry cooler, empty") << std::optional<int>(HeatExchanger::DryCooler) << none
                                       << int(Dimension::Temperature);
}

void TestHeatExchanger::mediumDimension()
{
    QFETCH(std::optional<int>, type);
    QFETCH(std::optional<int>, refrigerant);
    QFETCH(int, expected);
    // Without the defaults a parameter that the row leaves out stays empty; otherwise the empty
    // rows would test the default type instead.
    HeatxTree tree({}, noEnumDefaults);
    QVERIFY(tree.isValid());
    const auto node = tree.node(Paths::heatExchangerCoilsCoil(0));
    if (type)
        QCOMPARE(enumParam(node, ParamClass::HeatExchanger)->setContent(type), Data::Tree::DataPointError::None);
    if (refrigerant)
        QCOMPARE(enumParam(node, ParamClass::Refrigerant)->setContent(refrigerant), Data::Tree::DataPointError::None);
    QCOMPARE(enumParam(node, ParamClass::HeatExchanger)->content(), type);
    HeatX::MediumDimensionCore core(node);
    QCOMPARE(::mediumDimension(node), std::optional<int>(expected));
}

void TestHeatExchanger::mediumDimensionFollowsWrites()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    const auto node = tree.node(Paths::heatExchangerCoilsCoil(0));
    const auto type = enumParam(node, ParamClass::HeatExchanger);
    const auto refrigerant = enumParam(node, ParamClass::Refrigerant);
    type->setContent(Data::Enum::HeatExchanger::Condenser);
    refrigerant->setContent(Data::Enum::Refrigerant::R134a);
    HeatX::MediumDimensionCore core(node);
    QCOMPARE(::mediumDimension(node), std::optional<int>(Data::Enum::MediumDimension::Temperature));
    // With a condenser the refrigerant decides: Unknown turns temperature into pressure. After the
    // change to a dry cooler it no longer matters, so R32 leaves the temperature as it is.
    refrigerant->setContent(Data::Enum::Refrigerant::Unknown);
    QCOMPARE(::mediumDimension(node), std::optional<int>(Data::Enum::MediumDimension::Pressure));
    type->setContent(Data::Enum::HeatExchanger::DryCooler);
    QCOMPARE(::mediumDimension(node), std::optional<int>(Data::Enum::MediumDimension::Temperature));
    refrigerant->setContent(Data::Enum::Refrigerant::R32);
    QCOMPARE(::mediumDimension(node), std::optional<int>(Data::Enum::MediumDimension::Temperature));
}

void TestHeatExchanger::mediumDimensionBeforeExchange()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    const auto node = tree.node(Paths::heatExchangerCoilsCoil(0));
    const auto type = enumParam(node, ParamClass::HeatExchanger);
    type->setContent(Data::Enum::HeatExchanger::DryCooler);
    // Unknown makes the coming type change flip the dimension from temperature to pressure. With a
    // known refrigerant it would stay at temperature and there would be no change to observe.
    enumParam(node, ParamClass::Refrigerant)->setContent(Data::Enum::Refrigerant::Unknown);
    HeatX::Coil coil(node);
    QCOMPARE(::mediumDimension(node), std::optional<int>(Data::Enum::MediumDimension::Temperature));

    // When the medium dimension changes, the coil still holds the dry cooler's measurements.
    std::optional<std::size_t> countAtChange;
    const auto dimension = node->dataPoint<Data::Tree::EnumProcessData>(ParamClass::MediumDimension);
    // countAtChange stays empty if the signal never comes, which differs from a count of 0. The
    // lambda refers to local variables while its context, the test object, lives on, so it is
    // disconnected before they go.
    const auto observer = connect(dimension.get(), &Data::Tree::EnumProcessData::contentChanged, this,
        [&] { countAtChange = coil.measurements().size(); });
    type->setContent(Data::Enum::HeatExchanger::Condenser);
    disconnect(observer);
    QCOMPARE(::mediumDimension(node), std::optional<int>(Data::Enum::MediumDimension::Pressure));
    // Seven at the moment of the change and three afterwards: the coil exchanges its measurements
    // after the new dimension is known.
    QCOMPARE(countAtChange, std::optional<std::size_t>(7));
    QCOMPARE(keysOf(coil), condenserKeys);
}

QTEST_GUILESS_MAIN(TestHeatExchanger)
#include "tst_heatexchanger.moc"
