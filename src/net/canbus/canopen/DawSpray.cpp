#include "net/canbus/canopen/DawSpray.h"

#include "net/canbus/CanBusManager.h"
#include "net/canbus/canopen/CanOpenNmt.h"
#include "net/canbus/canopen/CanOpenSdo.h"
#include "net/canbus/canopen/DawSprayPdo.h"
#include "net/canbus/canopen/DawSpraySdo.h"
#include "net/canbus/co/Nmt.h"

#include "data/DataStore.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "util/Logging.h"

namespace Net::Canbus::Canopen {

DawSpray::DawSpray(Data::DataStore *dataStore, CanBusManager *canBusManager)
    : TreeProcessor(dataStore->rootNode())
    , m_dataStore(dataStore)
    , m_nmt(canBusManager->canOpenManager()->nmt())
    , m_sdo(canBusManager->canOpenManager()->sdo())
    , m_eventMonitors(dataStore->eventManager(), this)
    , m_pdoInterval(DawSprayPdo::tpdoInterval)
{
    if (const auto diagnosis
        = node() ? node()->getNode(Data::Tree::Paths::motorManagementFeaturesDiagnosis()) : nullptr)
        m_warning = diagnosis->dataPoint<Data::Tree::BoolProcessData>(Data::Tree::ParamClass::DawWarningActive);
    m_failureTimer.setInterval(failureInterval);

    std::shared_ptr<Data::Tree::BoolParam> dawOn;
    if (const auto device = node() ? node()->getNode(Data::Tree::Paths::envDevicesDawSpray()) : nullptr)
        dawOn = device->dataPoint<Data::Tree::BoolParam>(Data::Tree::ParamClass::DawOn);
    if (dawOn) {
        onDawOnChanged(dawOn->content());
        connect(dawOn.get(), &Data::Tree::BoolParam::contentChanged, this, &DawSpray::onDawOnChanged);
    } else {
        qCWarning(logCategoryEnvDevDawSpray) << "No switch DawOn: the spray-water device stays off";
        onDawOnChanged(std::nullopt);
    }
    connect(&m_failureTimer, &QTimer::timeout, this, &DawSpray::updateFailures);
}

DawSpray::~DawSpray()
{
    // The sides go before the event monitor; no NMT command is sent.
    m_pdo.reset();
    m_sdoSide.reset();
}

void DawSpray::setFailureInterval(std::chrono::milliseconds interval)
{
    m_failureTimer.setInterval(interval);
}

void DawSpray::setState(int state, bool warning)
{
    m_state = state;
    if (m_warning)
        m_warning->setContent(warning);
    m_eventMonitors.update();
}

void DawSpray::onDawOnChanged(const std::optional<bool> &on)
{
    if (on.value_or(false)) {
        m_nmt->nmtService()->bootReq(nodeId, bootTimeout);
        connect(m_nmt, &CanOpenNmt::nodeGuardingIndication, this, &DawSpray::nodeGuardingIndication,
            Qt::UniqueConnection);
        connect(m_nmt, &CanOpenNmt::nmtBootIndication, this, &DawSpray::nmtBootIndication, Qt::UniqueConnection);
        m_failureTimer.start();
        return;
    }
    disconnect(m_nmt, &CanOpenNmt::nodeGuardingIndication, this, &DawSpray::nodeGuardingIndication);
    disconnect(m_nmt, &CanOpenNmt::nmtBootIndication, this, &DawSpray::nmtBootIndication);
    setState(Off, false);
    m_failureTimer.stop();
    m_pdo.reset();
    m_sdoSide.reset();
    m_nmt->nmtService()->csReq(Co::Nmt::Command::Stop, nodeId);
}

void DawSpray::nmtBootIndication(quint8 id, int, char errorStatus)
{
    // A failed boot changes nothing: the failure timer or the guarding tell.
    if (id != nodeId || errorStatus != 0)
        return;
    setState(Operational, false);
    m_pdo.reset();
    m_pdo = std::make_unique<DawSprayPdo>(m_dataStore, m_nmt, m_pdoInterval);
    m_sdoSide.reset();
    m_sdoSide = std::make_unique<DawSpraySdo>(m_dataStore, m_sdo);
}

void DawSpray::nodeGuardingIndication(quint8 id, int reason)
{
    if (id == nodeId && reason == Co::Nmt::Timeout)
        setState(Failed, true);
}

void DawSpray::updateFailures()
{
    if (m_state != Operational)
        setState(Failed, true);
}

} // namespace Net::Canbus::Canopen
