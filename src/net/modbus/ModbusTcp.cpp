/*
 * Keeps a Modbus TCP server open, closed or waiting for a retry according to data points of the
 * tree. Each change slot first lets RequestHandling postpone it, then reads the settings in force
 * and closes, reconfigures and reopens the server, in that order. Those settings depend on whether
 * the start-up is done, so its slot applies them all again. Opening goes through connectServer,
 * which a single-shot timer calls again after a failure, and closing through disconnectServer,
 * which also cancels that timer.
 */
#include "net/modbus/ModbusTcp.h"

#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/StringProcessData.h"
#include "net/modbus/ModbusTcpServerImpl.h"
#include "net/modbus/RequestHandling.h"
#include "net/modbus/Watchdog.h"
#include "util/Logging.h"

#include <QHostAddress>
#include <QMetaEnum>
#include <QUrl>

namespace Net::Modbus {

using Data::Tree::contentOf;
using Data::Tree::dataPointOf;
using Data::Tree::ParamClass;

ModbusTcp::ModbusTcp(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<ModbusTcpServerImpl> server,
    Data::Evt::EventManager *eventManager)
    : ModbusTcp(std::move(node), std::move(server), eventManager, Defaults())
{
}

ModbusTcp::ModbusTcp(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<ModbusTcpServerImpl> server,
    Data::Evt::EventManager *eventManager, Defaults defaults)
    : QObject(nullptr)
    , TreeProcessor(std::move(node))
    , m_server(std::move(server))
    , m_eventManager(eventManager)
    , m_defaults(std::move(defaults))
    , m_modbusTcpOn(dataPointOf<Data::Tree::BoolParam>(this->node(), ParamClass::ModbusTcpOn))
    , m_unitId(dataPointOf<Data::Tree::Int64Param>(this->node(), ParamClass::ModbusTcpUnitId))
    , m_tcpPort(dataPointOf<Data::Tree::Int64Param>(this->node(), ParamClass::ModbusTcpPort))
{
    // The tree is walked with null checks, so a missing root leaves the nodes null, and only data
    // points that were found are connected below.
    const auto root = this->node() ? this->node()->rootNode() : nullptr;
    const auto ip4 = root ? root->getNode(Data::Tree::Paths::systemNetworkEthIp4(0)) : nullptr;
    m_ip4AddressActual = dataPointOf<Data::Tree::StringProcessData>(ip4, ParamClass::Ip4AddressActual);
    const auto system = root ? root->getNode(Data::Tree::Paths::system()) : nullptr;
    m_startupDone = dataPointOf<Data::Tree::BoolParam>(system, ParamClass::StartupDone);

    // Single-shot, because connectServer starts the timer again itself after each attempt that
    // fails.
    m_openRetryTimer.setInterval(m_defaults.openRetryMs);
    m_openRetryTimer.setSingleShot(true);
    connect(&m_openRetryTimer, &QTimer::timeout, this, &ModbusTcp::connectServer);

    m_server->setObjectName(QStringLiteral("ModbusTcp"));
    // The server gets its settings before anything is connected or opened, as connectServer passes
    // none of its own.
    setUnitId(unitId());
    setTcpPort(tcpPort());
    setIp4Address(ip4Address());

    connect(m_server.get(), &QModbusDevice::stateChanged, this, &ModbusTcp::onStateChangedTCP);
    connect(m_server.get(), &QModbusDevice::errorOccurred, this, &ModbusTcp::handleDeviceErrorTCP);
    if (m_modbusTcpOn)
        connect(m_modbusTcpOn.get(), &Data::Tree::BoolParam::contentChanged, this, &ModbusTcp::onModbusOnChanged);
    if (m_unitId)
        connect(m_unitId.get(), &Data::Tree::Int64Param::contentChanged, this, &ModbusTcp::onUnitIdChanged);
    if (m_tcpPort)
        connect(m_tcpPort.get(), &Data::Tree::Int64Param::contentChanged, this, &ModbusTcp::onTcpPortChanged);
    if (m_ip4AddressActual)
        connect(m_ip4AddressActual.get(), &Data::Tree::StringProcessData::contentChanged, this,
            &ModbusTcp::onIp4AddressChanged);

    // Must come before onModbusOnChanged, which uses m_watchdog without a null check.
    createWatchdog();
    onModbusOnChanged();
    onStartupDoneChanged();
    if (m_startupDone)
        connect(m_startupDone.get(), &Data::Tree::BoolParam::contentChanged, this, &ModbusTcp::onStartupDoneChanged);
}

// The watchdog goes first (ending its event), the server with the manager's last reference.
ModbusTcp::~ModbusTcp()
{
    m_startupDone.reset();
    m_watchdog.reset();
}

bool ModbusTcp::startupDone() const
{
    return contentOf(m_startupDone).value_or(false);
}

bool ModbusTcp::isModbusOn() const
{
    // Before the start-up is done this is true even with the parameter off; afterwards a parameter
    // without a value counts as off.
    return !startupDone() || contentOf(m_modbusTcpOn).value_or(false);
}

long long ModbusTcp::unitId() const
{
    // The stored value comes back unchecked: 300 is returned as 300, and only setUnitId brings it
    // into range.
    return startupDone() ? contentOf(m_unitId).value_or(m_defaults.unitId) : m_defaults.unitId;
}

long long ModbusTcp::tcpPort() const
{
    return startupDone() ? contentOf(m_tcpPort).value_or(m_defaults.tcpPort) : m_defaults.tcpPort;
}

QString ModbusTcp::ip4Address() const
{
    // Unlike the unit id and the port, the address does not depend on the start-up; only an empty
    // text selects the default.
    const QString address = contentOf(m_ip4AddressActual).value_or(QString());
    return address.isEmpty() ? m_defaults.serverAddress : address;
}

int ModbusTcp::validPort(long long port) const
{
    // The range is tested on the long long, before the conversion to int: 65535 passes, while 0
    // and 65536 both give the default port.
    return port >= 1 && port <= 65535 ? int(port) : m_defaults.tcpPort;
}

void ModbusTcp::setUnitId(long long unitId)
{
    // Tested before the conversion to int, so a large value cannot be cut down to one that looks
    // valid.
    if (unitId < 1 || unitId > 247) {
        qCWarning(logCategoryNetModbusModbusTcpServer) << "The Modbus unit id" << unitId << "is invalid"
                                                       << "and will be set to" << 1;
        unitId = 1;
    }
    m_server->setServerAddress(int(unitId));
}

void ModbusTcp::setTcpPort(long long port)
{
    // Never wrapped into the 16 bits of a port.
    const int valid = validPort(port);
    if (valid != port)
        qCWarning(logCategoryNetModbusModbusTcpServer) << "The Modbus TCP port" << port << "is invalid"
                                                       << "and will be set to" << valid;
    m_server->setConnectionParameter(QModbusDevice::NetworkPortParameter, valid);
}

void ModbusTcp::setIp4Address(const QString &address)
{
    const QString host = QUrl::fromUserInput(address).host(QUrl::FullyDecoded);
    m_server->setConnectionParameter(QModbusDevice::NetworkAddressParameter, host);
}

void ModbusTcp::connectServer()
{
    // Makes the call harmless at any time: a retry that fires after the endpoint was switched off,
    // or after another call has opened the server, ends here.
    if (!isModbusOn() || m_server->state() != QModbusDevice::UnconnectedState)
        return;
    if (m_server->connectDevice()) {
        if (m_openFailed)
            qCInfo(logCategoryNetModbusModbusTcpServer).noquote()
                << QStringLiteral("TCP Server listening on port %1")
                       .arg(m_server->connectionParameter(QModbusDevice::NetworkPortParameter).toInt());
        m_openFailed = false;
        return;
    }
    // m_openFailed stays set until an opening succeeds, also across disconnectServer, so a series
    // of failures gives one warning even when a setting changes in between.
    if (!m_openFailed)
        qCWarning(logCategoryNetModbusModbusTcpServer).noquote()
            << QStringLiteral("TCP Server connection failed: ") + m_server->errorString()
            << QStringLiteral("- trying again every %1 ms").arg(m_openRetryTimer.interval());
    m_openFailed = true;
    // Starting a running timer restarts it, so at most one retry is pending however connectServer
    // was called.
    m_openRetryTimer.start();
}

void ModbusTcp::disconnectServer()
{
    // Without this a pending retry could open the server again while the endpoint is still on,
    // although it was just closed.
    m_openRetryTimer.stop();
    m_server->disconnectDevice();
}

void ModbusTcp::createWatchdog()
{
    m_watchdog = std::make_unique<Watchdog>(node(), m_eventManager, Data::Evt::EventClass::ModbusTcpWatchdogWarning);
    connect(m_server.get(), &ModbusTcpServerImpl::triggerReceived, m_watchdog.get(), &Watchdog::triggerWatchdog);
}

void ModbusTcp::onModbusOnChanged()
{
    // When the call is postponed nothing may be done here; the slot given as argument then does
    // the whole work later, with the values valid at that time.
    if (RequestHandling::postpone(this, &ModbusTcp::onModbusOnChanged))
        return;
    if (isModbusOn())
        connectServer();
    else
        disconnectServer();
    // The watchdog watches only when the endpoint is switched on, not merely serving before
    // commissioning.
    m_watchdog->setModbusOn(contentOf(m_modbusTcpOn).value_or(false));
}

void ModbusTcp::onUnitIdChanged()
{
    if (RequestHandling::postpone(this, &ModbusTcp::onUnitIdChanged))
        return;
    const long long id = unitId();
    // An id that is already in force leaves the server open, so its connections are not cut for
    // nothing.
    if (id == m_server->serverAddress())
        return;
    // The server has to be closed first: connectServer returns at once unless the state is
    // unconnected.
    disconnectServer();
    setUnitId(id);
    connectServer();
}

void ModbusTcp::onTcpPortChanged()
{
    if (RequestHandling::postpone(this, &ModbusTcp::onTcpPortChanged))
        return;
    const long long port = tcpPort();
    // The port is compared after validation. With the default port in force, a parameter changed
    // to 0 or 70000 resolves to that same port, and the server stays open.
    if (validPort(port) == m_server->connectionParameter(QModbusDevice::NetworkPortParameter).toInt())
        return;
    // Connection parameters take effect only at the next opening, hence close, set and open in
    // this order.
    disconnectServer();
    setTcpPort(port);
    connectServer();
}

void ModbusTcp::onIp4AddressChanged()
{
    if (RequestHandling::postpone(this, &ModbusTcp::onIp4AddressChanged))
        return;
    // Compared as parsed addresses rather than as texts, so another spelling of the same address
    // does not reopen the server.
    const QHostAddress address(ip4Address());
    const QHostAddress current(m_server->connectionParameter(QModbusDevice::NetworkAddressParameter).toString());
    if (address == current)
        return;
    disconnectServer();
    // A text that is no address is passed on as it is; opening then fails with a warning.
    setIp4Address(address.isNull() ? ip4Address() : address.toString());
    connectServer();
}

void ModbusTcp::onStartupDoneChanged()
{
    if (RequestHandling::postpone(this, &ModbusTcp::onStartupDoneChanged))
        return;
    // Closed without comparing old and new, because the start-up switches the source of several
    // settings at once. All three are set before onModbusOnChanged, which opens the server with
    // them or leaves it closed and updates the watchdog.
    disconnectServer();
    setUnitId(unitId());
    setIp4Address(ip4Address());
    setTcpPort(tcpPort());
    onModbusOnChanged();
}

void ModbusTcp::onStateChangedTCP(int state)
{
    // The key is null for a value outside the enum, which separates the debug message from the
    // warning.
    const QMetaEnum states = QMetaEnum::fromType<QModbusDevice::State>();
    if (const char *key = states.valueToKey(state))
        qCDebug(logCategoryNetModbusModbusTcpServer) << "State changed:" << key;
    else
        qCWarning(logCategoryNetModbusModbusTcpServer) << "Changed to unknown state:" << state;
}

void ModbusTcp::handleDeviceErrorTCP(QModbusDevice::Error error)
{
    // A failed opening is reported once by connectServer, not at every attempt.
    if (error == QModbusDevice::ConnectionError)
        return;
    if (error != QModbusDevice::NoError && m_server)
        qCWarning(logCategoryNetModbusModbusTcpServer).noquote() << m_server->errorString();
}

} // namespace Net::Modbus
