// What the menu filter pays per question on every re-filter: 10,000 calls of a test that finds its
// data point (isFreeCoolingOn) and of one that gets it (coilMediumDimension), each resolving the
// coil's path afresh, against 10,000 reads of a linked value (coilCount) through a held pointer.
// Run by hand: cmake --build build --target bench_configobserver && build/tests/bench_configobserver
#include "data/tree/Paths.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Int64Param.h"
#include "menu/ConfigObserver.h"
#include "support/UnitTree.h"

#include <QTest>

#include <memory>

using namespace Data::Tree;

class BenchConfigObserver : public QObject
{
    Q_OBJECT

    static constexpr int calls = 10000;
    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<Menu::ConfigObserver> m_observer;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false"));
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
        m_tree->point<Int64Param>(Paths::heatExchangerCoils(), ParamClass::CoilCount)->setContent(5);
        // Every coil's nodes exist, as on a commissioned unit.
        for (int coil = 0; coil < Paths::coilCount; ++coil) {
            QVERIFY(m_tree->point<BoolParam>(Paths::flowControlRegulationFreeCoolingForCoil(coil),
                ParamClass::FreeCoolingOn));
        }
        m_observer = std::make_unique<Menu::ConfigObserver>(m_tree->root());
        for (int coil = 0; coil < Paths::coilCount; ++coil)
            m_observer->coilMediumDimension(coil);
    }

    void linkedValue()
    {
        int sum = 0;
        QBENCHMARK
        {
            for (int call = 0; call < calls; ++call)
                sum += m_observer->coilCount();
        }
        QVERIFY(sum > 0);
    }

    void findTest()
    {
        int on = 0;
        QBENCHMARK
        {
            for (int call = 0; call < calls; ++call)
                on += m_observer->isFreeCoolingOn(call % Paths::coilCount);
        }
        QCOMPARE(on, 0);
    }

    void getTest()
    {
        int pressure = 0;
        QBENCHMARK
        {
            for (int call = 0; call < calls; ++call)
                pressure += m_observer->isCoilMediumPressure(call % Paths::coilCount);
        }
        QCOMPARE(pressure, 0);
    }
};

QTEST_GUILESS_MAIN(BenchConfigObserver)
#include "bench_configobserver.moc"
