/*
 * Runs one common test over four kinds of temperature spread, each the difference between two
 * temperature nodes written to a third. The Spread value in a data row selects both the paths,
 * through sourcesOf(), and the class to construct, through makeSpread(), so these two functions
 * have to agree. Sources are filled before the measurement is created, then emptied and refilled
 * to see the result follow at once. A separate test covers a coil index for which a spread stays
 * empty and logs a warning.
 */
#include "HeatxTree.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/SpreadInletTempHrcAdvancedControlTemp.h"
#include "heatx/SpreadInletTempOutletTemp.h"
#include "heatx/SpreadOutletTempAmbientTemp.h"
#include "heatx/SpreadRefrigTempAmbientTemp.h"
#include "support/LogCapture.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <limits>

using namespace HeatxTest;
using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
namespace Paths = Data::Tree::Paths;

// Needed for unit ids as test data columns.
Q_DECLARE_METATYPE(UnitType::Id)

namespace {

enum class Spread { InletOutlet, InletHrc, OutletAmbient, RefrigAmbient };

// Holds references, not copies, so the paths bound to it have to outlive it. The order of first
// and second matters for the signed inlet and HRC spread.
struct Sources
{
    const Data::Tree::PurePath &first;
    const Data::Tree::PurePath &second;
    const Data::Tree::PurePath &own;
};

Sources sourcesOf(Spread spread, int coil)
{
    switch (spread) {
    case Spread::InletOutlet:
        return { Paths::heatExchangerCoilsCoilInletTemp(coil), Paths::heatExchangerCoilsCoilOutletTemp(coil),
            Paths::heatExchangerCoilsCoilSpreadInletTempOutletTemp(coil) };
    case Spread::InletHrc:
        return { Paths::heatExchangerCoilsCoilInletTemp(coil),
            Paths::heatExchangerCoilsCoilHrcAdvancedControlTemp(coil),
            Paths::heatExchangerCoilsCoilSpreadInletTempHrcAdvancedControlTemp(coil) };
    case Spread::OutletAmbient:
        return { Paths::heatExchangerCoilsCoilOutletTemp(coil), Paths::heatExchangerAmbientTemp(),
            Paths::heatExchangerCoilsCoilSpreadOutletTempAmbientTemp(coil) };
    // Sharing the default label with the last case gives the function a result for every value. A
    // new enumerator would silently land here, so it needs its own case in both switches.
    case Spread::RefrigAmbient:
    default:
        return { Paths::heatExchangerCoilsCoilRefrigTemp(coil), Paths::heatExchangerAmbientTemp(),
            Paths::heatExchangerCoilsCoilSpreadRefrigTempAmbientTemp(coil) };
    }
}

std::unique_ptr<HeatX::Measurement> makeSpread(Spread spread, const std::shared_ptr<Data::Tree::Node> &node)
{
    switch (spread) {
    case Spread::InletOutlet:
        return std::make_unique<HeatX::SpreadInletTempOutletTemp>(node);
    case Spread::InletHrc:
        return std::make_unique<HeatX::SpreadInletTempHrcAdvancedControlTemp>(node);
    case Spread::OutletAmbient:
        return std::make_unique<HeatX::SpreadOutletTempAmbientTemp>(node);
    case Spread::RefrigAmbient:
    default:
        return std::make_unique<HeatX::SpreadRefrigTempAmbientTemp>(node);
    }
}

} // namespace

// Stands after the unnamed namespace is closed, because the macro has to be used at global scope
// with the type already defined.
Q_DECLARE_METATYPE(Spread)

class TestSpreads : public QObject
{
    Q_OBJECT

private slots:
    void spread_data();
    void spread();
    void coilOutsideCatalogue();
};

void TestSpreads::spread_data()
{
    QTest::addColumn<Spread>("spread");
    QTest::addColumn<UnitType::Id>("firstUnit");
    QTest::addColumn<double>("first");
    QTest::addColumn<UnitType::Id>("secondUnit");
    QTest::addColumn<double>("second");
    QTest::addColumn<UnitType::Id>("ownUnit");
    QTest::addColumn<std::optional<double>>("expected");

    const auto C = UnitType::DegC;
    const auto F = UnitType::DegF;
    const auto dC = UnitType::DeltaDegC;
    const auto dF = UnitType::DeltaDegF;
    const std::optional<double> none;
    QTest::newRow("inlet 40, outlet 35") << Spread::InletOutlet << C << 40.0 << C << 35.0 << dC
                                         << std::optional<double>(5.0);
    // A difference converts by the factor alone: 5 * 1.8 = 9, without the offset of 32 that
    // applies to absolute temperatures.
    QTest::newRow("inlet 40, outlet 35 in DeltaDegF")
        << Spread::InletOutlet << C << 40.0 << C << 35.0 << dF << std::optional<double>(9.0);
    // Inlet and outlet give the distance, so swapping them keeps 5.0 positive. The HRC row below
    // keeps its sign: 35 - 40 = -5.
    QTest::newRow("swapped") << Spread::InletOutlet << C << 35.0 << C << 40.0 << dC << std::optional<double>(5.0);
    QTest::newRow("inlet 35, hrc 40") << Spread::InletHrc << C << 35.0 << C << 40.0 << dC
                                      << std::optional<double>(-5.0);
    QTest::newRow("inlet 35, hrc 40 in DeltaDegF")
        << Spread::InletHrc << C << 35.0 << C << 40.0 << dF << std::optional<double>(-9.0);
    QTest::newRow("104 F and 95 F") << Spread::InletOutlet << F << 104.0 << F << 95.0 << dC
                                    << std::optional<double>(5.0);
    // 95 °F are 35 °C, so sources in different units have to be brought to one unit before
    // subtracting.
    QTest::newRow("40 C and 95 F") << Spread::InletOutlet << C << 40.0 << F << 95.0 << dC << std::optional<double>(5.0);
    QTest::newRow("outlet 20, ambient 25")
        << Spread::OutletAmbient << C << 20.0 << C << 25.0 << dC << std::optional<double>(5.0);
    QTest::newRow("refrigerant 8, ambient 20")
        << Spread::RefrigAmbient << C << 8.0 << C << 20.0 << dC << std::optional<double>(12.0);
    // Units are checked by kind: a source has to be an absolute temperature and the output a
    // difference, otherwise the spread is empty.
    QTest::newRow("source in DeltaDegC") << Spread::InletOutlet << dC << 40.0 << C << 35.0 << dC << none;
    QTest::newRow("output in DegC") << Spread::InletOutlet << C << 40.0 << C << 35.0 << C << none;
    QTest::newRow("NaN source") << Spread::InletOutlet << C << std::numeric_limits<double>::quiet_NaN() << C << 35.0
                                << dC << none;
}

void TestSpreads::spread()
{
    QFETCH(Spread, spread);
    QFETCH(UnitType::Id, firstUnit);
    QFETCH(double, first);
    QFETCH(UnitType::Id, secondUnit);
    QFETCH(double, second);
    QFETCH(UnitType::Id, ownUnit);
    QFETCH(std::optional<double>, expected);

    // The list sets one unit for a whole parameter class. Both sources use TempValue but may
    // differ in unit, so addValue() gives each its own below.
    HeatxTree tree({ { ParamClass::RelTempValue, ownUnit } });
    QVERIFY(tree.isValid());
    const Sources sources = sourcesOf(spread, 1);
    const auto firstValue = tree.addValue(sources.first, ParamClass::TempValue, firstUnit);
    const auto secondValue = tree.addValue(sources.second, ParamClass::TempValue, secondUnit);
    QVERIFY(firstValue && secondValue);
    firstValue->setContent(first);
    secondValue->setContent(second);
    const auto node = tree.node(sources.own);
    // Created after the sources have content, so the first comparison checks the calculation at
    // construction.
    const auto measurement = makeSpread(spread, node);
    const auto own = node->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::RelTempValue);
    QCOMPARE(own->content(), expected);

    // An empty source empties the spread; it returns at once with the source.
    secondValue->setContent(std::nullopt);
    // Rows that expect nothing pass these steps as well, since an invalid unit or NaN stays
    // invalid after the refill.
    QCOMPARE(own->content(), std::nullopt);
    secondValue->setContent(second);
    QCOMPARE(own->content(), expected);
    firstValue->setContent(std::nullopt);
    QCOMPARE(own->content(), std::nullopt);
}

void TestSpreads::coilOutsideCatalogue()
{
    HeatxTree tree;
    QVERIFY(tree.isValid());
    // The node is reached through child keys instead of a path function, which allows coil index 5
    // to be addressed directly.
    const auto coil5 = tree.node(Paths::heatExchangerCoils())->getChild(NodeKey(NodeClass::Coil, 5));
    const auto node = coil5->getChild(NodeKey(NodeClass::SpreadInletTempOutletTemp, 0));
    // Starts after the nodes are fetched and before the spread is built, so the single warning
    // counted is one raised during construction.
    TestSupport::LogCapture log;
    HeatX::SpreadInletTempOutletTemp spread(node);
    QCOMPARE(log.messages(QtWarningMsg).size(), 1);
    QCOMPARE(HeatxTree::value(node, ParamClass::RelTempValue), std::nullopt);
}

QTEST_GUILESS_MAIN(TestSpreads)
#include "tst_spreads.moc"
