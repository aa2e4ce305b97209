/*
 * Drives the linked measurements, which copy a selected sensor's value into a data point of their
 * own node, converting it to that point's unit. The table-driven test builds a tree with a chosen
 * own unit, selects a sensor through the kind's source parameter and then creates the measurement,
 * so the result can be read at once. The other tests follow temperature alone through reselection,
 * deletion and repeated processing. Plain measurements serve as the contrast, since they leave
 * their node without data points.
 */
#include "HeatxTree.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/Conductivity.h"
#include "heatx/DeltaTemp.h"
#include "heatx/Humidity.h"
#include "heatx/LinkedConductivity.h"
#include "heatx/LinkedHumidity.h"
#include "heatx/LinkedPress.h"
#include "heatx/LinkedTemp.h"
#include "heatx/Press.h"
#include "heatx/Temp.h"
#include "heatx/WetBulbTemp.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace HeatxTest;
using TestSupport::UnitTree;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
namespace Paths = Data::Tree::Paths;

namespace {

enum class Kind { Temp, Press, Humidity, Conductivity };

// What differs between the kinds, so that one test body can serve all four.
struct KindInfo
{
    ParamClass::Id srcClass;
    ParamClass::Id valueClass;
    // A function rather than a path, because the sensor index is chosen by the caller; the
    // conversion test passes 0.
    const Data::Tree::PurePath &(*sensor)(int);
    // Held by reference, so the path must outlive this struct.
    const Data::Tree::PurePath &own;
};

// Pairs each kind with the source parameter that selects its sensor, the value class used on both
// the sensor and the own node, and the two paths.
KindInfo info(Kind kind)
{
    switch (kind) {
    case Kind::Temp:
        return { ParamClass::TempSrc, ParamClass::TempValue, &Paths::envSensorsTempSensor,
            Paths::heatExchangerAmbientTemp() };
    case Kind::Press:
        return { ParamClass::PressSrc, ParamClass::PressValue, &Paths::envSensorsPressSensor,
            Paths::heatExchangerCoilsCoilRefrigPress(0) };
    case Kind::Humidity:
        return { ParamClass::HumiditySrc, ParamClass::HumidityValue, &Paths::envSensorsHumiditySensor,
            Paths::heatExchangerAmbientHumidity() };
    case Kind::Conductivity:
    // A further Kind needs its own case both here and in makeLinked, because default treats it as
    // conductivity.
    default:
        return { ParamClass::ConductivitySrc, ParamClass::ConductivityValue, &Paths::envSensorsConductivitySensor,
            Paths::heatExchangerBasinConductivity() };
    }
}

// Returns the common base type, since the conversion test reads results from the node and needs
// the object only to stay alive.
std::unique_ptr<HeatX::Measurement> makeLinked(Kind kind, const std::shared_ptr<Data::Tree::Node> &node)
{
    switch (kind) {
    case Kind::Temp:
        return std::make_unique<HeatX::LinkedTemp>(node);
    case Kind::Press:
        return std::make_unique<HeatX::LinkedPress>(node);
    case Kind::Humidity:
        return std::make_unique<HeatX::LinkedHumidity>(node);
    case Kind::Conductivity:
    default:
        return std::make_unique<HeatX::LinkedConductivity>(node);
    }
}

} // namespace

// Lets the data table carry these types in QVariant cells. The macro specialises a Qt template, so
// it stands at global scope, outside the unnamed namespace that holds Kind.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(UnitType::Id)

class TestLinkedMeasurements : public QObject
{
    Q_OBJECT

private slots:
    void conversion_data();
    void conversion();
    void followsSelection();
    void deletionEmptiesValue();
    void measurementTree();
    void plainMeasurementCreatesNothing();
};

void TestLinkedMeasurements::conversion_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<UnitType::Id>("sourceUnit");
    QTest::addColumn<UnitType::Id>("ownUnit");
    QTest::addColumn<double>("source");
    QTest::addColumn<std::optional<double>>("expected");

    // Marks the rows in which the own value has to stay empty.
    const std::optional<double> none;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // (212 - 32) * 5 / 9 = 100, so the offset counts as well as the scale.
    QTest::newRow("212 F to C") << Kind::Temp << UnitType::DegF << UnitType::DegC << 212.0
                                << std::optional<double>(100.0);
    QTest::newRow("20 C to F") << Kind::Temp << UnitType::DegC << UnitType::DegF << 20.0 << std::optional<double>(68.0);
    QTest::newRow("50 F to F") << Kind::Temp << UnitType::DegF << UnitType::DegF << 50.0 << std::optional<double>(50.0);
    // A temperature difference has no zero point to convert from, so it yields no value even
    // though its scale matches DegC.
    QTest::newRow("temp source in DeltaDegC") << Kind::Temp << UnitType::DeltaDegC << UnitType::DegC << 20.0 << none;
    QTest::newRow("own temp in Percent") << Kind::Temp << UnitType::DegC << UnitType::Percent << 20.0 << none;
    QTest::newRow("temp NaN") << Kind::Temp << UnitType::DegC << UnitType::DegC << nan << none;
    QTest::newRow("temp infinite") << Kind::Temp << UnitType::DegC << UnitType::DegC
                                   << std::numeric_limits<double>::infinity() << none;
    // 100 * 0.068947573 = 6.8947573: a pure scaling, with no atmospheric pressure added on the way
    // from psig to bar.
    QTest::newRow("100 psig to bar") << Kind::Press << UnitType::Psig << UnitType::Bar << 100.0
                                     << std::optional<double>(6.8947573);
    QTest::newRow("1 bar to psig") << Kind::Press << UnitType::Bar << UnitType::Psig << 1.0
                                   << std::optional<double>(14.503773758649924);
    QTest::newRow("press source in DegC") << Kind::Press << UnitType::DegC << UnitType::Bar << 1.0 << none;
    QTest::newRow("humidity in Percent") << Kind::Humidity << UnitType::Percent << UnitType::Percent << 40.0
                                         << std::optional<double>(40.0);
    // 0.4 is not turned into 40 percent; a humidity source in Factor gives no value.
    QTest::newRow("humidity in Factor") << Kind::Humidity << UnitType::Factor << UnitType::Percent << 0.4 << none;
    QTest::newRow("conductivity") << Kind::Conductivity << UnitType::MicroSiemensPerCentiMetre
                                  << UnitType::MicroSiemensPerCentiMetre << 1200.0 << std::optional<double>(1200.0);
    QTest::newRow("conductivity in Count")
        << Kind::Conductivity << UnitType::Count << UnitType::MicroSiemensPerCentiMetre << 1200.0 << none;
}

void TestLinkedMeasurements::conversion()
{
    QFETCH(Kind, kind);
    QFETCH(UnitType::Id, sourceUnit);
    QFETCH(UnitType::Id, ownUnit);
    QFETCH(double, source);
    QFETCH(std::optional<double>, expected);

    const KindInfo kindInfo = info(kind);
    // The own unit is fixed when the tree is built, while the sensor's unit is given to addValue
    // below, so each row can combine the two freely.
    HeatxTree tree({ { kindInfo.valueClass, ownUnit } });
    QVERIFY(tree.isValid());
    const auto sensor = tree.node(kindInfo.sensor(0));
    const auto sourceValue = tree.addValue(kindInfo.sensor(0), kindInfo.valueClass, sourceUnit);
    QVERIFY(sourceValue);
    sourceValue->setContent(source);
    const auto node = tree.node(kindInfo.own);
    // Source value and selection are in place before the measurement exists, which makes the first
    // comparison a test of the constructor alone.
    QVERIFY(UnitTree::select(node, kindInfo.srcClass, sensor));

    // Converted before the constructor returns.
    const auto measurement = makeLinked(kind, node);
    const auto own = node->dataPoint<Data::Tree::Float64ProcessData>(kindInfo.valueClass);
    QCOMPARE(own->unitTypeId(), ownUnit);
    QCOMPARE(own->content(), expected);

    // A source turning empty empties the value at once; it returns with the source.
    sourceValue->setContent(std::nullopt);
    QCOMPARE(own->content(), std::nullopt);
    sourceValue->setContent(source);
    QCOMPARE(own->content(), expected);
}

void TestLinkedMeasurements::followsSelection()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    const auto first = tree.node(Paths::envSensorsTempSensor(0));
    const auto second = tree.node(Paths::envSensorsTempSensor(1));
    HeatxTree::setValue(first, ParamClass::TempValue, 10.0);
    HeatxTree::setValue(second, ParamClass::TempValue, 20.0);
    const auto node = tree.node(Paths::heatExchangerAmbientTemp());
    HeatX::LinkedTemp temp(node);
    // Without a selected source there is nothing to copy, although both sensors already hold
    // values.
    QCOMPARE(HeatxTree::value(node, ParamClass::TempValue), std::nullopt);

    QVERIFY(UnitTree::select(node, ParamClass::TempSrc, first));
    QCOMPARE(HeatxTree::value(node, ParamClass::TempValue), std::optional<double>(10.0));
    QVERIFY(UnitTree::select(node, ParamClass::TempSrc, second));
    QCOMPARE(HeatxTree::value(node, ParamClass::TempValue), std::optional<double>(20.0));
    // A change in the selected sensor arrives without a new selection.
    HeatxTree::setValue(second, ParamClass::TempValue, 21.5);
    QCOMPARE(HeatxTree::value(node, ParamClass::TempValue), std::optional<double>(21.5));
    // The first sensor was left behind by the second selection, so its 11.0 must not replace 21.5.
    HeatxTree::setValue(first, ParamClass::TempValue, 11.0);
    QCOMPARE(HeatxTree::value(node, ParamClass::TempValue), std::optional<double>(21.5));
    // Selecting null clears the source and has to empty the value instead of keeping the last
    // 21.5.
    QVERIFY(UnitTree::select(node, ParamClass::TempSrc, nullptr));
    QCOMPARE(HeatxTree::value(node, ParamClass::TempValue), std::nullopt);
}

void TestLinkedMeasurements::deletionEmptiesValue()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    const auto sensor = tree.node(Paths::envSensorsTempSensor(0));
    HeatxTree::setValue(sensor, ParamClass::TempValue, 10.0);
    const auto node = tree.node(Paths::heatExchangerAmbientTemp());
    QVERIFY(UnitTree::select(node, ParamClass::TempSrc, sensor));
    const auto own = node->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::TempValue);

    // Held and deleted through the base pointer, so the emptying has to work when the owner knows
    // just a TreeProcessor.
    Data::Tree::TreeProcessor *processor = new HeatX::LinkedTemp(node);
    QCOMPARE(own->content(), std::optional<double>(10.0));
    int changes = 0;
    // Connected after construction, so the initial write of 10.0 is not counted.
    connect(own.get(), &Data::Tree::Float64ProcessData::contentChanged, this, [&changes] { ++changes; });
    delete processor;
    // Exactly one notification: the step from 10.0 to empty, with no intermediate value.
    QCOMPARE(changes, 1);
    QCOMPARE(own->content(), std::nullopt);
    // Nothing follows the source any more.
    HeatxTree::setValue(sensor, ParamClass::TempValue, 12.0);
    QCOMPARE(own->content(), std::nullopt);
}

void TestLinkedMeasurements::measurementTree()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    const auto sensor = tree.node(Paths::envSensorsTempSensor(0));
    HeatxTree::setValue(sensor, ParamClass::TempValue, 10.0);
    const auto node = tree.node(Paths::heatExchangerAmbientTemp());
    QVERIFY(UnitTree::select(node, ParamClass::TempSrc, sensor));
    HeatX::LinkedTemp temp(node);
    const auto own = node->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::TempValue);
    int changes = 0;
    const auto counter
        = connect(own.get(), &Data::Tree::Float64ProcessData::contentChanged, this, [&changes] { ++changes; });
    // The value is already 10.0 from the constructor, so processing again must neither alter it
    // nor notify.
    temp.process();
    // Needed before the function ends: temp is declared before changes and so is destroyed after
    // it, and emptying the value at that point would call the lambda with a dangling reference to
    // changes.
    disconnect(counter);
    QCOMPARE(changes, 0);
    QCOMPARE(own->content(), std::optional<double>(10.0));

    HeatX::WetBulbTemp wetBulb(tree.node(Paths::heatExchangerWetBulbTemp()));
    // Casting from QObject makes qobject_cast decide by the meta-object at run time and not by the
    // static type.
    QObject *object = &wetBulb;
    QVERIFY(qobject_cast<HeatX::Temp *>(object));
    QVERIFY(qobject_cast<HeatX::Measurement *>(object));
    QVERIFY(!qobject_cast<HeatX::Humidity *>(object));
    QVERIFY(qobject_cast<HeatX::Temp *>(static_cast<QObject *>(&temp)));
    // A class without its own Q_OBJECT would report the name of its nearest base that has one.
    QCOMPARE(QString::fromLatin1(wetBulb.metaObject()->className()), QStringLiteral("HeatX::WetBulbTemp"));
}

// Five plain measurements share one node, so a data point created by any of them would show up
// there.
void TestLinkedMeasurements::plainMeasurementCreatesNothing()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    const auto node = tree.node(Paths::heatExchangerAmbientTemp());
    {
        HeatX::Temp temp(node);
        HeatX::Humidity humidity(node);
        HeatX::Conductivity conductivity(node);
        HeatX::Press press(node);
        HeatX::DeltaTemp deltaTemp(node);
        temp.process();
        QVERIFY(qobject_cast<HeatX::Measurement *>(static_cast<QObject *>(&deltaTemp)));
        QVERIFY(!qobject_cast<HeatX::Temp *>(static_cast<QObject *>(&deltaTemp)));
    }
    // Checked after the inner scope closes, so the destructors are covered along with construction
    // and process().
    QVERIFY(node->dataPoints().empty());
}

// Runs with a QCoreApplication and needs no display. The moc include after it is required because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLinkedMeasurements)
#include "tst_linkedmeasurements.moc"
