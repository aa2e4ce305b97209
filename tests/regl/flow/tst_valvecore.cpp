/*
 * Tests the valve position logic at two levels: a bare ValveCore, which turns a position in
 * percent into an output signal, and a BypassValveCore, which chooses that position from start-up,
 * manual mode, the bypass switch, the temperature band and the limit. load() must run first in a
 * test, because the helper methods reach their nodes through the store it creates. Tests then
 * write inputs into the tree, step the core by hand and read the position, signal and flags back
 * from the tree. Only the emergency test leaves building and stepping the cores to the flow
 * control itself.
 */
#include "data/DataStore.h"
#include "data/evt/EventClass.h"
#include "data/tree/Paths.h"
#include "data/tree/UnitType.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "regl/flow/BypassValveCore.h"
#include "regl/flow/FlowControl.h"
#include "regl/flow/ValveCore.h"
#include "support/DataStoreCopy.h"
#include "support/DataTreeFixture.h"
#include "support/ManualClock.h"
#include "support/SqlRows.h"
#include "support/UnitTree.h"
#include "util/OptionalConversions.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::Float64Param;
using Data::Tree::Float64ProcessData;
using Data::Tree::Int64Param;
using Data::Tree::ParamClass;
using Data::Tree::UnitType;
using Regl::BypassValveCore;
using Regl::FlowControl;
using Regl::ValveCore;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

namespace {

using Position = std::optional<double>;

} // namespace

// The bypass valve of coil 0 (or of the coil a case names), on the unit's own tree with a flow
// control that gives start-up and manual mode; the valve is wired to on-board analog output 0
// unless a case says otherwise.
class TestValveCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The store works on files in m_dir and the flow control holds a raw pointer to the store, so
    // the three are declared in the order they depend on each other and are torn down in reverse.
    std::unique_ptr<Data::DataStore> m_store;
    std::unique_ptr<FlowControl> m_flowControl;

    // Temperature classes in °F when asked, set in the stored schema before the tree loads.
    void load(bool fahrenheit = false)
    {
        m_dir = std::make_unique<QTemporaryDir>();
        TestSupport::copyDefaultDatabases(*m_dir);
        if (fahrenheit) {
            // databaseFile() is used only for its file name, which is then looked up in the
            // temporary directory, so the unit change lands in the copy.
            const QString file = m_dir->filePath(QFileInfo(Data::DataStore::databaseFile(Data::NodeParam)).fileName());
            const auto unit = [&](int classId, int unitId) {
                TestSupport::sqlRows(file,
                    TestSupport::DataTreeFixture::unitScript(classId, "param_float64_classes", unitId));
            };
            unit(ParamClass::TempValue, UnitType::DegF);
            unit(ParamClass::BypassValveTempMin, UnitType::DegF);
            // The hysteresis is a temperature difference and takes the delta unit: 2 K are 3.6 °F,
            // without the offset of 32 that an absolute temperature gets.
            unit(ParamClass::BypassValveTempHyst, UnitType::DeltaDegF);
        }
        m_store = TestSupport::makeDataStore(*m_dir);
        m_flowControl = std::make_unique<FlowControl>(m_store.get());
        // The valve cores under test are the only ones.
        QCOMPARE(node(Paths::heatExchangerCoils())->dataPoint<Int64Param>(ParamClass::CoilCount)->setContent(0),
            Data::Tree::DataPointError::None);
        // Start-up counts as running while this point is false, and a bypass core then keeps the
        // valve at 0 whatever the band says.
        startupDone()->setContent(true);
    }
    std::shared_ptr<Data::Tree::Node> node(const Data::Tree::PurePath &path) const
    {
        return m_store->rootNode()->getNode(path);
    }
    // This node carries both the position and the signal, and it is also what an analog output
    // selects as its source when it is wired to the valve.
    std::shared_ptr<Data::Tree::Node> valveNode(int coil = 0) const
    {
        return node(Paths::flowControlRegulationForBypassValveBypassValvePos(coil));
    }
    std::shared_ptr<Float64ProcessData> valvePos(int coil = 0) const
    {
        return valveNode(coil)->dataPoint<Float64ProcessData>(ParamClass::BypassValvePos);
    }
    // The signal is a factor from 0 to 1, while the position on the same node is in percent.
    std::shared_ptr<Float64ProcessData> signal(int coil = 0) const
    {
        return valveNode(coil)->dataPoint<Float64ProcessData>(ParamClass::AnalogSignalValue);
    }
    std::shared_ptr<Float64Param> manualPos(int coil = 0) const
    {
        return node(Paths::flowControlFeaturesManualModeForBypassValve(coil))
            ->dataPoint<Float64Param>(ParamClass::BypassValveManualPos);
    }
    std::shared_ptr<Float64Param> emcyPos(int coil = 0) const
    {
        return node(Paths::flowControlFeaturesEmcyOperationForBypassValve(coil))
            ->dataPoint<Float64Param>(ParamClass::BypassValveEmcyPos);
    }
    std::shared_ptr<BoolProcessData> startupDone() const
    {
        return node(Paths::system())->dataPoint<BoolProcessData>(ParamClass::StartupReallyDone);
    }
    std::shared_ptr<BoolProcessData> manualMode() const
    {
        return node(Paths::motorManagementFeaturesManualMode())
            ->dataPoint<BoolProcessData>(ParamClass::ManualModeActive);
    }
    std::shared_ptr<Data::Tree::Node> bypassNode(int coil = 0) const
    {
        return node(Paths::flowControlRegulationForBypassValve(coil));
    }
    // T has to be the class of the data point behind the id, for example BoolParam for
    // BypassValveOn and Float64Param for BypassValveTempMin.
    template<typename T>
    std::shared_ptr<T> bypassPoint(ParamClass::Id id, int coil = 0) const
    {
        return bypassNode(coil)->dataPoint<T>(id);
    }
    std::shared_ptr<Float64ProcessData> outletTemp(int coil = 0) const
    {
        return node(Paths::heatExchangerCoilsCoilOutletTemp(coil))
            ->dataPoint<Float64ProcessData>(ParamClass::TempValue);
    }
    std::shared_ptr<Data::Tree::Node> limitNode(int coil = 0) const
    {
        return node(Paths::flowControlRegulationForBypassValveLimitBypassValvePosMax(coil));
    }
    // Selects the coil's valve as the source of the output. An output has one source, so wiring it
    // to another coil takes it away from the former one; a negative coil passes no node at all.
    bool wire(const std::shared_ptr<Data::Tree::Node> &output, int coil = 0) const
    {
        return UnitTree::select(output, ParamClass::AnalogSignalSrc, coil < 0 ? nullptr : valveNode(coil));
    }
    std::shared_ptr<Data::Tree::Node> analogOutput(int index = 0) const
    {
        return node(Paths::envDevicesIocAnalogOutput(index));
    }
    // The core gets its data points directly and no flow control, so nothing steps it: a test
    // calls setValvePos() or one of the apply methods itself.
    std::unique_ptr<ValveCore> makeValve(int coil = 0) const
    {
        return std::make_unique<ValveCore>(valvePos(coil), manualPos(coil), emcyPos(coil));
    }
    // The flow control supplies start-up and manual mode but does not own this core, so its
    // process() does not step it; a test calls process() on the core. The core keeps the flow
    // control's pointer and must end before cleanup() runs, which a local variable in the test
    // ensures.
    std::unique_ptr<BypassValveCore> makeBypass(int coil = 0) const
    {
        return std::make_unique<BypassValveCore>(m_flowControl.get(), bypassNode(coil));
    }
    // Tmin and H of the band, the outlet temperature, the bypass on and the valve wired.
    void setBand(double tempMin, double hyst, std::optional<double> temp) const
    {
        QVERIFY(wire(analogOutput()));
        QCOMPARE(bypassPoint<BoolParam>(ParamClass::BypassValveOn)->setContent(true), Data::Tree::DataPointError::None);
        QCOMPARE(bypassPoint<Float64Param>(ParamClass::BypassValveTempMin)->setContent(tempMin),
            Data::Tree::DataPointError::None);
        QCOMPARE(bypassPoint<Float64Param>(ParamClass::BypassValveTempHyst)->setContent(hyst),
            Data::Tree::DataPointError::None);
        outletTemp()->setContent(temp);
    }
    // The limit switch's source: on-board digital input 0, set to the given state.
    void setLimitSwitch(bool active) const
    {
        const auto input = node(Paths::envDevicesIocDigitalInput(0));
        QVERIFY(UnitTree::select(
            node(Paths::flowControlRegulationForBypassValveLimitBypassValvePosMaxSwitchLimitBypassValvePosMax(0)),
            ParamClass::LimitBypassValvePosMaxSignalSrc, input));
        input->dataPoint<BoolProcessData>(ParamClass::DigitalSignalValue)->setContent(active);
    }
    // Hands the optional through unchanged, so a comparison can tell a flag that was written as
    // false from one that is still empty.
    std::optional<bool> flag(const std::shared_ptr<Data::Tree::Node> &at, ParamClass::Id id) const
    {
        return at->dataPoint<BoolProcessData>(id)->content();
    }
    std::optional<bool> limitActive() const { return flag(limitNode(), ParamClass::LimitBypassValvePosMaxActive); }
    std::optional<bool> emcyActive() const
    {
        return flag(node(Paths::flowControlFeaturesEmcyOperationForBypassValve(0)),
            ParamClass::BypassValveEmcyAlarmActive);
    }
    // The alarm of the bypass valve's emergency monitor of the coil.
    bool emcyAlarmOf(int coil) const
    {
        return node(Paths::flowControlFeaturesEmcyOperationForBypassValve(coil))
            ->dataPoint<BoolProcessData>(ParamClass::SignalMonitorStateAlarm)
            ->content()
            .value_or(false);
    }
    // The bypass valve's low-temperature rows: "class coil open|stopped".
    QStringList emcyEvents() const
    {
        QStringList events;
        const auto rows = TestSupport::sqlRows(m_store->workingFile(Data::EventLog),
            QStringLiteral("SELECT e.event_classes_id, m.measure_monitor_event_objects_coil_index, "
                           "e.event_objects_stop IS NOT NULL FROM event_objects e "
                           "JOIN measure_monitor_event_objects m USING (event_objects_id) "
                           "WHERE e.event_classes_id = %1 ORDER BY e.event_objects_id")
                .arg(Data::Evt::EventClass::BypassValveEmcyTempLow));
        for (const QVariantList &row : rows)
            events << QStringLiteral("%1 %2 %3")
                          .arg(row[0].toInt())
                          .arg(row[1].toInt())
                          .arg(row[2].toBool() ? QStringLiteral("stopped") : QStringLiteral("open"));
        return events;
    }
    // Runs the event loop in five short waits instead of one, so that queued calls which post
    // further calls get their turn too.
    static void settle()
    {
        for (int round = 0; round < 5; ++round)
            QTest::qWait(2);
    }
    // Presence is compared first, so an empty position never passes for 0, and the dereference
    // below is reached only when both hold a value. The tolerance absorbs rounding, such as that
    // of the conversion to °F and back.
    static void comparePosition(const Position &actual, const Position &expected)
    {
        QCOMPARE(actual.has_value(), expected.has_value());
        if (expected)
            QVERIFY2(qAbs(*actual - *expected) < 1e-9, qPrintable(QString::number(*actual)));
    }

private slots:
    // Runs after every data row, also after a failed one. The flow control goes before the store
    // it points to, and the store before the directory that holds its files.
    void cleanup()
    {
        m_flowControl.reset();
        m_store.reset();
        m_dir.reset();
    }

    // A wired valve publishes the position unchanged and the signal as a factor 0 … 1.
    void position_data()
    {
        QTest::addColumn<Position>("position");
        QTest::addColumn<Position>("signal");
        QTest::newRow("37.5 %") << Position(37.5) << Position(0.375);
        QTest::newRow("0 %") << Position(0.0) << Position(0.0);
        QTest::newRow("100 %") << Position(100.0) << Position(1.0);
        QTest::newRow("empty") << Position() << Position();
    }
    void position()
    {
        QFETCH(Position, position);
        QFETCH(Position, signal);
        load();
        QVERIFY(wire(analogOutput()));
        const auto valve = makeValve();
        valve->setValvePos(position);
        QCOMPARE(valvePos()->content(), position);
        // The fetched variable hides the method of the same name, hence the explicit this.
        QCOMPARE(this->signal()->content(), signal);
    }

    // A position outside 0 … 100 in the data point gives the signal's end.
    void signalLimited_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("signal");
        QTest::newRow("above 100 %") << 120.0 << 1.0;
        QTest::newRow("below 0 %") << -5.0 << 0.0;
    }
    void signalLimited()
    {
        QFETCH(double, position);
        QFETCH(double, signal);
        load();
        const auto valve = makeValve();
        // Written straight to the data point and with no output wired, so the limit is shown to
        // apply to the signal's calculation and not to depend on setValvePos().
        valvePos()->setContent(position);
        QCOMPARE(this->signal()->content(), std::optional(signal));
    }

    // Closed at construction, wired or not; unwired, nothing is published; wiring an output makes
    // the valve available, and the owner's next apply publishes; wiring it away empties both at
    // once.
    void wiring()
    {
        load();
        QCOMPARE(manualPos()->setContent(30.0), Data::Tree::DataPointError::None);
        // Present before the valve core: availability watches the outputs it found.
        QVERIFY(analogOutput(1)->dataPoint<Data::Tree::NodeParam>(ParamClass::AnalogSignalSrc));
        const auto valve = makeValve();
        QCOMPARE(valvePos()->content(), std::optional(0.0));
        QCOMPARE(signal()->content(), std::optional(0.0));
        QVERIFY(!valve->isAvailable());

        // The first apply on an unwired valve replaces the 0 from construction with an empty
        // position, even though a manual position of 30 is stored.
        valve->applyManualPos();
        QCOMPARE(valvePos()->content(), std::nullopt);
        QCOMPARE(signal()->content(), std::nullopt);

        QSignalSpy available(valve.get(), &ValveCore::isAvailableChanged);
        QVERIFY(wire(analogOutput(1)));
        QCOMPARE(available.count(), 1);
        // takeFirst() also empties the spy, so the count of 1 after the next rewiring stands for
        // that change alone.
        QCOMPARE(available.takeFirst().at(0).toBool(), true);
        QCOMPARE(valvePos()->content(), std::nullopt);
        valve->applyManualPos();
        QCOMPARE(valvePos()->content(), std::optional(30.0));
        QCOMPARE(signal()->content(), std::optional(0.3));

        // Output 1 now follows the valve of coil 1, so coil 0 has no output left. Position and
        // signal clear without an apply, and the later applyMinPos() must not bring a 0 back.
        QVERIFY(wire(analogOutput(1), 1));
        QCOMPARE(available.count(), 1);
        QCOMPARE(available.takeFirst().at(0).toBool(), false);
        QCOMPARE(valvePos()->content(), std::nullopt);
        QCOMPARE(signal()->content(), std::nullopt);
        valve->applyMinPos();
        QCOMPARE(valvePos()->content(), std::nullopt);
    }

    // Type-2 universal I/O points count for the first I/O module only.
    void universalIo_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<bool>("available");
        QTest::newRow("module 0") << 0 << true;
        QTest::newRow("module 1") << 1 << false;
    }
    // Selecting the source succeeds on both modules; what differs is whether the core counts that
    // output. applyMinPos() makes it visible: 0 on module 0, empty on module 1.
    void universalIo()
    {
        QFETCH(int, module);
        QFETCH(bool, available);
        load();
        const auto output = node(Paths::envDevicesTxio8ZpeUioUioType2(module, 1));
        // Present before the valve core: availability watches the outputs it found.
        QVERIFY(output->dataPoint<Data::Tree::NodeParam>(ParamClass::AnalogSignalSrc));
        const auto valve = makeValve();
        QVERIFY(wire(output));
        QCOMPARE(valve->isAvailable(), available);
        valve->applyMinPos();
        QCOMPARE(valvePos()->content(), available ? Position(0.0) : Position());
    }

    // One valveConfigChanged per manual or emergency position change, none for the position.
    void configChanged()
    {
        load();
        const auto valve = makeValve();
        QSignalSpy config(valve.get(), &ValveCore::valveConfigChanged);
        QCOMPARE(manualPos()->setContent(42.0), Data::Tree::DataPointError::None);
        QCOMPARE(config.count(), 1);
        QCOMPARE(emcyPos()->setContent(43.0), Data::Tree::DataPointError::None);
        QCOMPARE(config.count(), 2);
        valvePos()->setContent(10.0);
        QCOMPARE(config.count(), 2);
    }

    // The band Tmin ± H opens the bypass as the outlet cools; the limit caps the opening.
    void band_data()
    {
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<double>("celsius");
        QTest::addColumn<double>("expected");
        for (const bool fahrenheit : { false, true }) {
            const char *tree = fahrenheit ? "°F" : "°C";
            const QList<QPair<double, double>> free { { 17, 100 }, { 18, 100 }, { 19, 75 }, { 20, 50 }, { 21.5, 12.5 },
                { 22, 0 } };
            for (const auto &[temp, pos] : free)
                QTest::addRow("%s, %g °C", tree, temp) << fahrenheit << false << temp << pos;
            // Below Tmin − H the opening stays at the limit, above Tmin + H closed.
            const QList<QPair<double, double>> limited { { 10, 60 }, { 17, 60 }, { 18, 60 }, { 20, 30 }, { 22, 0 },
                { 23, 0 } };
            for (const auto &[temp, pos] : limited)
                QTest::addRow("%s, limit 60 %%, %g °C", tree, temp) << fahrenheit << true << temp << pos;
        }
    }
    void band()
    {
        QFETCH(bool, fahrenheit);
        QFETCH(bool, limit);
        QFETCH(double, celsius);
        QFETCH(double, expected);
        load(fahrenheit);
        // An absolute temperature needs factor and offset, 19 °C being 66.2 °F, while the
        // hysteresis below takes the factor only. Both trees must then reach the same position.
        const auto toTree = [&](double c) { return fahrenheit ? c * 1.8 + 32 : c; };
        setBand(toTree(20), fahrenheit ? 3.6 : 2, toTree(celsius));
        // The limit value is stored in every row; the switch alone decides whether it applies,
        // which the rows without a limit rely on.
        QCOMPARE(limitNode()->dataPoint<Float64Param>(ParamClass::LimitBypassValvePosMax)->setContent(60.0),
            Data::Tree::DataPointError::None);
        setLimitSwitch(limit);
        const auto core = makeBypass();
        core->process();
        comparePosition(valvePos()->content(), expected);
        QCOMPARE(limitActive(), std::optional(limit));
        QCOMPARE(emcyActive(), std::optional(false));
    }

    // Start-up closes the valve whatever else holds; manual mode takes the manual position; both
    // leave the limit and emergency flags false.
    void startupAndManual_data()
    {
        QTest::addColumn<std::optional<bool>>("startupState");
        QTest::addColumn<std::optional<bool>>("manual");
        QTest::addColumn<Position>("expected");
        QTest::newRow("start-up") << std::optional(false) << std::optional(true) << Position(0.0);
        QTest::newRow("manual") << std::optional(true) << std::optional(true) << Position(35.0);
        QTest::newRow("start-up unknown, manual") << std::optional<bool>() << std::optional(true) << Position(35.0);
        QTest::newRow("manual unknown: band") << std::optional(true) << std::optional<bool>() << Position(75.0);
    }
    void startupAndManual()
    {
        QFETCH(std::optional<bool>, startupState);
        QFETCH(std::optional<bool>, manual);
        QFETCH(Position, expected);
        load();
        setBand(20, 2, 19);
        setLimitSwitch(true);
        QCOMPARE(manualPos()->setContent(35.0), Data::Tree::DataPointError::None);
        // A limit of 100 leaves the band's 75 % as it is, so the limit flag can be checked without
        // changing the expected position.
        QCOMPARE(limitNode()->dataPoint<Float64Param>(ParamClass::LimitBypassValvePosMax)->setContent(100.0),
            Data::Tree::DataPointError::None);
        const auto core = makeBypass();
        startupDone()->setContent(startupState);
        manualMode()->setContent(manual);
        core->process();
        comparePosition(valvePos()->content(), expected);
        // Only the row that falls through to the band expects the limit flag, although the switch
        // is on in all of them.
        const bool automatic = expected == Position(75.0);
        QCOMPARE(limitActive(), std::optional(automatic));
        QCOMPARE(emcyActive(), std::optional(false));
    }

    // BypassValveOn false closes the valve; an empty one leaves the band in charge.
    void bypassOff_data()
    {
        QTest::addColumn<std::optional<bool>>("on");
        QTest::addColumn<Position>("expected");
        QTest::newRow("off") << std::optional(false) << Position(0.0);
        QTest::newRow("empty") << std::optional<bool>() << Position(75.0);
    }
    // setBand() switches the bypass on, so the state under test is written after it. At 19 °C the
    // band asks for (22 - 19) / 4 = 75 %, which an empty switch must still deliver.
    void bypassOff()
    {
        QFETCH(std::optional<bool>, on);
        QFETCH(Position, expected);
        load();
        setBand(20, 2, 19);
        const auto core = makeBypass();
        bypassPoint<BoolParam>(ParamClass::BypassValveOn)->setContent(on);
        core->process();
        comparePosition(valvePos()->content(), expected);
        QCOMPARE(emcyActive(), std::optional(false));
    }

    // The limit switch and the bypass switch act at once; Tmin waits for the next step.
    void whenChangesTakeEffect()
    {
        load();
        setBand(20, 2, 18);
        QCOMPARE(limitNode()->dataPoint<Float64Param>(ParamClass::LimitBypassValvePosMax)->setContent(60.0),
            Data::Tree::DataPointError::None);
        setLimitSwitch(false);
        const auto core = makeBypass();
        core->process();
        comparePosition(valvePos()->content(), 100.0);

        // No process() follows this write: the core has to react to the switch by itself, taking
        // the full opening from 100 to 60.
        setLimitSwitch(true);
        comparePosition(valvePos()->content(), 60.0);
        QCOMPARE(limitActive(), std::optional(true));

        // The new band is 16 ± 2, so 18 °C lies on its upper edge and the valve should close. The
        // position stays at 60 until process() reads the new Tmin.
        QCOMPARE(bypassPoint<Float64Param>(ParamClass::BypassValveTempMin)->setContent(16.0),
            Data::Tree::DataPointError::None);
        comparePosition(valvePos()->content(), 60.0);
        core->process();
        comparePosition(valvePos()->content(), 0.0);
    }

    // No band width or no outlet temperature: no position, and so no signal.
    void noBand_data()
    {
        QTest::addColumn<double>("hyst");
        QTest::addColumn<Position>("temp");
        QTest::newRow("H 0") << 0.0 << Position(19.0);
        QTest::newRow("no outlet temperature") << 2.0 << Position();
    }
    void noBand()
    {
        QFETCH(double, hyst);
        QFETCH(Position, temp);
        load();
        setBand(20, hyst, temp);
        const auto core = makeBypass();
        core->process();
        QCOMPARE(valvePos()->content(), std::nullopt);
        QCOMPARE(signal()->content(), std::nullopt);
    }

    // The outlet of coil `coil` too cold for the delay: the bypass valve's emergency through the
    // flow control, its event row for that coil, the emergency position, and the way back.
    void emergency_data()
    {
        QTest::addColumn<int>("coil");
        QTest::newRow("coil 0") << 0;
        QTest::newRow("coil 2") << 2;
    }
    void emergency()
    {
        QFETCH(int, coil);
        TestSupport::ManualClock clock;
        load();
        QVERIFY(wire(analogOutput(), coil));
        // Three coils make the flow control build its own cores for coils 0 to 2, the ones under
        // test here; makeBypass() would add a second core for the same valve.
        QCOMPARE(node(Paths::heatExchangerCoils())->dataPoint<Int64Param>(ParamClass::CoilCount)->setContent(3),
            Data::Tree::DataPointError::None);
        const auto emcyNode = node(Paths::flowControlFeaturesEmcyOperationForBypassValve(coil));
        const auto set = [&](ParamClass::Id id, double value) {
            QCOMPARE(emcyNode->dataPoint<Float64Param>(id)->setContent(value), Data::Tree::DataPointError::None);
        };
        set(ParamClass::BypassValveEmcyTempMin, 5);
        set(ParamClass::BypassValveEmcyTempMax, 40);
        set(ParamClass::BypassValveEmcyTempHyst, 2);
        set(ParamClass::BypassValveEmcyPos, 40);
        QCOMPARE(emcyNode->dataPoint<Int64Param>(ParamClass::BypassValveEmcyAlarmDelay)->setContent(10),
            Data::Tree::DataPointError::None);
        const auto bypass = [&](ParamClass::Id id) { return bypassNode(coil)->dataPoint<Float64Param>(id); };
        QCOMPARE(bypass(ParamClass::BypassValveTempMin)->setContent(20.0), Data::Tree::DataPointError::None);
        QCOMPARE(bypass(ParamClass::BypassValveTempHyst)->setContent(2.0), Data::Tree::DataPointError::None);
        QCOMPARE(bypassNode(coil)->dataPoint<BoolParam>(ParamClass::BypassValveOn)->setContent(true),
            Data::Tree::DataPointError::None);
        const auto emcyFlag = emcyNode->dataPoint<BoolProcessData>(ParamClass::BypassValveEmcyAlarmActive);
        const auto oneValve = node(Paths::flowControlFeaturesDiagnosis())
                                  ->dataPoint<BoolProcessData>(ParamClass::OneValveEmcyAlarmActive);
        // The temperature is given time to reach the monitor before the step, so that the step
        // works with the monitor's current state.
        const auto step = [&](double temp) {
            outletTemp(coil)->setContent(temp);
            settle();
            m_flowControl->process();
        };

        step(20);
        // 4 °C is below the emergency minimum of 5, but the delay has not run out, so the band
        // still rules: (22 - 4) / 4 is above 1 and opens the valve fully.
        step(4);
        comparePosition(valvePos(coil)->content(), 100.0);
        QCOMPARE(emcyFlag->content(), std::optional(false));

        clock.advance(std::chrono::seconds(10));
        // The delay of 10 runs on the manual clock, while the 2000 ms are real time for the event
        // loop to deliver the alarm.
        QTRY_VERIFY_WITH_TIMEOUT(emcyAlarmOf(coil), 2000);
        // The emergency monitor counts its delay down unseen: it has no remaining delay to show.
        QCOMPARE(emcyNode->findDataPoint(ParamClass::MonitorAlarmDelayRemaining), nullptr);
        m_flowControl->process();
        QCOMPARE(emcyFlag->content(), std::optional(true));
        QCOMPARE(oneValve->content(), std::optional(true));
        comparePosition(valvePos(coil)->content(), 40.0);
        QCOMPARE(emcyEvents(), QStringList { QStringLiteral("38 %1 open").arg(coil) });

        // 6 °C is above the minimum of 5 but below 5 + 2 = 7, so the hysteresis holds the
        // emergency. At 7 it ends and the band takes over with 100 %.
        step(6);
        comparePosition(valvePos(coil)->content(), 40.0);
        step(7);
        m_flowControl->process();
        QCOMPARE(emcyFlag->content(), std::optional(false));
        QCOMPARE(oneValve->content(), std::optional(false));
        comparePosition(valvePos(coil)->content(), 100.0);
        // Still a single row: the end of the emergency fills in the stop of the open event instead
        // of adding another one.
        QCOMPARE(emcyEvents(), QStringList { QStringLiteral("38 %1 stopped").arg(coil) });

        // Switched off, the valve knows no emergency and closes.
        step(4);
        clock.advance(std::chrono::seconds(10));
        // The alarm has to stand before the bypass is switched off, otherwise a false flag
        // afterwards would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(emcyAlarmOf(coil), 2000);
        QCOMPARE(bypassNode(coil)->dataPoint<BoolParam>(ParamClass::BypassValveOn)->setContent(false),
            Data::Tree::DataPointError::None);
        settle();
        m_flowControl->process();
        QCOMPARE(emcyFlag->content(), std::optional(false));
        comparePosition(valvePos(coil)->content(), 0.0);
    }
};

// Runs with a QCoreApplication and no GUI, which is enough for the event loop that settle() and
// the timed checks need.
QTEST_GUILESS_MAIN(TestValveCore)
#include "tst_valvecore.moc"
