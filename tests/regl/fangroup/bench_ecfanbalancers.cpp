// The balancers of one EC fan group of 24 fans (four rows of six), each balancing directly on the
// group's fan views: LCMM starting all fans in one call and stopping them all in the next, the
// noise balancer with an offset on every fan, and the simple balancer as the reference of the same
// run. Every balance writes all 24 fans' FanCv, which each fan's control-value core mirrors into its
// AnalogSignalValue. Debug output off. Heap allocations per call are counted by replacing the
// global operator new.
#include "data/enum/FanDriveType.h"
#include "data/enum/FanLayout.h"
#include "data/tree/Paths.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/FanPositioner.h"
#include "regl/fangroup/EcFanGroupState.h"
#include "regl/fangroup/FanGroupCore.h"
#include "regl/fangroup/LcmmEcFanBalancer.h"
#include "regl/fangroup/NoiseEcFanBalancer.h"
#include "regl/fangroup/SimpleEcFanBalancer.h"
#include "support/AllocationCounter.h"
#include "support/UnitTree.h"

#include <QLoggingCategory>
#include <QTest>

#include <memory>

using Data::Tree::Float64Param;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

constexpr int benchFanCount = 24;
constexpr quint32 benchRowCount = 4;
constexpr quint32 benchColumnCount = 6;

} // namespace

class BenchEcFanBalancers : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::unique_ptr<Regl::FanGroupCore> m_core;
    std::unique_ptr<Regl::SimpleEcFanBalancer> m_simple;
    std::unique_ptr<Regl::LcmmEcFanBalancer> m_lcmm;
    std::unique_ptr<Regl::NoiseEcFanBalancer> m_noise;

    // None running to all running, and back.
    void lcmmUpAndDown()
    {
        m_lcmm->balance(100.0);
        m_lcmm->balance(0.0);
    }
    // A slightly different value at every call, so that all 24 fans change.
    static double valueOf(int k) { return 40.0 + 0.01 * (k % 1000); }

    template<typename Step>
    void countAllocations(const char *name, Step step)
    {
        const TestSupport::AllocationCounter allocations;
        for (int k = 0; k < 100; ++k)
            step(k);
        const long count = allocations.count();
        qInfo("%s: %.2f heap allocations per call", name, double(count) / 100.0);
        QCOMPARE(count, 0L);
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false"));
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
        m_tree->point<Data::Tree::EnumProcessData>(Paths::heatExchangerFans(), ParamClass::CurFanDriveType)
            ->setContent(Data::Enum::FanDriveType::EcFan);
        const ParamClass::Id corners[]
            = { ParamClass::NoiseBalancerFanCvStartRampBegin, ParamClass::NoiseBalancerFanCvStartRampEnd,
                  ParamClass::NoiseBalancerFanCvStopRampBegin, ParamClass::NoiseBalancerFanCvStopRampEnd };
        const double cornerValues[] = { 10.0, 20.0, 60.0, 80.0 };
        for (int i = 0; i < 4; ++i)
            m_tree->point<Float64Param>(Paths::motorManagementFeaturesNoiseBalancer(), corners[i])
                ->setContent(cornerValues[i]);
        for (int n = 0; n < benchFanCount; ++n) {
            m_tree
                ->point<Float64Param>(Paths::motorManagementFeaturesNoiseBalancerForFan(n),
                    ParamClass::NoiseBalancerFanCvOffset)
                ->setContent(n % 2 ? 3.0 : -3.0);
        }
        m_core = Regl::FanGroupCore::create(m_tree->node(Paths::motorManagementRegulationForFanGroup(0)),
            { 0, 1, 2, 3 }, {}, HeatX::FanPositioner(benchRowCount, benchColumnCount, Data::Enum::FanLayout::AlongRow));
        QVERIFY(m_core);
        auto *state = dynamic_cast<Regl::EcFanGroupState *>(m_core->state());
        QVERIFY(state);
        QCOMPARE(int(state->fanViews().size()), benchFanCount);
        m_simple = std::make_unique<Regl::SimpleEcFanBalancer>(state->node(), state);
        m_lcmm = std::make_unique<Regl::LcmmEcFanBalancer>(
            m_tree->node(Paths::motorManagementFeaturesLcmmForFanGroup(0)), state, int(benchRowCount));
        m_noise = std::make_unique<Regl::NoiseEcFanBalancer>(
            m_tree->node(Paths::motorManagementFeaturesNoiseBalancerForFanGroup(0)), state);

        const auto fanCv = [this](int n) {
            return m_tree
                ->point<Data::Tree::Float64ProcessData>(Paths::motorManagementRegulationForFanFanCv(n),
                    ParamClass::FanCv)
                ->content();
        };
        m_lcmm->balance(100.0);
        QCOMPARE(fanCv(benchFanCount - 1), std::optional(100.0));
        m_lcmm->balance(0.0);
        QCOMPARE(fanCv(0), std::optional(0.0));
        m_noise->balance(50.0);
        QCOMPARE(fanCv(1), std::optional(53.0));
    }

    void cleanupTestCase()
    {
        m_noise.reset();
        m_lcmm.reset();
        m_simple.reset();
        m_core.reset();
        m_tree.reset();
    }

    // The reference: every fan takes the group value.
    void simple()
    {
        int k = 0;
        QBENCHMARK
        {
            m_simple->balance(valueOf(++k));
        }
    }

    // Two calls: 24 fans started in 24 steps, then stopped in 24.
    void lcmmNoneToAllAndBack()
    {
        QBENCHMARK
        {
            lcmmUpAndDown();
        }
    }

    void noise()
    {
        int k = 0;
        QBENCHMARK
        {
            m_noise->balance(valueOf(++k));
        }
    }

    // With debug output off no balance allocates.
    void allocationsPerCall()
    {
        countAllocations("simple", [this](int k) { m_simple->balance(valueOf(k)); });
        countAllocations("LCMM up and down", [this](int) { lcmmUpAndDown(); });
        countAllocations("noise", [this](int k) { m_noise->balance(valueOf(k)); });
    }
};

QTEST_GUILESS_MAIN(BenchEcFanBalancers)

#include "bench_ecfanbalancers.moc"
