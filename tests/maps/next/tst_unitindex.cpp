/*
 * Fills an index with units and checks which one it returns for a register type and address,
 * comparing pointers, so an equal but different unit fails. Exact lookups go by a unit's first
 * address, covering lookups by any address in its run. The table-driven test only adds units. The
 * other two change things after adding: one removes and replaces units, the other alters the
 * register count of a unit already indexed.
 */
#include "maps/next/DataUnit.h"
#include "maps/next/UnitIndex.h"

#include <QTest>

#include <memory>
#include <vector>

using Net::Modbus::Next::DataUnit;
using Net::Modbus::Next::UnitIndex;

namespace {

constexpr auto Holding = QModbusDataUnit::HoldingRegisters;
constexpr auto Input = QModbusDataUnit::InputRegisters;
constexpr auto Coils = QModbusDataUnit::Coils;

// A lookup and the unit it must give: its place in the order of adding, -1 for none.
struct Lookup
{
    bool covering;
    QModbusDataUnit::RegisterType type;
    int address;
    int expected;
};

} // namespace

using Runs = std::vector<DataUnit::Run>;
using Lookups = std::vector<Lookup>;
// QFETCH and the data columns carry these vectors through QVariant, which needs them known as
// metatypes.
Q_DECLARE_METATYPE(Runs)
Q_DECLARE_METATYPE(Lookups)

class TestUnitIndex : public QObject
{
    Q_OBJECT

private slots:
    void lookups_data();
    void lookups();
    void removedAddressIsGone();
    void coveringFollowsThePublishedCount();
};

void TestUnitIndex::lookups_data()
{
    QTest::addColumn<Runs>("runs");
    QTest::addColumn<Lookups>("lookups");

    // A run is type, first address, count. Holding 10 is added before 5 yet keeps place 0, and 11
    // gives none because an exact lookup ignores the rest of the run 10 to 11.
    QTest::newRow("added out of order") << Runs { { Holding, 10, 2 }, { Holding, 5, 1 }, { Coils, 10, 1 } }
                                        << Lookups { { false, Holding, 5, 1 }, { false, Holding, 10, 0 },
                                               { false, Coils, 10, 2 }, { false, Input, 10, -1 },
                                               { false, Holding, 11, -1 } };
    // The third run would cover 7 and 8. No hit at 8 shows that the duplicate neither replaced nor
    // widened the first unit.
    QTest::newRow("the first unit of an address wins") << Runs { { Holding, 7, 1 }, { Holding, 3, 1 },
        { Holding, 7, 2 } } << Lookups { { false, Holding, 7, 0 }, { true, Holding, 8, -1 }, { false, Holding, 3, 1 } };
    // Two registers from 10 cover 10 and 11, so 12 already belongs to the adjoining unit and 13 to
    // none.
    QTest::newRow("covering within the run and the type")
        << Runs { { Holding, 10, 2 }, { Input, 0, 4 }, { Holding, 12, 1 } }
        << Lookups { { true, Holding, 10, 0 }, { true, Holding, 11, 0 }, { true, Holding, 12, 2 },
               { true, Holding, 13, -1 }, { true, Holding, 9, -1 }, { true, Input, 3, 1 }, { true, Input, 4, -1 },
               { true, Coils, 0, -1 } };
    QTest::newRow("empty") << Runs {} << Lookups { { false, Holding, 0, -1 }, { true, Holding, 0, -1 } };
}

void TestUnitIndex::lookups()
{
    QFETCH(Runs, runs);
    QFETCH(Lookups, lookups);
    // Owned through pointers, the units keep their addresses while the vector grows, and they
    // outlive the index declared after them.
    std::vector<std::unique_ptr<DataUnit>> units;
    UnitIndex index;
    for (const DataUnit::Run &run : runs) {
        units.push_back(std::make_unique<DataUnit>(nullptr, run, 0));
        index.add(*units.back());
    }
    for (const Lookup &lookup : lookups) {
        const DataUnit *found
            = lookup.covering ? index.covering(lookup.type, lookup.address) : index.find(lookup.type, lookup.address);
        const DataUnit *expected = lookup.expected < 0 ? nullptr : units.at(std::size_t(lookup.expected)).get();
        QVERIFY2(found == expected,
            qPrintable(QStringLiteral("%1 of type %2 at %3")
                           .arg(lookup.covering ? "covering" : "find")
                           .arg(lookup.type)
                           .arg(lookup.address)));
    }
}

// A page's units are removed by address and others added in their place.
void TestUnitIndex::removedAddressIsGone()
{
    DataUnit first(nullptr, { Holding, 8192, 1 }, 0);
    DataUnit second(nullptr, { Holding, 8193, 1 }, 0);
    DataUnit replacement(nullptr, { Holding, 8192, 2 }, 0);
    UnitIndex index;
    index.add(second);
    index.add(first);
    index.remove(Holding, 8192);
    QCOMPARE(index.find(Holding, 8192), nullptr);
    QCOMPARE(index.find(Holding, 8193), &second);
    // The replacement spans 8192 and 8193, so the unit at 8193 has to go first for the covering
    // lookup there to reach it.
    index.remove(Holding, 8193);
    index.add(replacement);
    QCOMPARE(index.find(Holding, 8192), &replacement);
    QCOMPARE(index.covering(Holding, 8193), &replacement);
}

// A Float64 unit grows from one register to two when the data format changes.
void TestUnitIndex::coveringFollowsThePublishedCount()
{
    DataUnit unit(nullptr, { Holding, 20, 1 }, 0);
    UnitIndex index;
    index.add(unit);
    QCOMPARE(index.covering(Holding, 21), nullptr);
    // The index is not told of the change, so the next lookup passes only if it uses the unit's
    // present count.
    unit.setRegisterCount(2);
    QCOMPARE(index.covering(Holding, 21), &unit);
}

QTEST_GUILESS_MAIN(TestUnitIndex)
#include "tst_unitindex.moc"
