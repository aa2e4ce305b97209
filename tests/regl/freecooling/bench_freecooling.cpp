// The free cooling of five coils inside flow control, on copies of the unit's default databases:
// the 500 ms step of the five cores, four valves wired, all regulating, and a rebuild from no
// coil to five, which builds five cores with their ECMAScript charts, with its time, heap and
// resident memory. Debug output off.
#include "data/DataStore.h"
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/flow/FlowControl.h"
#include "regl/freecooling/FreeCoolingCore.h"
#include "support/DataStoreCopy.h"
#include "support/UnitTree.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

#include <memory>
#include <vector>

using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

namespace {

// Resident set size: the script engine takes its own memory from mmap, which malloc does not see.
double residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? double(fields.at(1).toULongLong()) * double(sysconf(_SC_PAGESIZE)) / 1024.0 : 0.0;
}

double heapKiB()
{
    return double(mallinfo2().uordblks) / 1024.0;
}

} // namespace

class BenchFreeCooling : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Data::DataStore> m_store;
    std::unique_ptr<Regl::FlowControl> m_flowControl;
    std::vector<Regl::FreeCoolingCore *> m_cores;

    std::shared_ptr<Data::Tree::Node> node(const Data::Tree::PurePath &path) const
    {
        return m_store->rootNode()->getNode(path);
    }
    std::shared_ptr<Data::Tree::Int64Param> coilCount() const
    {
        return node(Paths::heatExchangerCoils())->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount);
    }
    // Flow control's own cores, stopped, so only the benchmark steps them.
    void stopTimers()
    {
        for (auto *core : m_cores)
            core->findChild<QTimer *>()->stop();
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.debug=false\ntavo.*.info=false"));
        m_store = TestSupport::makeDataStoreCopy(m_dir);
        node(Paths::system())->dataPoint<Data::Tree::BoolProcessData>(ParamClass::StartupReallyDone)->setContent(true);
        node(Paths::heatExchangerAmbientTemp())
            ->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::TempValue)
            ->setContent(5.0);
        node(Paths::motorManagementRegulationReglMode())
            ->dataPoint<Data::Tree::EnumProcessData>(ParamClass::CurrentReglMode)
            ->setContent(1);
        for (int coil = 0; coil < 5; ++coil) {
            // The two on-board outputs and the two type-2 points of the first module drive four
            // valves; the fifth has no output left and its valve no value.
            if (coil < 4) {
                const auto output = coil < 2 ? node(Paths::envDevicesIocAnalogOutput(coil))
                                             : node(Paths::envDevicesTxio8ZpeUioUioType2(0, coil - 2));
                QVERIFY(TestSupport::UnitTree::select(output, ParamClass::AnalogSignalSrc,
                    node(Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingValveFreeCoolingValveCv(coil))));
            }
            node(Paths::flowControlRegulationFreeCoolingForCoil(coil))
                ->dataPoint<Data::Tree::BoolParam>(ParamClass::FreeCoolingOn)
                ->setContent(true);
            // P only: the loop holds the valve at a steady 20 %, so the chart rests in "controlValve".
            const auto valve = node(Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingValve(coil));
            valve->dataPoint<Data::Tree::Float64Param>(ParamClass::FreeCoolingValvePidGain)->setContent(10.0);
            valve->dataPoint<Data::Tree::Float64Param>(ParamClass::FreeCoolingValvePidTi)->setContent(0.0);
            node(Paths::heatExchangerCoilsCoilOutletTemp(coil))
                ->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::TempValue)
                ->setContent(25.0);
            node(Paths::motorManagementRegulationForCoil(coil))
                ->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::CurTempSpDeviation)
                ->setContent(-2.0);
        }
        QVERIFY(coilCount()->setContent(0) == Data::Tree::DataPointError::None);
        auto factory = Regl::FlowControlCoreFactory::real();
        factory.freeCooling = [this](Regl::FlowControl *flowControl, auto coilNode) {
            auto core = std::make_unique<Regl::FreeCoolingCore>(flowControl, coilNode);
            m_cores.push_back(core.get());
            return core;
        };
        m_flowControl = std::make_unique<Regl::FlowControl>(m_store.get(), factory);
    }

    void cleanupTestCase()
    {
        m_flowControl.reset();
        m_store.reset();
    }

    // No coil to five, charts started: time, and heap and resident memory per coil (all
    // of flow control's cores of a coil, free cooling among them). The first
    // rebuild also creates the coils' nodes with their database rows and sets up the script
    // engine's shared parts; the later ones show a rebuild as a running unit meets it.
    void rebuildFiveCores()
    {
        for (int round = 1; round <= 3; ++round) {
            m_cores.clear();
            const double heapBefore = heapKiB();
            const double residentBefore = residentKiB();
            QElapsedTimer timer;
            timer.start();
            QVERIFY(coilCount()->setContent(5) == Data::Tree::DataPointError::None);
            const qint64 buildNs = timer.nsecsElapsed();
            QCoreApplication::processEvents();
            const qint64 startedNs = timer.nsecsElapsed();
            QCOMPARE(m_cores.size(), std::size_t(5));
            qInfo().noquote() << QStringLiteral("round %1: rebuild 0 -> 5 %2 ms, charts started %3 ms; per coil "
                                                "heap %4 KiB, resident %5 KiB")
                                     .arg(round)
                                     .arg(double(buildNs) / 1e6, 0, 'f', 2)
                                     .arg(double(startedNs) / 1e6, 0, 'f', 2)
                                     .arg((heapKiB() - heapBefore) / 5.0, 0, 'f', 1)
                                     .arg((residentKiB() - residentBefore) / 5.0, 0, 'f', 1);
            if (round < 3) {
                timer.restart();
                QVERIFY(coilCount()->setContent(0) == Data::Tree::DataPointError::None);
                qInfo().noquote() << QStringLiteral("round %1: rebuild 5 -> 0 %2 ms")
                                         .arg(round)
                                         .arg(double(timer.nsecsElapsed()) / 1e6, 0, 'f', 2);
            }
        }
        stopTimers();
    }

    // The 500 ms step of five cores, each valve regulating in "controlValve".
    void stepFiveCores()
    {
        for (int i = 0; i < 3; ++i) {
            for (auto *core : m_cores)
                core->onUpdateTimerTimeout();
            QCoreApplication::processEvents();
        }
        for (auto *core : m_cores)
            QVERIFY(core->isControlValveActive());
        QCOMPARE(node(Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingValve(3))
                     ->dataPoint<Data::Tree::Float64ProcessData>(ParamClass::FreeCoolingValveCv)
                     ->content(),
            std::optional(20.0));
        QBENCHMARK
        {
            for (auto *core : m_cores)
                core->onUpdateTimerTimeout();
        }
    }
};

QTEST_GUILESS_MAIN(BenchFreeCooling)

#include "bench_freecooling.moc"
