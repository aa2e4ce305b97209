/*
 * Checks the wet bulb temperature, first as plain functions of air temperature in °C and relative
 * humidity in percent, then as a measurement in the tree. The functions differ in how they treat
 * input outside 1 to 45 °C and 5 to 100 %: the in-range variant returns nothing, the clamped one
 * moves the input to the nearest bound. The measurement reads the ambient temperature and humidity
 * nodes, converts units and writes its own node, following both sources for as long as it exists.
 */
#include "HeatxTree.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/WetBulbTemp.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace HeatxTest;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using HeatX::WetBulbTemp;
namespace Paths = Data::Tree::Paths;

// Needed for the unit columns in measurement_data().
Q_DECLARE_METATYPE(UnitType::Id)

namespace {

// Expected values are given to three decimals and optionals compare exactly, so results are
// rounded the same way before the comparison.
std::optional<double> rounded(const std::optional<double> &value)
{
    if (!value)
        return std::nullopt;
    return std::round(*value * 1000.0) / 1000.0;
}

} // namespace

class TestWetBulbTemp : public QObject
{
    Q_OBJECT

private slots:
    void calculation_data();
    void calculation();
    void clamped_data();
    void clamped();
    void measurement_data();
    void measurement();
    void followsSources();
};

void TestWetBulbTemp::calculation_data()
{
    QTest::addColumn<double>("temp");
    QTest::addColumn<double>("humidity");
    QTest::addColumn<std::optional<double>>("expected");

    const std::optional<double> none;
    QTest::newRow("20, 50") << 20.0 << 50.0 << std::optional<double>(13.736);
    QTest::newRow("30, 40") << 30.0 << 40.0 << std::optional<double>(19.992);
    // At 100 % the result lies close to the air temperature but is not forced to equal it: 24.994
    // for 25, and even 45.052 for 45 in the corner row.
    QTest::newRow("25, 100") << 25.0 << 100.0 << std::optional<double>(24.994);
    QTest::newRow("corner 1, 5") << 1.0 << 5.0 << std::optional<double>(-4.664);
    QTest::newRow("corner 45, 100") << 45.0 << 100.0 << std::optional<double>(45.052);
    // The bounds themselves are valid, as the two corner rows show; this row and the next three
    // each step just outside one of them.
    QTest::newRow("0.5 C") << 0.5 << 50.0 << none;
    QTest::newRow("45.1 C") << 45.1 << 50.0 << none;
    QTest::newRow("4.9 %") << 20.0 << 4.9 << none;
    QTest::newRow("100.1 %") << 20.0 << 100.1 << none;
    QTest::newRow("NaN temp") << std::numeric_limits<double>::quiet_NaN() << 50.0 << none;
    QTest::newRow("NaN humidity") << 20.0 << std::numeric_limits<double>::quiet_NaN() << none;
}

void TestWetBulbTemp::calculation()
{
    QFETCH(double, temp);
    QFETCH(double, humidity);
    QFETCH(std::optional<double>, expected);
    QCOMPARE(rounded(WetBulbTemp::calcWetBulbTempInRange(temp, humidity)), expected);
    // Inside the range the unchecked function has to agree with the checked one. Nothing is
    // asserted about it for the other rows.
    if (expected)
        QCOMPARE(rounded(WetBulbTemp::calcWetBulbTemp(temp, humidity)), expected);
}

// Each row breaks one bound and keeps the other input, so 50 °C at 50 % has to be treated as 45 °C
// at 50 %.
void TestWetBulbTemp::clamped_data()
{
    QTest::addColumn<double>("temp");
    QTest::addColumn<double>("humidity");
    QTest::addColumn<double>("boundTemp");
    QTest::addColumn<double>("boundHumidity");

    QTest::newRow("50 C") << 50.0 << 50.0 << 45.0 << 50.0;
    QTest::newRow("0.5 C") << 0.5 << 50.0 << 1.0 << 50.0;
    QTest::newRow("4.9 %") << 20.0 << 4.9 << 20.0 << 5.0;
    QTest::newRow("100.1 %") << 20.0 << 100.1 << 20.0 << 100.0;
}

void TestWetBulbTemp::clamped()
{
    QFETCH(double, temp);
    QFETCH(double, humidity);
    QFETCH(double, boundTemp);
    QFETCH(double, boundHumidity);
    const auto expected = WetBulbTemp::calcWetBulbTemp(boundTemp, boundHumidity);
    QVERIFY(expected);
    // No rounding is needed, since both sides come from the same calculation with the same bounded
    // input.
    QCOMPARE(WetBulbTemp::calcWetBulbTempClamped(temp, humidity), expected);
}

// Humidity is always 50, so the valid rows repeat the 20 °C, 50 % case: 68 °F is (68 - 32) / 1.8 =
// 20 °C.
void TestWetBulbTemp::measurement_data()
{
    QTest::addColumn<UnitType::Id>("tempUnit");
    QTest::addColumn<double>("temp");
    QTest::addColumn<UnitType::Id>("humidityUnit");
    QTest::addColumn<UnitType::Id>("ownUnit");
    QTest::addColumn<std::optional<double>>("expected");

    QTest::newRow("68 F, own C") << UnitType::DegF << 68.0 << UnitType::Percent << UnitType::DegC
                                 << std::optional<double>(13.736);
    // The unrounded result is converted before rounding: 13.736 * 1.8 + 32 would give 56.725, not
    // the expected 56.726.
    QTest::newRow("68 F, own F") << UnitType::DegF << 68.0 << UnitType::Percent << UnitType::DegF
                                 << std::optional<double>(56.726);
    QTest::newRow("20 C") << UnitType::DegC << 20.0 << UnitType::Percent << UnitType::DegC
                          << std::optional<double>(13.736);
    // Humidity in another unit is not rescaled to percent; the result stays empty.
    QTest::newRow("humidity in Factor") << UnitType::DegC << 20.0 << UnitType::Factor << UnitType::DegC
                                        << std::optional<double>();
    QTest::newRow("temperature in DeltaDegC")
        << UnitType::DeltaDegC << 20.0 << UnitType::Percent << UnitType::DegC << std::optional<double>();
}

void TestWetBulbTemp::measurement()
{
    QFETCH(UnitType::Id, tempUnit);
    QFETCH(double, temp);
    QFETCH(UnitType::Id, humidityUnit);
    QFETCH(UnitType::Id, ownUnit);
    QFETCH(std::optional<double>, expected);

    // The unit list covers the measurement's own TempValue, while addValue() gives the ambient
    // temperature, of the same class, a unit that may differ.
    HeatxTree tree({ { ParamClass::TempValue, ownUnit } });
    QVERIFY(tree.isValid());
    const auto ambientTemp = tree.addValue(Paths::heatExchangerAmbientTemp(), ParamClass::TempValue, tempUnit);
    const auto ambientHumidity
        = tree.addValue(Paths::heatExchangerAmbientHumidity(), ParamClass::HumidityValue, humidityUnit);
    QVERIFY(ambientTemp && ambientHumidity);
    ambientTemp->setContent(temp);
    ambientHumidity->setContent(50.0);
    const auto node = tree.node(Paths::heatExchangerWetBulbTemp());
    WetBulbTemp wetBulb(node);
    QCOMPARE(rounded(HeatxTree::value(node, ParamClass::TempValue)), expected);
}

void TestWetBulbTemp::followsSources()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    const auto tempNode = tree.node(Paths::heatExchangerAmbientTemp());
    const auto humidityNode = tree.node(Paths::heatExchangerAmbientHumidity());
    const auto node = tree.node(Paths::heatExchangerWetBulbTemp());
    // Held by pointer so that the measurement can be destroyed while the tree and its nodes live
    // on.
    auto wetBulb = std::make_unique<WetBulbTemp>(node);
    QCOMPARE(HeatxTree::value(node, ParamClass::TempValue), std::nullopt);
    HeatxTree::setValue(tempNode, ParamClass::TempValue, 20.0);
    // A temperature alone is not enough; the value appears once humidity is there too.
    QCOMPARE(HeatxTree::value(node, ParamClass::TempValue), std::nullopt);
    HeatxTree::setValue(humidityNode, ParamClass::HumidityValue, 50.0);
    QCOMPARE(rounded(HeatxTree::value(node, ParamClass::TempValue)), std::optional<double>(13.736));
    HeatxTree::setValue(humidityNode, ParamClass::HumidityValue, std::nullopt);
    QCOMPARE(HeatxTree::value(node, ParamClass::TempValue), std::nullopt);
    // The humidity returns while the temperature is still 20, so an intermediate value may appear;
    // the comparison waits until both describe the 30 °C, 40 % case.
    HeatxTree::setValue(humidityNode, ParamClass::HumidityValue, 40.0);
    HeatxTree::setValue(tempNode, ParamClass::TempValue, 30.0);
    QCOMPARE(rounded(HeatxTree::value(node, ParamClass::TempValue)), std::optional<double>(19.992));
    // The last value stays when the measurement goes.
    wetBulb.reset();
    QCOMPARE(rounded(HeatxTree::value(node, ParamClass::TempValue)), std::optional<double>(19.992));
    // With the measurement gone, a changed source must no longer reach the node, so 19.992 stays
    // although the inputs are now 20 °C and 40 %.
    HeatxTree::setValue(tempNode, ParamClass::TempValue, 20.0);
    QCOMPARE(rounded(HeatxTree::value(node, ParamClass::TempValue)), std::optional<double>(19.992));
}

QTEST_GUILESS_MAIN(TestWetBulbTemp)
#include "tst_wetbulbtemp.moc"
