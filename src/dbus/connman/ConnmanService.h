#pragma once

#include "data/enum/NetworkErrorState.h"
#include "data/tree/node/TreeProcessor.h"
#include "dbus/connman/NetConnmanServiceInterface.h"

#include <QMap>

#include <array>
#include <memory>
#include <optional>

class QDBusPendingCallWatcher;

namespace Data::Tree {
class EnumParam;
class Int64Param;
class Int64ProcessData;
class StringParam;
class StringProcessData;
} // namespace Data::Tree

namespace DBus::Connman {

class ConnmanManager;

// One connman Ethernet service bound to its Eth node: sends the operator's IPv4, IPv6 and
// name-server settings whenever one changes, and publishes the settings in force and the state
// that connman reports. Before commissioning Eth 0 keeps the link-local address 169.254.1.1/16.
class ConnmanService : public NetConnmanServiceInterface, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    static const QString State;
    static const QString Ethernet;
    static const QString Interface;
    static const QString Address;
    static const QString Nameservers;
    static const QString NameserversConfig;
    static const QString IPv4;
    static const QString IPv4Config;
    static const QString IPv6;
    static const QString IPv6Config;
    static const QString Method;
    static const QString Netmask;
    static const QString PrefixLength;
    static const QString Gateway;
    static const QString Off;
    static const QString Dhcp;
    static const QString Manual;
    static const QString Auto;
    static const QString Idle;
    static const QString Failure;
    static const QString Association;
    static const QString Configuration;
    static const QString Ready;
    static const QString Disconnect;
    static const QString Online;
    static const QString StartupIp4Address;
    static const QMap<QString, Data::Enum::NetworkErrorState::Id> States;

    ConnmanService(const QDBusObjectPath &path, ConnmanManager *manager, std::shared_ptr<Data::Tree::Node> ethNode,
        QObject *parent);
    ~ConnmanService() override;

signals:
    void stateChanged(const QString &path, const Data::Enum::NetworkErrorState::Id &state);

public slots:
    void onPropertyChanged(const QString &name, const QDBusVariant &value);

private slots:
    void asyncSetProperty(QDBusPendingCallWatcher *watcher);
    void onIp4ConfigChanged();
    void onIp6ConfigChanged();
    void onNameserverConfigChanged();
    void onStartupDoneChanged(bool isDone);

private:
    // The data points of one address family below Ip4(0) or Ip6(0).
    struct Family
    {
        QString name;
        std::shared_ptr<Data::Tree::StringProcessData> addressActual;
        std::shared_ptr<Data::Tree::StringProcessData> netmask;
        std::shared_ptr<Data::Tree::Int64ProcessData> prefixLengthActual;
        std::shared_ptr<Data::Tree::StringProcessData> gatewayActual;
        std::shared_ptr<Data::Tree::EnumParam> mode;
        std::shared_ptr<Data::Tree::StringParam> address;
        std::shared_ptr<Data::Tree::Int64Param> prefixLength;
        std::shared_ptr<Data::Tree::StringParam> gateway;
        std::array<std::shared_ptr<Data::Tree::StringParam>, 2> nameservers;
        std::array<std::shared_ptr<Data::Tree::StringProcessData>, 2> currentNameservers;
    };
    struct FamilyClasses;

    static Family bindFamily(const std::shared_ptr<Data::Tree::Node> &ethNode, const FamilyClasses &classes);
    void initService();
    void connectConfig(const Family &family, void (ConnmanService::*onConfigChanged)());
    void send(const QString &property, const QVariant &value);
    std::optional<Properties> ip4Config() const;
    std::optional<Properties> ip6Config() const;
    Properties startupIp4Config() const;
    Properties manualIp4Config() const;
    Properties manualIp6Config() const;
    QStringList nameserverConfig() const;
    bool isStartupIp4Config() const;
    Data::Enum::NetworkErrorState::Id networkErrorState(const QString &state) const;
    void updateCurrentIp4Settings(const Properties &settings);
    void updateCurrentIp6Settings(const Properties &settings);
    void updateCurrentNameservers(const QStringList &nameservers);
    static void clearCurrentSettings(const Family &family);
    static std::optional<int> modeOf(const Family &family);
    static QString ip4Method(int mode);
    static QString ip6Method(int mode);

    ConnmanManager *m_manager;
    Family m_ip4;
    Family m_ip6;
};

} // namespace DBus::Connman
