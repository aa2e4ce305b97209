/*
 * Creates the modules for the device type, runs them cyclically and condenses their failures into
 * one warning data point. The modules share a single gateway, and each works on its own block of
 * the ports. The used flags, which decide whether a failure counts, are cleared here when modules
 * are released or ports closed.
 */
#include "env/dev/TxioManager.h"

#include "data/DataStore.h"
#include "data/enum/DeviceType.h"
#include "data/tree/Paths.h"
#include "data/tree/node/Node.h"
#include "data/tree/process/BoolProcessData.h"
#include "data/tree/process/EnumProcessData.h"
#include "net/canbus/CanBusManager.h"
#include "net/canbus/canopen/CanOpenGateway.h"
#include "net/canbus/canopen/CanOpenManager.h"
#include "net/modbus/ModbusGatewayPort.h"

namespace Env::Dev {

using Data::Tree::dataPointOf;

namespace {

using Data::Tree::ParamClass;

} // namespace

TxioManager::TxioManager(Data::DataStore *dataStore, Net::Canbus::CanBusManager *canBusManager,
    Io::SensorAlarmSummary *sensorAlarms, Txio::Timing timing)
    : TreeProcessor(dataStore->rootNode())
    , m_dataStore(dataStore)
{
    namespace Paths = Data::Tree::Paths;
    const auto root = node();
    m_deviceType = dataPointOf<Data::Tree::EnumProcessData>(root, Paths::system(), ParamClass::TavoDeviceType);
    m_warning = dataPointOf<Data::Tree::BoolProcessData>(root, Paths::motorManagementFeaturesDiagnosis(),
        ParamClass::OneTxio8WarningActive);

    const auto gateway
        = std::make_shared<Net::Canbus::Canopen::CanOpenGateway>(canBusManager->canOpenManager()->tunnel());

    // The count is fixed at start-up; a later change of the device type waits for a restart.
    const int count = isDeviceType(Data::Enum::DeviceType::TavoEc) ? 2 : 3;
    // A missing tree node does not stop the creation: the module then gets a null node.
    const auto devices = root ? root->getNode(Paths::envDevices()) : nullptr;
    for (int i = 0; i < count; ++i) {
        const auto moduleNode
            = devices ? devices->getChild(Data::Tree::NodeKey(Data::Tree::NodeClass::Txio8, i)) : nullptr;
        m_txios.push_back(std::make_shared<Txio>(moduleNode, canBusManager, gateway, i, dataStore->eventManager(),
            sensorAlarms, timing));
    }
}

TxioManager::~TxioManager() = default;

bool TxioManager::isDeviceType(int deviceType) const
{
    return m_deviceType && m_deviceType->content() == deviceType;
}

void TxioManager::process()
{
    bool failed = false;
    for (const auto &txio : m_txios) {
        // Called outside the condition below, whose short circuit would otherwise skip modules
        // after the first failed one.
        txio->process();
        failed = failed || (txio->used() && txio->state() == Txio::Failure);
    }
    // Written only on a change, since this runs in every cycle.
    if (m_warning && m_warning->content() != failed)
        m_warning->setContent(failed);
}

unsigned TxioManager::moduleIndexForInterface(int interface) const
{
    // Interfaces count from 1. On EC, 16 gives module 0 and 17 gives module 1; on rail, 8, 9 and
    // 17 give modules 0, 1 and 2.
    if (isDeviceType(Data::Enum::DeviceType::TavoEc))
        return interface <= 16 ? 0 : 1;
    if (isDeviceType(Data::Enum::DeviceType::TavoRail) && interface >= 9)
        return interface <= 16 ? 1 : 2;
    return 0;
}

void TxioManager::releaseModules()
{
    for (const auto &txio : m_txios) {
        // Cleared first, because applyFailures() updates the event from this flag. A module that
        // is not Operational becomes Failure at once, but without raising its event.
        txio->setUsed(false);
        txio->applyFailures();
    }
}

void TxioManager::closeAllPorts()
{
    for (const auto &txio : m_txios) {
        txio->setUsed(false);
        // This is the whole shared gateway, not the module's block, so ports outside the blocks
        // are closed too, such as 0 to 7 on EC.
        for (const auto &port : txio->gatewayPorts()) {
            if (!port)
                continue;
            port->setPortMode(2);
            port->disconnectAllUsers();
        }
    }
}

} // namespace Env::Dev
