/*
 * Checks how UnitHelper pairs metric with imperial units and the arithmetic that rests on these
 * pairs. One test walks the pair table itself in both directions, the data-driven ones go through
 * the lookup and conversion functions, and the last covers combinations that have no conversion.
 * The tests share no state of their own, so each can run alone.
 */
#include "lib/units/UnitHelper.h"

#include <QTest>

#include <stdexcept>
#include <vector>

using Lib::Units::UnitHelper;
using Data::Tree::UnitType;

// QTest::addColumn and QFETCH carry the enum through Qt's metatype system, so it has to be
// declared at global scope before its first use.
Q_DECLARE_METATYPE(UnitType::Id)

class TestUnitHelper : public QObject
{
    Q_OBJECT

private slots:
    void pairsInOrder();
    void partners_data();
    void partners();
    void unpairedUnitThrowsOnDirectLookup();
    void conversions_data();
    void conversions();
    void convertRefusesUnrelatedUnits();
};

void TestUnitHelper::pairsInOrder()
{
    const std::vector<std::pair<UnitType::Id, UnitType::Id>> expected {
        { UnitType::DegC, UnitType::DegF },
        { UnitType::DeltaDegC, UnitType::DeltaDegF },
        { UnitType::Bar, UnitType::Psig },
        { UnitType::Metre, UnitType::Foot },
        { UnitType::CubicMetre, UnitType::Kilogallon },
        { UnitType::MetrePerSecond, UnitType::FootPerMinute },
        { UnitType::LitrePerHour, UnitType::GallonPerMinute },
        { UnitType::CubicMetrePerHour, UnitType::CubicFootPerMinute },
    };
    // Compared first because QCOMPARE leaves the function on a mismatch, which keeps expected[i]
    // in the loop below within the vector.
    QCOMPARE(UnitHelper::m_conversions.size(), expected.size());
    std::size_t i = 0;
    for (const auto &relation : UnitHelper::m_conversions) {
        QCOMPARE(relation.left, expected[i].first);
        QCOMPARE(relation.right, expected[i].second);
        ++i;
    }
    // Iteration proves nothing about lookup by key, so each pair is also looked up from its metric
    // and from its imperial side.
    for (const auto &[metric, imperial] : expected) {
        QCOMPARE(UnitHelper::m_conversions.left.at(metric), imperial);
        QCOMPARE(UnitHelper::m_conversions.right.at(imperial), metric);
    }
    // Pins the number behind one enumerator, so a unit inserted ahead of it cannot shift the
    // numbering unnoticed.
    QCOMPARE(int(UnitType::Kilogallon), 40);
}

void TestUnitHelper::partners_data()
{
    QTest::addColumn<UnitType::Id>("unit");
    QTest::addColumn<UnitType::Id>("imperial");
    QTest::addColumn<UnitType::Id>("metric");

    QTest::newRow("Bar") << UnitType::Bar << UnitType::Psig << UnitType::Bar;
    QTest::newRow("Psig") << UnitType::Psig << UnitType::Psig << UnitType::Bar;
    QTest::newRow("CubicMetre") << UnitType::CubicMetre << UnitType::Kilogallon << UnitType::CubicMetre;
    QTest::newRow("LitrePerHour") << UnitType::LitrePerHour << UnitType::GallonPerMinute << UnitType::LitrePerHour;
    QTest::newRow("DeltaDegF") << UnitType::DeltaDegF << UnitType::DeltaDegF << UnitType::DeltaDegC;
    // A unit without a partner counts as its own counterpart in both systems.
    QTest::newRow("Percent") << UnitType::Percent << UnitType::Percent << UnitType::Percent;
    QTest::newRow("Litre") << UnitType::Litre << UnitType::Litre << UnitType::Litre;
}

void TestUnitHelper::partners()
{
    QFETCH(UnitType::Id, unit);
    QFETCH(UnitType::Id, imperial);
    QFETCH(UnitType::Id, metric);
    QCOMPARE(UnitHelper::imperialUnit(unit), imperial);
    QCOMPARE(UnitHelper::metricUnit(unit), metric);
    // Equal columns mean that there is no partner. Bar has Psig and Bar, so hasPartner is true and
    // the other unit is Psig; Percent has itself twice, so hasPartner is false and it maps to
    // itself.
    QCOMPARE(UnitHelper::hasPartner(unit), imperial != metric);
    QCOMPARE(UnitHelper::otherSystemUnit(unit), unit == imperial ? metric : imperial);
}

void TestUnitHelper::unpairedUnitThrowsOnDirectLookup()
{
    QVERIFY_EXCEPTION_THROWN(UnitHelper::m_conversions.left.at(UnitType::Percent), std::out_of_range);
    // Bar is a paired unit but a key of the left side only, just as Psig is one of the right side
    // only.
    QVERIFY_EXCEPTION_THROWN(UnitHelper::m_conversions.right.at(UnitType::Bar), std::out_of_range);
    QVERIFY_EXCEPTION_THROWN(UnitHelper::m_conversions.left.at(UnitType::Psig), std::out_of_range);
}

void TestUnitHelper::conversions_data()
{
    QTest::addColumn<UnitType::Id>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // Absolute temperatures carry the offset, 20 * 1.8 + 32 = 68, while the differences below only
    // scale, 5 * 1.8 = 9.
    QTest::newRow("DegC") << UnitType::DegC << 20.0 << 68.0;
    QTest::newRow("DegF") << UnitType::DegF << 212.0 << 100.0;
    QTest::newRow("DeltaDegC") << UnitType::DeltaDegC << 5.0 << 9.0;
    QTest::newRow("DeltaDegF") << UnitType::DeltaDegF << 9.0 << 5.0;
    QTest::newRow("Bar") << UnitType::Bar << 1.0 << 14.503773758649924;
    QTest::newRow("Psig") << UnitType::Psig << 100.0 << 6.8947573;
    // QCOMPARE compares doubles with a relative tolerance, so the last digits of such values need
    // not match exactly.
    QTest::newRow("Foot") << UnitType::Foot << 1.0 << 0.30479999999999996;
    QTest::newRow("Kilogallon") << UnitType::Kilogallon << 1.0 << 3.785412;
    QTest::newRow("GallonPerMinute") << UnitType::GallonPerMinute << 1.0 << 227.12472;
    QTest::newRow("CubicFootPerMinute") << UnitType::CubicFootPerMinute << 1.0 << 1.6990107955199993;
    QTest::newRow("Percent unchanged") << UnitType::Percent << 42.5 << 42.5;
}

void TestUnitHelper::conversions()
{
    QFETCH(UnitType::Id, unit);
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(UnitHelper::toOtherSystem(value, unit), expected);
    // convert has to agree with toOtherSystem, also for Percent, where source and target are the
    // same unit.
    const auto converted = UnitHelper::convert(value, unit, UnitHelper::otherSystemUnit(unit));
    QVERIFY(converted.has_value());
    QCOMPARE(*converted, expected);
}

void TestUnitHelper::convertRefusesUnrelatedUnits()
{
    // Converting a unit to itself returns the value as it is; different units that do not form a
    // pair give an empty result, even if both belong to a pair of their own.
    QCOMPARE(UnitHelper::convert(50.0, UnitType::DegF, UnitType::DegF), std::optional<double>(50.0));
    QVERIFY(!UnitHelper::convert(50.0, UnitType::Factor, UnitType::Percent).has_value());
    QVERIFY(!UnitHelper::convert(50.0, UnitType::DegC, UnitType::DeltaDegF).has_value());
    QVERIFY(!UnitHelper::convert(50.0, UnitType::Bar, UnitType::DegC).has_value());
}

QTEST_APPLESS_MAIN(TestUnitHelper)
#include "tst_unithelper.moc"
