/*
 * Brings the takeover value, the maintenance run and the group's own FanCv down to one output
 * value and hands it to the state of the current drive type. Setters and watched data points lead
 * to a few update methods, which settle the activity flags before the output where both are
 * affected. LcmmActive and NoiseBalancerActive are written here and watched by the EC state, so
 * writing a flag can swap its balancer and bring a further output before the write returns. The
 * chart alone holds whether a maintenance run is on: the core submits events to it and acts when
 * it enters or leaves the run.
 */
#include "regl/fangroup/FanGroupCore.h"

#include "FanGroupSc.h"
#include "data/enum/FanDriveType.h"
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "env/sen/QuantityUnits.h"
#include "regl/blocks/CatalogueIndex.h"
#include "regl/blocks/UnitValues.h"
#include "regl/coil/CoilCore.h"
#include "regl/coil/FanCvOutput.h"
#include "regl/fangroup/AnalogFanGroupState.h"
#include "regl/fangroup/EcFanGroupState.h"
#include "regl/fangroup/FanDriveCvCore.h"
#include "regl/fangroup/FanView.h"
#include "regl/fangroup/NullFanGroupState.h"
#include "regl/motor/MaintenanceRunCore.h"
#include "util/Disconnector.h"
#include "util/Logging.h"
#include "util/OptionalDebug.h"

#include <algorithm>
#include <limits>

namespace Regl {

namespace {

using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;
namespace Paths = Data::Tree::Paths;

// Below this an own control value leaves the fans standing.
constexpr double fanGroupMinOutputFanCv = 0.5;
// LcmmHyst in any other unit than Factor.
constexpr double fanGroupDefaultLcmmHyst = 1.0;
// Both names must match the states of the chart, as they are looked up by text.
const auto fanGroupMaintenanceRunState = QStringLiteral("maintenanceRun");
const auto fanGroupRegulationState = QStringLiteral("regulation");

} // namespace

std::unique_ptr<FanGroupCore> FanGroupCore::create(std::shared_ptr<Data::Tree::Node> node, FanRows fanRows, Coils coils,
    const HeatX::FanPositioner &positioner)
{
    // The check has to come before the constructor, whose initialisers already use the node and
    // build paths from its sub-index.
    if (!node || !isCatalogueIndex("fan group", node->subidx(), Paths::fanGroupCount))
        return nullptr;
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<FanGroupCore>(
        new FanGroupCore(std::move(node), std::move(fanRows), std::move(coils), positioner));
}

// The order of the members matters. The drive type, fan rows and positioner must stand before
// m_state, because createFanGroupState reads them. The FanCv output and the chart come after it,
// so the constructor of a group state must not ask the core for an output. The node is copied to
// the base and not moved, since the later initialisers still need it.
FanGroupCore::FanGroupCore(std::shared_ptr<Data::Tree::Node> node, FanRows fanRows, Coils coils,
    const HeatX::FanPositioner &positioner)
    : TreeProcessor(node)
    , m_fanActive(dataPointOf<Data::Tree::BoolProcessData>(node,
          Paths::heatExchangerFansFanGroupsFanGroup(nodeSubidx()), ParamClass::FanActive))
    , m_fanAirVolume(dataPointOf<Data::Tree::Float64ProcessData>(node,
          Paths::heatExchangerFansFanGroupsFanGroup(nodeSubidx()), ParamClass::FanAirVolume))
    , m_curPolicyEcFanCvMin(dataPointOf<Data::Tree::Float64ProcessData>(node,
          Paths::heatExchangerFansFanGroupsFanGroup(nodeSubidx()), ParamClass::CurPolicyEcFanCvMin))
    , m_outputFanGroupCv(dataPointOf<Data::Tree::Float64ProcessData>(node, ParamClass::OutputFanGroupCv))
    , m_lcmmActive(dataPointOf<Data::Tree::BoolProcessData>(node,
          Paths::motorManagementFeaturesLcmmForFanGroup(nodeSubidx()), ParamClass::LcmmActive))
    , m_noiseBalancerActive(dataPointOf<Data::Tree::BoolProcessData>(node,
          Paths::motorManagementFeaturesNoiseBalancerForFanGroup(nodeSubidx()), ParamClass::NoiseBalancerActive))
    , m_curFanDriveType(
          dataPointOf<Data::Tree::EnumProcessData>(node, Paths::heatExchangerFans(), ParamClass::CurFanDriveType))
    , m_fanCv(dataPointOf<Data::Tree::Float64ProcessData>(Data::Tree::childOf(node, Data::Tree::NodeClass::FanCv),
          ParamClass::FanCv))
    , m_outputFanSystemCv(dataPointOf<Data::Tree::Float64ProcessData>(node, Paths::motorManagementRegulation(),
          ParamClass::OutputFanSystemCv))
    , m_lcmmOn(dataPointOf<Data::Tree::BoolParam>(node, Paths::motorManagementFeaturesLcmmForFanGroup(nodeSubidx()),
          ParamClass::LcmmOn))
    , m_lcmmHyst(dataPointOf<Data::Tree::Float64Param>(node,
          Paths::motorManagementFeaturesLcmmForFanGroup(nodeSubidx()), ParamClass::LcmmHyst))
    , m_noiseBalancerOn(dataPointOf<Data::Tree::BoolParam>(node, Paths::motorManagementFeaturesNoiseBalancer(),
          ParamClass::NoiseBalancerOn))
    , m_startRampBegin(dataPointOf<Data::Tree::Float64Param>(node, Paths::motorManagementFeaturesNoiseBalancer(),
          ParamClass::NoiseBalancerFanCvStartRampBegin))
    , m_startRampEnd(dataPointOf<Data::Tree::Float64Param>(node, Paths::motorManagementFeaturesNoiseBalancer(),
          ParamClass::NoiseBalancerFanCvStartRampEnd))
    , m_stopRampBegin(dataPointOf<Data::Tree::Float64Param>(node, Paths::motorManagementFeaturesNoiseBalancer(),
          ParamClass::NoiseBalancerFanCvStopRampBegin))
    , m_stopRampEnd(dataPointOf<Data::Tree::Float64Param>(node, Paths::motorManagementFeaturesNoiseBalancer(),
          ParamClass::NoiseBalancerFanCvStopRampEnd))
    , m_noiseBalancerWeighting(noiseBalancerWeighting())
    , m_fanRows(std::move(fanRows))
    , m_coils(std::move(coils))
    , m_positioner(positioner)
    , m_state(createFanGroupState())
    , m_fanCvOutput(std::make_unique<FanCvOutput>(Data::Tree::childOf(node, Data::Tree::NodeClass::FanCv)))
    , m_maintenanceRunCore(MaintenanceRunCore::create(
          node->getNode(Paths::motorManagementFeaturesMaintenanceRunForFanGroup(nodeSubidx()))))
    , m_chart(std::make_unique<FanGroupSc>())
    , m_fanDriveCvCore(std::make_unique<FanDriveCvCore>(
          node->getNode(Paths::motorManagementFeaturesAnalogFanDriveForFanGroup(nodeSubidx()))))
{
    // Watching begins only now, when the chart, the state and the FanCv output that the slots use
    // all exist.
    watch(m_curFanDriveType, &FanGroupCore::onCurFanDriveTypeChanged);
    watch(m_fanCv, &FanGroupCore::onFanCvChanged);
    watch(m_outputFanSystemCv, &FanGroupCore::onOutputFanSystemCvChanged);
    watch(m_lcmmOn, &FanGroupCore::onLcmmOnChanged);
    watch(m_lcmmHyst, &FanGroupCore::onLcmmHystChanged);
    watch(m_noiseBalancerOn, &FanGroupCore::onNoiseBalancerOnChanged);
    for (const auto &ramp : { m_startRampBegin, m_startRampEnd, m_stopRampBegin, m_stopRampEnd })
        watch(ramp, &FanGroupCore::onOneNoiseBalancerFanCvRampChanged);
    // Start and stop requests share one slot, which judges by the chart's state which of the two
    // counts.
    if (m_maintenanceRunCore) {
        connect(m_maintenanceRunCore.get(), &MaintenanceRunCore::startRequestChanged, this,
            &FanGroupCore::updateMaintenanceRunEvents);
        connect(m_maintenanceRunCore.get(), &MaintenanceRunCore::stopRequestChanged, this,
            &FanGroupCore::updateMaintenanceRunEvents);
    }
    m_chart->connectToState(fanGroupMaintenanceRunState, this, &FanGroupCore::onMaintenanceRunChanged);
    m_firstRegulation = std::make_unique<Util::Disconnector>(
        m_chart->connectToState(fanGroupRegulationState, this, &FanGroupCore::onFirstRegulation));
    // The chart starts after its connections are made, so that the first entry into a state is not
    // missed.
    m_chart->start();

    updateMaintenanceRunEvents();
    // LCMM is decided before the noise balancer, which reads the result. The output comes last, so
    // that it passes through the balancer chosen by the flags and reaches the analog drive core as
    // well.
    updateLcmmActive();
    updateNoiseBalancerWeighting();
    updateNoiseBalancerActive();
    updateFanActive();
    updateFanAirVolume();
    updateOutputFanGroupCv();
}

// The group state goes before the published values are emptied: an EC state would rebuild its
// balancer on the emptied LcmmActive and output the group's value once more, an analog state would
// report its fans stopped instead of unknown.
FanGroupCore::~FanGroupCore()
{
    // Emptying FanCv can call onFanCvChanged, which hands an output to the state, so m_state must
    // still exist here.
    m_fanCvOutput->clear();
    // From here on the chart can no longer report the end of a run to a core that is being taken
    // apart.
    disconnect(m_chart.get(), nullptr, this, nullptr);
    m_state.reset();
    if (m_fanActive)
        m_fanActive->setContent(std::nullopt);
    // The core watches none of the data points it empties here, so no slot of its own runs without
    // a state. The analog drive core still lives and sees OutputFanGroupCv go empty.
    for (const auto &value : { m_fanAirVolume, m_outputFanGroupCv }) {
        if (value)
            value->setContent(std::nullopt);
    }
    for (const auto &active : { m_lcmmActive, m_noiseBalancerActive }) {
        if (active)
            active->setContent(std::nullopt);
    }
    m_connections.clear();
}

void FanGroupCore::setFanCv(double percent)
{
    // Nothing is output directly: the write changes the FanCv data point, and onFanCvChanged does
    // the rest.
    m_fanCvOutput->write(percent);
}

void FanGroupCore::setInverse(int direction)
{
    m_state->setInverse(direction);
}

void FanGroupCore::setMaxFanCv(std::optional<double> percent)
{
    // No maximum and a maximum of 0 % are different: the first leaves the maintenance run at 100
    // %, the second holds it at 0 %.
    if (m_maxFanCv == percent)
        return;
    qCDebug(logCategoryReglFanGroup).nospace() << "Setting max FanCv to " << percent;
    m_maxFanCv = percent;
    updateOutputFanGroupCv();
}

// A valid value ranks above an empty one; among equals the first coil wins.
double FanGroupCore::coilFanCv() const
{
    if (m_coils.empty())
        return defaultFanCv;
    // Coils at 30 %, none and 55 % give 55 %. Whether a coil is still awaited matters only when
    // not one of them has a value.
    std::optional<double> greatest;
    bool awaited = false;
    for (const auto *coil : m_coils) {
        const auto value = coil->fanCv();
        if (value && (!greatest || *value > *greatest))
            greatest = value;
        awaited = awaited || coil->fanCvAwaited();
    }
    if (greatest)
        return *greatest;
    // A coil whose first value is still to come holds the group where it stands (0 after a
    // start); full speed is for a value that is lost.
    return awaited ? fanCv() : bypassEmcyFanCv;
}

// Blocking LCMM can let the noise balancer start within the same call, as both flags are decided
// again.
void FanGroupCore::setLcmmBlocked(bool blocked)
{
    if (m_lcmmBlocked == blocked)
        return;
    m_lcmmBlocked = blocked;
    updateActivities();
}

// Blocking the noise balancer does not lift the limit it puts on LCMM, because isLcmmActive looks
// at NoiseBalancerOn and not at this block.
void FanGroupCore::setNoiseBalancerBlocked(bool blocked)
{
    if (m_noiseBalancerBlocked == blocked)
        return;
    m_noiseBalancerBlocked = blocked;
    updateActivities();
}

// A block also ends a run that is under way. The flags and the output follow when the chart leaves
// the run.
void FanGroupCore::setMaintenanceRunBlocked(bool blocked)
{
    if (m_maintenanceRunBlocked == blocked)
        return;
    m_maintenanceRunBlocked = blocked;
    updateMaintenanceRunEvents();
}

bool FanGroupCore::anyCoilReleaseActive() const
{
    // False for a group without coils.
    return std::any_of(m_coils.begin(), m_coils.end(), [](const CoilCore *coil) { return coil->releaseActive(); });
}

bool FanGroupCore::isInMaintenanceRun() const
{
    return m_chart->isActive(fanGroupMaintenanceRunState);
}

// A run starts only while the group stands still and ends as soon as the regulation wants air.
// Without a core the chart never enters the run, so onMaintenanceRunChanged needs no check.
void FanGroupCore::updateMaintenanceRunEvents()
{
    if (!m_maintenanceRunCore)
        return;
    // Both branches test the group's own FanCv and not the output, which a run itself raises and
    // which would therefore end the run at once. The limit is exactly 0: a FanCv of 0.3 % outputs
    // 0 % but still prevents or ends a run. Before the chart has entered a state neither branch
    // applies.
    if (m_chart->isActive(fanGroupRegulationState)) {
        if (!m_maintenanceRunBlocked && fanCv() <= 0.0 && m_maintenanceRunCore->startRequest())
            m_chart->submitEvent(QStringLiteral("maintenanceRun.start"));
    } else if (isInMaintenanceRun()) {
        if (m_maintenanceRunBlocked || fanCv() > 0.0 || m_maintenanceRunCore->stopRequest())
            m_chart->submitEvent(QStringLiteral("maintenanceRun.stop"));
    }
}

void FanGroupCore::updateFanActive()
{
    if (m_fanActive)
        m_fanActive->setContent(m_state->isFanActive());
}

void FanGroupCore::updateFanAirVolume()
{
    setMetricValue(m_fanAirVolume.get(), m_state->fanAirVolume(), Env::Sen::QuantityUnits::percent());
}

void FanGroupCore::updateCurPolicyEcFanCvMin()
{
    setMetricValue(m_curPolicyEcFanCvMin.get(), m_state->curPolicyEcFanCvMin(), Env::Sen::QuantityUnits::percent());
}

void FanGroupCore::onCurFanDriveTypeChanged()
{
    replaceFanGroupState();
}

void FanGroupCore::onFanCvChanged()
{
    // The flags come first so that the new value meets the right balancer. A FanCv above 0 then
    // asks the chart to end a run, and the output is computed from the state the chart is in at
    // that moment.
    updateActivities();
    updateMaintenanceRunEvents();
    updateOutputFanGroupCv();
}

void FanGroupCore::onOutputFanSystemCvChanged()
{
    // The flags need no update, as they depend on the group's own FanCv and not on the takeover
    // value.
    updateOutputFanGroupCv();
}

void FanGroupCore::onLcmmOnChanged()
{
    updateActivities();
}

void FanGroupCore::onLcmmHystChanged()
{
    // The noise balancer is decided again too, since it gives way to LCMM.
    updateActivities();
}

void FanGroupCore::onMaintenanceRunChanged(bool active)
{
    if (active)
        m_maintenanceRunCore->startRunning();
    else
        m_maintenanceRunCore->stopRunning();
    // Both flags are false during a run, so in an EC group the run's value goes through the simple
    // balancer.
    updateActivities();
    updateOutputFanGroupCv();
}

// The chart enters its first state from the event loop: a start request made before then would
// otherwise wait for the next change of a request or of FanCv.
void FanGroupCore::onFirstRegulation()
{
    // The slot serves once: dropping the connection keeps later returns from a maintenance run
    // from calling it.
    m_firstRegulation.reset();
    updateMaintenanceRunEvents();
}

void FanGroupCore::onNoiseBalancerOnChanged()
{
    updateActivities();
}

void FanGroupCore::onOneNoiseBalancerFanCvRampChanged()
{
    // The weighting is refreshed first because isNoiseBalancerActive reads the stored one.
    updateNoiseBalancerWeighting();
    updateActivities();
    updateOutputFanGroupCv();
}

double FanGroupCore::fanCv() const
{
    return m_fanCvOutput->fanCv().value_or(defaultFanCv);
}

// The takeover value wins over the maintenance run, which wins over the group's own value; only
// the maintenance run is limited by the maximum.
double FanGroupCore::outputFanGroupCv() const
{
    // What counts is that a value is there, so a takeover of 0 % stops the group even during a
    // run. A takeover of 0.3 % is passed on as it is, without the cut for small values below.
    if (const auto takeover = percentValue(m_outputFanSystemCv.get()))
        return *takeover;
    // With a maximum of 60 % the run gets 60 %, without one 100 %.
    if (isInMaintenanceRun())
        return m_maxFanCv ? std::min(maintenanceRunFanCv, *m_maxFanCv) : maintenanceRunFanCv;
    // An own value of 0.4 % becomes 0 %, while 0.5 % stays.
    const double own = fanCv();
    return own < fanGroupMinOutputFanCv ? 0.0 : own;
}

void FanGroupCore::updateOutputFanGroupCv()
{
    const double output = outputFanGroupCv();
    // The published value and the one given to the state come from the same computation and cannot
    // differ. m_state must be set here.
    setMetricValue(m_outputFanGroupCv.get(), output, Env::Sen::QuantityUnits::percent());
    m_state->setFanCv(output);
}

// With the noise balancer on, LCMM runs only up to the minimum control value scaled by LcmmHyst.
bool FanGroupCore::isLcmmActive() const
{
    if (m_lcmmBlocked || isInMaintenanceRun())
        return false;
    if (Data::Tree::contentOf(m_noiseBalancerOn) == true) {
        // A factor without content also falls back to 1.
        const double hyst = m_lcmmHyst && m_lcmmHyst->unitTypeId() == Data::Tree::UnitType::Factor
            ? m_lcmmHyst->content().value_or(fanGroupDefaultLcmmHyst)
            : fanGroupDefaultLcmmHyst;
        // A minimum of 10 % and a factor of 1.2 give a limit of 12 %: LCMM may run at a FanCv of
        // 12 % but not at 12.5 %. Without a minimum the limit is 0 %, which leaves LCMM only a
        // standing group.
        const double limit = percentValue(m_curPolicyEcFanCvMin.get()).value_or(0.0) * hyst;
        if (limit < fanCv())
            return false;
    }
    return Data::Tree::contentOf(m_lcmmOn).value_or(false);
}

void FanGroupCore::updateLcmmActive()
{
    if (m_lcmmActive)
        m_lcmmActive->setContent(isLcmmActive());
}

bool FanGroupCore::isNoiseBalancerActive() const
{
    if (m_noiseBalancerBlocked || isInMaintenanceRun())
        return false;
    // This reads the published LcmmActive, so updateLcmmActive must have run before. A
    // NoiseBalancerOn without a value counts as off.
    if (Data::Tree::contentOf(m_lcmmActive) == true || Data::Tree::contentOf(m_noiseBalancerOn) != true)
        return false;
    return m_noiseBalancerWeighting.isInside(fanCv());
}

void FanGroupCore::updateNoiseBalancerActive()
{
    if (m_noiseBalancerActive)
        m_noiseBalancerActive->setContent(isNoiseBalancerActive());
}

// LCMM first: the noise balancer gives way to an active LCMM.
void FanGroupCore::updateActivities()
{
    updateLcmmActive();
    updateNoiseBalancerActive();
}

// The constructor calls this while members are still being initialised, so it may use only the
// four ramp data points, which are declared before the weighting.
TrapezoidWeighting FanGroupCore::noiseBalancerWeighting() const
{
    return percentTrapezoid(m_startRampBegin.get(), m_startRampEnd.get(), m_stopRampBegin.get(), m_stopRampEnd.get());
}

void FanGroupCore::updateNoiseBalancerWeighting()
{
    m_noiseBalancerWeighting = noiseBalancerWeighting();
}

std::unique_ptr<FanGroupState> FanGroupCore::createFanGroupState()
{
    switch (Data::Tree::contentOf(m_curFanDriveType).value_or(0)) {
    case Data::Enum::FanDriveType::EcFan:
    // Fans on frequency drives are handled like EC fans, one view per fan.
    case Data::Enum::FanDriveType::FrequencyDrive:
        return std::make_unique<EcFanGroupState>(node(), this, createFanViews());
    case Data::Enum::FanDriveType::AnalogFanDrive:
        return std::make_unique<AnalogFanGroupState>(node(), this);
    // Other drive types get a state too, so m_state can be used without a null check.
    default:
        return std::make_unique<NullFanGroupState>(node(), this);
    }
}

// Row by row, each row by column; a fan outside the path catalogue gets no view.
std::vector<std::unique_ptr<FanView>> FanGroupCore::createFanViews() const
{
    qCDebug(logCategoryReglFanGroup) << "Creating fans for group:" << nodeSubidx();
    std::vector<std::unique_ptr<FanView>> views;
    // Two rows of three columns reserve six places, an upper bound because fans may be skipped.
    views.reserve(m_fanRows.size() * m_positioner.columnCount());
    const auto actuators = node()->getNode(Paths::envActuators());
    // The set yields the rows in ascending order, whatever order they were given in.
    for (const quint32 row : m_fanRows) {
        for (quint32 column = 0; column < m_positioner.columnCount(); ++column) {
            const HeatX::FanPosition position(row, column);
            // An index beyond the range of int is held at its maximum, as a plain cast could make
            // it negative.
            const int fan = int(std::min<quint32>(m_positioner.fanIndex(position), std::numeric_limits<int>::max()));
            // A skipped fan leaves no gap in the vector, so a view's place in it does not tell its
            // row and column.
            if (!isCatalogueIndex("fan", fan, Paths::fanCount))
                continue;
            views.push_back(
                std::make_unique<FanView>(Data::Tree::childOf(actuators, Data::Tree::NodeClass::EcFan, fan), position));
            qCDebug(logCategoryReglFanGroup).nospace() << "Adding fan " << fan << " at " << position;
        }
    }
    return views;
}

void FanGroupCore::replaceFanGroupState()
{
    // The old state must be gone before the new one is built. An EC state empties the noise offset
    // average when it goes and would otherwise wipe the one its successor has just published.
    // While the new state is being built m_state is null, so its constructor must not trigger an
    // output.
    m_state.reset();
    m_state = createFanGroupState();
    // The new state has not been given a value yet, so its readings are published and the current
    // output is handed to it at once.
    updateFanActive();
    updateFanAirVolume();
    updateOutputFanGroupCv();
}

// A missing data point is skipped, so the slots run only for those the tree has. The connections
// are kept in m_connections, which lets the destructor drop them together.
template<typename P>
void FanGroupCore::watch(const std::shared_ptr<P> &dataPoint, void (FanGroupCore::*slot)())
{
    if (dataPoint)
        m_connections.push_back(
            std::make_unique<Util::Disconnector>(connect(dataPoint.get(), &P::contentChanged, this, slot)));
}

} // namespace Regl
