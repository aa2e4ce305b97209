// The cyclic step of flow control with five coils on copies of the unit's default databases: the
// real cores, every bypass valve switched on and in its temperature
// band, four of them wired to an output, heat recovery off, debug output off. Also the step that a
// write of manual mode runs at once, a rebuild from one coil to five, and the step with every
// coil's heat recovery on, requested and in continuous control. Heap allocations are counted by
// replacing the global operator new.
#include "data/DataStore.h"
#include "data/enum/HrcControlMode.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/flow/FlowControl.h"
#include "support/AllocationCounter.h"
#include "support/DataStoreCopy.h"
#include "support/UnitTree.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Data::Tree::BoolProcessData;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

const QString benchQuiet = QStringLiteral("tavo.*.debug=false\ntavo.*.info=false");

} // namespace

class BenchFlowControl : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Data::DataStore> m_store;
    std::unique_ptr<Regl::FlowControl> m_flowControl;

    std::shared_ptr<Data::Tree::Node> node(const Data::Tree::PurePath &path) const
    {
        return m_store->rootNode()->getNode(path);
    }
    std::shared_ptr<Data::Tree::Int64Param> coilCount() const
    {
        return node(Paths::heatExchangerCoils())->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount);
    }
    std::shared_ptr<BoolProcessData> manualMode() const
    {
        return node(Paths::motorManagementFeaturesManualMode())
            ->dataPoint<BoolProcessData>(ParamClass::ManualModeActive);
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(benchQuiet);
        m_store = TestSupport::makeDataStoreCopy(m_dir);
        node(Paths::system())->dataPoint<BoolProcessData>(ParamClass::StartupReallyDone)->setContent(true);
        for (int coil = 0; coil < 5; ++coil) {
            // The two on-board outputs and the two type-2 points of the first module drive four
            // valves; the fifth has no output left and publishes nothing.
            if (coil < 4) {
                const auto output = coil < 2 ? node(Paths::envDevicesIocAnalogOutput(coil))
                                             : node(Paths::envDevicesTxio8ZpeUioUioType2(0, coil - 2));
                QVERIFY(TestSupport::UnitTree::select(output, ParamClass::AnalogSignalSrc,
                    node(Paths::flowControlRegulationForBypassValveBypassValvePos(coil))));
            }
            node(Paths::flowControlRegulationForBypassValve(coil))
                ->dataPoint<Data::Tree::BoolParam>(ParamClass::BypassValveOn)
                ->setContent(true);
            node(Paths::heatExchangerCoilsCoilOutletTemp(coil))
                ->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::TempValue)
                ->setContent(10.5);
        }
        QVERIFY(coilCount()->setContent(5) == Data::Tree::DataPointError::None);
        m_flowControl = std::make_unique<Regl::FlowControl>(m_store.get());
        m_flowControl->process();
    }

    void cleanupTestCase()
    {
        m_flowControl.reset();
        m_store.reset();
    }

    // One cyclic step of five coils.
    void fiveCoilsStep()
    {
        QBENCHMARK
        {
            m_flowControl->process();
        }
    }

    // A write of manual mode, which steps at once.
    void manualModeWrite()
    {
        bool manual = false;
        QBENCHMARK
        {
            manual = !manual;
            manualMode()->setContent(manual);
        }
        manualMode()->setContent(false);
    }

    // The coil count from one to five: every core of the coils goes and comes again.
    void rebuildOneToFive()
    {
        QBENCHMARK
        {
            coilCount()->setContent(1);
            coilCount()->setContent(5);
        }
    }

    // One cyclic step of five coils whose heat recovery runs in continuous control with the inlet
    // in its window, each valve at its PID position.
    void fiveCoilsContinuousHrcStep()
    {
        const auto request = node(Paths::envDevicesIocDigitalInput(0));
        node(Paths::flowControlRegulationHrcOperation())
            ->dataPoint<Data::Tree::EnumParam>(ParamClass::HrcControlMode)
            ->setContent(Data::Enum::HrcControlMode::HrcContinuousControl);
        for (int coil = 0; coil < 5; ++coil) {
            QVERIFY(TestSupport::UnitTree::select(
                node(Paths::flowControlRegulationHrcOperationForCoilHrcRequestSwitchHrcRequest(coil)),
                ParamClass::DigitalInputSrc, request));
            node(Paths::flowControlRegulationHrcOperationForCoil(coil))
                ->dataPoint<Data::Tree::BoolParam>(ParamClass::HrcOperationOn)
                ->setContent(true);
            node(Paths::heatExchangerCoilsCoilInletTemp(coil))
                ->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::TempValue)
                ->setContent(30.0);
            node(Paths::heatExchangerCoilsCoilHrcAdvancedControlTemp(coil))
                ->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::TempValue)
                ->setContent(25.0);
        }
        request->dataPoint<BoolProcessData>(ParamClass::DigitalSignalValue)->setContent(true);
        QBENCHMARK
        {
            m_flowControl->process();
        }
    }

    // Heap allocations of 100 cyclic steps and of 100 manual-mode writes.
    void allocationsPerStep()
    {
        {
            const TestSupport::AllocationCounter allocations;
            for (int k = 0; k < 100; ++k)
                m_flowControl->process();
            qInfo() << "allocations in 100 cyclic steps:" << allocations.count();
        }
        {
            const TestSupport::AllocationCounter allocations;
            for (int k = 0; k < 100; ++k)
                manualMode()->setContent(k % 2 == 0);
            qInfo() << "allocations in 100 manual-mode writes:" << allocations.count();
        }
    }
};

QTEST_GUILESS_MAIN(BenchFlowControl)

#include "bench_flowcontrol.moc"
