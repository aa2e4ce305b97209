/*
 * Builds the unit's long-lived components, connects their signals and drives those that need it
 * from one cyclic timer. The data store comes first and hands out the nodes the others work on;
 * the feature manager comes late, because it gets pointers to services built before it. The
 * accessors for parts that come and go look them up on each call and give null while they are
 * absent. A reload does not rebuild anything here: it ends the event loop with a code that asks
 * for another pass.
 */
#include "app/TavoServer.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "env/act/fan/FanDriveManager.h"
#include "net/rs485/GpioLine.h"
#include "regl/hydropad/HydroPadCore.h"
#include "regl/hydropad/PadDiagnosis.h"
#include "regl/motor/MotorManagement.h"
#include "util/Logging.h"

#include <QCoreApplication>

namespace {

// Empty for a node that could not be built.
std::shared_ptr<Data::Tree::Node> parentOf(const std::shared_ptr<Data::Tree::Node> &node)
{
    // The environment is built on the parent of the sensors node; the test lets a missing sensors
    // node reach it as an empty pointer instead of being dereferenced.
    return node ? node->parent() : nullptr;
}

} // namespace

// The order of the header's declarations decides when each member is built, not the order of this
// list. nodeAt() can be called here because it reads only m_dataStore, which is declared above its
// users; a member that takes the address of another, as the Modbus manager does with the
// environment, must likewise stay below it. An exception from a member ends the construction, and
// QmlScene::start() reports it.
TavoServer::TavoServer(QQmlApplicationEngine *engine, QObject *parent)
    : QObject(parent)
    , m_updateTimer(this)
    , m_sensorAlarms(m_dataStore.rootNode())
    , m_ioController(nodeAt(Data::Tree::Paths::envDevicesIoc()), m_dataStore.eventManager(), &m_sensorAlarms)
    , m_operatorPanel(engine)
    , m_environment(parentOf(nodeAt(Data::Tree::Paths::envSensors())))
    , m_modbusManager(nodeAt(Data::Tree::Paths::communicationModbus()), &m_environment, m_dataStore.eventManager())
    , m_heatExchanger(nodeAt(Data::Tree::Paths::heatExchanger()))
    , m_diagnosis(nodeAt(Data::Tree::Paths::diagnosis()), nodeAt(Data::Tree::Paths::motorManagementFeaturesDiagnosis()),
          nodeAt(Data::Tree::Paths::hydroPadFeaturesDiagnosis()))
    , m_localeManager(nodeAt(Data::Tree::Paths::locale()))
    , m_systemStartup(nodeAt(Data::Tree::Paths::system()), m_dataStore.eventManager(), m_dataStore.systemInfo())
    , m_connmanManager(nodeAt(Data::Tree::Paths::systemNetwork()))
    , m_coilCount(Data::Tree::dataPointOf<Data::Tree::Int64Param>(nodeAt(Data::Tree::Paths::heatExchangerCoils()),
          Data::Tree::ParamClass::CoilCount))
    , m_clock(nodeAt(Data::Tree::Paths::system()))
    , m_securityManager(
          std::make_unique<Menu::SecurityManager>(nodeAt(Data::Tree::Paths::system()), m_dataStore.eventManager()))
    , m_menuStorage(m_dataStore.rootNode(), &m_environment)
    , m_menuStorageModel(&m_menuStorage, &m_localeManager, m_dataStore.rootNode(), &m_environment,
          m_securityManager.get())
    , m_menuProxyModel(&m_menuStorageModel)
    , m_rs485Port(nodeAt(Data::Tree::Paths::communication()))
    , m_canBusManager(nodeAt(Data::Tree::Paths::communication()))
    , m_deviceInfo(&m_dataStore, m_dataStore.systemInfo(), m_canBusManager.objectDirectory())
    , m_txioManager(&m_dataStore, &m_canBusManager, &m_sensorAlarms)
    , m_featureManager(m_dataStore.rootNode()->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::Server, 0)),
          Regl::FeatureServices { &m_dataStore, &m_ioController, &m_canBusManager, &m_txioManager, &m_localeManager,
              &m_startupModelFactory })
    , m_extDeviceMonitorManager(nodeAt(Data::Tree::Paths::featuresExtDeviceMonitor()), m_dataStore.eventManager())
{
    // Named, so that a benchmark can stop it and time the step on its own schedule.
    m_updateTimer.setObjectName(QStringLiteral("updateTimer"));
    // Connected before the start, in the constructor's body, so that a step finds all members
    // built.
    connect(&m_updateTimer, &QTimer::timeout, this, &TavoServer::update);
    // Ten steps a second. Ticks are not queued: a step that takes 250 ms delays the next one, and
    // the missed ticks are not made up.
    m_updateTimer.start(100);
    // Keys and rotary encoder reach the user interface as key events; a lost link releases held keys.
    connect(m_ioController.opPanel(), &Env::Dev::IocOpPanel::keyboard_inc_encoder_modified, &m_operatorPanel,
        &Env::Dev::OperatorPanel::on_panel_input_changed);
    connect(m_ioController.opPanel(), &Env::Dev::IocOpPanel::panelInputInvalidated, &m_operatorPanel,
        &Env::Dev::OperatorPanel::onPanelInputInvalidated);
    // The new state is read back from the panel, so the lambda does not depend on what the signal
    // carries.
    connect(&m_operatorPanel, &Env::Dev::OperatorPanel::keyLogSilentChanged, this,
        [this] { m_ioController.setKeyLogSilent(m_operatorPanel.keyLogSilent()); });
    // The parameter is looked up once at the start and may be absent; coilCount() makes the same
    // test.
    if (m_coilCount) {
        connect(m_coilCount.get(), &Data::Tree::Int64Param::contentChanged, this,
            [this](const Data::Tree::Int64Param::ContentType &newContent) {
                if (newContent)
                    emit coilCountChanged(int(*newContent));
            });
    }
    // No time has passed, but listeners to the clock are told again, so that text formatted in the
    // old language is renewed.
    connect(&m_localeManager, &Menu::Locale::LocaleManager::languageChanged, &m_clock,
        &Env::Dev::Clock::currentTimeChanged);
    // Passed on through the server's own signal, which feeds the feature manager below and is open
    // to QML as well.
    connect(&m_rauc, &DBus::Rauc::Rauc::operationChanged, this, &TavoServer::raucOperationChanged);
    // The feature manager keeps its own number for this state. If the enum is renumbered, the
    // build stops here instead of the comparison going wrong at run time.
    static_assert(int(DBus::Rauc::Rauc::Installing) == Regl::FeatureManager::installingOperation);
    connect(this, &TavoServer::raucOperationChanged, &m_featureManager, &Regl::FeatureManager::onRaucOperationChanged);
    connect(&m_featureManager, &Regl::FeatureManager::motorManagementChanged, this,
        &TavoServer::motorManagementChanged);
    connect(&m_systemStartup, &Data::System::SystemStartup::heatxConfigDone, &m_menuStorage,
        &Menu::Models::MenuStorage::onStartupHeatxConfigDone);
    connect(&m_systemStartup, &Data::System::SystemStartup::systemVariantChanged, &m_menuProxyModel,
        &Menu::Models::MenuFilterProxyModel::reFilter);
    // Has to stay behind the building of all members, so that the nodes they created are part of
    // this one commit. If the construction fails earlier, this line is not reached.
    m_dataStore.commitBuild();
    Util::StartPhase::mark("server");
    qCInfo(logCategoryServer) << "start finished";
}

// Members go in reverse order of declaration: the feature manager before the buses and the I/O
// controller it points to, and the data store after the components that hold its nodes.
TavoServer::~TavoServer() = default;

// Usable from the moment m_dataStore is built. The result can be empty, so callers that
// dereference it must test it first.
std::shared_ptr<Data::Tree::Node> TavoServer::nodeAt(const Data::Tree::PurePath &path) const
{
    return m_dataStore.rootNode()->getNode(path);
}

int TavoServer::coilCount() const
{
    // A missing parameter and an empty one both end as nullopt, and so as 0; a content of 4 gives
    // 4.
    const auto content = m_coilCount ? m_coilCount->content() : std::nullopt;
    return content ? int(*content) : 0;
}

// The pad core is asked for on each call, since it comes and goes with its feature; a caller
// should not keep the pointer.
HeatX::Monitor::HydroPadServiceMonitor *TavoServer::hydroPadServiceMonitor() const
{
    const Regl::Hydropad::HydroPadCore *padCore = m_featureManager.hydroPadCore();
    return padCore ? padCore->padDiagnosis()->hydroPadServiceMonitor() : nullptr;
}

void TavoServer::reload()
{
    restart(Reload);
}

void TavoServer::reloadCommissioning()
{
    restart(ReloadCommissioning);
}

void TavoServer::reloadSpool()
{
    restart(ReloadSpool);
}

// The index goes on as QML gave it; this and the next two methods do no range check of their own.
bool TavoServer::resetTwinPumpData(Core::Idx coilSubidx)
{
    return m_featureManager.resetTwinPumpData(coilSubidx);
}

bool TavoServer::resetPumpHeadData(Core::Idx coilSubidx, Core::Idx pumpHeadSubidx)
{
    return m_featureManager.resetPumpHeadData(coilSubidx, pumpHeadSubidx);
}

bool TavoServer::isCirculationPumpMonitorOn(Core::Idx coilSubidx) const
{
    return m_featureManager.isCirculationPumpMonitorOn(coilSubidx);
}

Env::Act::Fan::FanDriveManager *TavoServer::fanDriveManager() const
{
    const auto *motorManagement = m_featureManager.motorManagement();
    return motorManagement ? motorManagement->fanDriveManager() : nullptr;
}

// Null has two causes: there is no fan drive manager, or its object is of another class, in which
// case qobject_cast gives null.
Menu::Models::FanDriveStartupModel *TavoServer::fanDriveStartupModel() const
{
    const auto *drives = fanDriveManager();
    return drives ? qobject_cast<Menu::Models::FanDriveStartupModel *>(drives->fanDriveStartupModel()) : nullptr;
}

Menu::Models::FanDriveStartupValidator *TavoServer::fanDriveStartupValidator() const
{
    const auto *drives = fanDriveManager();
    return drives ? qobject_cast<Menu::Models::FanDriveStartupValidator *>(drives->fanDriveStartupValidator())
                  : nullptr;
}

// The cyclic step of the components that have one; everything else runs on signals and own timers.
void TavoServer::update()
{
    // The order matters: the feature manager runs last, so it works on what the other components
    // left in this same tick rather than in the one 100 ms before.
    m_ioController.update();
    m_txioManager.process();
    m_environment.process();
    m_heatExchanger.process();
    m_featureManager.process();
}

void TavoServer::restart(ExitCode code)
{
    // Told before the exit, while the loop that serves this pass is still running.
    m_systemdWatchdog.notifySporadic();
    // Only asks the loop to end and returns at once, so the QML handler that called reload() still
    // finishes with the server alive. The codes 100 to 102 stay apart from 0, with which a
    // termination signal ends the loop.
    QCoreApplication::exit(code);
}
