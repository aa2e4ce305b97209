/*
 * Checks the conversion of refrigerant pressure into saturation temperature at three levels. The
 * converter is tested alone with gauge pressures in bar; RefrigTemp is then placed on a coil node,
 * where units, heat exchanger type and refrigerant decide whether a value appears; finally a whole
 * HeatExchanger carries sensor values through to the temperature and its spread against ambient.
 * The coil tests set parameters and pressure in a HeatxTree, create the measurement and read the
 * temperature node straight afterwards, so results have to arrive synchronously. An unusable input
 * is expected to give an empty value, not a number.
 */
#include "HeatxTree.h"

#include "data/enum/HeatExchanger.h"
#include "data/enum/Refrigerant.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/HeatExchanger.h"
#include "heatx/RefrigTemp.h"
#include "heatx/RefrigTempConverter.h"
#include "support/LogCapture.h"
#include "util/OptionalConversions.h"

#include <QLoggingCategory>
#include <QTest>

#include <cmath>
#include <limits>

using namespace HeatxTest;
using Data::Enum::Refrigerant;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using HeatX::RefrigTempConverter;
namespace Paths = Data::Tree::Paths;

// Lets the unit ids travel through the QVariant-based test data of addColumn and QFETCH. The macro
// specialises a Qt template and therefore stands outside any namespace.
Q_DECLARE_METATYPE(UnitType::Id)

namespace {

// Rounded to the decimals that the expected values are given with.
std::optional<double> rounded(const std::optional<double> &value, int decimals)
{
    // Optionals are compared with plain ==, without the tolerance QCOMPARE has for bare doubles,
    // so results are rounded first. With 3 decimals 8.8834 becomes 8883 / 1000, which is the same
    // double as the literal 8.883.
    if (!value)
        return std::nullopt;
    const double factor = std::pow(10.0, decimals);
    return std::round(*value * factor) / factor;
}

std::shared_ptr<Data::Tree::EnumParam> enumParam(const std::shared_ptr<Data::Tree::Node> &node, ParamClass::Id id)
{
    return node->dataPoint<Data::Tree::EnumParam>(id);
}

} // namespace

class TestRefrigTemp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void table();
    void converter_data();
    void converter();
    void thresholdMessages();
    void onCondenserCoil_data();
    void onCondenserCoil();
    void selectionConvertsAtOnce_data();
    void selectionConvertsAtOnce();
    void pressureFollowed();
    void inTheModel();
};

// Qt Test calls this before each test function and data row. The converter reports thresholds as
// debug messages, and thresholdMessages() can capture them only while this category is enabled.
void TestRefrigTemp::init()
{
    QLoggingCategory::setFilterRules(QStringLiteral("tavo.heatx.RefrigTempConverter.debug=true"));
}

// Pins the shape of the configuration table, a few coefficients of one entry, and the rule that
// unsupported ids give an empty result from the lookup and from create().
void TestRefrigTemp::table()
{
    const auto &configs = RefrigTempConverter::configs();
    QCOMPARE(configs.size(), std::size_t(25));
    // The first and last entries depend on the container's key order, so a refrigerant added at
    // either end changes these lines as well as the size above.
    QCOMPARE(configs.begin()->first, Refrigerant::R134a);
    QCOMPARE(configs.rbegin()->first, Refrigerant::R600a);
    QVERIFY(!RefrigTempConverter::isSupported(Refrigerant::Unknown));
    QVERIFY(!RefrigTempConverter::findConfig(Refrigerant::Unknown));
    // Casting a bare number gives an id without a table entry; create() has to answer with an
    // empty result instead of a converter.
    QVERIFY(!RefrigTempConverter::create(Refrigerant::Id(0)));
    QVERIFY(!RefrigTempConverter::create(Refrigerant::Id(27)));
    const auto r744 = RefrigTempConverter::findConfig(Refrigerant::R744);
    QVERIFY(r744);
    QCOMPARE(r744->polyD(), -0.0030196476);
    QCOMPARE(r744->polyE(), 0.0);
    QCOMPARE(r744->pressMin(), 5.27);
    // Comparing addresses shows that repeated calls hand out the same table, not a fresh copy.
    QCOMPARE(&RefrigTempConverter::configs(), &configs);
}

// Pressures are gauge values in bar, while the limits apply to the pressure plus 1. For R134a the
// lower limit is 1.057, so 0.0 (1.0) is below it and 0.057 (1.057) lies exactly on it and still
// counts as valid.
void TestRefrigTemp::converter_data()
{
    QTest::addColumn<int>("refrigerant");
    QTest::addColumn<double>("gaugeBar");
    QTest::addColumn<std::optional<double>>("expected");
    QTest::addColumn<int>("decimals");

    const std::optional<double> none;
    QTest::newRow("R134a 3.0") << int(Refrigerant::R134a) << 3.0 << std::optional<double>(8.883) << 3;
    QTest::newRow("R134a 0.0 below") << int(Refrigerant::R134a) << 0.0 << none << 3;
    QTest::newRow("R134a 0.057 at min") << int(Refrigerant::R134a) << 0.057 << std::optional<double>(-24.94) << 2;
    // 38.66 + 1 = 39.66, just above the upper limit of 39.657.
    QTest::newRow("R134a 38.66 above") << int(Refrigerant::R134a) << 38.66 << none << 3;
    QTest::newRow("R744 33.85") << int(Refrigerant::R744) << 33.85 << std::optional<double>(0.024) << 3;
    QTest::newRow("R717 3.29") << int(Refrigerant::R717) << 3.29 << std::optional<double>(0.058) << 3;
    QTest::newRow("R404A 14.0") << int(Refrigerant::R404A) << 14.0 << std::optional<double>(32.33) << 2;
    QTest::newRow("R32 3.0") << int(Refrigerant::R32) << 3.0 << std::optional<double>(-20.374) << 3;
    // NaN and infinity have to end as an empty result; neither may pass through the polynomial
    // into a temperature.
    QTest::newRow("NaN") << int(Refrigerant::R134a) << std::numeric_limits<double>::quiet_NaN() << none << 3;
    QTest::newRow("infinite") << int(Refrigerant::R134a) << std::numeric_limits<double>::infinity() << none << 3;
}

void TestRefrigTemp::converter()
{
    QFETCH(int, refrigerant);
    QFETCH(double, gaugeBar);
    QFETCH(std::optional<double>, expected);
    QFETCH(int, decimals);
    // The id travels as an int in the test data and is cast back here; each row names a supported
    // refrigerant, so a converter must exist.
    const auto converter = RefrigTempConverter::create(Refrigerant::Id(refrigerant));
    QVERIFY(converter);
    QCOMPARE(rounded(converter->saturationTemp(gaugeBar), decimals), expected);
}

void TestRefrigTemp::thresholdMessages()
{
    const auto converter = RefrigTempConverter::create(Refrigerant::R134a);
    // The capture starts after the converter is created, so messages from its creation would not
    // disturb the count of two.
    TestSupport::LogCapture log;
    QVERIFY(!converter->saturationTemp(0.0));
    QVERIFY(!converter->saturationTemp(38.66));
    const auto messages = log.messages(QtDebugMsg, QStringLiteral("tavo.heatx.RefrigTempConverter"));
    QCOMPARE(messages.size(), 2);
    // The text reports the pressure after 1 has been added, 0.0 as 1 and 38.66 as 39.66. Only the
    // beginning is compared, which leaves the rest of the message free to change.
    QVERIFY2(messages[0].text.startsWith(QStringLiteral("pressure is below lower threshold: 1 < 1.057")),
        qPrintable(messages[0].text));
    QVERIFY2(messages[1].text.startsWith(QStringLiteral("pressure is above upper threshold: 39.66 > 39.657")),
        qPrintable(messages[1].text));
}

void TestRefrigTemp::onCondenserCoil_data()
{
    QTest::addColumn<std::optional<int>>("type");
    QTest::addColumn<std::optional<int>>("refrigerant");
    QTest::addColumn<UnitType::Id>("pressUnit");
    QTest::addColumn<UnitType::Id>("outputUnit");
    QTest::addColumn<double>("press");
    QTest::addColumn<std::optional<double>>("expected");
    QTest::addColumn<int>("decimals");

    const std::optional<int> condenser(Data::Enum::HeatExchanger::Condenser);
    const std::optional<int> r134a(Refrigerant::R134a);
    const std::optional<double> none;
    QTest::newRow("3.0 bar") << condenser << r134a << UnitType::Bar << UnitType::DegC << 3.0
                             << std::optional<double>(8.883) << 3;
    // The result is converted to the unit of the output data point: 8.883 * 1.8 + 32 = 47.989.
    QTest::newRow("3.0 bar in DegF") << condenser << r134a << UnitType::Bar << UnitType::DegF << 3.0
                                     << std::optional<double>(47.989) << 3;
    // 58 psi are about 3.999 bar, so the pressure is converted to bar before the polynomial is
    // applied.
    QTest::newRow("58 psig") << condenser << r134a << UnitType::Psig << UnitType::DegC << 58.0
                             << std::optional<double>(15.66) << 2;
    QTest::newRow("0.0 bar") << condenser << r134a << UnitType::Bar << UnitType::DegC << 0.0 << none << 3;
    // Pressure and refrigerant are valid here; the type alone keeps the temperature empty.
    QTest::newRow("dry cooler") << std::optional<int>(Data::Enum::HeatExchanger::DryCooler) << r134a << UnitType::Bar
                                << UnitType::DegC << 3.0 << none << 3;
    // An empty type counts as condenser, whereas the empty refrigerant in the next row has no
    // substitute and yields nothing.
    QTest::newRow("empty type is condenser")
        << std::optional<int>() << r134a << UnitType::Bar << UnitType::DegC << 3.0 << std::optional<double>(8.883) << 3;
    QTest::newRow("empty refrigerant is unknown")
        << condenser << std::optional<int>() << UnitType::Bar << UnitType::DegC << 3.0 << none << 3;
    QTest::newRow("pressure in DegC") << condenser << r134a << UnitType::DegC << UnitType::DegC << 3.0 << none << 3;
    // A temperature difference is no valid unit for a saturation temperature, so the output stays
    // empty instead of receiving an unconverted number.
    QTest::newRow("output in DeltaDegC") << condenser << r134a << UnitType::Bar << UnitType::DeltaDegC << 3.0 << none
                                         << 3;
    QTest::newRow("NaN pressure") << condenser << r134a << UnitType::Bar << UnitType::DegC
                                  << std::numeric_limits<double>::quiet_NaN() << none << 3;
}

void TestRefrigTemp::onCondenserCoil()
{
    QFETCH(std::optional<int>, type);
    QFETCH(std::optional<int>, refrigerant);
    QFETCH(UnitType::Id, pressUnit);
    QFETCH(UnitType::Id, outputUnit);
    QFETCH(double, press);
    QFETCH(std::optional<double>, expected);
    QFETCH(int, decimals);

    // The list sets the units of the two value classes. The script clears two enum defaults,
    // because rows with an empty type or refrigerant skip setContent() below and would otherwise
    // see whatever default applies.
    HeatxTree tree({ { ParamClass::TempValue, outputUnit }, { ParamClass::PressValue, pressUnit } },
        QStringLiteral("UPDATE param_enum_classes SET param_enum_classes_default = NULL "
                       "WHERE param_classes_id IN (163, 164);\n"));
    QVERIFY(tree.isValid());
    const auto coil = tree.node(Paths::heatExchangerCoilsCoil(0));
    if (type)
        enumParam(coil, ParamClass::HeatExchanger)->setContent(type);
    if (refrigerant)
        enumParam(coil, ParamClass::Refrigerant)->setContent(refrigerant);
    const auto pressNode = tree.node(Paths::heatExchangerCoilsCoilRefrigPress(0));
    HeatxTree::setValue(pressNode, ParamClass::PressValue, press);
    const auto node = tree.node(Paths::heatExchangerCoilsCoilRefrigTemp(0));
    // Everything is set before the measurement exists, so this checks the conversion done during
    // construction, without a later change to trigger it.
    HeatX::RefrigTemp refrigTemp(node);
    QCOMPARE(rounded(HeatxTree::value(node, ParamClass::TempValue), decimals), expected);
}

// The pressure is 3.0 in each row. The cases are a change between two supported refrigerants, a
// type that starts to allow the conversion, and a refrigerant that ends it.
void TestRefrigTemp::selectionConvertsAtOnce_data()
{
    QTest::addColumn<int>("fromType");
    QTest::addColumn<int>("fromRefrigerant");
    QTest::addColumn<int>("toType");
    QTest::addColumn<int>("toRefrigerant");
    QTest::addColumn<std::optional<double>>("before");
    QTest::addColumn<std::optional<double>>("after");

    const int condenser = Data::Enum::HeatExchanger::Condenser;
    QTest::newRow("R134a to R32") << condenser << int(Refrigerant::R134a) << condenser << int(Refrigerant::R32)
                                  << std::optional<double>(8.883) << std::optional<double>(-20.374);
    QTest::newRow("dry cooler to condenser")
        << int(Data::Enum::HeatExchanger::DryCooler) << int(Refrigerant::R134a) << condenser << int(Refrigerant::R134a)
        << std::optional<double>() << std::optional<double>(8.883);
    QTest::newRow("R134a to unknown") << condenser << int(Refrigerant::R134a) << condenser << int(Refrigerant::Unknown)
                                      << std::optional<double>(8.883) << std::optional<double>();
}

void TestRefrigTemp::selectionConvertsAtOnce()
{
    QFETCH(int, fromType);
    QFETCH(int, fromRefrigerant);
    QFETCH(int, toType);
    QFETCH(int, toRefrigerant);
    QFETCH(std::optional<double>, before);
    QFETCH(std::optional<double>, after);

    HeatxTree tree;
    QVERIFY(tree.isValid());
    const auto coil = tree.node(Paths::heatExchangerCoilsCoil(0));
    const auto type = enumParam(coil, ParamClass::HeatExchanger);
    const auto refrigerant = enumParam(coil, ParamClass::Refrigerant);
    type->setContent(fromType);
    refrigerant->setContent(fromRefrigerant);
    HeatxTree::setValue(tree.node(Paths::heatExchangerCoilsCoilRefrigPress(0)), ParamClass::PressValue, 3.0);
    const auto node = tree.node(Paths::heatExchangerCoilsCoilRefrigTemp(0));
    HeatX::RefrigTemp refrigTemp(node);
    QCOMPARE(rounded(HeatxTree::value(node, ParamClass::TempValue), 3), before);
    // The pressure stays steady: the new selection alone must bring the value.
    refrigerant->setContent(toRefrigerant);
    // The two settings arrive one after the other, so the measurement passes through a mixed
    // state; only the value after both is checked. In the dry cooler row the refrigerant stays the
    // same and this line brings the temperature.
    type->setContent(toType);
    QCOMPARE(rounded(HeatxTree::value(node, ParamClass::TempValue), 3), after);
}

// Follows a single measurement through a pressure that appears, disappears and returns, where
// onCondenserCoil() checks just the value at construction.
void TestRefrigTemp::pressureFollowed()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    const auto coil = tree.node(Paths::heatExchangerCoilsCoil(0));
    enumParam(coil, ParamClass::HeatExchanger)->setContent(Data::Enum::HeatExchanger::Condenser);
    enumParam(coil, ParamClass::Refrigerant)->setContent(Refrigerant::R134a);
    const auto pressNode = tree.node(Paths::heatExchangerCoilsCoilRefrigPress(0));
    const auto node = tree.node(Paths::heatExchangerCoilsCoilRefrigTemp(0));
    HeatX::RefrigTemp refrigTemp(node);
    QCOMPARE(HeatxTree::value(node, ParamClass::TempValue), std::nullopt);
    HeatxTree::setValue(pressNode, ParamClass::PressValue, 3.0);
    QCOMPARE(rounded(HeatxTree::value(node, ParamClass::TempValue), 3), std::optional<double>(8.883));
    // Losing the pressure has to clear the temperature; keeping 8.883 would present an old value
    // as current.
    HeatxTree::setValue(pressNode, ParamClass::PressValue, std::nullopt);
    QCOMPARE(HeatxTree::value(node, ParamClass::TempValue), std::nullopt);
    HeatxTree::setValue(pressNode, ParamClass::PressValue, 14.0);
    // At this moment 14.0 has already been converted for R134a. The new refrigerant has to replace
    // that result, giving the same 32.33 as the converter row for R404A.
    enumParam(coil, ParamClass::Refrigerant)->setContent(Refrigerant::R404A);
    QCOMPARE(rounded(HeatxTree::value(node, ParamClass::TempValue), 2), std::optional<double>(32.33));
}

// Here the measurements are created by HeatExchanger, and values enter at the sensors instead of
// being written to the coil's pressure node.
void TestRefrigTemp::inTheModel()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    const auto coilsNode = tree.node(Paths::heatExchangerCoils());
    // The coil count and the selected sources are in place before the HeatExchanger is
    // constructed, so it starts with one coil that is already wired to its sensors.
    coilsNode->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount)->setContent(1);
    const auto coil = tree.node(Paths::heatExchangerCoilsCoil(0));
    enumParam(coil, ParamClass::HeatExchanger)->setContent(Data::Enum::HeatExchanger::Condenser);
    enumParam(coil, ParamClass::Refrigerant)->setContent(Refrigerant::R134a);
    const auto pressSensor = tree.node(Paths::envSensorsPressSensor(0));
    const auto tempSensor = tree.node(Paths::envSensorsTempSensor(0));
    QVERIFY(TestSupport::UnitTree::select(tree.node(Paths::heatExchangerCoilsCoilRefrigPress(0)), ParamClass::PressSrc,
        pressSensor));
    QVERIFY(
        TestSupport::UnitTree::select(tree.node(Paths::heatExchangerAmbientTemp()), ParamClass::TempSrc, tempSensor));

    HeatX::HeatExchanger heatExchanger(tree.heatExchangerNode());
    // The sensor values come last, so they have to travel through the running model: sensor to
    // coil pressure, then to refrigerant temperature and on to the spread.
    HeatxTree::setValue(pressSensor, ParamClass::PressValue, 3.0);
    HeatxTree::setValue(tempSensor, ParamClass::TempValue, 20.0);
    QCOMPARE(rounded(HeatxTree::value(tree.node(Paths::heatExchangerCoilsCoilRefrigTemp(0)), ParamClass::TempValue), 3),
        std::optional<double>(8.883));
    // The spread is the distance between 8.883 and the ambient 20.0, which is 11.117 and positive
    // although the refrigerant is colder.
    QCOMPARE(rounded(HeatxTree::value(tree.node(Paths::heatExchangerCoilsCoilSpreadRefrigTempAmbientTemp(0)),
                         ParamClass::RelTempValue),
                 3),
        std::optional<double>(11.117));
}

QTEST_GUILESS_MAIN(TestRefrigTemp)
#include "tst_refrigtemp.moc"
