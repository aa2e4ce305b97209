/*
 * Drives the unit's fan groups according to the operating mode that a state chart is in. process()
 * steps the fan drives, hands the groups their control value and direction for the active state
 * and then submits the events whose conditions hold; the chart changes state only afterwards, and
 * its state slots set or lift blocks on the groups. Data point changes run process() or
 * updateEvents() at once, and changes of the layout rebuild the groups. The groups hold plain
 * pointers to the coil cores, so they are removed before the coils in a rebuild and in the
 * destructor.
 */
#include "regl/motor/MotorManagement.h"

#include "MotorManagementSc.h"
#include "data/DataStore.h"
#include "data/enum/FanLayout.h"
#include "data/enum/FanRotationDirection.h"
#include "data/health/PredictiveMaintenance.h"
#include "data/tree/Paths.h"
#include "data/tree/node/ChildNode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Float64Param.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/Float64ProcessData.h"
#include "data/tree/process/Int64ProcessData.h"
#include "env/act/fan/EcFan.h"
#include "env/act/fan/FanDriveManager.h"
#include "env/act/fan/StdEcFan.h"
#include "env/dev/IoController.h"
#include "heatx/FanPositioner.h"
#include "heatx/monitor/MonitorManager.h"
#include "net/canbus/canopen/DawSpray.h"
#include "net/modbus/ModbusGateway.h"
#include "regl/blocks/ReglModeCore.h"
#include "regl/blocks/UnitValues.h"
#include "regl/coil/CoilCore.h"
#include "regl/fangroup/AnalogFanDrive.h"
#include "regl/fangroup/FanGroupCore.h"
#include "regl/feature/FeatureManager.h"
#include "regl/flow/FlowControl.h"
#include "regl/motor/InverseRunCore.h"
#include "regl/motor/MotorDiagnosis.h"
#include "regl/pump/CirculationPumpMonitorCore.h"
#include "regl/purge/PurgeMonitor.h"
#include "regl/slcmm/SlcmmCore.h"
#include "regl/unit/ManualModeCore.h"
#include "regl/unit/NightSetbackCore.h"
#include "regl/unit/SubcoolerCore.h"
#include "util/Logging.h"

#include <algorithm>
#include <map>
#include <set>

namespace Regl {

using Data::Tree::BoolParam;
using Data::Tree::BoolProcessData;
using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Data::Tree::childOf;
using Data::Tree::contentOf;
namespace Paths = Data::Tree::Paths;

namespace {

constexpr int motorManagementForward = Data::Enum::FanRotationDirection::Forward;
constexpr int motorManagementBackward = Data::Enum::FanRotationDirection::Backward;

template<typename P>
bool motorManagementHoldsTrue(const std::shared_ptr<P> &flag)
{
    return contentOf(flag).value_or(false);
}

// A count the path catalogue can serve: none for an empty or negative count, at most its maximum.
int motorManagementServedCount(const std::shared_ptr<Data::Tree::Int64Param> &count, const char *name, int maximum)
{
    // The clamp works on 64 bits and the cast to int comes last, so a huge count cannot wrap to a
    // small or negative one. With a maximum of 8, a count of 12 gives 8 and a warning, -3 gives 0
    // without one, and a missing value counts as 0.
    const qint64 value = contentOf(count).value_or(0);
    if (value > maximum) {
        qCWarning(logCategoryReglFanGroup).nospace()
            << name << ' ' << value << " is beyond the path catalogue; motor management serves " << maximum;
    }
    return int(std::clamp<qint64>(value, 0, maximum));
}

// The drives' options of the unit, with the commissioning objects that the server's menu makes.
Env::Act::Fan::FanManagerOptions motorManagementFanOptions(const FeatureManager *featureManager)
{
    Env::Act::Fan::FanManagerOptions options;
    options.startupFactory = featureManager->fanDriveStartupFactory();
    return options;
}

} // namespace

MotorManagement::MotorManagement(std::shared_ptr<Data::Tree::Node> node, FeatureManager *featureManager)
    : TreeProcessor(node)
    , m_featureManager(featureManager)
    , m_regulationNode(childOf(node, NodeClass::Regulation))
{
    const auto root = node ? node->rootNode() : nullptr;
    auto nodeAt = [&root](const Data::Tree::PurePath &path) { return root ? root->getNode(path) : nullptr; };
    Data::DataStore *dataStore = featureManager ? featureManager->dataStore() : nullptr;
    Data::Evt::EventManager *eventManager = dataStore ? dataStore->eventManager() : nullptr;

    // The cores are built first because data points below are looked up on their nodes, such as
    // NightSetbackFanCvMax on the node of m_nightSetback. The chart is created here too but not
    // started, since buildFanGroups() already asks it for active states.
    m_manualMode = std::make_unique<ManualModeCore>(nodeAt(Paths::motorManagementFeaturesManualMode()));
    m_reglMode = std::make_unique<ReglModeCore>(nodeAt(Paths::motorManagementRegulationReglMode()));
    m_nightSetback = std::make_unique<NightSetbackCore>(nodeAt(Paths::motorManagementFeaturesNightSetback()));
    m_inverseRun = std::make_unique<InverseRunCore>(nodeAt(Paths::motorManagementFeaturesInverseRun()));
    m_slcmm = std::make_unique<SlcmmCore>(nodeAt(Paths::motorManagementFeaturesSlcmm()));
    m_analogFanDrive
        = std::make_unique<AnalogFanDrive>(nodeAt(Paths::motorManagementFeaturesAnalogFanDrive()), eventManager);
    m_subcooler = std::make_unique<SubcoolerCore>(nodeAt(Paths::motorManagementFeaturesSubcooler()));
    m_motorDiagnosis = std::make_unique<MotorDiagnosis>(nodeAt(Paths::motorManagementFeaturesDiagnosis()));
    m_chart = std::make_unique<MotorManagementSc>();

    using Data::Tree::dataPointOf;
    const auto manualModeNode = m_manualMode->node();
    const auto fansNode = nodeAt(Paths::heatExchangerFans());
    m_manualFanCv = dataPointOf<Data::Tree::Float64Param>(manualModeNode, ParamClass::ManualFanCv);
    m_manualFanInvert = dataPointOf<BoolParam>(manualModeNode, ParamClass::ManualFanInvert);
    m_coilCount = dataPointOf<Data::Tree::Int64Param>(root, Paths::heatExchangerCoils(), ParamClass::CoilCount);
    m_fanCount = dataPointOf<Data::Tree::Int64Param>(fansNode, ParamClass::FanCount);
    m_fanRowCount = dataPointOf<Data::Tree::Int64Param>(fansNode, ParamClass::FanRowCount);
    m_fanLayout = dataPointOf<Data::Tree::EnumParam>(fansNode, ParamClass::FanLayout);
    m_nightSetbackFanCvMax
        = dataPointOf<Data::Tree::Float64Param>(m_nightSetback->node(), ParamClass::NightSetbackFanCvMax);
    m_inverseRunCondiFanCvMax
        = dataPointOf<Data::Tree::Float64Param>(m_inverseRun->node(), ParamClass::InverseRunCondiFanCvMax);
    m_inverseRunFanCv = dataPointOf<Data::Tree::Float64Param>(m_inverseRun->node(), ParamClass::InverseRunFanCv);
    m_startupReallyDone = dataPointOf<BoolProcessData>(root, Paths::system(), ParamClass::StartupReallyDone);
    m_slcmmFanCv = dataPointOf<Data::Tree::Float64ProcessData>(m_slcmm->node(), ParamClass::FanCv);
    m_slcmmFanCvMax = dataPointOf<Data::Tree::Float64Param>(m_slcmm->node(), ParamClass::SlcmmFanCvMax);
    m_fanInverseAvail = dataPointOf<BoolProcessData>(fansNode, ParamClass::FanInverseAvail);
    m_fanGroupCount = dataPointOf<Data::Tree::Int64ProcessData>(fansNode, ParamClass::FanGroupCount);
    m_outputFanSystemCv = dataPointOf<Data::Tree::Float64ProcessData>(m_regulationNode, ParamClass::OutputFanSystemCv);

    // The order matters: the groups need the coil cores that buildCoils() makes, and the
    // connections and the chart's start come last, so that no slot runs while coils or groups are
    // half built.
    buildParts(featureManager);
    buildCoils();
    buildFanGroups();
    connectInputs();
    connectChart();
}

// The parts that work on the server's services; without a data store (a test's manager) only the
// purge monitor, which needs none.
void MotorManagement::buildParts(FeatureManager *featureManager)
{
    Data::DataStore *dataStore = featureManager ? featureManager->dataStore() : nullptr;
    if (!dataStore) {
        m_purgeMonitor = std::make_unique<Purge::PurgeMonitor>(node()->rootNode()->getNode(Paths::automaticPurge()),
            nullptr, nullptr);
        return;
    }
    const auto root = dataStore->rootNode();
    Data::Evt::EventManager *eventManager = dataStore->eventManager();
    Data::SqliteConnection *eternalLog = dataStore->eternalLogConnection();
    Env::Dev::IoController *ioController = featureManager->ioController();

    m_fanDriveManager = std::make_unique<Env::Act::Fan::FanDriveManager>(root->getNode(Paths::heatExchangerFans()),
        dataStore, ioController, featureManager->txioManager(), motorManagementFanOptions(featureManager));
    m_flowControl = std::make_unique<FlowControl>(dataStore);
    m_monitorManager = std::make_unique<HeatX::Monitor::MonitorManager>(
        root->getNode(Paths::motorManagementFeaturesMonitors()), eventManager);
    if (featureManager->canBusManager())
        m_dawSpray = std::make_unique<Net::Canbus::Canopen::DawSpray>(dataStore, featureManager->canBusManager());
    m_predictiveMaintenance = std::make_unique<Data::Health::PredictiveMaintenance>(
        root->getNode(Paths::motorManagementFeaturesPredictiveMaintenance()), eternalLog);
    m_purgeMonitor
        = std::make_unique<Purge::PurgeMonitor>(root->getNode(Paths::automaticPurge()), eventManager, eternalLog);
    // The pump monitor works on the gateway's port 0. Without an I/O controller or a gateway it is
    // still built, with an empty port, so the calls forwarded to it at the end of the class still
    // reach it.
    auto *gateway = ioController ? ioController->gateway() : nullptr;
    m_circulationPumpMonitorCore = std::make_unique<CirculationPumpMonitorCore>(
        root->getNode(Paths::motorManagementFeaturesCirculationPumpMonitor()), gateway ? gateway->port(0) : nullptr,
        eventManager, eternalLog);
}

void MotorManagement::connectInputs()
{
    using Data::Tree::Float64Param;
    using Data::Tree::Int64Param;
    connect(m_manualFanCv.get(), &Float64Param::contentChanged, this, &MotorManagement::onManualFanCvChanged);
    connect(m_manualFanInvert.get(), &BoolParam::contentChanged, this, &MotorManagement::onManualFanInverseChanged);
    connect(m_coilCount.get(), &Int64Param::contentChanged, this, &MotorManagement::onCoilCountChanged);
    connect(m_fanCount.get(), &Int64Param::contentChanged, this, &MotorManagement::onFanCountChanged);
    connect(m_fanRowCount.get(), &Int64Param::contentChanged, this, &MotorManagement::onFanRowCountChanged);
    connect(m_fanLayout.get(), &Data::Tree::EnumParam::contentChanged, this, &MotorManagement::onFanLayoutChanged);
    connect(m_nightSetback.get(), &NightSetbackCore::nightSetbackActiveChanged, this,
        &MotorManagement::onNightSetbackActiveChanged);
    connect(m_nightSetbackFanCvMax.get(), &Float64Param::contentChanged, this,
        &MotorManagement::onNightSetbackFanCvMaxChanged);
    connect(m_inverseRunCondiFanCvMax.get(), &Float64Param::contentChanged, this,
        &MotorManagement::onInverseRunCondiFanCvMaxChanged);
    connect(m_inverseRunFanCv.get(), &Float64Param::contentChanged, this, &MotorManagement::onInverseRunFanCvChanged);
    connect(m_startupReallyDone.get(), &BoolProcessData::contentChanged, this,
        &MotorManagement::onStartupReallyDoneChanged);
    connect(m_inverseRun.get(), &InverseRunCore::startRequestChanged, this, &MotorManagement::updateInverseRunEvents);
    connect(m_inverseRun.get(), &InverseRunCore::stopRequestChanged, this, &MotorManagement::updateInverseRunEvents);
    const auto root = node()->rootNode();
    // The coil and fan row pairs of the whole path catalogue are connected, not just those within
    // the current counts. A pair that comes into use when CoilCount or FanRowCount grows is
    // therefore watched already, and nothing has to be reconnected.
    for (int coil = 0; coil < Paths::coilCount; ++coil) {
        for (int row = 0; row < Paths::coilFanRowCount; ++row) {
            const auto belongs = Data::Tree::dataPointOf<BoolParam>(root,
                Paths::heatExchangerCoilsCoilForFanRow(coil, row), ParamClass::BelongsToFanRow);
            if (belongs)
                connect(belongs.get(), &BoolParam::contentChanged, this, &MotorManagement::onBelongsToFanRowChanged);
        }
    }
}

void MotorManagement::connectChart()
{
    MotorManagementSc *chart = m_chart.get();
    // The state slots are connected before start(), so that they also see the chart enter its
    // first state. The startup state has two receivers, and the slot that runs process() is
    // connected first, so the new values are set before startupChanged goes out.
    chart->connectToState(QStringLiteral("defrost"), this, &MotorManagement::onDefrostChanged);
    chart->connectToState(QStringLiteral("inverseRun"), this, &MotorManagement::onInverseRunChanged);
    chart->connectToState(QStringLiteral("manualMode"), this, &MotorManagement::onManualModeChanged);
    chart->connectToState(QStringLiteral("regulation"), this, &MotorManagement::onRegulationChanged);
    chart->connectToState(QStringLiteral("slcmm"), this, &MotorManagement::onSlcmmChanged);
    chart->connectToState(QStringLiteral("startup"), this, &MotorManagement::onStartupChanged);
    chart->connectToState(QStringLiteral("startup"), this, &MotorManagement::startupChanged);
    chart->connectToState(QStringLiteral("autoMode"), this, &MotorManagement::autoModeChanged);
    chart->connectToState(QStringLiteral("manualMode"), this, &MotorManagement::manualModeChanged);
    chart->start();

    connect(m_manualMode.get(), &ManualModeCore::manualModeActiveChanged, this, &MotorManagement::updateEvents);
    connect(m_slcmm.get(), &SlcmmCore::slcmmActiveChanged, this, &MotorManagement::onSlcmmActiveChanged);
    connect(m_slcmmFanCv.get(), &Data::Tree::Float64ProcessData::contentChanged, this,
        &MotorManagement::onSlcmmFanCvChanged);
    connect(m_slcmmFanCvMax.get(), &Data::Tree::Float64Param::contentChanged, this,
        &MotorManagement::onSlcmmFanCvMaxChanged);
    // The predictive maintenance object is the connection's context: Qt drops the connection when
    // it is destroyed, which happens in the destructor while the fan drive manager still exists.
    // Both parts must be there, which is not so without a data store.
    if (m_fanDriveManager && m_predictiveMaintenance) {
        connect(m_fanDriveManager.get(), &Env::Act::Fan::FanDriveManager::fanPvDistributionChanged,
            m_predictiveMaintenance.get(), [this](Env::Act::Fan::FanManager::FanCtrl &fanCtrl) {
                if (fanCtrl.fan)
                    m_predictiveMaintenance->updateEcFanPvDistribution(fanCtrl.fan->fanId(),
                        fanCtrl.fan->published().distribution);
            });
    }
}

MotorManagement::~MotorManagement()
{
    // The output is emptied first, so that no system control value is left standing once nothing
    // maintains it.
    setOutputFanSystemCv(std::nullopt);
    m_circulationPumpMonitorCore.reset();
    m_purgeMonitor.reset();
    m_predictiveMaintenance.reset();
    m_dawSpray.reset();
    m_monitorManager.reset();
    m_flowControl.reset();
    m_fanDriveManager.reset();
    // The chart goes before the groups its state slots reach.
    m_chart.reset();
    m_motorDiagnosis.reset();
    deleteFanGroups();
    m_coils.clear();
}

void MotorManagement::process()
{
    if (m_fanDriveManager)
        m_fanDriveManager->process();
    // Events come after the control values, and the chart handles them later still, so the values
    // set here belong to the state in which the call began; those of a new state follow with a
    // later call.
    setControlValues();
    updateEvents();
    if (m_flowControl)
        m_flowControl->process();
}

bool MotorManagement::isActive(const QString &state) const
{
    return m_chart->isActive(state);
}

void MotorManagement::submit(const QString &event)
{
    m_chart->submitEvent(event);
}

void MotorManagement::setControlValues()
{
    // At most one branch runs; with none of these states active, as before the chart has started,
    // the last values stay as they are. The system output carries a value in the inverse run and
    // slcmm states and is emptied in manual mode, regulation and startup, so a value from a former
    // state does not linger.
    if (isActive(QStringLiteral("manualMode"))) {
        setManualModeValues();
    } else if (isActive(QStringLiteral("regulation"))) {
        setRegulationValues();
    } else if (isActive(QStringLiteral("inverseRun"))) {
        // The groups only get the idle value and the backward direction; the speed of the run goes
        // out through the system output. Night setback does not limit InverseRunFanCv here; an
        // active setback instead meets the condition in inverseRunDisableHolds() that ends the
        // run.
        setAllFanGroups(idleFanCv, motorManagementBackward);
        setOutputFanSystemCv(percentValue(m_inverseRunFanCv.get()).value_or(defaultInverseRunFanCv));
    } else if (isActive(QStringLiteral("defrost"))) {
        // The defrost state is never entered; nothing to hand on.
    } else if (isActive(QStringLiteral("slcmm"))) {
        setAllFanGroups(idleFanCv, motorManagementBackward);
        // Two limits apply in turn, and a missing one is skipped. With a requested 80 %,
        // SlcmmFanCvMax at 70 % and an active night setback at 60 %, the result is 60 %; without
        // the setback it is 70 %.
        double slcmm = percentValue(m_slcmmFanCv.get()).value_or(defaultSlcmmFanCv);
        if (const auto maximum = percentValue(m_slcmmFanCvMax.get()))
            slcmm = std::min(slcmm, *maximum);
        setOutputFanSystemCv(limitByNightSetback(slcmm));
    } else if (isActive(QStringLiteral("startup"))) {
        setAllFanGroups(startupFanCv, motorManagementForward);
        setOutputFanSystemCv(std::nullopt);
    }
}

void MotorManagement::setManualModeValues()
{
    const double manual = percentValue(m_manualFanCv.get()).value_or(defaultManualModeFanCv);
    // ManualFanInvert takes effect only while inverse operation is available; otherwise the
    // setting is kept but the direction is forward.
    const bool inverse = fanInverseAvail() && motorManagementHoldsTrue(m_manualFanInvert);
    setAllFanGroups(limitByNightSetback(manual), inverse ? motorManagementBackward : motorManagementForward);
    setOutputFanSystemCv(std::nullopt);
}

void MotorManagement::setRegulationValues()
{
    // The limit reaches a group twice, as its maximum and applied to the value itself. If the
    // coils ask for 80 % and the setback allows 50 %, the group gets a maximum of 50 and a value
    // of 50. Outside the setback an empty maximum is handed over in place of the former one, and
    // the value stays at 80.
    const std::optional<double> maximum
        = nightSetbackActive() ? percentValue(m_nightSetbackFanCvMax.get()) : std::nullopt;
    for (const auto &group : m_fanGroups) {
        if (!group)
            continue;
        const double byCoils = group->coilFanCv();
        group->setMaxFanCv(maximum);
        group->setFanCv(limitByNightSetback(byCoils));
        group->setInverse(motorManagementForward);
    }
    setOutputFanSystemCv(std::nullopt);
}

void MotorManagement::setAllFanGroups(double percent, int direction)
{
    for (const auto &group : m_fanGroups) {
        if (!group)
            continue;
        group->setFanCv(percent);
        group->setInverse(direction);
    }
}

void MotorManagement::setOutputFanSystemCv(std::optional<double> percent)
{
    if (!m_outputFanSystemCv)
        return;
    // The percentage is written only when the point's unit is percent. With another unit the point
    // is emptied, as a bare 40 would read as a different quantity there.
    const bool inPercent = m_outputFanSystemCv->unitTypeId() == Data::Tree::UnitType::Percent;
    m_outputFanSystemCv->setContent(inPercent ? percent : std::nullopt);
}

double MotorManagement::limitByNightSetback(double percent) const
{
    if (!nightSetbackActive())
        return percent;
    const auto maximum = percentValue(m_nightSetbackFanCvMax.get());
    return maximum ? std::min(percent, *maximum) : percent;
}

bool MotorManagement::fanInverseAvail() const
{
    return motorManagementHoldsTrue(m_fanInverseAvail);
}

bool MotorManagement::nightSetbackActive() const
{
    return m_nightSetback->nightSetbackActive();
}

bool MotorManagement::slcmmActive() const
{
    return m_slcmm->slcmmActive().value_or(false);
}

bool MotorManagement::coilConditionHolds() const
{
    // Without a configured maximum the condition fails, so an inverse run is not enabled and a
    // running one is told to end. A coil without a control value does not stand in the way, and
    // the limit itself still passes: with a maximum of 30, coils at 20, empty and 30 hold, while
    // one at 31 does not. With no coils built the condition holds.
    const auto maximum = percentValue(m_inverseRunCondiFanCvMax.get());
    if (!maximum)
        return false;
    return std::all_of(m_coils.cbegin(), m_coils.cend(), [&maximum](const auto &coil) {
        const auto fanCv = coil->fanCv();
        return !fanCv || *fanCv <= *maximum;
    });
}

bool MotorManagement::inverseRunEnableHolds() const
{
    return fanInverseAvail() && !nightSetbackActive() && coilConditionHolds() && m_inverseRun->startRequest();
}

// Not the exact opposite of inverseRunEnableHolds(): the shared conditions are mirrored, but the
// run core has separate start and stop requests. While the shared conditions hold and neither
// request is up, neither event is submitted and the chart stays where it is.
bool MotorManagement::inverseRunDisableHolds() const
{
    return !fanInverseAvail() || nightSetbackActive() || !coilConditionHolds() || m_inverseRun->stopRequest();
}

// Submitted events run after this call: every check here sees the state it began with.
void MotorManagement::updateEvents()
{
    const bool startupDone = motorManagementHoldsTrue(m_startupReallyDone);
    if (isActive(QStringLiteral("startup"))) {
        if (startupDone)
            submit(QStringLiteral("startupDone"));
        return;
    }
    // With neither startup nor commissioned active, as before the chart is running, nothing is
    // submitted.
    if (!isActive(QStringLiteral("commissioned")))
        return;
    if (!startupDone)
        submit(QStringLiteral("startupUndone"));
    if (isActive(QStringLiteral("autoMode"))) {
        if (m_manualMode->manualModeActive())
            submit(QStringLiteral("manualMode.enable"));
        if (isActive(QStringLiteral("regulation"))) {
            // When this condition and the next both hold, both events are submitted, and the
            // inverse run goes first because the chart takes its events in the order of
            // submission.
            if (inverseRunEnableHolds())
                submit(QStringLiteral("inverseRun.enable"));
            if (fanInverseAvail() && slcmmActive())
                submit(QStringLiteral("slcmm.enable"));
        } else if (isActive(QStringLiteral("inverseRun"))) {
            if (inverseRunDisableHolds())
                submit(QStringLiteral("inverseRun.disable"));
        } else if (isActive(QStringLiteral("slcmm"))) {
            if (!fanInverseAvail() || !slcmmActive())
                submit(QStringLiteral("slcmm.disable"));
        }
    } else if (isActive(QStringLiteral("manualMode")) && !m_manualMode->manualModeActive()) {
        submit(QStringLiteral("manualMode.disable"));
    }
}

// Called straight from the run core's request signals, without asking which state is active. That
// relies on the chart: an event for which no active state has a transition is discarded, as SCXML
// defines it.
void MotorManagement::updateInverseRunEvents()
{
    if (inverseRunEnableHolds())
        submit(QStringLiteral("inverseRun.enable"));
    if (inverseRunDisableHolds())
        submit(QStringLiteral("inverseRun.disable"));
}

void MotorManagement::setSpecialModeBlocks(bool blocked)
{
    for (const auto &group : m_fanGroups) {
        if (group)
            group->setLcmmBlocked(blocked);
    }
    for (const auto &group : m_fanGroups) {
        if (group)
            group->setMaintenanceRunBlocked(blocked);
    }
    for (const auto &group : m_fanGroups) {
        if (group)
            group->setNoiseBalancerBlocked(blocked);
    }
}

// New groups start unblocked; inside a special mode or manual mode they take its blocks at once,
// or a group could start a maintenance run at full speed there.
void MotorManagement::setBlocksFromChart()
{
    // When the constructor builds the first groups the chart has not started, so no state is
    // active and no blocks are set; the state slots do that later.
    if (isActive(QStringLiteral("inverseRun")) || isActive(QStringLiteral("defrost"))
        || isActive(QStringLiteral("slcmm"))) {
        setSpecialModeBlocks(true);
    } else if (isActive(QStringLiteral("manualMode"))) {
        // Manual mode blocks only the maintenance run, as onManualModeChanged() does; the two have
        // to agree.
        for (const auto &group : m_fanGroups) {
            if (group)
                group->setMaintenanceRunBlocked(true);
        }
    }
}

void MotorManagement::onDefrostChanged(bool active)
{
    setSpecialModeBlocks(active);
}

void MotorManagement::onInverseRunChanged(bool active)
{
    // The run core only makes requests; this is where it learns that the chart has really entered
    // or left the run.
    if (active)
        m_inverseRun->startRunning();
    else
        m_inverseRun->stopRunning();
    setSpecialModeBlocks(active);
}

void MotorManagement::onManualModeChanged(bool active)
{
    for (const auto &group : m_fanGroups) {
        if (group)
            group->setMaintenanceRunBlocked(active);
    }
}

void MotorManagement::onRegulationChanged(bool)
{
}

void MotorManagement::onSlcmmChanged(bool active)
{
    setSpecialModeBlocks(active);
}

void MotorManagement::onStartupChanged(bool)
{
    // Runs on entering and on leaving startup, so the groups need not wait for the next call from
    // outside to get their values.
    process();
}

void MotorManagement::onManualFanCvChanged()
{
    process();
}

void MotorManagement::onManualFanInverseChanged()
{
    process();
}

void MotorManagement::onNightSetbackActiveChanged()
{
    updateEvents();
    process();
}

void MotorManagement::onNightSetbackFanCvMaxChanged()
{
    process();
}

// The groups hold pointers to the coil cores, so the coil build deletes them first.
void MotorManagement::onCoilCountChanged()
{
    buildCoils();
    rebuildFanGroups();
}

void MotorManagement::onFanCountChanged()
{
    rebuildFanGroups();
}

void MotorManagement::onFanRowCountChanged()
{
    rebuildFanGroups();
}

void MotorManagement::onFanLayoutChanged()
{
    rebuildFanGroups();
}

void MotorManagement::onInverseRunCondiFanCvMaxChanged()
{
    process();
}

void MotorManagement::onInverseRunFanCvChanged()
{
    process();
}

void MotorManagement::onBelongsToFanRowChanged()
{
    rebuildFanGroups();
}

void MotorManagement::onSlcmmActiveChanged()
{
    updateEvents();
}

void MotorManagement::onSlcmmFanCvChanged()
{
    process();
}

void MotorManagement::onSlcmmFanCvMaxChanged()
{
    process();
}

void MotorManagement::onFanInverseAvailChanged()
{
    updateEvents();
    process();
}

void MotorManagement::onStartupReallyDoneChanged()
{
    updateEvents();
}

void MotorManagement::rebuildFanGroups()
{
    // New groups have no control value from this class yet, so they get one at once instead of
    // with the next call of process().
    buildFanGroups();
    process();
}

void MotorManagement::deleteFanGroups()
{
    for (auto &group : m_fanGroups)
        group.reset();
    m_fanGroups.clear();
}

void MotorManagement::buildCoils()
{
    deleteFanGroups();
    const int count = motorManagementServedCount(m_coilCount, "CoilCount", Paths::coilCount);
    // The old cores are gone before a new one is made, so there are never two cores of this class
    // for the same ForCoil node.
    for (auto &coil : m_coils)
        coil.reset();
    m_coils.clear();
    m_coils.reserve(std::size_t(count));
    for (int coil = 0; coil < count; ++coil)
        m_coils.push_back(std::make_unique<CoilCore>(childOf(m_regulationNode, NodeClass::ForCoil, coil)));
}

int MotorManagement::servedFanRowCount() const
{
    return motorManagementServedCount(m_fanRowCount, "FanRowCount", Paths::coilFanRowCount);
}

// Fan rows that belong to the same set of coils form one group, numbered in the order of those
// sets ({0} before {0, 1} before {1}). The matrix has one row per coil core built.
void MotorManagement::buildFanGroups()
{
    // Counting the cores built, not CoilCount, keeps each index put into a set below valid for
    // m_coils.
    const int coilCount = int(m_coils.size());
    const int rowCount = servedFanRowCount();
    const auto root = node()->rootNode();
    std::map<std::set<int>, FanGroupCore::FanRows> grouping;
    for (int row = 0; row < rowCount; ++row) {
        std::set<int> coils;
        for (int coil = 0; coil < coilCount; ++coil) {
            const auto belongs = Data::Tree::dataPointOf<BoolParam>(root,
                Paths::heatExchangerCoilsCoilForFanRow(coil, row), ParamClass::BelongsToFanRow);
            if (motorManagementHoldsTrue(belongs))
                coils.insert(coil);
        }
        // A row that belongs to no coil joins no group. Example with two coils: rows 0 and 2
        // belong to coil 0, row 1 to coils 0 and 1, row 3 to none. The map then holds {0} with
        // rows 0 and 2, which becomes group 0, and {0, 1} with row 1, which becomes group 1.
        if (!coils.empty())
            grouping[coils].insert(quint32(row));
    }
    // A missing or negative FanCount counts as 0, and without rows the division is avoided. It is
    // a whole-number division: 12 fans in 4 rows give 3 per row, and a remainder is dropped.
    const qint64 fanCount = std::max<qint64>(contentOf(m_fanCount).value_or(0), 0);
    const auto fansPerRow = quint32(rowCount > 0 ? fanCount / rowCount : 0);
    const HeatX::FanPositioner positioner(quint32(rowCount), fansPerRow,
        contentOf(m_fanLayout).value_or(Data::Enum::FanLayout::AlongRow));

    deleteFanGroups();
    m_fanGroups.reserve(grouping.size());
    SubcoolerCore::FanRowGroups rowGroups;
    for (const auto &[coilSet, rows] : grouping) {
        const int group = int(m_fanGroups.size());
        FanGroupCore::Coils coils;
        for (int coil : coilSet)
            coils.push_back(m_coils[std::size_t(coil)].get());
        // The subcooler takes the group by fan row, so the grouping is turned round: in the
        // example above row 2 gets 0 and row 1 gets 1. Rows beyond the size of rowGroups are left
        // out, and rows in no group keep its initial value.
        for (quint32 row : rows) {
            if (row < rowGroups.size())
                rowGroups[row] = group;
        }
        // The number of a group is its place in m_fanGroups. An empty pointer would be stored all
        // the same, so that later groups keep their numbers; the loops over the groups skip it.
        m_fanGroups.push_back(FanGroupCore::create(childOf(m_regulationNode, NodeClass::ForFanGroup, group), rows,
            std::move(coils), positioner));
    }
    if (m_fanGroupCount)
        m_fanGroupCount->setContent(qint64(m_fanGroups.size()));
    m_subcooler->setFanRowGroups(rowGroups);
    setBlocksFromChart();
}

void MotorManagement::storePredictiveMaintenance()
{
    if (m_predictiveMaintenance)
        m_predictiveMaintenance->storeAll();
}

void MotorManagement::writeBackPurgeWaterConsumption()
{
    if (m_purgeMonitor)
        m_purgeMonitor->writeBackWaterConsumption();
}

void MotorManagement::storePumpData()
{
    if (m_circulationPumpMonitorCore)
        m_circulationPumpMonitorCore->storeOperatingData();
}

bool MotorManagement::resetTwinPumpData(int coilIdx)
{
    // The short-circuit gives false without a pump monitor; the two methods below do the same.
    return m_circulationPumpMonitorCore && m_circulationPumpMonitorCore->resetTwinPumpData(coilIdx);
}

bool MotorManagement::isCirculationPumpMonitorOn(int coilIdx) const
{
    return m_circulationPumpMonitorCore && m_circulationPumpMonitorCore->isMonitorOn(coilIdx);
}

bool MotorManagement::resetPumpHeadData(int coilIdx, int pumpHeadIdx)
{
    return m_circulationPumpMonitorCore && m_circulationPumpMonitorCore->resetPumpHeadData(coilIdx, pumpHeadIdx);
}

} // namespace Regl
