#include "dbus/connman/ConnmanService.h"

#include "data/enum/Ip4ConfigMode.h"
#include "data/enum/Ip6ConfigMode.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/param/StringParam.h"
#include "data/tree/process/Int64ProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "dbus/SystemBus.h"
#include "dbus/connman/ConnmanManager.h"
#include "util/Logging.h"

#include <QDBusPendingCallWatcher>
#include <QHostAddress>
#include <QNetworkAddressEntry>
#include <QRegularExpression>
#include <QTimer>

namespace DBus::Connman {

using Data::Tree::NodeClass;
using Data::Tree::ParamClass;
using Data::Enum::NetworkErrorState;

const QString ConnmanService::State = QStringLiteral("State");
const QString ConnmanService::Ethernet = QStringLiteral("Ethernet");
const QString ConnmanService::Interface = QStringLiteral("Interface");
const QString ConnmanService::Address = QStringLiteral("Address");
const QString ConnmanService::Nameservers = QStringLiteral("Nameservers");
const QString ConnmanService::NameserversConfig = QStringLiteral("Nameservers.Configuration");
const QString ConnmanService::IPv4 = QStringLiteral("IPv4");
const QString ConnmanService::IPv4Config = QStringLiteral("IPv4.Configuration");
const QString ConnmanService::IPv6 = QStringLiteral("IPv6");
const QString ConnmanService::IPv6Config = QStringLiteral("IPv6.Configuration");
const QString ConnmanService::Method = QStringLiteral("Method");
const QString ConnmanService::Netmask = QStringLiteral("Netmask");
const QString ConnmanService::PrefixLength = QStringLiteral("PrefixLength");
const QString ConnmanService::Gateway = QStringLiteral("Gateway");
const QString ConnmanService::Off = QStringLiteral("off");
const QString ConnmanService::Dhcp = QStringLiteral("dhcp");
const QString ConnmanService::Manual = QStringLiteral("manual");
const QString ConnmanService::Auto = QStringLiteral("auto");
const QString ConnmanService::Idle = QStringLiteral("idle");
const QString ConnmanService::Failure = QStringLiteral("failure");
const QString ConnmanService::Association = QStringLiteral("association");
const QString ConnmanService::Configuration = QStringLiteral("configuration");
const QString ConnmanService::Ready = QStringLiteral("ready");
const QString ConnmanService::Disconnect = QStringLiteral("disconnect");
const QString ConnmanService::Online = QStringLiteral("online");
const QString ConnmanService::StartupIp4Address = QStringLiteral("169.254.1.1");
const QMap<QString, NetworkErrorState::Id> ConnmanService::States = {
    { Idle, NetworkErrorState::Idle },
    { Failure, NetworkErrorState::Failure },
    { Association, NetworkErrorState::Association },
    { Configuration, NetworkErrorState::Configuration },
    { Ready, NetworkErrorState::Ready },
    { Disconnect, NetworkErrorState::Disconnect },
    { Online, NetworkErrorState::Online },
};

struct ConnmanService::FamilyClasses
{
    const char *name;
    NodeClass::Id node;
    ParamClass::Id addressActual, netmask, prefixLengthActual, gatewayActual;
    ParamClass::Id mode, address, prefixLength, gateway;
    ParamClass::Id nameserver, currentNameserver;
};

namespace {

constexpr int connmanStartupPrefixLength = 16;

using AddressFamily = QAbstractSocket::NetworkLayerProtocol;
constexpr AddressFamily connmanIp4 = QAbstractSocket::IPv4Protocol;
constexpr AddressFamily connmanIp6 = QAbstractSocket::IPv6Protocol;

// QHostAddress also takes shortened, octal or hexadecimal IPv4 text ("192.168.1" is 192.168.0.1)
// and an IPv4 address written as IPv6 ("::ffff:192.168.1.2"): an IPv4 setting is taken only as
// four dotted decimal octets, and each setting only as an address of its own family.
bool connmanParseAddress(const std::optional<QString> &text, AddressFamily family, QHostAddress &address)
{
    static const QRegularExpression dottedQuad(
        QStringLiteral("\\A(?:(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\\.){3}(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|"
                       "[1-9]?[0-9])\\z"));
    if (!text || (family == connmanIp4 && !dottedQuad.match(*text).hasMatch()))
        return false;
    return address.setAddress(*text) && address.protocol() == family;
}

// The address in canonical form; empty for a text that is no address of the family.
QString connmanCanonicalAddress(const std::optional<QString> &text, AddressFamily family)
{
    QHostAddress address;
    return connmanParseAddress(text, family, address) ? address.toString() : QString();
}

// The netmask of an address and a prefix length; empty when either is unusable.
QString connmanNetmask(const std::optional<QString> &text, AddressFamily family,
    const std::optional<qint64> &prefixLength)
{
    QHostAddress address;
    if (!prefixLength || !connmanParseAddress(text, family, address))
        return {};
    const int maxLength = family == connmanIp4 ? 32 : 128;
    if (*prefixLength < 0 || *prefixLength > maxLength)
        return {};
    QNetworkAddressEntry entry;
    entry.setIp(address);
    entry.setPrefixLength(int(*prefixLength));
    return entry.netmask().toString();
}

// The prefix length of an IPv4 netmask, -1 for a mask that is not contiguous or no address.
qint64 connmanPrefixLength(const QString &addressText, const QString &netmaskText)
{
    const QHostAddress address(addressText);
    const QHostAddress netmask(netmaskText);
    if (address.protocol() != QAbstractSocket::IPv4Protocol || netmask.protocol() != QAbstractSocket::IPv4Protocol)
        return -1;
    QNetworkAddressEntry entry;
    entry.setIp(address);
    entry.setNetmask(netmask);
    return entry.prefixLength();
}

template<typename P>
void connmanSet(const std::shared_ptr<P> &dataPoint, const typename P::ContentType &content)
{
    if (dataPoint)
        dataPoint->setContent(content);
}

template<typename P>
void connmanConnect(const std::shared_ptr<P> &dataPoint, ConnmanService *service, void (ConnmanService::*slot)())
{
    if (dataPoint)
        QObject::connect(dataPoint.get(), &P::contentChanged, service, slot);
}

} // namespace

ConnmanService::ConnmanService(const QDBusObjectPath &path, ConnmanManager *manager,
    std::shared_ptr<Data::Tree::Node> ethNode, QObject *parent)
    : NetConnmanServiceInterface(QStringLiteral("net.connman"), path.path(), SystemBus::connection(), parent)
    , TreeProcessor(ethNode)
    , m_manager(manager)
    , m_ip4(bindFamily(ethNode,
          { "IPv4", NodeClass::Ip4, ParamClass::Ip4AddressActual, ParamClass::CurIp4Netmask,
              ParamClass::CurIp4PrefixLength, ParamClass::Ip4GatewayActual, ParamClass::Ip4ConfigMode,
              ParamClass::Ip4Address, ParamClass::Ip4PrefixLength, ParamClass::Ip4Gateway, ParamClass::Ip4Nameserver,
              ParamClass::CurIp4Nameserver }))
    , m_ip6(bindFamily(ethNode,
          { "IPv6", NodeClass::Ip6, ParamClass::Ip6AddressActual, ParamClass::CurIp6Netmask,
              ParamClass::CurIp6PrefixLength, ParamClass::Ip6GatewayActual, ParamClass::Ip6ConfigMode,
              ParamClass::Ip6Address, ParamClass::Ip6PrefixLength, ParamClass::Ip6Gateway, ParamClass::Ip6Nameserver,
              ParamClass::CurIp6Nameserver }))
{
    clearCurrentSettings(m_ip4);
    clearCurrentSettings(m_ip6);
    connect(this, &NetConnmanServiceInterface::PropertyChanged, this, &ConnmanService::onPropertyChanged);
    connect(this, &ConnmanService::stateChanged, manager, &ConnmanManager::onServiceStateChanged);
    connect(manager, &ConnmanManager::startupDoneChanged, this, &ConnmanService::onStartupDoneChanged);
    // After the manager has handed the service's first properties.
    QTimer::singleShot(0, this, [this]() { initService(); });
    qCDebug(logCategoryDbusConnmanService) << "Service attached:" << path;
}

ConnmanService::~ConnmanService()
{
    clearCurrentSettings(m_ip4);
    clearCurrentSettings(m_ip6);
    qCDebug(logCategoryDbusConnmanService) << "Service removed:" << QDBusObjectPath(path());
}

ConnmanService::Family ConnmanService::bindFamily(const std::shared_ptr<Data::Tree::Node> &ethNode,
    const FamilyClasses &classes)
{
    Family family;
    family.name = QString::fromLatin1(classes.name);
    const auto node = ethNode ? ethNode->getChild(Data::Tree::NodeKey(classes.node, 0)) : nullptr;
    if (!node)
        return family;
    using namespace Data::Tree;
    family.addressActual = node->dataPoint<StringProcessData>(classes.addressActual);
    family.netmask = node->dataPoint<StringProcessData>(classes.netmask);
    family.prefixLengthActual = node->dataPoint<Int64ProcessData>(classes.prefixLengthActual);
    family.gatewayActual = node->dataPoint<StringProcessData>(classes.gatewayActual);
    family.mode = node->dataPoint<EnumParam>(classes.mode);
    family.address = node->dataPoint<StringParam>(classes.address);
    family.prefixLength = node->dataPoint<Int64Param>(classes.prefixLength);
    family.gateway = node->dataPoint<StringParam>(classes.gateway);
    for (int i = 0; i < 2; ++i) {
        const auto nameserver = node->getChild(NodeKey(NodeClass::Nameserver, i));
        family.nameservers.at(i) = dataPointOf<StringParam>(nameserver, classes.nameserver);
        family.currentNameservers.at(i) = dataPointOf<StringProcessData>(nameserver, classes.currentNameserver);
    }
    return family;
}

void ConnmanService::initService()
{
    if (!isValid()) {
        qCWarning(logCategoryDbusConnmanService) << "Service is not available:" << QDBusObjectPath(path());
        return;
    }
    connectConfig(m_ip4, &ConnmanService::onIp4ConfigChanged);
    connectConfig(m_ip6, &ConnmanService::onIp6ConfigChanged);
}

void ConnmanService::connectConfig(const Family &family, void (ConnmanService::*onConfigChanged)())
{
    (this->*onConfigChanged)();
    connmanConnect(family.mode, this, onConfigChanged);
    connmanConnect(family.address, this, onConfigChanged);
    connmanConnect(family.prefixLength, this, onConfigChanged);
    connmanConnect(family.gateway, this, onConfigChanged);
    for (const auto &nameserver : family.nameservers)
        connmanConnect(nameserver, this, &ConnmanService::onNameserverConfigChanged);
}

void ConnmanService::onIp4ConfigChanged()
{
    const auto config = ip4Config();
    onNameserverConfigChanged();
    if (config)
        send(IPv4Config, QVariant::fromValue(*config));
}

void ConnmanService::onIp6ConfigChanged()
{
    const auto config = ip6Config();
    onNameserverConfigChanged();
    if (config)
        send(IPv6Config, QVariant::fromValue(*config));
}

void ConnmanService::onNameserverConfigChanged()
{
    send(NameserversConfig, nameserverConfig());
}

void ConnmanService::onStartupDoneChanged(bool)
{
    onIp4ConfigChanged();
}

void ConnmanService::send(const QString &property, const QVariant &value)
{
    auto *watcher = new QDBusPendingCallWatcher(SetProperty(property, QDBusVariant(value)), this);
    qCDebug(logCategoryDbusConnmanService) << watcher << "Setting" << property << value;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &ConnmanService::asyncSetProperty);
}

void ConnmanService::asyncSetProperty(QDBusPendingCallWatcher *watcher)
{
    const QDBusPendingReply<> reply = *watcher;
    if (reply.isError())
        qCCritical(logCategoryDbusConnmanService)
            << watcher << "Failed to set property:" << reply.error().name() << reply.error().message();
    watcher->deleteLater();
}

std::optional<int> ConnmanService::modeOf(const Family &family)
{
    return Data::Tree::contentOf(family.mode);
}

// A mode without value sends nothing: no method can be named for it.
std::optional<Properties> ConnmanService::ip4Config() const
{
    if (isStartupIp4Config())
        return startupIp4Config();
    const auto mode = modeOf(m_ip4);
    if (!mode)
        return std::nullopt;
    if (*mode == Data::Enum::Ip4ConfigMode::Manual)
        return manualIp4Config();
    return Properties { { Method, ip4Method(*mode) } };
}

std::optional<Properties> ConnmanService::ip6Config() const
{
    const auto mode = modeOf(m_ip6);
    if (!mode)
        return std::nullopt;
    if (*mode == Data::Enum::Ip6ConfigMode::Manual)
        return manualIp6Config();
    return Properties { { Method, ip6Method(*mode) } };
}

bool ConnmanService::isStartupIp4Config() const
{
    return !m_manager->isStartupDone() && node() && node()->subidx() == 0;
}

Properties ConnmanService::startupIp4Config() const
{
    return { { Method, Manual }, { Address, connmanCanonicalAddress(StartupIp4Address, connmanIp4) },
        { Netmask, connmanNetmask(StartupIp4Address, connmanIp4, connmanStartupPrefixLength) } };
}

Properties ConnmanService::manualIp4Config() const
{
    const auto address = Data::Tree::contentOf(m_ip4.address);
    return { { Method, Manual }, { Address, connmanCanonicalAddress(address, connmanIp4) },
        { Netmask, connmanNetmask(address, connmanIp4, Data::Tree::contentOf(m_ip4.prefixLength)) },
        { Gateway, connmanCanonicalAddress(Data::Tree::contentOf(m_ip4.gateway), connmanIp4) } };
}

Properties ConnmanService::manualIp6Config() const
{
    Properties config { { Method, Manual },
        { Address, connmanCanonicalAddress(Data::Tree::contentOf(m_ip6.address), connmanIp6) },
        { Gateway, connmanCanonicalAddress(Data::Tree::contentOf(m_ip6.gateway), connmanIp6) } };
    // Travels as a byte (y), the low eight bits.
    if (const auto prefixLength = Data::Tree::contentOf(m_ip6.prefixLength))
        config.insert(PrefixLength, QVariant::fromValue(uchar(*prefixLength & 0xFF)));
    return config;
}

QStringList ConnmanService::nameserverConfig() const
{
    QStringList nameservers;
    const auto ip4Mode = modeOf(m_ip4);
    const auto ip6Mode = modeOf(m_ip6);
    if (!m_manager->isStartupDone() || ip4Mode == Data::Enum::Ip4ConfigMode::Automatic
        || ip6Mode == Data::Enum::Ip6ConfigMode::Automatic)
        return nameservers;
    if (ip4Mode == Data::Enum::Ip4ConfigMode::Manual) {
        for (const auto &nameserver : m_ip4.nameservers) {
            qCDebug(logCategoryDbusConnmanService) << "Append IPv4 nameserver:" << nameserver;
            nameservers << Data::Tree::contentOf(nameserver).value_or(QString());
        }
    }
    if (ip6Mode == Data::Enum::Ip6ConfigMode::Manual) {
        for (const auto &nameserver : m_ip6.nameservers) {
            qCDebug(logCategoryDbusConnmanService) << "Append IPv6 nameserver:" << nameserver;
            nameservers << connmanCanonicalAddress(Data::Tree::contentOf(nameserver), connmanIp6);
        }
    }
    return nameservers;
}

QString ConnmanService::ip4Method(int mode)
{
    switch (mode) {
    case Data::Enum::Ip4ConfigMode::Automatic:
        return Dhcp;
    case Data::Enum::Ip4ConfigMode::Manual:
        return Manual;
    case Data::Enum::Ip4ConfigMode::Off:
        return Off;
    default:
        return {};
    }
}

QString ConnmanService::ip6Method(int mode)
{
    switch (mode) {
    case Data::Enum::Ip6ConfigMode::Automatic:
        return Auto;
    case Data::Enum::Ip6ConfigMode::Manual:
        return Manual;
    case Data::Enum::Ip6ConfigMode::Off:
        return Off;
    default:
        return {};
    }
}

void ConnmanService::onPropertyChanged(const QString &name, const QDBusVariant &value)
{
    qCDebug(logCategoryDbusConnmanService) << "Property changed:" << name << value;
    const QVariant content = value.variant();
    const bool isStructure = content.userType() == qMetaTypeId<QDBusArgument>();
    if (isStructure)
        qCDebug(logCategoryDbusConnmanService) << " >> demarshall >> {" << toProperties(content) << "}\n";
    if (name == State)
        emit stateChanged(path(), networkErrorState(content.toString()));
    if (name == Nameservers)
        updateCurrentNameservers(isStructure ? qdbus_cast<QStringList>(content) : content.toStringList());
    if (name == IPv4) {
        const Properties settings = toProperties(content);
        if (settings.isEmpty())
            clearCurrentSettings(m_ip4);
        else
            updateCurrentIp4Settings(settings);
    }
    if (name == IPv6) {
        const Properties settings = toProperties(content);
        if (settings.isEmpty())
            clearCurrentSettings(m_ip6);
        else
            updateCurrentIp6Settings(settings);
    }
}

NetworkErrorState::Id ConnmanService::networkErrorState(const QString &state) const
{
    const auto found = States.find(state);
    if (found != States.end())
        return found.value();
    qCWarning(logCategoryDbusConnmanService) << "Service" << QDBusObjectPath(path()) << "has invalid state:" << state;
    return NetworkErrorState::Idle;
}

void ConnmanService::updateCurrentIp4Settings(const Properties &settings)
{
    qCDebug(logCategoryDbusConnmanService) << "Current IPv4 settings:" << m_ip4.addressActual << m_ip4.netmask
                                           << m_ip4.prefixLengthActual << m_ip4.gatewayActual;
    if (settings.contains(Address) && settings.contains(Netmask)) {
        const QString address = settings.value(Address).toString();
        const QString netmask = settings.value(Netmask).toString();
        connmanSet(m_ip4.addressActual, address);
        connmanSet(m_ip4.netmask, netmask);
        connmanSet(m_ip4.prefixLengthActual, connmanPrefixLength(address, netmask));
    }
    if (settings.contains(Gateway))
        connmanSet(m_ip4.gatewayActual, settings.value(Gateway).toString());
    qCDebug(logCategoryDbusConnmanService) << "Updated IPv4 settings:" << m_ip4.addressActual << m_ip4.netmask
                                           << m_ip4.prefixLengthActual << m_ip4.gatewayActual;
}

void ConnmanService::updateCurrentIp6Settings(const Properties &settings)
{
    qCDebug(logCategoryDbusConnmanService) << "Current IPv6 settings:" << m_ip6.addressActual << m_ip6.netmask
                                           << m_ip6.prefixLengthActual << m_ip6.gatewayActual;
    if (settings.contains(Address) && settings.contains(PrefixLength)) {
        const QString address = settings.value(Address).toString();
        const qint64 prefixLength = settings.value(PrefixLength).toInt();
        connmanSet(m_ip6.addressActual, address);
        connmanSet(m_ip6.netmask, connmanNetmask(address, connmanIp6, prefixLength));
        connmanSet(m_ip6.prefixLengthActual, prefixLength);
    }
    if (settings.contains(Gateway))
        connmanSet(m_ip6.gatewayActual, settings.value(Gateway).toString());
    qCDebug(logCategoryDbusConnmanService) << "Updated IPv6 settings:" << m_ip6.addressActual << m_ip6.netmask
                                           << m_ip6.prefixLengthActual << m_ip6.gatewayActual;
}

void ConnmanService::updateCurrentNameservers(const QStringList &nameservers)
{
    qCDebug(logCategoryDbusConnmanService).noquote() << "Updating" << nameservers.size() << "nameservers:"
                                                     << "(" + nameservers.join(QStringLiteral(", ")) + ")";
    std::size_t ip4Filled = 0;
    std::size_t ip6Filled = 0;
    for (const QString &entry : nameservers) {
        const QHostAddress address(entry);
        const bool isIp4 = address.protocol() == QAbstractSocket::IPv4Protocol;
        if (!isIp4 && address.protocol() != QAbstractSocket::IPv6Protocol) {
            qCWarning(logCategoryDbusConnmanService) << "Can not read nameserver:" << entry;
            continue;
        }
        Family &family = isIp4 ? m_ip4 : m_ip6;
        std::size_t &filled = isIp4 ? ip4Filled : ip6Filled;
        if (filled >= family.currentNameservers.size()) {
            qCDebug(logCategoryDbusConnmanService)
                << "Can not add more:" << family.currentNameservers.at(0) << family.currentNameservers.at(1);
            continue;
        }
        connmanSet(family.currentNameservers.at(filled), entry);
        qCDebug(logCategoryDbusConnmanService).noquote()
            << "Added" << family.name << "nameserver:" << entry << family.currentNameservers.at(filled);
        ++filled;
    }
    for (auto [family, filled] : { std::pair<Family *, std::size_t> { &m_ip4, ip4Filled }, { &m_ip6, ip6Filled } }) {
        for (std::size_t i = filled; i < family->currentNameservers.size(); ++i) {
            qCDebug(logCategoryDbusConnmanService).noquote()
                << "Clean up" << family->name << "nameserver:" << family->currentNameservers.at(i);
            connmanSet(family->currentNameservers.at(i), std::nullopt);
        }
        qCDebug(logCategoryDbusConnmanService).noquote()
            << family->name << "nameservers:" << family->currentNameservers.at(0) << family->currentNameservers.at(1);
    }
}

// Clears the family's settings in force, its name servers included.
void ConnmanService::clearCurrentSettings(const Family &family)
{
    connmanSet(family.addressActual, std::nullopt);
    connmanSet(family.netmask, std::nullopt);
    connmanSet(family.prefixLengthActual, std::nullopt);
    connmanSet(family.gatewayActual, std::nullopt);
    for (const auto &nameserver : family.currentNameservers)
        connmanSet(nameserver, std::nullopt);
}

} // namespace DBus::Connman
