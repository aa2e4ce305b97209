// One 100 ms step of two EC fan groups of twelve fans each, as motor management drives them: each
// group takes a new FanCv and the rotation direction, and its simple balancer writes every fan's
// FanCv, which the fan's control-value core mirrors into its AnalogSignalValue. Debug output off.
// Heap allocations during the steps are counted by replacing the global operator new.
#include "data/enum/FanDriveType.h"
#include "data/enum/FanLayout.h"
#include "data/enum/FanRotationDirection.h"
#include "data/tree/Paths.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "heatx/FanPositioner.h"
#include "regl/fangroup/FanGroupCore.h"
#include "support/AllocationCounter.h"
#include "support/UnitTree.h"

#include <QLoggingCategory>
#include <QTest>

#include <array>
#include <memory>

using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

constexpr int groupCount = 2;
constexpr int fanCount = 24;

} // namespace

class BenchFanGroups : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::array<std::unique_ptr<Regl::FanGroupCore>, groupCount> m_groups;
    std::array<std::shared_ptr<Float64ProcessData>, fanCount> m_fanSignals;

    // One step: every group gets a slightly different value, so that all 24 fans change.
    void step(int k)
    {
        for (auto &group : m_groups) {
            group->setFanCv(40.0 + 0.01 * (k % 1000));
            group->setInverse(Data::Enum::FanRotationDirection::Forward);
        }
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false"));
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
        m_tree->point<Data::Tree::EnumProcessData>(Paths::heatExchangerFans(), ParamClass::CurFanDriveType)
            ->setContent(Data::Enum::FanDriveType::EcFan);
        const HeatX::FanPositioner positioner(4, 6, Data::Enum::FanLayout::AlongRow);
        for (int g = 0; g < groupCount; ++g) {
            const auto row = quint32(2 * g);
            m_groups[g] = Regl::FanGroupCore::create(m_tree->node(Paths::motorManagementRegulationForFanGroup(g)),
                { row, row + 1 }, {}, positioner);
            QVERIFY(m_groups[g]);
        }
        for (int n = 0; n < fanCount; ++n)
            m_fanSignals[n] = m_tree->point<Float64ProcessData>(Paths::motorManagementRegulationForFanFanCv(n),
                ParamClass::AnalogSignalValue);
        step(1);
        for (const auto &signal : m_fanSignals)
            QVERIFY(qFuzzyCompare(signal->content().value_or(0.0), 0.4001));
    }

    void cleanupTestCase()
    {
        for (auto &group : m_groups)
            group.reset();
        m_tree.reset();
    }

    // Time of one step of both groups.
    void twoGroups()
    {
        int k = 0;
        QBENCHMARK
        {
            step(++k);
        }
    }

    // With debug output off a step allocates nothing.
    void allocationsPerStep()
    {
        const TestSupport::AllocationCounter allocations;
        for (int k = 0; k < 100; ++k)
            step(k);
        QCOMPARE(allocations.count(), 0L);
    }
};

QTEST_GUILESS_MAIN(BenchFanGroups)

#include "bench_fangroups.moc"
