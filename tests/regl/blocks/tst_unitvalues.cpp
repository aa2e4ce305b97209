/*
 * Checks celsiusValue() and percentValue(), which turn a data point into a plain number, or into
 * nothing when its unit, its content or the data point itself cannot be used. Each row builds its
 * own tree with the unit under test, writes the content and hands the data point to the reader it
 * names. The temperature reader converts °F, while the percent reader does not convert a Factor
 * but refuses it.
 */
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/blocks/UnitValues.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QTest>

#include <limits>

using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

// Selects the function under test, so that one table serves both readers.
enum class Reader { Celsius, Percent };

} // namespace

// The macro specialises a template and has to stand at global scope, hence outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Reader)

class TestUnitValues : public QObject
{
    Q_OBJECT

private slots:
    // A temperature value shown in the row's unit, read by either reader.
    void read_data()
    {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<int>("unit");
        QTest::addColumn<std::optional<double>>("content");
        QTest::addColumn<std::optional<double>>("expected");

        const std::optional<double> none;
        const double infinity = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("DegC") << Reader::Celsius << int(UnitType::DegC) << std::optional(21.5) << std::optional(21.5);
        // (68 - 32) * 5 / 9 = 20.
        QTest::newRow("DegF") << Reader::Celsius << int(UnitType::DegF) << std::optional(68.0) << std::optional(20.0);
        // A difference of 5 degrees says nothing about how warm it is, so it must not pass as 5
        // °C.
        QTest::newRow("DeltaDegC is no temperature")
            << Reader::Celsius << int(UnitType::DeltaDegC) << std::optional(5.0) << none;
        QTest::newRow("temperature empty") << Reader::Celsius << int(UnitType::DegC) << none << none;
        // The unit is fine and converting infinity would give infinity again, so the result is
        // empty only because the content is not finite.
        QTest::newRow("temperature infinite")
            << Reader::Celsius << int(UnitType::DegF) << std::optional(infinity) << none;
        QTest::newRow("temperature NaN") << Reader::Celsius << int(UnitType::DegC) << std::optional(nan) << none;
        QTest::newRow("Percent") << Reader::Percent << int(UnitType::Percent) << std::optional(40.0)
                                 << std::optional(40.0);
        // 0.4 is not scaled to 40 %; a wrong unit counts as no value.
        QTest::newRow("Factor is no percent") << Reader::Percent << int(UnitType::Factor) << std::optional(0.4) << none;
        QTest::newRow("DegC is no percent") << Reader::Percent << int(UnitType::DegC) << std::optional(40.0) << none;
        QTest::newRow("percent empty") << Reader::Percent << int(UnitType::Percent) << none << none;
        QTest::newRow("percent infinite")
            << Reader::Percent << int(UnitType::Percent) << std::optional(infinity) << none;
    }

    void read()
    {
        QFETCH(Reader, reader);
        QFETCH(int, unit);
        QFETCH(std::optional<double>, content);
        QFETCH(std::optional<double>, expected);

        // TempValue carries the percent rows too, since the readers are given just a data point
        // and go by its unit and content.
        UnitTree tree([unit](const TestSupport::DataTreeFixture &fixture) {
            QVERIFY(fixture.setFloat64Unit(ParamClass::TempValue, unit));
        });
        QVERIFY(tree.isValid());
        const auto value = tree.point<Float64ProcessData>(Paths::envSensorsTempSensor(0), ParamClass::TempValue);
        QVERIFY(value);
        // If the unit had not been taken over, rows that expect an empty result could pass for the
        // wrong reason.
        QCOMPARE(int(value->unitTypeId()), unit);
        value->setContent(content);
        const auto result
            = reader == Reader::Celsius ? Regl::celsiusValue(value.get()) : Regl::percentValue(value.get());
        // Compared first, because the subtraction below dereferences both optionals.
        QCOMPARE(result.has_value(), expected.has_value());
        if (expected)
            QVERIFY(qAbs(*result - *expected) < 1e-9);
    }

    // A missing data point reads like an empty one, so a null pointer may be passed without a
    // check.
    void withoutDataPoint()
    {
        QVERIFY(!Regl::celsiusValue(nullptr));
        QVERIFY(!Regl::percentValue(nullptr));
    }
};

QTEST_GUILESS_MAIN(TestUnitValues)
#include "tst_unitvalues.moc"
