/*
 * Drives one free-cooling core, built by real flow control on temporary database copies, and
 * checks its chart states, valve, loop and fan-lock values and logged reasons. A case writes
 * inputs into the data tree; step() then calls the core's timeout slot and runs the event loop,
 * and the results are read back from the tree and, for the active state, from the recorder. Every
 * case calls start() first, because it creates the store, flow control, core and recorder the
 * helpers share. enter() then brings the cycle to the phase a case needs, and cleanup() takes
 * everything down again in dependency order.
 */
#include "FreeCoolingSc.h"
#include "data/DataStore.h"
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/flow/FlowControl.h"
#include "regl/flow/FlowControlCoreFactory.h"
#include "regl/freecooling/FreeCoolingAutoState.h"
#include "regl/freecooling/FreeCoolingCore.h"
#include "regl/freecooling/FreeCoolingSlaveState.h"
#include "support/ChartRecorder.h"
#include "support/DataStoreCopy.h"
#include "support/DataTreeFixture.h"
#include "support/LogCapture.h"
#include "support/SqlRows.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>
#include <optional>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::FreeCoolingCore;
namespace Paths = Data::Tree::Paths;

namespace {

using Value = std::optional<double>;

// The phase of the cycle a case starts in.
enum class Phase { Idle, ControlValve, ControlFan };

// An input to leave empty, or to give in Fahrenheit.
enum class Input { None, Ambient, Outlet, Deviation, PidOutput, FanCv, Fahrenheit };

} // namespace

// The macro specialises a Qt template and has to stand at global scope, which is why the unnamed
// namespace closes before it. The data tables need both types registered to carry them through
// addColumn and QFETCH.
Q_DECLARE_METATYPE(Phase)
Q_DECLARE_METATYPE(Input)

// The free-cooling core of coil 0 as flow control builds it, on copies of the default databases.
// The tests step it themselves: its timer is stopped, each step is one direct timeout followed by
// the chart's queued events.
class TestFreeCoolingCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared in the order they depend on each other: the store works on files in the directory,
    // and flow control is given a plain pointer to the store. Members are destroyed in reverse
    // order, the same order cleanup() uses, so no user outlives what it uses.
    std::unique_ptr<Data::DataStore> m_store;
    std::unique_ptr<Regl::FlowControl> m_flowControl;
    // Not owned: flow control holds the core. The pointer is valid only until flow control drops
    // the coil or is destroyed, so destruction() and cleanup() set it to null.
    FreeCoolingCore *m_core = nullptr;
    // Attached to the chart of the current core, so it is replaced with each core and dropped in
    // cleanup() before flow control goes.
    std::unique_ptr<TestSupport::ChartRecorder> m_recorder;

    // The unit of the sequence below, with its classes changed by the statements first, free
    // cooling still switched off (see request); the chart has started and rests in "idle" unless
    // start-up is still running.
    void start(const QStringList &schemaScripts = {}, bool startupDone = true)
    {
        // A new directory for each case, so parameters and class changes written by one case
        // cannot reach the next.
        m_dir = std::make_unique<QTemporaryDir>();
        TestSupport::copyDefaultDatabases(*m_dir);
        // Only the file name is taken from the store's own path, so the statements change the copy
        // in the temporary directory and not the default database.
        const QString nodeParams
            = m_dir->filePath(QFileInfo(Data::DataStore::databaseFile(Data::NodeParam)).fileName());
        // The statements have to run before the store is made on these files, so that it already
        // meets the changed units and limits.
        for (const QString &script : schemaScripts)
            TestSupport::sqlRows(nodeParams, script);
        m_store = TestSupport::makeDataStore(*m_dir);
        // The count is 1 before flow control exists, so its constructor already builds the core of
        // coil 0; the check on m_core below relies on that.
        QCOMPARE(
            node(Paths::heatExchangerCoils())->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount)->setContent(1),
            Data::Tree::DataPointError::None);
        // Written before the core is built, so the chart finds the case's start-up condition when
        // it takes its first state.
        startupReallyDone()->setContent(startupDone);
        setSequenceValues();
        QVERIFY(TestSupport::UnitTree::select(node(Paths::envDevicesIocAnalogOutput(0)), ParamClass::AnalogSignalSrc,
            Data::Tree::childOf(valveNode(), NodeClass::FreeCoolingValveCv)));

        // All cores but the free-cooling one come from the real factory. That one is real too; the
        // lambda only notes its address on the way.
        auto factory = Regl::FlowControlCoreFactory::real();
        factory.freeCooling = [this](Regl::FlowControl *flowControl, auto coilNode) {
            auto core = std::make_unique<FreeCoolingCore>(flowControl, coilNode);
            // The address has to be taken before the return, which hands ownership over to flow
            // control. Each further build of the core would overwrite it.
            m_core = core.get();
            return core;
        };
        m_flowControl = std::make_unique<Regl::FlowControl>(m_store.get(), factory);
        QVERIFY(m_core);
        // Stopped before any event is processed, so no tick of its own can slip between the steps
        // a case counts. The interval stays set, and ownTimer() starts the same timer again.
        m_core->findChild<QTimer *>()->stop();
        // The recorder is attached while the chart is not yet running, so it sees the very first
        // state entered. The check after it guards this order: settle() must not come earlier.
        m_recorder = std::make_unique<TestSupport::ChartRecorder>(m_core->stateChart());
        // The chart starts from the event loop, once the core is built.
        QVERIFY(!m_core->stateChart().isRunning());
        settle();
        QCOMPARE(state(), startupDone ? QStringLiteral("idle") : QStringLiteral("startup"));
    }
    // Ambient 10 °C, outlet 25 °C, deviation -2 K; the conditions, the loop and the valve limits.
    void setSequenceValues() const
    {
        // The spread between outlet and ambient is 25 - 10 = 15 K, well above the minimum of 3 K,
        // and 10 °C lies inside the ambient band. Once requested, free cooling may therefore start
        // at the next step.
        ambient()->setContent(10.0);
        outlet()->setContent(25.0);
        deviation()->setContent(-2.0);
        reglMode()->setContent(1); // cooling: the valve opens as the coil warms
        // The hystereses shift the switching points: with a maximum of 15 °C and 2 K, cooling
        // stopped by warmth starts again at 13 °C; with a minimum of 2 °C it starts from 2 °C and
        // stops only below 0 °C. The cases depend on these numbers, so a change here means new
        // expectations there.
        const std::pair<ParamClass::Id, double> params[] = {
            { ParamClass::FreeCoolingCondiAmbientTempMin, 2.0 },
            { ParamClass::FreeCoolingCondiAmbientTempMax, 15.0 },
            { ParamClass::FreeCoolingCondiAmbientTempHyst, 2.0 },
            { ParamClass::FreeCoolingCondiSpreadOutletTempAmbientTempMin, 3.0 },
            { ParamClass::FreeCoolingCondiSpreadOutletTempAmbientTempHyst, 1.0 },
            { ParamClass::FreeCoolingCondiTempSpDeviationMin, 1.0 },
            { ParamClass::FreeCoolingCondiTempSpDeviationHyst, 1.0 },
            { ParamClass::FreeCoolingFanLockCondiValveCvMax, 90.0 },
        };
        for (const auto &[id, value] : params)
            QCOMPARE(coilParam(id)->setContent(value), Data::Tree::DataPointError::None);
        // Start and base shape the valve's value: a loop output of 19 % leaves it shut, 21 % opens
        // it to the base of 30 %, and 31 % passes through as 31 %. With this loop and a deviation
        // of -2 K, the output after the start runs 1, 3, 5 and so on, 2 % per step.
        const std::pair<ParamClass::Id, double> valveParams[] = {
            { ParamClass::FreeCoolingValvePidGain, 10.0 },
            { ParamClass::FreeCoolingValvePidTi, 5.0 },
            { ParamClass::FreeCoolingValvePidTd, 0.0 },
            { ParamClass::FreeCoolingValveCvStart, 20.0 },
            { ParamClass::FreeCoolingValveCvBase, 30.0 },
        };
        for (const auto &[id, value] : valveParams)
            QCOMPARE(valveNode()->dataPoint<Float64Param>(id)->setContent(value), Data::Tree::DataPointError::None);
    }
    // Kept apart from start(), so a case can set its inputs before the cycle is allowed to begin.
    void request() const { QCOMPARE(freeCoolingOn()->setContent(true), Data::Tree::DataPointError::None); }

    // Looks the node up in the current store on every call. The accessors below build on it and
    // keep nothing, because each case has a store of its own; they need start() to have run.
    std::shared_ptr<Data::Tree::Node> node(const Data::Tree::PurePath &path) const
    {
        return m_store->rootNode()->getNode(path);
    }
    std::shared_ptr<Data::Tree::Node> coilNode() const
    {
        return node(Paths::flowControlRegulationFreeCoolingForCoil(0));
    }
    std::shared_ptr<Data::Tree::Node> valveNode() const
    {
        return node(Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingValve(0));
    }
    std::shared_ptr<Float64Param> coilParam(ParamClass::Id id) const { return coilNode()->dataPoint<Float64Param>(id); }
    std::shared_ptr<BoolProcessData> coilFlag(ParamClass::Id id) const
    {
        return coilNode()->dataPoint<BoolProcessData>(id);
    }
    std::shared_ptr<BoolParam> freeCoolingOn() const
    {
        return coilNode()->dataPoint<BoolParam>(ParamClass::FreeCoolingOn);
    }
    std::shared_ptr<Float64ProcessData> ambient() const
    {
        return node(Paths::heatExchangerAmbientTemp())->dataPoint<Float64ProcessData>(ParamClass::TempValue);
    }
    std::shared_ptr<Float64ProcessData> outlet() const
    {
        return node(Paths::heatExchangerCoilsCoilOutletTemp(0))->dataPoint<Float64ProcessData>(ParamClass::TempValue);
    }
    std::shared_ptr<Float64ProcessData> deviation() const
    {
        return node(Paths::motorManagementRegulationForCoil(0))
            ->dataPoint<Float64ProcessData>(ParamClass::CurTempSpDeviation);
    }
    std::shared_ptr<Float64ProcessData> fanCv() const
    {
        return node(Paths::motorManagementRegulationForCoilFanCv(0))->dataPoint<Float64ProcessData>(ParamClass::FanCv);
    }
    std::shared_ptr<Data::Tree::EnumProcessData> reglMode() const
    {
        return node(Paths::motorManagementRegulationReglMode())
            ->dataPoint<Data::Tree::EnumProcessData>(ParamClass::CurrentReglMode);
    }
    std::shared_ptr<Data::Tree::EnumParam> operatingMode() const
    {
        return node(Paths::motorManagementRegulation())->dataPoint<Data::Tree::EnumParam>(ParamClass::OperatingMode);
    }
    std::shared_ptr<BoolProcessData> startupReallyDone() const
    {
        return node(Paths::system())->dataPoint<BoolProcessData>(ParamClass::StartupReallyDone);
    }
    std::shared_ptr<BoolProcessData> manualMode() const
    {
        return node(Paths::motorManagementFeaturesManualMode())
            ->dataPoint<BoolProcessData>(ParamClass::ManualModeActive);
    }
    std::shared_ptr<BoolProcessData> emcyAlarm() const
    {
        return node(Paths::flowControlFeaturesEmcyOperationForFreeCoolingValve(0))
            ->dataPoint<BoolProcessData>(ParamClass::FreeCoolingValveEmcyAlarmActive);
    }
    // Written directly by notRequested() to withdraw the release; destruction() expects it to be
    // empty once the core is gone.
    std::shared_ptr<BoolProcessData> release() const
    {
        return node(Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingRelease(0))
            ->dataPoint<BoolProcessData>(ParamClass::FreeCoolingReleaseActive);
    }
    // The loop's output before the valve limits are applied, whereas valveCv() is what results for
    // the valve: at an output of 21 % the first reads 21 and the second 30. It is empty while a
    // slave state is active, as there is no loop then.
    std::shared_ptr<Float64ProcessData> pid() const
    {
        return valveNode()->dataPoint<Float64ProcessData>(ParamClass::FreeCoolingValveCvPid);
    }
    std::shared_ptr<Float64ProcessData> valveCv() const
    {
        return valveNode()->dataPoint<Float64ProcessData>(ParamClass::FreeCoolingValveCv);
    }
    // The position a slave follows. It is emptied when the operating mode leaves slave operation,
    // so an old master value cannot linger.
    std::shared_ptr<Float64ProcessData> masterCv() const
    {
        return node(Paths::flowControlRegulationFreeCoolingForCoilMasterFreeCoolingValveCv(0))
            ->dataPoint<Float64ProcessData>(ParamClass::MasterFreeCoolingValveCv);
    }
    std::shared_ptr<BoolProcessData> fanLockActive() const { return coilFlag(ParamClass::FreeCoolingFanLockActive); }
    // The same lock, published as a digital signal on a node of its own. Cases compare it with the
    // coil's flag so the two cannot drift apart.
    std::shared_ptr<BoolProcessData> fanLockMirror() const
    {
        return node(Paths::flowControlRegulationFreeCoolingForCoilFreeCoolingFanLockActive(0))
            ->dataPoint<BoolProcessData>(ParamClass::DigitalSignalValue);
    }
    std::shared_ptr<BoolProcessData> operationMessage() const
    {
        return node(Paths::flowControlFeaturesDiagnosis())
            ->dataPoint<BoolProcessData>(ParamClass::OneFreeCoolingValveOperationActive);
    }

    // The chart's queued events and the drives their state changes start.
    static void settle()
    {
        // Handling one queued event can post others, for instance a state change that starts
        // another drive. Several passes let such a chain run out before a case looks at the state.
        for (int pass = 0; pass < 10; ++pass)
            QCoreApplication::processEvents();
    }
    void step(int count = 1)
    {
        // The events are processed after each timeout and not once at the end, so every step
        // begins in the state the previous one led to. A direct call needs no waiting, so 45 steps
        // do not cost 45 times 500 ms.
        for (int i = 0; i < count; ++i) {
            m_core->onUpdateTimerTimeout();
            settle();
        }
    }
    // A drive alone, without a step of the loop.
    void drive()
    {
        // Calls the slot for a changed regulation mode without changing the mode. The chart weighs
        // its conditions again, while the loop does not compute, so an output written by a case is
        // still there when the conditions read it.
        m_core->onCurrentReglModeChanged();
        settle();
    }
    // The innermost active state.
    QString state() const
    {
        // The recorder lists the active states from the outermost to the innermost, as in
        // "commissioned", "modeAuto", "control", "idle". The last one is the most specific; an
        // empty string means that no state is active.
        const QStringList active = m_recorder->activeStates();
        return active.isEmpty() ? QString() : active.last();
    }
    // Steps until the loop is past the value.
    void stepUntilPid(double above)
    {
        // Ends strictly above the value: with the default sequence, 20 is passed at 21 %, after
        // eleven steps from 0. An empty output counts as 0 and keeps the loop stepping; the cap of
        // 60 steps ends it if the output never rises.
        for (int i = 0; i < 60 && pid()->content().value_or(0.0) <= above; ++i)
            step();
    }
    // From "idle", free cooling switched on: one step starts the valve; with the fan lock's limit
    // at 1 % the loop's first output in the next step brings the fans in.
    void enter(Phase phase)
    {
        // The limit has to be lowered before the steps. The first step only enters "controlValve"
        // with the loop at 0 %; the second gives 1 %, which reaches the limit of 1 % and leads on
        // to "controlFan". At the usual 90 % this would take 46 steps after the start.
        if (phase == Phase::ControlFan)
            QCOMPARE(coilParam(ParamClass::FreeCoolingFanLockCondiValveCvMax)->setContent(1.0),
                Data::Tree::DataPointError::None);
        request();
        // For Idle nothing is stepped: free cooling is requested, but the chart has not yet acted
        // on it, so the case can still spoil an input before the start is decided.
        if (phase != Phase::Idle)
            step();
        if (phase == Phase::ControlFan)
            step();
        QCOMPARE(state(),
            phase == Phase::Idle               ? QStringLiteral("idle")
                : phase == Phase::ControlValve ? QStringLiteral("controlValve")
                                               : QStringLiteral("controlFan"));
    }

private slots:
    // The debug messages of free cooling must be on, because notRequested() and inputs() compare
    // the reasons logged there. Info messages are off to keep the test output readable.
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavo.*.info=false\ntavo.regl.FreeCooling.debug=true"));
    }
    void cleanup()
    {
        // The recorder goes before the chart it watches, flow control with its core before the
        // store it points to, and the store before the directory holding its files. Resetting an
        // empty pointer does nothing, so this also fits destruction(), which has already dropped
        // some of them.
        m_recorder.reset();
        m_flowControl.reset();
        m_core = nullptr;
        m_store.reset();
        m_dir.reset();
    }

    // Until commissioning is done the chart waits in "startup" with the valve shut (no value while
    // no output drives it). Done, the next step at the latest leaves it, also when flow control
    // does not announce the change.
    void startup_data()
    {
        QTest::addColumn<bool>("wired");
        QTest::addColumn<bool>("announced");
        QTest::newRow("announced") << true << true;
        QTest::newRow("not announced: the next step") << true << false;
        QTest::newRow("no output") << false << true;
    }
    void startup()
    {
        QFETCH(bool, wired);
        QFETCH(bool, announced);
        start({}, false);
        // Selecting no source undoes the wiring made in start(). The valve value is then empty and
        // not 0, both during start-up and afterwards in "idle".
        if (!wired) {
            QVERIFY(TestSupport::UnitTree::select(node(Paths::envDevicesIocAnalogOutput(0)),
                ParamClass::AnalogSignalSrc, nullptr));
        }
        step();
        QCOMPARE(state(), QStringLiteral("startup"));
        QCOMPARE(valveCv()->content(), wired ? Value(0.0) : Value());
        // Cuts every connection from this signal to the core, so the core can learn of the change
        // only by looking itself at its next step.
        if (!announced)
            QObject::disconnect(m_flowControl.get(), &Regl::FlowControl::startupChanged, m_core, nullptr);
        // Without the signal, processing events alone must leave the chart in "startup"; the step
        // after it has to bring both variants to the same states.
        startupReallyDone()->setContent(true);
        settle();
        QCOMPARE(state(), announced ? QStringLiteral("idle") : QStringLiteral("startup"));
        step();
        QCOMPARE(m_recorder->activeStates(), (QStringList { "commissioned", "modeAuto", "control", "idle" }));
        QCOMPARE(valveCv()->content(), wired ? Value(0.0) : Value());
    }

    // The valve alone, then the fans, then the ambient ends free cooling.
    void sequence()
    {
        start();
        enter(Phase::ControlValve);
        // The step that starts the valve does not yet move the loop: it still stands at the 0 % it
        // was held at in "idle". The first output, 1 %, comes with the next step.
        QCOMPARE(pid()->content(), Value(0.0));
        double expectedPid = 1.0;
        bool opened = false;
        // Runs over 1, 3, 5 up to 89 %, 45 steps, all below the limit of 90 % and therefore all in
        // "controlValve".
        while (expectedPid < 90.0) {
            step();
            QCOMPARE(state(), QStringLiteral("controlValve"));
            QCOMPARE(pid()->content(), Value(expectedPid));
            // Shut below the start, then at least the base, then the loop's value.
            const double valve = expectedPid < 20.0 ? 0.0 : std::max(expectedPid, 30.0);
            QCOMPARE(valveCv()->content(), Value(valve));
            opened = opened || valve > 0.0;
            QCOMPARE(coilFlag(ParamClass::FreeCoolingActive)->content(), std::optional(valve > 0.0));
            // In this phase the lock already holds while the valve is still shut, at outputs of 1
            // to 19 %: the running cycle is enough. A slave with its valve at 0 % is not locked,
            // as fanLock() shows.
            QCOMPARE(fanLockActive()->content(), std::optional(valve < 90.0));
            QCOMPARE(fanLockMirror()->content(), fanLockActive()->content());
            if (opened)
                QCOMPARE(operationMessage()->content(), std::optional(true));
            expectedPid += 2.0;
        }
        QCOMPARE(pid()->content(), Value(89.0));
        // The output would now be 91 %, past the limit of 90 %, so this step hands over to the
        // fans. The next one finds the valve fully open at 100 % and the lock released.
        step();
        QCOMPARE(state(), QStringLiteral("controlFan"));
        step();
        QCOMPARE(pid()->content(), Value(100.0));
        QCOMPARE(valveCv()->content(), Value(100.0));
        QCOMPARE(fanLockActive()->content(), std::optional(false));
        QCOMPARE(fanLockMirror()->content(), std::optional(false));

        // Too warm outside: back to "idle" and shut; the latch keeps it stopped until 13 °C.
        ambient()->setContent(16.0);
        // The first step only changes the state; the valve is shut by the one after it. Both are
        // needed before its value is checked.
        step();
        QCOMPARE(state(), QStringLiteral("idle"));
        step();
        QCOMPARE(valveCv()->content(), Value(0.0));
        QCOMPARE(coilFlag(ParamClass::FreeCoolingActive)->content(), std::optional(false));
        ambient()->setContent(14.0);
        step();
        QCOMPARE(state(), QStringLiteral("idle"));
        ambient()->setContent(13.0);
        step();
        QCOMPARE(state(), QStringLiteral("controlValve"));
    }

    // The ambient band at its lower end: a start from 2 °C, a stop below 0 °C.
    void ambientMinimum()
    {
        start();
        request();
        // Here the hysteresis lies below the minimum: 1.9 °C is too cold for a start, but a
        // running cycle still accepts exactly 0.0 °C and stops at -0.1 °C. Both sides of each
        // threshold are tried.
        ambient()->setContent(1.9);
        step();
        QCOMPARE(state(), QStringLiteral("idle"));
        ambient()->setContent(2.0);
        step();
        QCOMPARE(state(), QStringLiteral("controlValve"));
        ambient()->setContent(0.0);
        step();
        QCOMPARE(state(), QStringLiteral("controlValve"));
        ambient()->setContent(-0.1);
        step();
        QCOMPARE(state(), QStringLiteral("idle"));
    }

    // The fans back at their base and the coil cold enough hand over to the valve, whose loop
    // starts again from fully open.
    void resume_data()
    {
        QTest::addColumn<Value>("fanCvBase");
        QTest::addColumn<Value>("fanCv");
        QTest::addColumn<double>("deviation");
        QTest::addColumn<bool>("resumed");
        // Resuming needs both conditions at once. The fans may be at their base or below, but not
        // above it, and a negative base counts as 0 %, so stopped fans qualify with a base of -5
        // %. The deviation must be greater than 1 K; exactly 1 K is not enough, and an empty fan
        // value blocks the change.
        QTest::newRow("fans at the base") << Value(10.0) << Value(10.0) << 2.0 << true;
        QTest::newRow("fans above the base") << Value(10.0) << Value(10.5) << 2.0 << false;
        QTest::newRow("fans stopped, negative base") << Value(-5.0) << Value(0.0) << 2.0 << true;
        QTest::newRow("deviation at its hysteresis") << Value(10.0) << Value(0.0) << 1.0 << false;
        QTest::newRow("no fan value") << Value(10.0) << Value() << 2.0 << false;
    }
    void resume()
    {
        QFETCH(Value, fanCvBase);
        QFETCH(Value, fanCv);
        QFETCH(double, deviation);
        QFETCH(bool, resumed);
        // Lowers the smallest value the fan base accepts to -10, otherwise the row with a base of
        // -5 could not be relied on to be stored. It has to be done through the class, before the
        // store is made.
        start({ QStringLiteral("UPDATE param_float64_classes SET param_float64_classes_min = -10 "
                               "WHERE param_classes_id = %1")
                    .arg(ParamClass::FanCvBase) });
        QCOMPARE(node(Paths::motorManagementRegulation())
                     ->dataPoint<Float64Param>(ParamClass::FanCvBase)
                     ->setContent(fanCvBase),
            Data::Tree::DataPointError::None);
        enter(Phase::ControlFan);
        QCOMPARE(coilParam(ParamClass::FreeCoolingFanLockCondiValveCvMax)->setContent(90.0),
            Data::Tree::DataPointError::None);
        // The fetched columns are local variables with the same names as the accessors and hide
        // them; this-> reaches the methods.
        this->fanCv()->setContent(fanCv);
        this->deviation()->setContent(deviation);
        step();
        QCOMPARE(state(), resumed ? QStringLiteral("controlValve") : QStringLiteral("controlFan"));
        if (resumed) {
            // The loop goes on from 100 %, less its P part for the cold coil; from 0 % it would stay shut.
            step();
            // The loop starts again at 100 % and takes off its gain of 10 times the 2 K: 100 - 20
            // = 80 %.
            QCOMPARE(pid()->content(), Value(80.0));
        }
    }

    // A slave follows its master with the valve's limits; manual mode takes the manual position
    // as it stands and, once off, returns to the mode of the operating mode.
    void slaveAndManual()
    {
        start();
        request();
        QCOMPARE(operatingMode()->setContent(4), Data::Tree::DataPointError::None);
        // The operating state is replaced at once, inside the parameter change, while the chart
        // follows only when its events are processed. This is why the check stands before settle()
        // and the one on the chart after it.
        QVERIFY(qobject_cast<const Regl::FreeCoolingSlaveState *>(m_core->operatingState()));
        settle();
        QCOMPARE(state(), QStringLiteral("modeSlave"));
        QCOMPARE(pid()->content(), Value());
        // A master at 10 % is below the start of 20 % and leaves the valve shut, 25 % is raised to
        // the base of 30 %, and 50 % passes unchanged.
        for (const auto &[master, valve] : { std::pair { 10.0, 0.0 }, { 25.0, 30.0 }, { 50.0, 50.0 } }) {
            masterCv()->setContent(master);
            step();
            QCOMPARE(valveCv()->content(), Value(valve));
        }
        QCOMPARE(operatingMode()->setContent(1), Data::Tree::DataPointError::None);
        settle();
        QVERIFY(qobject_cast<const Regl::FreeCoolingAutoState *>(m_core->operatingState()));
        QCOMPARE(masterCv()->content(), Value());
        step();
        QCOMPARE(state(), QStringLiteral("controlValve"));

        // 15 % lies below the start of 20 %, so a limited value would come out as 0 %. Reading 15
        // % shows that the manual position bypasses the limits.
        QCOMPARE(node(Paths::flowControlFeaturesManualModeForFreeCoolingValve(0))
                     ->dataPoint<Float64Param>(ParamClass::FreeCoolingValveManualPos)
                     ->setContent(15.0),
            Data::Tree::DataPointError::None);
        // With the signal cut, the next step has to notice manual mode by itself. That step
        // changes the state, and the following one writes the position, hence two steps before the
        // valve is checked.
        QObject::disconnect(m_flowControl.get(), &Regl::FlowControl::manualModeChanged, m_core, nullptr);
        manualMode()->setContent(true);
        step();
        QCOMPARE(state(), QStringLiteral("modeManual"));
        step();
        QCOMPARE(valveCv()->content(), Value(15.0));
        QCOMPARE(pid()->content(), Value(0.0));
        // Changed while manual mode is still on. Leaving it must therefore lead to the slave mode
        // chosen meanwhile and not back to the automatic mode that was active before.
        QCOMPARE(operatingMode()->setContent(5), Data::Tree::DataPointError::None);
        manualMode()->setContent(false);
        step();
        QCOMPARE(state(), QStringLiteral("modeSlave"));
    }

    // Free cooling switched off or not released stops the valve and the fans alike.
    void notRequested_data()
    {
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<bool>("switchedOff");
        QTest::addColumn<QString>("message");
        // Switching off and missing release are logged with the same reason; only the condition's
        // name in front tells whether the valve or the fan phase was stopped.
        const QString valveStop = QStringLiteral("condiControlValveStop: Funktion nicht angefordert.");
        const QString fanStop = QStringLiteral("condiControlFanStop: Funktion nicht angefordert.");
        QTest::newRow("valve, switched off") << Phase::ControlValve << true << valveStop;
        QTest::newRow("valve, not released") << Phase::ControlValve << false << valveStop;
        QTest::newRow("fans, switched off") << Phase::ControlFan << true << fanStop;
        QTest::newRow("fans, not released") << Phase::ControlFan << false << fanStop;
    }
    void notRequested()
    {
        QFETCH(Phase, phase);
        QFETCH(bool, switchedOff);
        QFETCH(QString, message);
        start();
        enter(phase);
        // Started only after enter(), so messages from the way into the phase cannot satisfy the
        // check.
        TestSupport::LogCapture capture;
        if (switchedOff)
            QCOMPARE(freeCoolingOn()->setContent(false), Data::Tree::DataPointError::None);
        else
            release()->setContent(false);
        step();
        QCOMPARE(state(), QStringLiteral("idle"));
        QCOMPARE(valveCv()->content(), Value(0.0));
        const auto debug = capture.messages(QtDebugMsg, QStringLiteral("tavo.regl.FreeCooling"));
        QVERIFY(std::any_of(debug.begin(), debug.end(), [&](const auto &m) { return m.text == message; }));
    }

    // An emergency leaves the cycle for the emergency position, limited like the loop's value.
    void emergency()
    {
        start();
        enter(Phase::ControlValve);
        const auto emcyPos = node(Paths::flowControlFeaturesEmcyOperationForFreeCoolingValve(0))
                                 ->dataPoint<Float64Param>(ParamClass::FreeCoolingValveEmcyPos);
        QCOMPARE(emcyPos->setContent(50.0), Data::Tree::DataPointError::None);
        emcyAlarm()->setContent(true);
        // No step is needed for the change to "emcy": the alarm itself triggers it. The position
        // is written only with the step that follows.
        settle();
        QCOMPARE(state(), QStringLiteral("emcy"));
        step();
        QCOMPARE(valveCv()->content(), Value(50.0));
        QCOMPARE(pid()->content(), Value(0.0));
        // 10 % is below the start of 20 %, so the valve shuts even in an emergency.
        QCOMPARE(emcyPos->setContent(10.0), Data::Tree::DataPointError::None);
        step();
        QCOMPARE(valveCv()->content(), Value(0.0));
        // Back at 50 % first, so that the following 0 % can come only from free cooling being
        // switched off and not from the start limit: without a request the emergency position does
        // not open the valve.
        QCOMPARE(emcyPos->setContent(50.0), Data::Tree::DataPointError::None);
        QCOMPARE(freeCoolingOn()->setContent(false), Data::Tree::DataPointError::None);
        step();
        QCOMPARE(valveCv()->content(), Value(0.0));
        emcyAlarm()->setContent(false);
        settle();
        QCOMPARE(state(), QStringLiteral("idle"));
    }

    // Each empty input decides its terms one way, and the condition says why; Fahrenheit readings
    // count converted. The drive alone runs, so the loop's output stays as the case sets it.
    void inputs_data()
    {
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<Input>("input");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message");
        QTest::newRow("no ambient: no start")
            << Phase::Idle << Input::Ambient << "idle"
            << "condiControlValveStart: Umgebungstemperatur außerhalb Intervall. std::nullopt";
        QTest::newRow("no ambient: stop")
            << Phase::ControlValve << Input::Ambient << "idle"
            << "condiControlValveStop: Umgebungstemperatur außerhalb Intervall. std::nullopt";
        QTest::newRow("no spread: no start")
            << Phase::Idle << Input::Outlet << "idle"
            << "condiControlValveStart: Mindest-Spreizung Austritt/Umgebung nicht erreicht. std::nullopt";
        QTest::newRow("no spread: stop") << Phase::ControlValve << Input::Outlet << "idle"
                                         << "condiControlValveStop: Umgebung erhöht Unterkühlung. std::nullopt";
        QTest::newRow("no spread: fans stop")
            << Phase::ControlFan << Input::Outlet << "idle"
            << "condiControlFanStop: Mindestspreizung Austritt/Umgebung unterschritten. std::nullopt";
        QTest::newRow("no deviation: no valve start")
            << Phase::Idle << Input::Deviation << "idle"
            << "condiControlValveStart: Mindest-Sollwertabweichung nicht erreicht. std::nullopt";
        QTest::newRow("no deviation: no fan start")
            << Phase::ControlValve << Input::Deviation << "controlValve"
            << "condiControlFanStart: Sollwertabweichung nicht erreicht. std::nullopt";
        // An empty deviation prevents a start of the valve or the fans, but lets the fans hand
        // back to the valve. One missing value thus counts differently in each condition, each
        // time against more fan operation.
        QTest::newRow("no deviation: resume") << Phase::ControlFan << Input::Deviation << "controlValve" << QString();
        QTest::newRow("loop at its maximum: fans") << Phase::ControlValve << Input::None << "controlFan" << QString();
        QTest::newRow("no loop output: no fans")
            << Phase::ControlValve << Input::PidOutput << "controlValve"
            << "condiControlFanStart: Minimum-Ventilstellwert nicht erreicht. std::nullopt";
        QTest::newRow("no fan value: no resume")
            << Phase::ControlFan << Input::FanCv << "controlFan"
            << "condiControlValveResume: Ventilatorstellwert > 0 % bzw. Sockelwert. std::nullopt";
        QTest::newRow("Fahrenheit: 33 °F is above the stop at 0 °C")
            << Phase::ControlValve << Input::Fahrenheit << "controlValve" << QString();
    }
    void inputs()
    {
        QFETCH(Phase, phase);
        QFETCH(Input, input);
        QFETCH(QString, after);
        QFETCH(QString, message);
        QStringList scripts;
        if (input == Input::Fahrenheit) {
            // The unit belongs to the class, so it changes the ambient and the outlet reading
            // together, and both need Fahrenheit values below.
            scripts << TestSupport::DataTreeFixture::unitScript(ParamClass::TempValue, "param_float64_classes",
                UnitType::DegF);
            const auto band
                = { ParamClass::FreeCoolingCondiAmbientTempMin, ParamClass::FreeCoolingCondiAmbientTempMax };
            for (const auto id : band)
                scripts << TestSupport::DataTreeFixture::unitScript(id, "param_float64_classes", UnitType::DegF);
        }
        start(scripts);
        // start() has written the Celsius numbers of the sequence, which now count as Fahrenheit.
        // They have to be replaced before enter() takes the first step, or the cycle would judge
        // 10 °F outside.
        if (input == Input::Fahrenheit) {
            // 10 °C outside, 25 °C at the outlet; the band from 35.6 °F (2 °C) to 59 °F (15 °C).
            ambient()->setContent(50.0);
            outlet()->setContent(77.0);
            QCOMPARE(coilParam(ParamClass::FreeCoolingCondiAmbientTempMin)->setContent(35.6),
                Data::Tree::DataPointError::None);
            QCOMPARE(coilParam(ParamClass::FreeCoolingCondiAmbientTempMax)->setContent(59.0),
                Data::Tree::DataPointError::None);
        }
        enter(phase);
        fanCv()->setContent(0.0);
        // The fans stay on unless the case's input lets them hand over; the loop asks for them.
        if (phase == Phase::ControlFan)
            deviation()->setContent(input == Input::FanCv ? 2.0 : 0.5);
        // 95 % is above the fan limit of 90 %, so the fan start is due in the valve phase unless
        // something else prevents it. Rows that expect "idle" from there also show that a stop
        // goes before the change to the fans. The Fahrenheit row leaves the loop at 0 %, so it can
        // stay in "controlValve".
        if (input != Input::Fahrenheit)
            pid()->setContent(95.0);
        switch (input) {
        case Input::Ambient:
            // Not a number is expected to act as a missing value: the logged reason ends in
            // std::nullopt, as it does for the inputs that are really emptied.
            ambient()->setContent(std::numeric_limits<double>::quiet_NaN());
            break;
        case Input::Outlet:
            outlet()->setContent(std::nullopt);
            break;
        case Input::Deviation:
            deviation()->setContent(std::nullopt);
            break;
        case Input::PidOutput:
            pid()->setContent(std::nullopt);
            break;
        case Input::FanCv:
            fanCv()->setContent(std::nullopt);
            break;
        case Input::Fahrenheit:
            // Converted, 33 °F is about 0.6 °C and above the stop at 0 °C. Compared unconverted it
            // would fall below 35.6 - 2 = 33.6 and end the cycle.
            ambient()->setContent(33.0);
            break;
        default:
            break;
        }
        TestSupport::LogCapture capture;
        // A drive and not a step, because a step would let the loop replace the output set above.
        drive();
        QCOMPARE(state(), after);
        if (!message.isEmpty()) {
            const auto debug = capture.messages(QtDebugMsg, QStringLiteral("tavo.regl.FreeCooling"));
            QVERIFY2(std::any_of(debug.begin(), debug.end(), [&](const auto &m) { return m.text == message; }),
                qPrintable(message));
        }
    }

    // The operating state: a fresh loop on every change of the operating mode, held shut outside
    // the cycle, gone with a slave state.
    void operatingStates()
    {
        start();
        enter(Phase::ControlValve);
        step(3);
        QCOMPARE(pid()->content(), Value(5.0));
        QCOMPARE(operatingMode()->setContent(2), Data::Tree::DataPointError::None);
        // Empty at once, before any step: the old loop went with its operating state. The new one
        // starts from the beginning, so its first step gives 1 % where the old loop would have
        // gone on to 7 %.
        QCOMPARE(pid()->content(), Value());
        step();
        QCOMPARE(pid()->content(), Value(1.0));

        manualMode()->setContent(true);
        settle();
        QCOMPARE(state(), QStringLiteral("modeManual"));
        step();
        QCOMPARE(pid()->content(), Value(0.0));
    }

    // The fan lock, shown with a slave that follows its master without limits.
    void fanLock_data()
    {
        QTest::addColumn<Value>("valve");
        QTest::addColumn<Value>("limit");
        QTest::addColumn<bool>("startup");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("locked");
        // The lock needs a valve that is open and strictly below the limit: 10 % of 20 % locks, 20
        // % of 20 % does not, nor does 0 %. An empty valve value, start-up, manual mode or a limit
        // in another unit all leave the fans free.
        QTest::newRow("below the limit") << Value(10.0) << Value(20.0) << false << false << true;
        QTest::newRow("at the limit") << Value(20.0) << Value(20.0) << false << false << false;
        QTest::newRow("no valve value") << Value() << Value(20.0) << false << false << false;
        QTest::newRow("limit not in percent") << Value(10.0) << Value() << false << false << false;
        QTest::newRow("start-up") << Value(10.0) << Value(20.0) << true << false << false;
        QTest::newRow("manual mode") << Value(10.0) << Value(20.0) << false << true << false;
        QTest::newRow("valve shut") << Value(0.0) << Value(20.0) << false << false << false;
    }
    void fanLock()
    {
        QFETCH(Value, valve);
        QFETCH(Value, limit);
        QFETCH(bool, startup);
        QFETCH(bool, manual);
        QFETCH(bool, locked);
        // The row without a limit cannot store an empty parameter, so it gives the class another
        // unit instead. The number stays 20 there, and the unit alone makes the difference.
        start(limit ? QStringList()
                    : QStringList { TestSupport::DataTreeFixture::unitScript(
                        ParamClass::FreeCoolingFanLockCondiValveCvMax, "param_float64_classes", UnitType::Factor) });
        request();
        // With start and base at 0 % the valve takes the master's value as it is. Otherwise 10 %
        // would be cut to 0 % and 20 % raised to the base, and the rows would not test the limit.
        for (const auto id : { ParamClass::FreeCoolingValveCvStart, ParamClass::FreeCoolingValveCvBase })
            QCOMPARE(valveNode()->dataPoint<Float64Param>(id)->setContent(0.0), Data::Tree::DataPointError::None);
        QCOMPARE(operatingMode()->setContent(5), Data::Tree::DataPointError::None);
        settle();
        QCOMPARE(coilParam(ParamClass::FreeCoolingFanLockCondiValveCvMax)->setContent(limit.value_or(20.0)),
            Data::Tree::DataPointError::None);
        masterCv()->setContent(valve);
        // Set last, once the slave mode is established, so each row departs from the same running
        // unit and a single step shows the effect.
        startupReallyDone()->setContent(!startup);
        manualMode()->setContent(manual);
        step();
        QCOMPARE(fanLockActive()->content(), std::optional(locked));
        QCOMPARE(fanLockMirror()->content(), std::optional(locked));
    }

    // The fans are locked only while free cooling runs with its valve below the limit, not while
    // it is switched on but may not run (the ambient above its maximum) with the valve shut.
    void fanLockOnlyWhileRunning()
    {
        start();
        ambient()->setContent(20.0);
        request();
        // Two steps, so that the flag read afterwards was computed with the chart already resting
        // in "idle" and the request in place.
        step(2);
        QCOMPARE(state(), QStringLiteral("idle"));
        QCOMPARE(fanLockActive()->content(), std::optional(false));
        ambient()->setContent(10.0);
        step();
        QCOMPARE(state(), QStringLiteral("controlValve"));
        // At 21 % the valve opens to its base of 30 %, which is still below the limit of 90 %, so
        // the lock must hold.
        stepUntilPid(20.0);
        QCOMPARE(fanLockActive()->content(), std::optional(true));
    }

    // Rebuilt without the coil, the core leaves nothing of its own behind.
    void destruction()
    {
        start();
        enter(Phase::ControlValve);
        stepUntilPid(20.0);
        // Makes sure there is something to clear: without an open valve the flag would not have
        // been true before the core goes.
        QCOMPARE(coilFlag(ParamClass::FreeCoolingActive)->content(), std::optional(true));
        // Lowering the count makes flow control drop the core within this call. From here on
        // m_core and the recorder refer to something that is gone and must not be used.
        QCOMPARE(
            node(Paths::heatExchangerCoils())->dataPoint<Data::Tree::Int64Param>(ParamClass::CoilCount)->setContent(0),
            Data::Tree::DataPointError::None);
        m_recorder.reset();
        m_core = nullptr;
        // The nodes can still be read without the coil. Their values have to be empty and not
        // false or 0, which would look like a statement from a core still at work.
        QCOMPARE(coilFlag(ParamClass::FreeCoolingActive)->content(), std::nullopt);
        QCOMPARE(fanLockActive()->content(), std::nullopt);
        QCOMPARE(fanLockMirror()->content(), std::nullopt);
        QCOMPARE(pid()->content(), std::nullopt);
        QCOMPARE(release()->content(), std::nullopt);
    }

    // The chart starts from the event loop after construction and the core steps itself every
    // 500 ms.
    void ownTimer()
    {
        start();
        QVERIFY(m_core->stateChart().isRunning());
        auto *timer = m_core->findChild<QTimer *>();
        // The interval is checked on the stopped timer, which keeps it; start() without an
        // argument then uses the same 500 ms.
        QCOMPARE(timer->interval(), 500);
        QCOMPARE(timer->isSingleShot(), false);
        request();
        timer->start();
        // The first tick after 500 ms starts the valve, the second steps the loop; the margin is for
        // a loaded machine.
        QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("controlValve"), 2000);
        // The output stays at 1 % for only one period before it becomes 3 %. The macro looks again
        // at short intervals while it processes events, so it meets the value in between.
        QTRY_COMPARE_WITH_TIMEOUT(pid()->content(), Value(1.0), 2000);
    }
};

// Runs with an application object without a GUI, which is all the timers and queued events need.
// The moc output is included below because the class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_GUILESS_MAIN(TestFreeCoolingCore)
#include "tst_freecoolingcore.moc"
