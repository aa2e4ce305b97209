#pragma once

#include "data/enum/NetworkErrorState.h"
#include "data/tree/node/TreeProcessor.h"
#include "dbus/connman/ConnmanTypes.h"
#include "dbus/connman/HostInterface.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class QDBusPendingCall;
class QDBusPendingCallWatcher;

namespace Data::Tree {
class BoolParam;
class EnumProcessData;
class StringProcessData;
} // namespace Data::Tree

namespace DBus::Connman {

class ConnmanService;
class NetConnmanManagerInterface;

// The network configuration's client of connman, bound to the Network node: publishes the
// Ethernet interfaces' MAC addresses and states, attaches a service client to each Ethernet service
// of a local interface, and keeps connman's offline mode in step with OfflineModeOn once the unit
// is commissioned. It connects once, at the first turn of the event loop, and never retries.
class ConnmanManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    // connman answered on the bus: the network settings are applied as they are stored.
    Q_PROPERTY(bool connected READ isConnected NOTIFY connectedChanged)

public:
    static const QString State;
    static const QString OfflineMode;

    explicit ConnmanManager(std::shared_ptr<Data::Tree::Node> node, HostInterfaceScan scan = hostInterfaces);
    ~ConnmanManager() override;

    // StartupDone holds true: offline mode applies, and Eth 0 leaves its commissioning address.
    bool isStartupDone() const;
    bool isConnected() const { return m_manager != nullptr; }

signals:
    void stateChanged(const QString &value);
    void serviceConnected(const QDBusObjectPath &value);
    void serviceDisconnected(const QDBusObjectPath &value);
    void startupDoneChanged(bool isDone);
    void connectedChanged();

public slots:
    QString state() const;
    void onServiceStateChanged(const QString &path, const Data::Enum::NetworkErrorState::Id &state);

private slots:
    void connectManager();
    void connectService(const QDBusObjectPath &path, const std::shared_ptr<Data::Tree::Node> &ethNode);
    void disconnectService(const QDBusObjectPath &path);
    void onPropertyChanged(const QString &name, const QDBusVariant &value);
    void onServicesChanged(const DBus::Connman::ObjectPropertiesArray &changed, const QList<QDBusObjectPath> &removed);
    void onTechnologyAdded(const QDBusObjectPath &path, const DBus::Connman::Properties &properties);
    void onTechnologyRemoved(const QDBusObjectPath &path);
    void onPeersChanged(const DBus::Connman::ObjectPropertiesArray &changed, const QList<QDBusObjectPath> &removed);
    void getProperties();
    void asyncGetProperties(QDBusPendingCallWatcher *watcher);
    void getServices();
    void asyncGetServices(QDBusPendingCallWatcher *watcher);
    void asyncSetProperty(QDBusPendingCallWatcher *watcher);

private:
    struct EthernetInterface
    {
        HostInterface interface;
        std::shared_ptr<Data::Tree::StringProcessData> macAddress;
        std::shared_ptr<Data::Tree::EnumProcessData> networkErrorState;
    };

    void onOfflineModeChanged(const std::optional<bool> &offline);
    void onStartupDoneChanged(const std::optional<bool> &done);
    void initInterfaces();
    void connectOfflineMode();
    void connectStartupDone();
    void setState(const QString &state);
    void attachEthernetService(const QDBusObjectPath &path, const Properties &properties);
    // The Eth node of an interface, or empty with a warning for a name that has none.
    std::shared_ptr<Data::Tree::Node> ethNode(const QString &interfaceName);
    ConnmanService *service(const QDBusObjectPath &path) const;
    void watch(const QDBusPendingCall &call, void (ConnmanManager::*slot)(QDBusPendingCallWatcher *));
    // The Eth node index of an interface name: eth0 and eth1 only.
    static std::optional<int> interfaceIndex(const QString &name);

    HostInterfaceScan m_scan;
    std::unique_ptr<NetConnmanManagerInterface> m_manager;
    std::vector<EthernetInterface> m_interfaces;
    std::vector<std::unique_ptr<ConnmanService>> m_services;
    QString m_state;
    std::shared_ptr<Data::Tree::BoolParam> m_offlineModeOn;
    std::shared_ptr<Data::Tree::BoolParam> m_startupDone;
};

} // namespace DBus::Connman
