// The PID step of the coils' automatic regulation: five coils, each a parameter-bound controller on
// its Pid node, stepped as every 100 ms, with debug output off. Heap allocations during the steps
// are counted by replacing the global operator new.
#include "data/tree/Paths.h"
#include "data/tree/param/Float64Param.h"
#include "regl/blocks/ParamPidController.h"
#include "regl/blocks/Quantity.h"
#include "support/AllocationCounter.h"
#include "support/UnitTree.h"

#include <QLoggingCategory>
#include <QTest>

#include <array>
#include <memory>

using Data::Tree::Float64Param;
using Data::Tree::ParamClass;
using Regl::Dimensionless;
using Regl::Temperature;
namespace Paths = Data::Tree::Paths;

namespace {

using Controller = Regl::ParamPidController<Temperature, Dimensionless>;
constexpr int coilCount = 5;

} // namespace

class BenchParamPidController : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::array<std::unique_ptr<Controller>, coilCount> m_coils;

    // One 100 ms cycle: every coil steps once, on a deviation that moves a little each cycle.
    void cycle(int k)
    {
        const auto error = Temperature::from_value(-2.0 + 0.001 * (k % 1000));
        for (const auto &coil : m_coils)
            coil->step(error);
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false"));
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
        for (int c = 0; c < coilCount; ++c) {
            const auto node = m_tree->node(Paths::motorManagementRegulationForCoilPid(c));
            node->dataPoint<Float64Param>(ParamClass::PidTd)->setContent(1.0);
            m_coils[c] = std::make_unique<Controller>(node, ParamClass::PidGain, ParamClass::PidTi, ParamClass::PidTd);
            m_coils[c]->controller().setInverse(true);
        }
        cycle(0);
    }

    void cleanupTestCase()
    {
        for (auto &coil : m_coils)
            coil.reset();
        m_tree.reset();
    }

    // Time of one cycle of five steps.
    void fiveCoils()
    {
        int k = 0;
        QBENCHMARK
        {
            cycle(++k);
        }
    }

    // With debug output off a step allocates nothing.
    void noAllocationsPerStep()
    {
        const TestSupport::AllocationCounter allocations;
        for (int k = 0; k < 100; ++k)
            cycle(k);
        QCOMPARE(allocations.count(), 0L);
    }

    // The debug lines are composed only when enabled, and then they do allocate: the count above
    // is live.
    void debugLinesAllocate()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.util.PidController.debug=true"));
        const TestSupport::AllocationCounter allocations;
        cycle(1);
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false"));
        QVERIFY(allocations.count() > 0);
    }
};

QTEST_GUILESS_MAIN(BenchParamPidController)

#include "bench_parampidcontroller.moc"
