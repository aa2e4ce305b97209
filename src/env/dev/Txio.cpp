/*
 * Follows one module through boot, loss and recovery, with m_state as the shared result. An
 * accepted boot indication starts a chain of SDO uploads that works through m_meta one entry at a
 * time, each good response triggering the next request. When the list is complete, the gateway
 * ports go into service and the texts are published. A lost heartbeat clears the list and requests
 * a new boot, so the chain can run again from its start. A delayed check turns a module that has
 * not booted into Failure. After m_state is set, the port errors and then the event monitor are
 * brought into line with it.
 */
#include "env/dev/Txio.h"

#include "env/dev/TxioEventMonitorSet.h"
#include "env/dev/ZpeUio.h"

#include "data/enum/DeviceType.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/param/Int64Param.h"
#include "data/tree/process/EnumProcessData.h"
#include "data/tree/process/StringProcessData.h"
#include "net/canbus/CanBusManager.h"
#include "net/canbus/canopen/CanOpenGateway.h"
#include "net/canbus/canopen/CanOpenManager.h"
#include "net/canbus/canopen/CanOpenNmt.h"
#include "net/canbus/canopen/CanOpenSdo.h"
#include "net/canbus/co/Nmt.h"
#include "net/canbus/co/ObjectDictionary.h"
#include "net/modbus/ModbusGatewayPort.h"
#include "util/Logging.h"

#include <QStringList>

namespace Env::Dev {

using Data::Tree::dataPointOf;

namespace {

using Data::Tree::ParamClass;

// The sub-index is the node id, so each slave has its own entry.
constexpr quint16 slaveAssignmentObject = 0x1F81;
// The node is a slave and the master boots it.
constexpr quint32 bootedSlave = 0x05;
constexpr int portsPerModule = 8;

} // namespace

// Node id to module index. The EC map starts one node later: 0x32 is module 1 in the rail map but
// module 0 in the EC map. The extra one in sdoClientNumber() and portBlockStart() follows the same
// shift, so all three must change together.
const std::map<quint8, int> Txio::m_devIdMapVrdRail = { { 0x31, 0 }, { 0x32, 1 }, { 0x33, 2 }, { 0x34, 3 } };
const std::map<quint8, int> Txio::m_devIdMapVrdEc = { { 0x32, 0 }, { 0x33, 1 } };

// The CAN bus manager and its CANopen manager must exist, as the initializer list dereferences
// both; node and gateway may be null.
Txio::Txio(std::shared_ptr<Data::Tree::Node> node, Net::Canbus::CanBusManager *canBusManager,
    std::shared_ptr<Net::Canbus::Canopen::CanOpenGateway> gateway, int index, Data::Evt::EventManager *eventManager,
    Io::SensorAlarmSummary *sensorAlarms, Timing timing)
    : TreeProcessor(node)
    , m_index(index)
    , m_timing(timing)
    , m_canBusManager(canBusManager)
    , m_nmt(canBusManager->canOpenManager()->nmt())
    , m_sdo(canBusManager->canOpenManager()->sdo())
    , m_gateway(std::move(gateway))
{
    namespace Paths = Data::Tree::Paths;
    if (node) {
        m_softwareVersion = node->dataPoint<Data::Tree::StringProcessData>(ParamClass::Txio8SoftwareVersion);
        m_serialNumber = node->dataPoint<Data::Tree::StringProcessData>(ParamClass::Txio8SerialNumber);
    }
    m_startupDone = dataPointOf<Data::Tree::BoolParam>(node, Paths::system(), ParamClass::StartupDone);
    m_deviceType = dataPointOf<Data::Tree::EnumProcessData>(node, Paths::system(), ParamClass::TavoDeviceType);

    m_eventMonitorSet = std::make_unique<TxioEventMonitorSet>(eventManager, this);

    if (m_index == 0 && node) {
        const auto zpeNode = node->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::Zpe, 0));
        if (zpeNode)
            m_zpeUio = std::make_unique<ZpeUio>(zpeNode, canBusManager, eventManager, sensorAlarms, this, m_timing);
    }

    // Needs m_deviceType, resolved above, because nodeIdMap() chooses the map by it.
    assignSlaves();
    // Fills m_meta before the first boot indication can arrive; with an empty list the read would
    // go straight to publishing.
    resetMetaInformation();

    m_heartbeatTimer.setSingleShot(true);
    m_heartbeatTimer.setTimerType(Qt::CoarseTimer);
    connect(&m_heartbeatTimer, &QTimer::timeout, this, &Txio::connectHeartbeat);
    // Start-up was over before this module was created, so no change signal will come for it and
    // the heartbeat is followed at once, without the delay.
    if (m_startupDone && m_startupDone->content().value_or(false))
        connectHeartbeat();

    connect(m_nmt, &Net::Canbus::Canopen::CanOpenNmt::nmtBootIndication, this, &Txio::nmtBootIndication);
    m_metaTimer.setTimerType(Qt::CoarseTimer);
    connect(&m_metaTimer, &QTimer::timeout, this, &Txio::setGatewayPortConnection);

    // Starts the grace period for the first boot: a module still Undefined when it ends becomes
    // Failure.
    updateFailures();

    const auto fanCount = dataPointOf<Data::Tree::Int64Param>(node, Paths::heatExchangerFans(), ParamClass::FanCount);
    if (fanCount)
        connect(fanCount.get(), &Data::Tree::Int64Param::contentChanged, this, &Txio::updateFailures);
    const auto fanDriveType
        = dataPointOf<Data::Tree::EnumParam>(node, Paths::heatExchangerFans(), ParamClass::FanDriveType);
    if (fanDriveType)
        connect(fanDriveType.get(), &Data::Tree::EnumParam::contentChanged, this, &Txio::updateFailures);
    if (m_startupDone)
        connect(m_startupDone.get(), &Data::Tree::BoolParam::contentChanged, this, &Txio::onStartupDoneChanged);
}

Txio::~Txio()
{
    // The storage of the extension module listens to this module; it goes first.
    m_zpeUio.reset();
    m_eventMonitorSet.reset();
}

const std::vector<std::shared_ptr<Net::Modbus::ModbusGatewayPort>> &Txio::gatewayPorts() const
{
    // Lets the function return a valid reference when there is no gateway; loops over the ports
    // then do nothing.
    static const std::vector<std::shared_ptr<Net::Modbus::ModbusGatewayPort>> none;
    return m_gateway ? m_gateway->ports() : none;
}

bool Txio::isEcDevice() const
{
    // Without a device type data point the module is treated as a rail module.
    return m_deviceType && m_deviceType->content() == Data::Enum::DeviceType::TavoEc;
}

const std::map<quint8, int> &Txio::nodeIdMap() const
{
    return isEcDevice() ? m_devIdMapVrdEc : m_devIdMapVrdRail;
}

int Txio::sdoClientNumber() const
{
    return m_index + (isEcDevice() ? 2 : 1);
}

int Txio::portBlockStart() const
{
    // Rail module 1 gives 8 * (1 + 0) = 8 and EC module 0 gives 8 * (0 + 1) = 8, so both use ports
    // 8 to 15.
    return portsPerModule * (m_index + (isEcDevice() ? 1 : 0));
}

bool Txio::ownsNodeId(quint8 nodeId) const
{
    // The NMT signals reach every module, so each one filters by node id here.
    const auto &map = nodeIdMap();
    const auto it = map.find(nodeId);
    return it != map.end() && it->second == m_index;
}

void Txio::assignSlaves()
{
    m_slaveAssignment = bootedSlave;
    Net::Canbus::Co::ObjectDictionary &dictionary = m_nmt->nmtService()->dictionary();
    for (const auto &[nodeId, module] : nodeIdMap()) {
        if (module != m_index)
            continue;
        if (!dictionary.setValue<quint32>(slaveAssignmentObject, nodeId, m_slaveAssignment))
            qCWarning(logCategoryEnvDevTxio).noquote() << "No slave assignment object in the object dictionary";
    }
}

void Txio::process()
{
    // Only the extension module needs the cyclic call; the module itself works from signals and
    // timers.
    if (m_zpeUio)
        m_zpeUio->process();
}

void Txio::nmtBootIndication(quint8 nodeId, int nmtState, char errorStatus)
{
    if (!ownsNodeId(nodeId))
        return;
    // A boot that ended in an error leaves the module where it was: it is not reachable.
    if (errorStatus != 0)
        return;
    // Must come before m_state becomes Operational below. A further boot indication while
    // Operational does not start a second read.
    if (m_state == Undefined || m_state == Failure)
        readNextMetaInformation();
    // With another state the read has been started, but m_state and the ports stay as they were.
    if (nmtState != 5 && nmtState != 127)
        return;
    m_state = Operational;
    updatePortDeviceErrors(Operational);
    m_eventMonitorSet->update();
    emit coState(Operational);
}

void Txio::heartBeatIndication(quint8 nodeId, int reason)
{
    if (!ownsNodeId(nodeId) || reason != 0)
        return;
    // Set before the event monitor update below, which reads state().
    m_state = Failure;
    m_nmt->nmtService()->bootReq(nodeId, m_timing.bootTimeout);
    // Marks all entries as not received, so the next boot reads them again; the module may come
    // back with other values.
    resetMetaInformation();
    updatePortDeviceErrors(Failure);
    m_eventMonitorSet->update();
    emit coState(Failure);
}

void Txio::resetMetaInformation()
{
    m_meta.clear();
    // The order matters: decodeMetaInformation() takes entry 0 as the version and entry i as
    // serial number part i.
    m_meta.push_back({ TxioSoftwareVersion, 0, false, {} });
    for (quint8 part = 1; part <= 5; ++part)
        m_meta.push_back({ TxioSerialNumber, part, false, {} });
    m_softwareVersionText.clear();
    m_serialNumberParts.assign(5, 0);
}

void Txio::readNextMetaInformation()
{
    // Restarted for each entry, so metaTimeout limits the wait for one response and not the whole
    // chain.
    m_metaTimer.start(m_timing.metaTimeout);
    for (const MetaEntry &entry : m_meta) {
        if (entry.received)
            continue;
        // A request that is not accepted is not repeated here; the running m_metaTimer still puts
        // the ports into service.
        if (m_sdo->sdoUploadRequest(static_cast<quint8>(sdoClientNumber()), entry.index, entry.subIndex) == 0)
            connect(m_sdo->customSdo(), &Net::Canbus::Canopen::CustomCanOpenSdo::txioSdoUploadResponse, this,
                &Txio::uploadResponse, Qt::UniqueConnection);
        return;
    }
    m_metaTimer.stop();
    setGatewayPortConnection();
    decodeMetaInformation();
    publishMetaInformation();
}

void Txio::uploadResponse(quint8 clientNumber, Net::Canbus::Canopen::CanOpenSdoFrame frame)
{
    // The signal is shared by the modules; the client number tells whose response this is.
    if (clientNumber != sdoClientNumber())
        return;
    for (MetaEntry &entry : m_meta) {
        if (entry.index != frame.index() || entry.subIndex != frame.subIndex())
            continue;
        // Listening ends with the matching response; readNextMetaInformation() connects again for
        // the next entry.
        disconnect(m_sdo->customSdo(), &Net::Canbus::Canopen::CustomCanOpenSdo::txioSdoUploadResponse, this,
            &Txio::uploadResponse);
        if (frame.abortCode() == Net::Canbus::Canopen::CanOpenSdoFrame::NoError) {
            entry.received = true;
            entry.data = frame.data();
            readNextMetaInformation();
            return;
        }
        qCWarning(logCategoryEnvDevTxio) << "Error while reading the meta information from TXIO: " << int(clientNumber)
                                         << "SDO Index: " << frame.index();
        // The reset goes to the module itself, whatever number its SDO client has.
        for (const auto &[nodeId, module] : nodeIdMap()) {
            if (module == m_index)
                m_nmt->nmtService()->csReq(Net::Canbus::Co::Nmt::Command::ResetNode, nodeId);
        }
        // The failed entry is still marked as not received, so the retry resumes with it and keeps
        // what was read before.
        QTimer::singleShot(m_timing.metaRetryDelay, this, &Txio::readNextMetaInformation);
        return;
    }
}

void Txio::decodeMetaInformation()
{
    for (std::size_t i = 0; i < m_meta.size(); ++i) {
        const std::vector<quint8> &data = m_meta[i].data;
        if (i == 0) {
            if (!data.empty())
                m_softwareVersionText
                    = QString::fromUtf8(reinterpret_cast<const char *>(data.data()), static_cast<int>(data.size()));
        } else if (data.size() == 2) {
            // Low byte first: the bytes 0x34 0x12 give 0x1234. A part of any other length keeps
            // its 0.
            m_serialNumberParts[i - 1] = static_cast<quint16>(data[0] | (data[1] << 8));
        }
    }
}

void Txio::publishMetaInformation()
{
    // An empty version leaves the data point's previous content in place, whereas the serial
    // number below is written even when parts are 0.
    if (!m_softwareVersionText.isEmpty() && m_softwareVersion) {
        m_softwareVersion->setContent(m_softwareVersionText);
        qCDebug(logCategoryEnvDevTxio) << *m_softwareVersion;
    }
    const auto &p = m_serialNumberParts;
    // The fifth part is shown second: parts 10, 20, 30, 40, 50 give 10-50-20-30-40.
    const QString serial = QStringList { QString::number(p[0]), QString::number(p[4]), QString::number(p[1]),
        QString::number(p[2]), QString::number(p[3]) }
                               .join(QLatin1Char('-'));
    if (m_serialNumber) {
        m_serialNumber->setContent(serial);
        qCDebug(logCategoryEnvDevTxio) << *m_serialNumber;
    }
}

// Called at the end of the upload chain and also by m_metaTimer, so a module that does not answer
// still gets its ports. Because of this the calls repeat, and the unique connections keep each
// error or state change from being logged twice.
void Txio::setGatewayPortConnection()
{
    const auto &ports = gatewayPorts();
    const int first = portBlockStart();
    for (int i = first; i < first + portsPerModule && i < static_cast<int>(ports.size()); ++i) {
        Net::Modbus::ModbusGatewayPort *port = ports[static_cast<std::size_t>(i)].get();
        if (!port)
            continue;
        port->setGatewayState(QModbusDevice::ConnectedState);
        connect(port, &Net::Modbus::ModbusGatewayPort::errorOccurred, this, &Txio::onGatewayPortError,
            Qt::UniqueConnection);
        connect(port, &Net::Modbus::ModbusGatewayPort::stateChanged, this, &Txio::onGatewayPortStateChange,
            Qt::UniqueConnection);
    }
}

void Txio::updatePortDeviceErrors(State state)
{
    // Before the first boot or failure nothing is known, so the ports keep their error.
    if (state == Undefined)
        return;
    const auto error = state == Failure ? Net::Modbus::ModbusGatewayPort::ModuleUnavailable
                                        : Net::Modbus::ModbusGatewayPort::NoPortDeviceError;
    const auto &ports = gatewayPorts();
    const int first = portBlockStart();
    for (int i = first; i < first + portsPerModule && i < static_cast<int>(ports.size()); ++i) {
        if (const auto &port = ports[static_cast<std::size_t>(i)])
            port->setDeviceError(error);
    }
}

void Txio::updateFailures()
{
    // Calls may overlap, each with its own shot; applyFailures() looks at m_state only when the
    // delay is over, so a boot in the meantime wins.
    QTimer::singleShot(m_timing.failureDelay, this, &Txio::applyFailures);
}

void Txio::applyFailures()
{
    // A module already in Failure passes on purpose through the lines below, so that a changed
    // used flag reaches the event.
    if (m_state == Operational)
        return;
    m_state = Failure;
    updatePortDeviceErrors(Failure);
    m_eventMonitorSet->update();
}

void Txio::onStartupDoneChanged()
{
    if (m_startupDone && m_startupDone->content().value_or(false)) {
        m_heartbeatTimer.start(m_timing.heartbeatDelay);
        return;
    }
    // The delay may still be running or the connection may already exist, so both are ended;
    // otherwise a loss would be handled while start-up is not done.
    m_heartbeatTimer.stop();
    disconnect(m_heartbeatConnection);
}

void Txio::connectHeartbeat()
{
    // Drops the earlier connection first, so that one lost heartbeat is handled once even after
    // start-up was reported done repeatedly.
    disconnect(m_heartbeatConnection);
    m_heartbeatConnection
        = connect(m_nmt, &Net::Canbus::Canopen::CanOpenNmt::heartBeatIndication, this, &Txio::heartBeatIndication);
}

void Txio::onGatewayPortError(QModbusDevice::Error)
{
    // sender() is set only during a signal delivery; a direct call returns here.
    const auto *port = qobject_cast<Net::Modbus::ModbusGatewayPort *>(sender());
    if (!port)
        return;
    qCWarning(logCategoryEnvDevTxio) << "CANopen gateway port:" << port->portId() << "error:" << port->errorString();
}

void Txio::onGatewayPortStateChange(QModbusDevice::State state)
{
    const auto *port = qobject_cast<Net::Modbus::ModbusGatewayPort *>(sender());
    // While the module is not Operational, port state changes are not logged.
    if (!port || m_state != Operational)
        return;
    const char *text = Net::Modbus::ModbusGatewayPort::stateChangeText(state);
    if (!text)
        return;
    qCInfo(logCategoryEnvDevTxio) << "CANopen gateway port:" << port->portId() << text;
}

} // namespace Env::Dev
