#include "net/canbus/canopen/CanOpenNmt.h"

#include "net/canbus/canopen/CanOpen.h"
#include "net/canbus/co/AbortCode.h"
#include "net/canbus/co/Nmt.h"
#include "net/canbus/co/ObjectDictionary.h"

namespace Net::Canbus::Canopen {

using Co::Nmt;

CanOpenNmt::CanOpenNmt(CanOpen *canOpen, QObject *parent)
    : QObject(parent)
    , m_canOpen(canOpen)
    , m_nmt(&canOpen->nmt())
{
    m_nmt->csInd(Nmt::Command::ResetNode);
    m_nmt->setHbInd([this](Nmt &service, quint8 id, quint8 state, int reason) {
        onHeartBeatIndication(service, id, state, reason, this);
    });
    m_nmt->setCfgInd(
        [this](Nmt &service, quint8 id, Co::SdoClient *client) { onNmtConfigIndication(service, id, client, this); });
    m_nmt->setBootInd([this](Nmt &service, quint8 id, quint8 state, char errorStatus) {
        onNmtBootIndication(service, id, state, errorStatus, this);
    });
    m_nmt->setTimeout(sdoTimeout);
    m_nmt->setNgInd([this](Nmt &service, quint8 id, quint8 state, int reason) {
        onNgIndication(service, id, state, reason, this);
    });
}

CanOpenNmt::~CanOpenNmt()
{
    m_nmt->setHbInd(nullptr);
    m_nmt->setCfgInd(nullptr);
    m_nmt->setBootInd(nullptr);
    m_nmt->setNgInd(nullptr);
}

void CanOpenNmt::onHeartBeatIndication(Nmt &service, quint8 nodeId, quint8 state, int reason, CanOpenNmt *self)
{
    service.onHb(nodeId, state, reason);
    // A node whose state is unknown again (0x1F82 = 0) is booted anew, unless it is being booted.
    if (!service.isBooting(nodeId)) {
        const std::optional<quint8> known = service.dictionary().value<quint8>(requestNmt, nodeId);
        if (known && *known == 0)
            service.nodeErrInd(nodeId);
    }
    emit self->heartBeatIndication(nodeId, reason);
}

void CanOpenNmt::onNmtConfigIndication(Nmt &service, quint8 nodeId, Co::SdoClient *, CanOpenNmt *)
{
    // A node that is already running is reset, so that it starts from its own defaults; the master
    // writes no configuration of its own.
    const std::optional<quint8> state = service.dictionary().value<quint8>(requestNmt, nodeId);
    if (state
        && (*state == static_cast<quint8>(Nmt::State::Operational)
            || *state == static_cast<quint8>(Nmt::State::PreOperational)))
        service.csReq(Nmt::Command::ResetNode, nodeId);
    service.cfgRes(nodeId, Co::AbortNone);
}

void CanOpenNmt::onNmtBootIndication(Nmt &, quint8 nodeId, quint8 state, char errorStatus, CanOpenNmt *self)
{
    emit self->nmtBootIndication(nodeId, state, errorStatus);
}

void CanOpenNmt::onNgIndication(Nmt &service, quint8 nodeId, quint8 state, int reason, CanOpenNmt *self)
{
    service.onNg(nodeId, state, reason);
    emit self->nodeGuardingIndication(nodeId, reason);
}

} // namespace Net::Canbus::Canopen
