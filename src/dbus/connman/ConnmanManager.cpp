#include "dbus/connman/ConnmanManager.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "dbus/SystemBus.h"
#include "dbus/connman/ConnmanService.h"
#include "dbus/connman/NetConnmanManagerInterface.h"
#include "util/Logging.h"

#include <QDBusPendingCallWatcher>
#include <QTimer>

#include <algorithm>

namespace DBus::Connman {

using Data::Tree::ParamClass;

const QString ConnmanManager::State = QStringLiteral("State");
const QString ConnmanManager::OfflineMode = QStringLiteral("OfflineMode");

ConnmanManager::ConnmanManager(std::shared_ptr<Data::Tree::Node> node, HostInterfaceScan scan)
    : TreeProcessor(std::move(node))
    , m_scan(std::move(scan))
    , m_offlineModeOn(Data::Tree::dataPointOf<Data::Tree::BoolParam>(this->node(), ParamClass::OfflineModeOn))
    , m_startupDone(Data::Tree::dataPointOf<Data::Tree::BoolParam>(this->node(), Data::Tree::Paths::system(),
          ParamClass::StartupDone))
{
    QTimer::singleShot(0, this, &ConnmanManager::connectManager);
}

ConnmanManager::~ConnmanManager() = default;

bool ConnmanManager::isStartupDone() const
{
    return Data::Tree::contentOf(m_startupDone).value_or(false);
}

QString ConnmanManager::state() const
{
    return m_state;
}

void ConnmanManager::connectManager()
{
    initInterfaces();
    if (m_manager && m_manager->isValid()) {
        qCDebug(logCategoryDbusConnmanManager) << "Manager is already connected";
        return;
    }
    m_manager = std::make_unique<NetConnmanManagerInterface>(QStringLiteral("net.connman"), QStringLiteral("/"),
        SystemBus::connection());
    if (!m_manager->isValid()) {
        qCCritical(logCategoryDbusConnmanManager) << "Can not connect to connman.Manager";
        m_manager.reset();
        return;
    }
    connect(m_manager.get(), &NetConnmanManagerInterface::PropertyChanged, this, &ConnmanManager::onPropertyChanged);
    connect(m_manager.get(), &NetConnmanManagerInterface::ServicesChanged, this, &ConnmanManager::onServicesChanged);
    connect(m_manager.get(), &NetConnmanManagerInterface::TechnologyAdded, this, &ConnmanManager::onTechnologyAdded);
    connect(m_manager.get(), &NetConnmanManagerInterface::TechnologyRemoved, this,
        &ConnmanManager::onTechnologyRemoved);
    connectOfflineMode();
    connectStartupDone();
    qCInfo(logCategoryDbusConnmanManager) << "Connected to connman.Manager.";
    emit connectedChanged();
    getProperties();
    getServices();
}

void ConnmanManager::initInterfaces()
{
    m_interfaces.clear();
    for (const HostInterface &interface : m_scan()) {
        if (!interface.name.contains(QLatin1String("eth")))
            continue;
        const auto node = ethNode(interface.name);
        if (!node)
            continue;
        m_interfaces.push_back({ interface, node->dataPoint<Data::Tree::StringProcessData>(ParamClass::MacAddress),
            node->dataPoint<Data::Tree::EnumProcessData>(ParamClass::NetworkErrorState) });
    }
    if (m_interfaces.empty()) {
        qCWarning(logCategoryDbusConnmanManager) << "No ethernet interfaces available";
        return;
    }
    for (const EthernetInterface &record : m_interfaces) {
        if (record.macAddress)
            record.macAddress->setContent(record.interface.hardwareAddress.toLower());
        if (record.networkErrorState)
            record.networkErrorState->setContent(Data::Enum::NetworkErrorState::Idle);
    }
    for (const EthernetInterface &record : m_interfaces)
        qCDebug(logCategoryDbusConnmanManager) << "Interface added:" << record.interface.name << record.macAddress;
}

std::optional<int> ConnmanManager::interfaceIndex(const QString &name)
{
    if (!name.startsWith(QLatin1String("eth")))
        return std::nullopt;
    bool ok = false;
    const int index = name.midRef(3).toInt(&ok);
    if (!ok || index < 0 || index >= Data::Tree::Paths::ethInterfaceCount)
        return std::nullopt;
    return index;
}

std::shared_ptr<Data::Tree::Node> ConnmanManager::ethNode(const QString &interfaceName)
{
    const auto index = interfaceIndex(interfaceName);
    if (!index) {
        qCWarning(logCategoryDbusConnmanManager) << "No Ethernet port for interface" << interfaceName << "- skipped";
        return nullptr;
    }
    return node() ? node()->getNode(Data::Tree::Paths::systemNetworkEth(*index)) : nullptr;
}

void ConnmanManager::connectOfflineMode()
{
    if (!m_offlineModeOn) {
        qCWarning(logCategoryDbusConnmanManager) << "Offline mode not available";
        return;
    }
    onOfflineModeChanged(m_offlineModeOn->content());
    connect(m_offlineModeOn.get(), &Data::Tree::BoolParam::contentChanged, this,
        [this](const std::optional<bool> &offline) { onOfflineModeChanged(offline); });
}

void ConnmanManager::connectStartupDone()
{
    onStartupDoneChanged(isStartupDone());
    if (m_startupDone)
        connect(m_startupDone.get(), &Data::Tree::BoolParam::contentChanged, this,
            [this](const std::optional<bool> &done) { onStartupDoneChanged(done); });
}

void ConnmanManager::onOfflineModeChanged(const std::optional<bool> &offline)
{
    if (!m_manager)
        return;
    // Before commissioning the unit stays online, whatever the parameter says.
    const bool effective = isStartupDone() && offline.value_or(false);
    watch(m_manager->SetProperty(OfflineMode, QDBusVariant(effective)), &ConnmanManager::asyncSetProperty);
}

void ConnmanManager::onStartupDoneChanged(const std::optional<bool> &done)
{
    if (m_offlineModeOn)
        onOfflineModeChanged(m_offlineModeOn->content());
    emit startupDoneChanged(done.value_or(false));
}

void ConnmanManager::watch(const QDBusPendingCall &call, void (ConnmanManager::*slot)(QDBusPendingCallWatcher *))
{
    auto *watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, slot);
}

void ConnmanManager::asyncSetProperty(QDBusPendingCallWatcher *watcher)
{
    const QDBusPendingReply<> reply = *watcher;
    if (reply.isError())
        qCCritical(logCategoryDbusConnmanManager)
            << "Failed to set property:" << reply.error().name() << reply.error().message();
    watcher->deleteLater();
}

void ConnmanManager::getProperties()
{
    watch(m_manager->GetProperties(), &ConnmanManager::asyncGetProperties);
}

void ConnmanManager::asyncGetProperties(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    const QDBusPendingReply<Properties> reply = *watcher;
    if (reply.isError()) {
        qCCritical(logCategoryDbusConnmanManager)
            << "Failed to get properties:" << reply.error().name() << reply.error().message();
        return;
    }
    const Properties properties = toProperties(reply.argumentAt(0));
    qCDebug(logCategoryDbusConnmanManager) << "Finished to get properties:" << properties;
    if (properties.contains(State))
        setState(properties.value(State).toString());
    if (properties.contains(OfflineMode))
        onPropertyChanged(OfflineMode, QDBusVariant(properties.value(OfflineMode)));
}

void ConnmanManager::setState(const QString &state)
{
    if (state.isEmpty() || state == m_state)
        return;
    m_state = state;
    emit stateChanged(m_state);
}

void ConnmanManager::onPropertyChanged(const QString &name, const QDBusVariant &value)
{
    qCDebug(logCategoryDbusConnmanManager) << "Property changed:" << name << value;
    if (!name.contains(OfflineMode) || !m_offlineModeOn)
        return;
    // Before commissioning the program itself asks connman to stay online: that echo must not
    // overwrite the operator's setting.
    if (!isStartupDone()) {
        qCDebug(logCategoryDbusConnmanManager) << "Offline mode not taken before commissioning:" << value;
        return;
    }
    m_offlineModeOn->setContent(value.variant().toBool());
}

void ConnmanManager::getServices()
{
    watch(m_manager->GetServices(), &ConnmanManager::asyncGetServices);
}

void ConnmanManager::asyncGetServices(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    const QDBusPendingReply<ObjectPropertiesArray> reply = *watcher;
    if (reply.isError()) {
        qCCritical(logCategoryDbusConnmanManager)
            << "Failed to get services:" << reply.error().name() << reply.error().message();
        return;
    }
    const ObjectPropertiesArray services = reply.value();
    qCDebug(logCategoryDbusConnmanManager) << "Finished to get services:" << services;
    onServicesChanged(services, {});
}

void ConnmanManager::onServicesChanged(const ObjectPropertiesArray &changed, const QList<QDBusObjectPath> &removed)
{
    if (!changed.isEmpty())
        qCDebug(logCategoryDbusConnmanManager) << "Service(s) changed:" << changed;
    for (const ObjectProperties &entry : changed) {
        if (!entry.second.contains(ConnmanService::Ethernet))
            continue;
        attachEthernetService(entry.first, entry.second);
        ConnmanService *client = service(entry.first);
        if (!client)
            continue;
        for (auto it = entry.second.cbegin(); it != entry.second.cend(); ++it)
            client->onPropertyChanged(it.key(), QDBusVariant(it.value()));
    }
    if (removed.isEmpty())
        return;
    QStringList paths;
    for (const QDBusObjectPath &path : removed)
        paths << path.path();
    qCDebug(logCategoryDbusConnmanManager) << "Service(s) removed:" << paths;
    for (const QDBusObjectPath &path : removed)
        disconnectService(path);
}

void ConnmanManager::attachEthernetService(const QDBusObjectPath &path, const Properties &properties)
{
    const QVariant raw = properties.value(ConnmanService::Ethernet);
    const Properties ethernet = toProperties(raw);
    const QString address = ethernet.value(ConnmanService::Address).toString();
    qCDebug(logCategoryDbusConnmanManager) << "Ethernet properties" << raw << "for" << path << "=" << ethernet;
    // An empty address would be found in every interface's address.
    if (address.isEmpty()) {
        qCWarning(logCategoryDbusConnmanManager) << "Ethernet service without hardware address skipped:" << path;
        return;
    }
    for (const EthernetInterface &record : m_interfaces) {
        if (!record.interface.hardwareAddress.contains(address, Qt::CaseInsensitive))
            continue;
        const QString interfaceName = ethernet.value(ConnmanService::Interface).toString();
        const auto eth = ethNode(interfaceName);
        if (!eth)
            continue;
        qCDebug(logCategoryDbusConnmanManager) << "Connect interface" << record.interface.name << "@" << eth;
        connectService(path, eth);
    }
}

ConnmanService *ConnmanManager::service(const QDBusObjectPath &path) const
{
    const auto found = std::find_if(m_services.begin(), m_services.end(),
        [&](const std::unique_ptr<ConnmanService> &client) { return client->path() == path.path(); });
    return found == m_services.end() ? nullptr : found->get();
}

void ConnmanManager::connectService(const QDBusObjectPath &path, const std::shared_ptr<Data::Tree::Node> &ethNode)
{
    if (service(path)) {
        qCDebug(logCategoryDbusConnmanManager) << "Service is already attached:" << path;
        return;
    }
    m_services.push_back(std::make_unique<ConnmanService>(path, this, ethNode, this));
    if (m_services.back()->isValid())
        emit serviceConnected(path);
}

void ConnmanManager::disconnectService(const QDBusObjectPath &path)
{
    const auto found = std::find_if(m_services.begin(), m_services.end(),
        [&](const std::unique_ptr<ConnmanService> &client) { return client->path() == path.path(); });
    if (found == m_services.end()) {
        qCDebug(logCategoryDbusConnmanManager) << "Service is not attached:" << path;
        return;
    }
    m_services.erase(found);
    emit serviceDisconnected(path);
}

void ConnmanManager::onServiceStateChanged(const QString &path, const Data::Enum::NetworkErrorState::Id &state)
{
    for (const EthernetInterface &record : m_interfaces) {
        const QString address = QString(record.interface.hardwareAddress).remove(QLatin1Char(':'));
        if (address.isEmpty() || !path.contains(address, Qt::CaseInsensitive))
            continue;
        qCDebug(logCategoryDbusConnmanManager) << "Updating state:" << state << "for service" << path;
        if (record.networkErrorState)
            record.networkErrorState->setContent(state);
    }
}

void ConnmanManager::onTechnologyAdded(const QDBusObjectPath &path, const Properties &properties)
{
    qCDebug(logCategoryDbusConnmanManager) << "Technology added:" << path << properties;
}

void ConnmanManager::onTechnologyRemoved(const QDBusObjectPath &path)
{
    qCDebug(logCategoryDbusConnmanManager) << "Technology removed:" << path;
}

void ConnmanManager::onPeersChanged(const ObjectPropertiesArray &changed, const QList<QDBusObjectPath> &removed)
{
    if (!changed.isEmpty())
        qCDebug(logCategoryDbusConnmanManager) << "Peer(s) changed:" << changed;
    for (const QDBusObjectPath &path : removed)
        qCDebug(logCategoryDbusConnmanManager) << "Peer removed:" << path;
}

} // namespace DBus::Connman
