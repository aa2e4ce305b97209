/*
 * Runs the own node's NMT state and heartbeat and, as master, boots and supervises the slaves.
 * Control comes in through csInd() and the program's requests, through dictionary write observers,
 * through one error-control receiver for each other node and through network deadlines. Boots
 * begin in startBoot() and report their end to onBootFinished(); the slave records hold the boot,
 * guard and heartbeat consumer, whose callbacks lead back here. Registered indications are copied
 * to a local before the call, so they may replace themselves while they run.
 */
#include "net/canbus/co/Nmt.h"

#include "net/canbus/co/AbortCode.h"
#include "net/canbus/co/CobId.h"
#include "net/canbus/co/HeartbeatConsumer.h"
#include "net/canbus/co/NmtBoot.h"
#include "net/canbus/co/NodeGuard.h"
#include "net/canbus/co/ObjectDictionary.h"
#include "net/canbus/co/PdoMapping.h"
#include "net/canbus/co/SdoClient.h"
#include "util/Logging.h"

#include <chrono>

namespace Net::Canbus::Co {

namespace {

constexpr quint16 producerHeartbeatTime = 0x1017;
constexpr quint16 clientSdoBase = 0x1280;
constexpr int clientSdoCount = 128;
constexpr quint16 nmtStartup = 0x1F80;
constexpr quint16 slaveAssignment = 0x1F81;
constexpr quint16 requestNmt = 0x1F82;
constexpr quint32 startupMaster = 0x01;
constexpr quint32 startupNoAutoOperational = 0x04;
constexpr quint32 assignedSlave = 0x01;
constexpr quint32 bootingSlave = 0x05; // bits 0 and 2
constexpr quint32 nmtCommandId = 0x000;

QString nodeText(quint8 nodeId)
{
    return QStringLiteral("0x") + QString::number(nodeId, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

} // namespace

Nmt::Nmt(Network &network, ObjectDictionary &dictionary)
    : m_network(network)
    , m_dictionary(dictionary)
{
    // Writes before the first reset are passed over, because boot() reads the time itself.
    m_heartbeatObserver = m_dictionary.addWriteObserver(producerHeartbeatTime, [this](quint16, quint8 subIndex) {
        if (subIndex == 0 && m_state != State::Initialising)
            restartHeartbeat();
    });
    m_assignmentObserver = m_dictionary.addWriteObserver(slaveAssignment,
        [this](quint16, quint8 subIndex) { onAssignmentWritten(subIndex); });
    m_clients.resize(clientSdoCount);
    for (int n = 1; n <= clientSdoCount; ++n) {
        // Clients are created only here, for the objects the dictionary has at this moment.
        if (m_dictionary.hasObject(static_cast<quint16>(clientSdoBase + n - 1)))
            m_clients[n - 1] = std::make_unique<SdoClient>(m_network, m_dictionary, static_cast<quint8>(n));
    }
    for (quint8 id = 1; id <= maxNodeId; ++id) {
        // Remembered from the start, so that onAssignmentWritten() can tell newly gained bits from
        // bits already set.
        slave(id).assignment = assignment(id);
        if (id != m_dictionary.nodeId()) {
            m_receivers.push_back(m_network.addReceiver(errorControlBase + id,
                [this, id](const Frame &frame) { onErrorControl(id, frame); }));
        }
    }
}

Nmt::~Nmt()
{
    // The receivers, observers and deadlines capture this, so all of them are withdrawn before the
    // object goes.
    stopSlaves();
    for (const Network::Handle receiver : m_receivers)
        m_network.removeReceiver(receiver);
    m_dictionary.removeWriteObserver(m_heartbeatObserver);
    m_dictionary.removeWriteObserver(m_assignmentObserver);
    m_network.cancelDeadline(m_heartbeatDeadline);
}

bool Nmt::isMaster() const
{
    return m_dictionary.value<quint32>(nmtStartup, 0).value_or(0) & startupMaster;
}

void Nmt::csInd(Command command)
{
    switch (command) {
    case Command::ResetNode:
    case Command::ResetCommunication:
        // Both resets take the same path.
        boot();
        break;
    case Command::Start:
        // Before a reset has run boot(), this command and the two below are dropped.
        if (m_state != State::Initialising)
            setState(State::Operational);
        break;
    case Command::Stop:
        if (m_state != State::Initialising)
            setState(State::Stopped);
        break;
    case Command::EnterPreOperational:
        if (m_state != State::Initialising)
            setState(State::PreOperational);
        break;
    }
}

// Runs a whole reset: ends all slave activity, sends the boot-up message, enters Pre-operational
// and then acts on 0x1F80. Each setState() may call the program synchronously, so later steps work
// with whatever that callback changed.
void Nmt::boot()
{
    stopSlaves();
    setState(State::Initialising);
    m_network.cancelDeadline(m_heartbeatDeadline);
    m_heartbeatDeadline = 0;
    m_heartbeatTime = 0;

    if (hasValidNodeId())
        m_network.send(Frame(errorControlBase + m_dictionary.nodeId(), { 0x00 }));
    setState(State::PreOperational);
    restartHeartbeat();

    // Read after the state indications, so a value the program writes to 0x1F80 there still
    // counts. 0x01 gives a master that goes Operational, 0x05 a master that stays Pre-operational.
    const quint32 startup = m_dictionary.value<quint32>(nmtStartup, 0).value_or(0);
    if ((startup & startupMaster) && !(startup & startupNoAutoOperational))
        setState(State::Operational);
    if (startup & startupMaster)
        startMaster();
}

void Nmt::startMaster()
{
    // The booting slaves at this moment are booted at the next time step, when the application
    // has registered its indications after resetting the master. One booted by other means in
    // between is not booted twice.
    for (quint8 id = 1; id <= maxNodeId; ++id)
        slave(id).startPending = isSlaveId(id) && (assignment(id) & bootingSlave) == bootingSlave;
    // A deadline at the current time fires at the next setTime() even if the clock stands still,
    // or within the running setTime() when the reset came from one.
    m_startDeadline = m_network.addDeadline(m_network.time(), [this] {
        m_startDeadline = 0;
        for (quint8 id = 1; id <= maxNodeId; ++id) {
            // startBoot() clears this flag too, so a slave whose boot has already started and
            // finished in between is skipped, which isBooting() alone would not show.
            const bool due = slave(id).startPending;
            slave(id).startPending = false;
            if (due && !isBooting(id))
                startBoot(id, m_timeout);
        }
    });
}

void Nmt::stopSlaves()
{
    m_network.cancelDeadline(m_startDeadline);
    m_startDeadline = 0;
    // The last reported state and the remembered assignment of each slave are kept.
    for (Slave &s : m_slaves) {
        s.boot.reset();
        s.guard.reset();
        s.consumer.reset();
        s.requested = false;
        s.startPending = false;
    }
}

int Nmt::csReq(Command command, quint8 nodeId)
{
    if (nodeId > maxNodeId) {
        qCWarning(logCategoryNetCanbus).noquote()
            << "NMT command" << static_cast<int>(command) << "for an invalid node id:" << nodeId;
        return -1;
    }
    if (command == Command::Stop) {
        // The program's stop ends the boot of the node and withdraws its request.
        for (quint8 id = 1; id <= maxNodeId; ++id) {
            if (nodeId == 0 || id == nodeId) {
                slave(id).boot.reset();
                slave(id).requested = false;
            }
        }
    }
    // The own node's state does not follow, not even for node id 0; that takes csInd(). After a
    // stop, the boots and requests are already withdrawn even if sending fails.
    return m_network.send(Frame(nmtCommandId, { static_cast<quint8>(command), nodeId })) ? 0 : -1;
}

int Nmt::bootReq(quint8 nodeId, std::chrono::milliseconds sdoTimeout)
{
    if (!isSlaveId(nodeId) || !(assignment(nodeId) & assignedSlave)) {
        refuseBoot(nodeId, QStringLiteral("it is not a slave of this NMT master (0x1F81)"));
        return -1;
    }
    if (!isMaster() || m_state == State::Initialising) {
        refuseBoot(nodeId, QStringLiteral("the NMT master has not been started"));
        return -1;
    }
    // The running boot goes on with the time-out it was started with.
    if (isBooting(nodeId))
        return -1;
    Slave &s = slave(nodeId);
    // Recorded before the boot starts, so that a callback during startBoot() already sees the
    // request standing; taken back below when no client SDO is found.
    s.requested = true;
    s.requestTimeout = sdoTimeout;
    if (!startBoot(nodeId, sdoTimeout)) {
        s.requested = false;
        return -1;
    }
    return 0;
}

bool Nmt::isBooting(quint8 nodeId) const
{
    // The range test must come first: slave() subtracts one from the id without a check, so 0
    // would index before the array.
    return nodeId >= 1 && nodeId <= maxNodeId && slave(nodeId).boot != nullptr;
}

void Nmt::cfgRes(quint8 nodeId, quint32 abortCode)
{
    // An answer that arrives after the boot was ended, for example by a stop, is dropped.
    if (isBooting(nodeId))
        slave(nodeId).boot->cfgRes(abortCode);
}

void Nmt::nodeErrInd(quint8 nodeId)
{
    if (isSlaveId(nodeId) && !isBooting(nodeId) && mayBoot(nodeId)) {
        const Slave &s = slave(nodeId);
        // A standing request keeps the time-out it was made with; otherwise the master's own
        // applies.
        startBoot(nodeId, s.requested ? s.requestTimeout : m_timeout);
    }
}

void Nmt::onHb(quint8 nodeId, quint8, int reason)
{
    // A state change needs nothing here, since onErrorControl() stored the new state before the
    // indication. Unlike in onNg(), a time-out does not boot the node again.
    if (reason == Timeout)
        setNodeState(nodeId, 0);
}

void Nmt::onNg(quint8 nodeId, quint8, int reason)
{
    if (reason == Timeout) {
        setNodeState(nodeId, 0);
        // Last, because the new boot destroys the guard whose callback may have led here.
        nodeErrInd(nodeId);
    }
}

int Nmt::onTpdoEvent(int number)
{
    if (number < 1 || number > 512 || m_state != State::Operational)
        return -1;
    // PDO 1 uses 0x1800 and 0x1A00, PDO 512 uses 0x19FF and 0x1BFF.
    const std::optional<quint32> cobId = PdoMapping::cobId(m_dictionary, static_cast<quint16>(0x1800 + number - 1));
    const std::optional<PdoMapping> mapping = PdoMapping::read(m_dictionary, static_cast<quint16>(0x1A00 + number - 1));
    if (!cobId || !mapping) {
        qCWarning(logCategoryNetCanbus) << "TxPDO number:" << number << "is not defined or its mapping cannot be used";
        return -1;
    }
    // Checked before packing, so a faulty mapping gives a warning and no frame.
    const quint32 abortCode = mapping->check(m_dictionary);
    if (abortCode != AbortNone) {
        qCWarning(logCategoryNetCanbus) << "TxPDO number:" << number << "Error:" << abortCode
                                        << "happened while the PDO was packed";
        return -1;
    }
    return m_network.send(Frame(*cobId, mapping->pack(m_dictionary))) ? 0 : -1;
}

SdoClient *Nmt::sdoClient(int number)
{
    return number >= 1 && number <= clientSdoCount ? m_clients[number - 1].get() : nullptr;
}

SdoClient *Nmt::sdoClientOfNode(quint8 nodeId)
{
    for (int n = 1; n <= clientSdoCount; ++n) {
        // A missing sub 3 is an empty optional and equals no node id. If several clients are bound
        // to the node, the lowest number wins.
        if (m_clients[n - 1] && m_clients[n - 1]->exists()
            && m_dictionary.value<quint8>(static_cast<quint16>(clientSdoBase + n - 1), 3) == nodeId)
            return m_clients[n - 1].get();
    }
    return nullptr;
}

void Nmt::setState(State state)
{
    // Only real changes are reported: the first reset starts in Initialising, so the program hears
    // of Pre-operational first.
    if (state == m_state)
        return;
    m_state = state;
    if (m_stateIndication) {
        const StateIndication indication = m_stateIndication;
        indication(state);
    }
}

void Nmt::restartHeartbeat()
{
    // At most one heartbeat deadline may be pending; a second would keep re-arming itself and
    // double the messages.
    m_network.cancelDeadline(m_heartbeatDeadline);
    m_heartbeatDeadline = 0;
    m_heartbeatTime = m_dictionary.value<quint16>(producerHeartbeatTime, 0).value_or(0);
    if (m_heartbeatTime == 0 || !hasValidNodeId())
        return;
    const Network::Time due = m_network.time() + std::chrono::milliseconds(m_heartbeatTime);
    m_heartbeatDeadline = m_network.addDeadline(due, [this, due] { produceHeartbeat(due); });
}

void Nmt::produceHeartbeat(Network::Time due)
{
    m_heartbeatDeadline = 0;
    // The next one counts from when this one was due, so a late cycle does not drift the period;
    // a cycle more than one period late starts afresh.
    const std::chrono::milliseconds period(m_heartbeatTime);
    Network::Time next = due + period;
    // With a period of 1000 ms and a due time of 5000, a call at 5300 arms 6000, and a call at
    // 6200 arms 7200. A time not after now would fire again within the same setTime() and send a
    // burst.
    if (next <= m_network.time())
        next = m_network.time() + period;
    // Armed before sending: if the send function leads to a write of 0x1017, restartHeartbeat()
    // can then cancel this deadline, so no second one is left running.
    m_heartbeatDeadline = m_network.addDeadline(next, [this, next] { produceHeartbeat(next); });
    m_network.send(Frame(errorControlBase + m_dictionary.nodeId(), { static_cast<quint8>(m_state) }));
}

bool Nmt::hasValidNodeId() const
{
    return m_dictionary.nodeId() >= 1 && m_dictionary.nodeId() <= maxNodeId;
}

bool Nmt::isSlaveId(quint8 nodeId) const
{
    return nodeId >= 1 && nodeId <= maxNodeId && nodeId != m_dictionary.nodeId();
}

quint32 Nmt::assignment(quint8 nodeId) const
{
    return m_dictionary.value<quint32>(slaveAssignment, nodeId).value_or(0);
}

bool Nmt::mayBoot(quint8 nodeId) const
{
    if (!isMaster() || m_state == State::Initialising)
        return false;
    const quint32 value = assignment(nodeId);
    // 0x05 boots without being asked, 0x01 only while a request stands, and 0x04 not at all, as
    // bit 0 is missing.
    return (value & bootingSlave) == bootingSlave || ((value & assignedSlave) && slave(nodeId).requested);
}

// Callers make sure that this node is a started master and that no boot of the slave is running.
// False means that no client SDO is bound to the slave.
bool Nmt::startBoot(quint8 nodeId, std::chrono::milliseconds sdoTimeout)
{
    SdoClient *client = sdoClientOfNode(nodeId);
    if (!client) {
        refuseBoot(nodeId, QStringLiteral("no client SDO is bound to it"));
        return false;
    }
    const auto refusal = m_bootRefusals.find(nodeId);
    if (refusal != m_bootRefusals.end())
        refusal->second.end(QtInfoMsg, QStringLiteral("Node %1 can be booted now").arg(nodeText(nodeId)));
    Slave &s = slave(nodeId);
    s.startPending = false;
    // Guarding starts again with the boot's success.
    s.guard.reset();
    s.boot = std::make_unique<NmtBoot>(
        m_network, m_dictionary, *client, nodeId, sdoTimeout,
        [this](quint8 id, SdoClient *sdo) {
            if (m_cfgInd) {
                const ConfigIndication indication = m_cfgInd;
                indication(*this, id, sdo);
            } else {
                cfgRes(id, AbortNone);
            }
        },
        [this](quint8 id, char errorStatus) { onBootFinished(id, errorStatus); });
    // Started only once it is stored in the slave's record, because cfgRes() and isBooting() look
    // for it there, even when a callback comes from inside start().
    s.boot->start();
    return true;
}

void Nmt::refuseBoot(quint8 nodeId, const QString &reason)
{
    // An existing log is kept with what it has already said. Being a map, it also takes ids that
    // are no valid node, such as 0 or 200.
    Util::RepeatedLog &log = m_bootRefusals.try_emplace(nodeId, logCategoryNetCanbus()).first->second;
    log.repeat(QtWarningMsg, reason, QStringLiteral("Node %1 cannot be booted: %2").arg(nodeText(nodeId), reason));
}

void Nmt::onBootFinished(quint8 nodeId, char errorStatus)
{
    // Moving the boot out of the record makes isBooting() false, so the boot indication may
    // request the next boot at once, while the object that is calling stays alive until this
    // method returns.
    Slave &s = slave(nodeId);
    // Kept until the indications are through; the boot is over from here on.
    const std::unique_ptr<NmtBoot> finished = std::move(s.boot);
    if (errorStatus == 0) {
        m_network.send(Frame(nmtCommandId, { static_cast<quint8>(Command::Start), nodeId }));
        const quint32 value = assignment(nodeId);
        const std::chrono::milliseconds guardTime = NodeGuard::guardTime(value);
        const int retryFactor = NodeGuard::retryFactor(value);
        // Guarding needs both values above zero and gives way to heartbeat supervision when 0x1016
        // has a time for the node.
        if (guardTime.count() > 0 && retryFactor > 0
            && HeartbeatConsumer::consumerTime(m_dictionary, nodeId).count() == 0) {
            s.guard = std::make_unique<NodeGuard>(m_network, nodeId, guardTime, retryFactor,
                [this, nodeId](quint8 state, int reason) { ngInd(nodeId, state, reason); });
        }
    }
    // A failed boot is only reported; trying again takes a new request, a boot-up message, a node
    // error or a newly gained assignment.
    if (m_bootInd) {
        const BootIndication indication = m_bootInd;
        indication(*this, nodeId, s.state, errorStatus);
    }
}

void Nmt::onAssignmentWritten(quint8 subIndex)
{
    // Also turns away sub-index 0, which has no slave record.
    if (!isSlaveId(subIndex))
        return;
    Slave &s = slave(subIndex);
    const quint32 before = s.assignment;
    s.assignment = assignment(subIndex);
    // Going from 0x01 to 0x05 starts a boot; rewriting an entry that already had both bits, say
    // with another guard time, does not.
    const bool gained = (before & bootingSlave) != bootingSlave && (s.assignment & bootingSlave) == bootingSlave;
    if (gained && isMaster() && m_state != State::Initialising && !isBooting(subIndex))
        startBoot(subIndex, m_timeout);
}

void Nmt::onErrorControl(quint8 nodeId, const Frame &frame)
{
    // A remote frame on this identifier is a guarding request and carries no state.
    if (frame.isRemote() || frame.size() < 1)
        return;
    const quint8 byte = frame.at(0);
    // The top bit is the guarding toggle: 0x85 is state 5 with the toggle set.
    const quint8 state = byte & 0x7F;
    Slave &s = slave(nodeId);

    // The whole byte is compared, so 0x80, state 0 with the toggle set, is not taken for a
    // boot-up.
    if (byte == 0) {
        // Boot-up: the node has reset. Supervision waits for its next boot or heartbeat.
        setNodeState(nodeId, 0);
        if (s.consumer)
            s.consumer->stop();
        s.guard.reset();
        if (!isBooting(nodeId) && mayBoot(nodeId))
            startBoot(nodeId, s.requested ? s.requestTimeout : m_timeout);
        return;
    }

    // While a guard exists, messages go to it alone and do not reach the heartbeat consumer; one
    // it does not accept leaves the state as it was.
    if (s.guard) {
        if (s.guard->accepts(byte)) {
            setNodeState(nodeId, state);
            s.guard->onReply(byte);
        }
        return;
    }

    // Looked up for each heartbeat, so a changed time in 0x1016 applies from the next one on.
    const std::chrono::milliseconds consumerTime = HeartbeatConsumer::consumerTime(m_dictionary, nodeId);
    if (consumerTime.count() == 0)
        return;
    // Stored before the consumer runs, so that its indication finds the new state in place.
    setNodeState(nodeId, state);
    if (!s.consumer) {
        s.consumer = std::make_unique<HeartbeatConsumer>(m_network,
            [this, nodeId](quint8 st, int reason) { hbInd(nodeId, st, reason); });
    }
    s.consumer->onHeartbeat(state, consumerTime);
    // The indication may have changed everything; look again.
    if (slave(nodeId).boot)
        slave(nodeId).boot->onHeartbeat();
}

void Nmt::setNodeState(quint8 nodeId, quint8 state)
{
    // The record is set even where 0x1F82 has no entry, as the boot indication takes the state
    // from here.
    slave(nodeId).state = state;
    if (m_dictionary.hasEntry(requestNmt, nodeId))
        m_dictionary.setValue<quint8>(requestNmt, nodeId, state);
}

void Nmt::hbInd(quint8 nodeId, quint8 state, int reason)
{
    // A registered indication replaces onHb(); unless it calls onHb() itself, the node keeps its
    // last state after a time-out.
    if (m_hbInd) {
        const ErrorControlIndication indication = m_hbInd;
        indication(*this, nodeId, state, reason);
    } else {
        onHb(nodeId, state, reason);
    }
}

void Nmt::ngInd(quint8 nodeId, quint8 state, int reason)
{
    // Here a registered indication that leaves out onNg() also leaves out the new boot after a
    // guarding time-out.
    if (m_ngInd) {
        const ErrorControlIndication indication = m_ngInd;
        indication(*this, nodeId, state, reason);
    } else {
        onNg(nodeId, state, reason);
    }
}

} // namespace Net::Canbus::Co
