#pragma once

#include "data/DataStore.h"
#include "data/tree/node/PurePath.h"
#include "data/tree/param/Int64Param.h"
#include "dbus/Systemd.h"
#include "dbus/connman/ConnmanManager.h"
#include "dbus/rauc/Rauc.h"
#include "env/Environment.h"
#include "env/dev/Clock.h"
#include "env/dev/ExtDeviceMonitorManager.h"
#include "env/dev/IoController.h"
#include "env/dev/OperatorPanel.h"
#include "env/dev/TxioManager.h"
#include "env/io/SensorAlarmSummary.h"
#include "heatx/HeatExchanger.h"
#include "heatx/monitor/HydroPadServiceMonitor.h"
#include "maps/ModbusManager.h"
#include "menu/SecurityManager.h"
#include "menu/locale/LocaleManager.h"
#include "menu/models/startup/FanDriveStartupModel.h"
#include "menu/models/startup/FanDriveStartupValidator.h"
#include "menu/models/startup/StartupModelFactory.h"
#include "menu/models/tree/MenuFilterProxyModel.h"
#include "menu/models/tree/MenuStorage.h"
#include "menu/models/tree/MenuStorageModel.h"
#include "net/canbus/CanBusManager.h"
#include "net/canbus/canopen/DeviceInfo.h"
#include "net/rs485/Rs485Port.h"
#include "regl/feature/FeatureManager.h"
#include "regl/unit/Diagnosis.h"
#include "startup/SystemStartup.h"
#include "util/StartPhase.h"
#include "util/SystemdWatchdog.h"

#include <QObject>
#include <QTimer>

class QQmlApplicationEngine;

namespace Env::Act::Fan {
class FanDriveManager;
}

namespace Core {
// A sub-index in a signature that QML calls; registered as a meta-type name of int.
using Idx = int;
} // namespace Core

// Root object of one pass of the restart loop: owns every long-lived component of the unit,
// drives the cyclic work with a 100 ms tick, and is published to the user interface as "TavoServer".
class TavoServer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Data::DataStore *dataStore READ dataStore CONSTANT)
    Q_PROPERTY(DBus::Rauc::Rauc *rauc READ rauc CONSTANT)
    Q_PROPERTY(DBus::Systemd *systemd READ systemd CONSTANT)
    Q_PROPERTY(DBus::Connman::ConnmanManager *connmanManager READ connmanManager CONSTANT)
    Q_PROPERTY(Data::System::SystemStartup *systemStartup READ systemStartup CONSTANT)
    Q_PROPERTY(int coilCount READ coilCount NOTIFY coilCountChanged)
    Q_PROPERTY(Menu::Locale::LocaleManager *localeManager READ localeManager CONSTANT)
    Q_PROPERTY(Env::Dev::Clock *clock READ clock CONSTANT)
    Q_PROPERTY(Menu::Models::MenuFilterProxyModel *menuProxyModel READ menuProxyModel CONSTANT)
    Q_PROPERTY(Env::Dev::OperatorPanel *operatorPanel READ operatorPanel CONSTANT)
    Q_PROPERTY(Env::Environment *environment READ environment CONSTANT)
    Q_PROPERTY(Menu::SecurityManager *securityManager READ securityManager CONSTANT)
    Q_PROPERTY(Menu::Models::MenuStorage *menuStorage READ menuStorage CONSTANT)
    // The active fan drive's commissioning objects; null until motor management builds the drives.
    Q_PROPERTY(Menu::Models::FanDriveStartupModel *fanDriveStartupModel READ fanDriveStartupModel NOTIFY
            motorManagementChanged)
    Q_PROPERTY(Menu::Models::FanDriveStartupValidator *fanDriveStartupValidator READ fanDriveStartupValidator NOTIFY
            motorManagementChanged)
    // The pad's service monitor; null while the pad feature is off. Constant although the pad core
    // comes and goes: the service pages read it when they open.
    Q_PROPERTY(HeatX::Monitor::HydroPadServiceMonitor *hydroPadServiceMonitor READ hydroPadServiceMonitor CONSTANT)

public:
    // Exit codes of the event loop that ask the process entry for another pass.
    enum ExitCode { Reload = 100, ReloadCommissioning = 101, ReloadSpool = 102 };
    Q_ENUM(ExitCode)

    explicit TavoServer(QQmlApplicationEngine *engine, QObject *parent = nullptr);
    ~TavoServer() override;

    Data::DataStore *dataStore() { return &m_dataStore; }
    DBus::Rauc::Rauc *rauc() { return &m_rauc; }
    DBus::Systemd *systemd() { return &m_systemd; }
    DBus::Connman::ConnmanManager *connmanManager() { return &m_connmanManager; }
    Data::System::SystemStartup *systemStartup() { return &m_systemStartup; }
    int coilCount() const;
    Menu::Locale::LocaleManager *localeManager() { return &m_localeManager; }
    Env::Dev::Clock *clock() { return &m_clock; }
    Menu::Models::MenuFilterProxyModel *menuProxyModel() { return &m_menuProxyModel; }
    Env::Dev::OperatorPanel *operatorPanel() { return &m_operatorPanel; }
    Env::Environment *environment() { return &m_environment; }
    Menu::SecurityManager *securityManager() { return m_securityManager.get(); }
    Menu::Models::MenuStorage *menuStorage() { return &m_menuStorage; }
    // Null without motor management.
    Menu::Models::FanDriveStartupModel *fanDriveStartupModel() const;
    Menu::Models::FanDriveStartupValidator *fanDriveStartupValidator() const;
    HeatX::Monitor::HydroPadServiceMonitor *hydroPadServiceMonitor() const;
    Regl::FeatureManager *featureManager() { return &m_featureManager; }

    Env::Dev::IoController *ioController() { return &m_ioController; }
    Net::Canbus::CanBusManager *canBusManager() { return &m_canBusManager; }
    Env::Dev::TxioManager *txioManager() { return &m_txioManager; }

    Q_INVOKABLE void reload();
    Q_INVOKABLE void reloadCommissioning();
    Q_INVOKABLE void reloadSpool();
    // The menu's "Reset pump data": the operating data of a coil's twin pump or of one head.
    // True when the data were reset: the coil's pump monitor runs.
    Q_INVOKABLE bool resetTwinPumpData(Core::Idx coilSubidx);
    Q_INVOKABLE bool resetPumpHeadData(Core::Idx coilSubidx, Core::Idx pumpHeadSubidx);
    // Whether a reset would clear anything: asked before the reset's question.
    Q_INVOKABLE bool isCirculationPumpMonitorOn(Core::Idx coilSubidx) const;

signals:
    void coilCountChanged(int newCount);
    void raucOperationChanged(DBus::Rauc::Rauc::Operation newOperation);
    void motorManagementChanged();

private slots:
    void update();

private:
    void restart(ExitCode code);
    // Null without motor management.
    Env::Act::Fan::FanDriveManager *fanDriveManager() const;
    // The node at a catalogue path, created when missing.
    std::shared_ptr<Data::Tree::Node> nodeAt(const Data::Tree::PurePath &path) const;

    // Components in the order they are built, with marks that time the start; destroyed in reverse.
    QTimer m_updateTimer;
    // The nodes and first versions that the data store and the members below create go in one
    // commit, at the end of the start.
    Data::DataStore m_dataStore { Data::DataStore::Folders::configured(), Data::DataStore::BuildCommit::WithTheOwner };
    const Util::StartPhase m_dataStoreBuilt { "data store" };
    Env::Io::SensorAlarmSummary m_sensorAlarms;
    Env::Dev::IoController m_ioController;
    const Util::StartPhase m_ioControllerBuilt { "I/O controller" };
    Env::Dev::OperatorPanel m_operatorPanel;
    const Util::StartPhase m_operatorPanelBuilt { "operator panel" };
    DBus::Rauc::Rauc m_rauc;
    DBus::Systemd m_systemd;
    const Util::StartPhase m_busClientsBuilt { "bus clients" };
    Env::Environment m_environment;
    Net::Modbus::ModbusManager m_modbusManager;
    const Util::StartPhase m_modbusMapsBuilt { "sensors and Modbus maps" };
    HeatX::HeatExchanger m_heatExchanger;
    Regl::Diagnosis m_diagnosis;
    Menu::Locale::LocaleManager m_localeManager;
    Data::System::SystemStartup m_systemStartup;
    DBus::Connman::ConnmanManager m_connmanManager;
    const Util::StartPhase m_regulationBuilt { "regulation, locale and system" };
    std::shared_ptr<Data::Tree::Int64Param> m_coilCount;
    Env::Dev::Clock m_clock;
    std::unique_ptr<Menu::SecurityManager> m_securityManager;
    Menu::Models::MenuStorage m_menuStorage;
    Menu::Models::MenuStorageModel m_menuStorageModel;
    Menu::Models::MenuFilterProxyModel m_menuProxyModel;
    const Util::StartPhase m_menuBuilt { "menu" };
    Net::Rs485::Rs485Port m_rs485Port;
    Net::Canbus::CanBusManager m_canBusManager;
    Net::Canbus::Canopen::DeviceInfo m_deviceInfo;
    Env::Dev::TxioManager m_txioManager;
    const Util::StartPhase m_busesBuilt { "serial and CAN buses" };
    const Menu::Models::StartupModelFactory m_startupModelFactory;
    Regl::FeatureManager m_featureManager;
    const Util::StartPhase m_featuresBuilt { "features" };
    Util::SystemdWatchdog m_systemdWatchdog;
    Env::Dev::ExtDeviceMonitorManager m_extDeviceMonitorManager;
};
