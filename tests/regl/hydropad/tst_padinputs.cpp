// The pad control's small cores on the unit's tree: the release inputs, the manual mode, the
// external drain and surge requests, the drain-valve output and the pad fan control value.
#include "HydroPadRig.h"
#include "data/tree/DataPointError.h"
#include "data/tree/UnitType.h"
#include "data/tree/param/NodeParam.h"
#include "regl/hydropad/PadDrainValveCore.h"
#include "regl/hydropad/PadExtDrainCore.h"
#include "regl/hydropad/PadExtSurgeCore.h"
#include "regl/hydropad/PadFanCvCore.h"
#include "regl/hydropad/PadFullLoadReleaseCore.h"
#include "regl/hydropad/PadManualModeCore.h"
#include "regl/hydropad/PadReleaseCore.h"
#include "support/LogCapture.h"
#include "util/OptionalConversions.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::DataPointError;
using Data::Tree::Float64ProcessData;
using Data::Tree::ParamClass;
using Opt = std::optional<bool>;
using OptD = std::optional<double>;
using TestSupport::UnitTree;
namespace Paths = Data::Tree::Paths;

// Each test places a core on its node, drives it through the data points it reads and looks at the
// output points straight afterwards, without processing events. The cores therefore have to react
// within the writing call. Several tests also destroy the core and check which points are emptied
// with it and which keep their content.
class TestPadInputs : public QObject
{
    Q_OBJECT

    std::unique_ptr<UnitTree> m_tree;

    // The signal is written into the device's point directly, in place of a real input being read.
    std::shared_ptr<BoolProcessData> input(int index) const
    {
        return m_tree->point<BoolProcessData>(Paths::envDevicesIocDigitalInput(index), ParamClass::DigitalSignalValue);
    }
    // Makes the switch take its signal from the given input. A failing QVERIFY leaves only this
    // helper, so the calling test would go on with nothing selected.
    void select(const Data::Tree::PurePath &switchPath, int index) const
    {
        QVERIFY(UnitTree::select(m_tree->node(switchPath), ParamClass::DigitalInputSrc,
            m_tree->node(Paths::envDevicesIocDigitalInput(index))));
    }
    template<typename T>
    std::shared_ptr<T> point(const Data::Tree::PurePath &path, ParamClass::Id id) const
    {
        return m_tree->point<T>(path, id);
    }
    std::shared_ptr<Float64ProcessData> padFanCv() const
    {
        return point<Float64ProcessData>(Paths::hydroPadRegulation(), ParamClass::PadFanCv);
    }
    // Counted from 0: with a fan group count of 2 the groups 0 and 1 take part.
    std::shared_ptr<Float64ProcessData> fanGroupCv(int group) const
    {
        return point<Float64ProcessData>(Paths::motorManagementRegulationForFanGroupFanCv(group), ParamClass::FanCv);
    }
    // Takes an optional, so that a test can also write an empty count.
    void setFanGroupCount(std::optional<long long> count) const
    {
        point<Data::Tree::Int64ProcessData>(Paths::heatExchangerFans(), ParamClass::FanGroupCount)->setContent(count);
    }
    void setMotorManagementActive(Opt active) const
    {
        point<BoolProcessData>(Paths::motorManagement(), ParamClass::MotorManagementActive)->setContent(active);
    }

private slots:
    // Registered under the name as it is written here, so that the spies on contentChanged can
    // resolve and store the argument type.
    void initTestCase() { qRegisterMetaType<BoolProcessData::ContentType>("BoolProcessData::ContentType"); }
    void init()
    {
        m_tree = std::make_unique<UnitTree>();
        // A failure in init() makes Qt Test skip the test function, so no test runs on an invalid
        // tree.
        QVERIFY(m_tree->isValid());
    }
    void cleanup() { m_tree.reset(); }

    // Released without a usable signal; otherwise the signal, inverted on request. The two release
    // cores do not touch each other's output.
    void release_data()
    {
        QTest::addColumn<bool>("fullLoad");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<Opt>("signal");
        QTest::addColumn<bool>("invert");
        QTest::addColumn<bool>("expected");
        // The same six cases run for both cores, twelve rows in all; only the paths and output ids
        // differ between them.
        for (bool fullLoad : { false, true }) {
            const char *name = fullLoad ? "full load" : "wetting";
            // The input itself holds false, but no switch points at it, so it must not block the
            // release.
            QTest::addRow("%s: no signal", name) << fullLoad << false << Opt(false) << false << true;
            // Inversion applies to a known value only. An empty signal counts as no signal, and
            // the release stays true although the row asks for inversion.
            QTest::addRow("%s: signal empty", name) << fullLoad << true << Opt() << true << true;
            QTest::addRow("%s: signal off", name) << fullLoad << true << Opt(false) << false << false;
            QTest::addRow("%s: signal off, inverted", name) << fullLoad << true << Opt(false) << true << true;
            QTest::addRow("%s: signal on", name) << fullLoad << true << Opt(true) << false << true;
            // The counterpart of the plain off signal: true inverted gives false, and these two
            // cases are the only ones that block.
            QTest::addRow("%s: signal on, inverted", name) << fullLoad << true << Opt(true) << true << false;
        }
    }
    void release()
    {
        QFETCH(bool, fullLoad);
        QFETCH(bool, selected);
        QFETCH(Opt, signal);
        QFETCH(bool, invert);
        QFETCH(bool, expected);
        const auto releaseNode = m_tree->node(Paths::hydroPadRegulationPadRelease());
        const auto fullLoadNode = m_tree->node(Paths::hydroPadRegulationPadWaterFlowSpPadFullLoadPadFullLoadRelease());
        const auto switchPath = fullLoad
            ? Paths::hydroPadRegulationPadWaterFlowSpPadFullLoadPadFullLoadReleaseSwitchPadFullLoadRelease()
            : Paths::hydroPadRegulationPadReleaseSwitchPadRelease();
        // The output under test and that of the second core swap roles with the row, so each core
        // is once the tested one and once the bystander.
        const auto output = (fullLoad ? fullLoadNode : releaseNode)
                                ->dataPoint<BoolProcessData>(
                                    fullLoad ? ParamClass::PadFullLoadReleaseActive : ParamClass::PadReleaseActive);
        const auto other = (fullLoad ? releaseNode : fullLoadNode)
                               ->dataPoint<BoolProcessData>(
                                   fullLoad ? ParamClass::PadReleaseActive : ParamClass::PadFullLoadReleaseActive);
        // Both cores live during every row; otherwise the check on the other output would prove
        // nothing.
        Regl::Hydropad::PadReleaseCore release(releaseNode);
        Regl::Hydropad::PadFullLoadReleaseCore fullLoadRelease(fullLoadNode);
        // Selected after the cores were built: they have to notice a new source, not only the one
        // present at construction.
        if (selected)
            select(switchPath, 2);
        input(2)->setContent(signal);
        QCOMPARE(point<BoolParam>(switchPath, ParamClass::SignalInvert)->setContent(invert), DataPointError::None);
        QCOMPARE(output->content(), Opt(expected));
        // The other core's switch was never given a source, so it stays released even in rows that
        // block the tested one.
        QCOMPARE(other->content(), Opt(true));
    }

    void releaseEmptiesItsOutputWhenGone()
    {
        const auto node = m_tree->node(Paths::hydroPadRegulationPadRelease());
        auto release = std::make_unique<Regl::Hydropad::PadReleaseCore>(node);
        QCOMPARE(node->dataPoint<BoolProcessData>(ParamClass::PadReleaseActive)->content(), Opt(true));
        // The output goes from true to empty and not to false, so a reader can tell a missing core
        // from a withheld release.
        release.reset();
        QCOMPARE(node->dataPoint<BoolProcessData>(ParamClass::PadReleaseActive)->content(), Opt());
    }

    // PadManualModeActive follows PadManualModeOn in the same call, an empty value included.
    void manualMode()
    {
        const auto node = m_tree->node(Paths::hydroPadFeaturesManualMode());
        const auto on = node->dataPoint<BoolParam>(ParamClass::PadManualModeOn);
        const auto active = node->dataPoint<BoolProcessData>(ParamClass::PadManualModeActive);
        auto core = std::make_unique<Regl::Hydropad::PadManualModeCore>(node);
        // Compares with whatever the parameter holds in a new tree, so the test does not depend on
        // a default; the core has to take it over at construction.
        QCOMPARE(active->content(), on->content());
        QCOMPARE(on->setContent(true), DataPointError::None);
        QCOMPARE(active->content(), Opt(true));
        core.reset();
        QCOMPARE(active->content(), Opt());
        // Only the process value ends with the core. The parameter is a setting and keeps what was
        // written.
        QCOMPARE(on->content(), Opt(true));
    }

    // The bus request overrides the digital input; an empty bus value is no request.
    void externalDrain_data()
    {
        QTest::addColumn<Opt>("bus");
        QTest::addColumn<Opt>("signal");
        QTest::addColumn<bool>("invert");
        QTest::addColumn<bool>("expected");
        QTest::newRow("bus on, input off") << Opt(true) << Opt(false) << false << true;
        // The two sources are joined by OR: a bus value of false does not suppress a request from
        // the input.
        QTest::newRow("bus off, input on") << Opt(false) << Opt(true) << false << true;
        QTest::newRow("bus off, input off") << Opt(false) << Opt(false) << false << false;
        QTest::newRow("bus empty, input empty") << Opt() << Opt() << false << false;
        QTest::newRow("bus off, input on, inverted") << Opt(false) << Opt(true) << true << false;
        // Inversion belongs to the digital input alone. The input's true becomes false here, while
        // the bus request stays true and decides; inverting the joined result would give false.
        QTest::newRow("bus on, input on, inverted") << Opt(true) << Opt(true) << true << true;
    }
    void externalDrain()
    {
        QFETCH(Opt, bus);
        QFETCH(Opt, signal);
        QFETCH(bool, invert);
        QFETCH(bool, expected);
        const auto node = m_tree->node(Paths::hydroPadFeaturesPadExtDrain());
        const auto active = node->dataPoint<BoolProcessData>(ParamClass::PadExtDrainActive);
        auto core = std::make_unique<Regl::Hydropad::PadExtDrainCore>(node);
        select(Paths::hydroPadFeaturesPadExtDrainStartPadExtDrain(), 3);
        input(3)->setContent(signal);
        QCOMPARE(point<BoolParam>(Paths::hydroPadFeaturesPadExtDrainStartPadExtDrain(), ParamClass::SignalInvert)
                     ->setContent(invert),
            DataPointError::None);
        // A row with an empty bus value writes nothing, so the parameter keeps the content it has
        // in a new tree.
        if (bus)
            QCOMPARE(node->dataPoint<BoolParam>(ParamClass::PadBusExtDrain)->setContent(*bus), DataPointError::None);
        QCOMPARE(active->content(), Opt(expected));
        // The getter gives a plain bool for the same state as the data point and must agree with
        // it in each row.
        QCOMPARE(core->isPadExtDrainRequested(), expected);
        core.reset();
        QCOMPARE(active->content(), Opt());
    }

    // A stored request is taken over; surge wetting that ends, however, clears it within the call.
    void externalSurge_data()
    {
        QTest::addColumn<Opt>("surgeFrom");
        QTest::addColumn<Opt>("surgeTo");
        QTest::addColumn<bool>("cleared");
        // The rows follow one rule: a change of the surge state to anything but true clears the
        // request, whether it ends, gets lost or is first written as false.
        QTest::newRow("surge starts") << Opt(false) << Opt(true) << false;
        QTest::newRow("surge ends") << Opt(true) << Opt(false) << true;
        QTest::newRow("surge state lost") << Opt(true) << Opt() << true;
        // No surge was running before, yet the request is cleared: the new state counts, not a
        // drop from true.
        QTest::newRow("first state written") << Opt() << Opt(false) << true;
    }
    void externalSurge()
    {
        QFETCH(Opt, surgeFrom);
        QFETCH(Opt, surgeTo);
        QFETCH(bool, cleared);
        const auto node = m_tree->node(Paths::hydroPadFeaturesPadSurge());
        const auto surgeActive = node->dataPoint<BoolProcessData>(ParamClass::PadSurgeActive);
        const auto bus = node->dataPoint<BoolParam>(ParamClass::PadBusExtSurge);
        const auto active = node->dataPoint<BoolProcessData>(ParamClass::PadExtSurgeActive);
        // Written before the core exists. In the first row the state is already false at
        // construction and the request still survives, so only a change clears it, not a false
        // that is merely standing there.
        surgeActive->setContent(surgeFrom);
        QCOMPARE(bus->setContent(true), DataPointError::None);
        auto core = std::make_unique<Regl::Hydropad::PadExtSurgeCore>(node);
        // The request stored in the bus parameter is visible as soon as the core is built.
        QCOMPARE(active->content(), Opt(true));
        QSignalSpy activeChanges(active.get(), &BoolProcessData::contentChanged);
        surgeActive->setContent(surgeTo);
        // Clearing reaches the stored parameter too; emptying the active flag alone would bring
        // the request back with the next core.
        QCOMPARE(bus->content(), Opt(!cleared));
        QCOMPARE(active->content(), Opt(!cleared));
        // Clearing gives a single change, from true to false. When a surge starts, the request is
        // already shown and nothing may be reported.
        QCOMPARE(activeChanges.count(), cleared ? 1 : 0);
        core.reset();
        QCOMPARE(active->content(), Opt());
        // Destroying the core leaves the parameter alone: a request that was not cleared is still
        // stored for the next core.
        QCOMPARE(bus->content(), Opt(!cleared));
    }

    // The command reaches the output's signal value; the same value again changes nothing.
    void drainValve()
    {
        const auto node = m_tree->node(Paths::hydroPadRegulation());
        const auto command = node->dataPoint<BoolProcessData>(ParamClass::PadDrainValveClose);
        const auto signal
            = point<BoolProcessData>(Paths::hydroPadRegulationPadDrainValveClose(), ParamClass::DigitalSignalValue);
        // The setter writes the command point on the regulation node, and the digital output's
        // signal follows from it. The two points are checked separately because they end
        // differently.
        auto core = std::make_unique<Regl::Hydropad::PadDrainValveCore>(node);
        QSignalSpy signalChanges(signal.get(), &BoolProcessData::contentChanged);
        core->setPadDrainValveClose(true);
        core->setPadDrainValveClose(true);
        QCOMPARE(signal->content(), Opt(true));
        QCOMPARE(signalChanges.count(), 1);
        // An empty command is handed on as empty; it must not turn into false, which would be a
        // real command.
        core->setPadDrainValveClose(std::nullopt);
        QCOMPARE(command->content(), Opt());
        QCOMPARE(signal->content(), Opt());
        // Gives both points a known false just before the core goes, so the difference below is
        // visible: the signal is emptied while the command keeps its last value.
        core->setPadDrainValveClose(false);
        core.reset();
        QCOMPARE(signal->content(), Opt());
        QCOMPARE(command->content(), Opt(false));
    }

    // Motor management active: the largest fan group, following every change. NaN: empty.
    void fanCvOfFanGroups_data()
    {
        // The columns are doubles, so NaN stands for an empty value in the rows; it is converted
        // before writing and never reaches a data point.
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<double>("expected");
        QTest::newRow("40 and 60") << 40.0 << 60.0 << 60.0;
        // The same numbers the other way round: the result must not depend on which group comes
        // first or was written last.
        QTest::newRow("60 and 40") << 60.0 << 40.0 << 60.0;
        QTest::newRow("empty and 30") << qQNaN() << 30.0 << 30.0;
        // Empty and not 0: a group without a value is left out, and with none remaining there is
        // no maximum.
        QTest::newRow("both empty") << qQNaN() << qQNaN() << qQNaN();
    }
    void fanCvOfFanGroups()
    {
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(double, expected);
        setMotorManagementActive(true);
        setFanGroupCount(2);
        // Built before the fan values are written, so the result has to come from following the
        // changes.
        Regl::Hydropad::PadFanCvCore core(m_tree->node(Paths::hydroPadRegulation()));
        fanGroupCv(0)->setContent(std::isnan(first) ? OptD() : OptD(first));
        fanGroupCv(1)->setContent(std::isnan(second) ? OptD() : OptD(second));
        // The conversion is needed for the comparison as well, since NaN is unequal even to
        // itself.
        QCOMPARE(padFanCv()->content(), std::isnan(expected) ? OptD() : OptD(expected));
    }

    void fanCvFollowsAndRebinds()
    {
        setMotorManagementActive(true);
        setFanGroupCount(1);
        fanGroupCv(0)->setContent(40.0);
        fanGroupCv(1)->setContent(60.0);
        auto core = std::make_unique<Regl::Hydropad::PadFanCvCore>(m_tree->node(Paths::hydroPadRegulation()));
        // With a count of 1 only group 0 takes part, so the 60 already waiting in group 1 must not
        // show.
        QCOMPARE(padFanCv()->content(), OptD(40.0));
        // Raising the count binds group 1 at once and takes its present value: the larger of 40
        // and 60 is 60.
        setFanGroupCount(2);
        QCOMPARE(padFanCv()->content(), OptD(60.0));
        // The maximum is formed anew and can fall: 40 and 20 give 40, not the 60 seen earlier.
        fanGroupCv(1)->setContent(20.0);
        QCOMPARE(padFanCv()->content(), OptD(40.0));
        // Inactive: the source node's value; the fan groups no longer reach it.
        const auto source = m_tree->node(Paths::envSensorsFanCvSignal(0));
        // Selected and filled while motor management is still active, so the switch below has a
        // value ready and no later write is needed to show it.
        QVERIFY(UnitTree::select(m_tree->node(Paths::hydroPadRegulation()), ParamClass::PadFanCvSrc, source));
        source->dataPoint<Float64ProcessData>(ParamClass::FanCv)->setContent(55.0);
        setMotorManagementActive(false);
        QCOMPARE(padFanCv()->content(), OptD(55.0));
        // Larger than the source's 55, so a fan group that was still connected would be noticed.
        fanGroupCv(0)->setContent(90.0);
        QCOMPARE(padFanCv()->content(), OptD(55.0));
        core.reset();
        QCOMPARE(padFanCv()->content(), OptD());
    }

    // A count without a usable value, outside the Count unit, 0 or empty binds no group; one out
    // of range is limited to the catalogue's two groups, with a warning.
    void fanGroupCount_data()
    {
        // An optional in the column keeps an empty count apart from 0. Both bind no group and
        // neither counts as out of range, so no warning is expected for them.
        QTest::addColumn<std::optional<long long>>("count");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("warned");
        QTest::newRow("0") << std::optional<long long>(0) << qQNaN() << false;
        QTest::newRow("empty") << std::optional<long long>() << qQNaN() << false;
        // Limited to 0 from below, which again leaves the output empty, but this time with the
        // warning.
        QTest::newRow("negative") << std::optional<long long>(-1) << qQNaN() << true;
        // Limited to 2, so groups 0 and 1 are bound and the larger of 40 and 60 is the result.
        QTest::newRow("3") << std::optional<long long>(3) << 60.0 << true;
    }
    void fanGroupCount()
    {
        QFETCH(std::optional<long long>, count);
        QFETCH(double, expected);
        QFETCH(bool, warned);
        setMotorManagementActive(true);
        fanGroupCv(0)->setContent(40.0);
        fanGroupCv(1)->setContent(60.0);
        Regl::Hydropad::PadFanCvCore core(m_tree->node(Paths::hydroPadRegulation()));
        // Started after the core was built, so only a warning caused by the new count is captured.
        TestSupport::LogCapture log;
        setFanGroupCount(count);
        QCOMPARE(padFanCv()->content(), std::isnan(expected) ? OptD() : OptD(expected));
        // Checks both directions: rows without an expected warning fail if one is logged.
        QCOMPARE(log.contains(QStringLiteral("Fan group count out of range")), warned);
    }

    void fanGroupCountOutsideCount()
    {
        // The unit has to be changed before the tree is set up, so this test needs a tree of its
        // own. The helpers of this class work on m_tree and would miss it, hence the points are
        // fetched from the local tree throughout.
        UnitTree tree([](const TestSupport::DataTreeFixture &fixture) {
            fixture.exec(TestSupport::DataTreeFixture::unitScript(ParamClass::FanGroupCount, "param_int64_classes",
                Data::Tree::UnitType::Hour));
        });
        tree.point<BoolProcessData>(Paths::motorManagement(), ParamClass::MotorManagementActive)->setContent(true);
        // A count of 1 is in range and would give the 40 of group 0; only the unit, hours instead
        // of a count, makes it unusable.
        tree.point<Data::Tree::Int64ProcessData>(Paths::heatExchangerFans(), ParamClass::FanGroupCount)
            ->setContent(1LL);
        tree.point<Float64ProcessData>(Paths::motorManagementRegulationForFanGroupFanCv(0), ParamClass::FanCv)
            ->setContent(40.0);
        Regl::Hydropad::PadFanCvCore core(tree.node(Paths::hydroPadRegulation()));
        // Empty is the expected result although motor management is active and the fan group holds
        // a value.
        QCOMPARE(tree.point<Float64ProcessData>(Paths::hydroPadRegulation(), ParamClass::PadFanCv)->content(), OptD());
    }
};

QTEST_GUILESS_MAIN(TestPadInputs)
#include "tst_padinputs.moc"
