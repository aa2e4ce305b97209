// The PID tick of continuous heat-recovery control: five coils, each with its absolute setpoint
// strategy on the unit's schema, released and regulating, ticked by hand as their 100 ms timers
// would, with debug output off. Heap allocations during the ticks are counted by replacing the
// global operator new.
#include "data/enum/HrcSetpointMode.h"
#include "data/tree/Paths.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/hrc/HrcSetpointStrategy.h"
#include "support/AllocationCounter.h"
#include "support/UnitTree.h"

#include <QLoggingCategory>
#include <QTest>

#include <array>
#include <memory>

using Data::Tree::BoolProcessData;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

constexpr int coilCount = 5;
const QString quiet = QStringLiteral("tavo.*.debug=false\ntavo.*.info=false");

} // namespace

class BenchHrcSetpointStrategy : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::array<std::unique_ptr<Regl::HrcSetpointStrategy>, coilCount> m_strategies;
    std::array<std::shared_ptr<Float64ProcessData>, coilCount> m_processValues;

    // One 100 ms tick of every coil, on a deviation that moves a little each time (the process
    // value written, the deviation recomputed and published) or on a steady one.
    void tick(int k, bool moving)
    {
        for (int c = 0; c < coilCount; ++c) {
            if (moving)
                m_processValues[c]->setContent(30.0 + 0.001 * (k % 1000));
            m_strategies[c]->onPidTimerTimeout();
        }
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(quiet);
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
        for (int c = 0; c < coilCount; ++c) {
            m_tree
                ->point<BoolProcessData>(Paths::flowControlRegulationHrcOperationForCoilHrcRequest(c),
                    ParamClass::HrcRequestActive)
                ->setContent(true);
            for (const auto id : { ParamClass::InletTempLessHrcValveTempMin,
                     ParamClass::InletTempGreaterHrcValveTempMaxMinusHrcValveTempHyst })
                m_tree->point<BoolProcessData>(Paths::flowControlFeaturesDiagnosisForCoil(c), id)->setContent(false);
            m_tree->point<Float64Param>(Paths::flowControlRegulationHrcOperationForCoilPid(c), ParamClass::PidTd)
                ->setContent(1.0);
            m_processValues[c] = m_tree->point<Float64ProcessData>(
                Paths::heatExchangerCoilsCoilHrcAdvancedControlTemp(c), ParamClass::TempValue);
            m_processValues[c]->setContent(30.0);
            m_strategies[c] = Regl::HrcSetpointStrategy::create(Data::Enum::HrcSetpointMode::HrcTempSetpoint,
                m_tree->node(Paths::flowControlRegulationHrcOperationForCoil(c)));
            QVERIFY(m_strategies[c]);
        }
        tick(0, true);
    }

    void cleanupTestCase()
    {
        for (auto &strategy : m_strategies)
            strategy.reset();
        m_processValues = {};
        m_tree.reset();
    }

    // Hold evaluation, read-back of the deviation and one controller step per coil.
    void fiveCoilsSteady()
    {
        int k = 0;
        QBENCHMARK
        {
            tick(++k, false);
        }
    }

    // The same after a new process value and its deviation per coil.
    void fiveCoilsMoving()
    {
        int k = 0;
        QBENCHMARK
        {
            tick(++k, true);
        }
    }

    // With debug output off neither kind of tick allocates.
    void noAllocationsPerTick()
    {
        const TestSupport::AllocationCounter allocations;
        for (int k = 0; k < 100; ++k)
            tick(k, k % 2 == 0);
        QCOMPARE(allocations.count(), 0L);
    }
};

QTEST_GUILESS_MAIN(BenchHrcSetpointStrategy)

#include "bench_hrcsetpointstrategy.moc"
