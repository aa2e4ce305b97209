// The 100 ms tick of five automatically regulated coils: each coil core's temperature state runs
// its PID step and publishes FanCv, AnalogSignalValue and NoEmcyFanCv, with debug output off.
// Heap allocations during the ticks are counted by replacing the global operator new.
#include "data/enum/HeatExchanger.h"
#include "data/tree/Paths.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/coil/AutoCoilState.h"
#include "regl/coil/CoilCore.h"
#include "support/AllocationCounter.h"
#include "support/UnitTree.h"

#include <QLoggingCategory>
#include <QTest>

#include <array>
#include <memory>

using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

constexpr int coilCount = 5;

} // namespace

class BenchCoilRegulation : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::UnitTree> m_tree;
    std::array<std::unique_ptr<Regl::CoilCore>, coilCount> m_coils;
    std::array<std::shared_ptr<Float64ProcessData>, coilCount> m_outletTemps;

    // One 100 ms tick: the outlets move a little, and every coil steps once.
    void tick(int k)
    {
        for (int c = 0; c < coilCount; ++c) {
            m_outletTemps[c]->setContent(32.0 + 0.001 * ((k + c) % 1000));
            static_cast<Regl::AutoCoilState *>(m_coils[c]->state())->onPidTimerTimeout();
        }
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false"));
        m_tree = std::make_unique<TestSupport::UnitTree>();
        QVERIFY(m_tree->isValid());
        for (int c = 0; c < coilCount; ++c) {
            m_tree->point<Data::Tree::EnumParam>(Paths::heatExchangerCoilsCoil(c), ParamClass::HeatExchanger)
                ->setContent(Data::Enum::HeatExchanger::DryCooler);
            m_tree->point<Float64Param>(Paths::motorManagementRegulationForCoilSetpoint(c, 0), ParamClass::TempSp)
                ->setContent(30.0);
            m_tree->point<Float64Param>(Paths::motorManagementRegulationForCoilPid(c), ParamClass::PidTd)
                ->setContent(1.0);
            m_outletTemps[c]
                = m_tree->point<Float64ProcessData>(Paths::heatExchangerCoilsCoilOutletTemp(c), ParamClass::TempValue);
            m_coils[c] = std::make_unique<Regl::CoilCore>(m_tree->node(Paths::motorManagementRegulationForCoil(c)));
            QVERIFY(qobject_cast<Regl::AutoCoilState *>(m_coils[c]->state()));
        }
        tick(0);
        QVERIFY(m_coils[0]->fanCv());
    }

    void cleanupTestCase()
    {
        for (auto &coil : m_coils)
            coil.reset();
        m_tree.reset();
    }

    // Time of one tick of five coils.
    void fiveCoils()
    {
        int k = 0;
        QBENCHMARK
        {
            tick(++k);
        }
    }

    // With debug output off a tick allocates nothing.
    void noAllocationsPerTick()
    {
        const TestSupport::AllocationCounter allocations;
        for (int k = 0; k < 100; ++k)
            tick(k);
        QCOMPARE(allocations.count(), 0L);
    }
};

QTEST_GUILESS_MAIN(BenchCoilRegulation)

#include "bench_coilregulation.moc"
