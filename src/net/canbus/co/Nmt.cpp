#include "net/canbus/co/Nmt.h"

#include "net/canbus/co/ObjectDictionary.h"

#include <chrono>

namespace Net::Canbus::Co {

namespace {

constexpr quint16 producerHeartbeatTime = 0x1017;
constexpr quint16 nmtStartup = 0x1F80;
constexpr quint32 startupMaster = 0x01;
constexpr quint32 startupNoAutoOperational = 0x04;
constexpr quint32 errorControlBase = 0x700;

} // namespace

Nmt::Nmt(Network &network, ObjectDictionary &dictionary)
    : m_network(network)
    , m_dictionary(dictionary)
{
    m_heartbeatObserver = m_dictionary.addWriteObserver(producerHeartbeatTime, [this](quint16, quint8 subIndex) {
        if (subIndex == 0 && m_state != State::Initialising)
            restartHeartbeat();
    });
}

Nmt::~Nmt()
{
    m_dictionary.removeWriteObserver(m_heartbeatObserver);
    m_network.cancelDeadline(m_heartbeatDeadline);
}

void Nmt::setStateIndication(StateIndication indication)
{
    m_stateIndication = std::move(indication);
}

void Nmt::command(Command command)
{
    switch (command) {
    case Command::ResetNode:
    case Command::ResetCommunication:
        boot();
        break;
    case Command::Start:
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

void Nmt::boot()
{
    setState(State::Initialising);
    m_network.cancelDeadline(m_heartbeatDeadline);
    m_heartbeatDeadline = 0;
    m_heartbeatTime = 0;

    if (hasValidNodeId())
        m_network.send(Frame(errorControlBase + m_dictionary.nodeId(), {0x00}));
    setState(State::PreOperational);
    restartHeartbeat();

    const quint32 startup = m_dictionary.value<quint32>(nmtStartup, 0).value_or(0);
    if ((startup & startupMaster) && !(startup & startupNoAutoOperational))
        setState(State::Operational);
}

void Nmt::setState(State state)
{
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
    if (next <= m_network.time())
        next = m_network.time() + period;
    m_heartbeatDeadline = m_network.addDeadline(next, [this, next] { produceHeartbeat(next); });
    m_network.send(Frame(errorControlBase + m_dictionary.nodeId(), {static_cast<quint8>(m_state)}));
}

bool Nmt::hasValidNodeId() const
{
    return m_dictionary.nodeId() >= 1 && m_dictionary.nodeId() <= 127;
}

} // namespace Net::Canbus::Co
