/*
 * Builds the TCP server, then the endpoint object and the map selection that work on it, and
 * subscribes to the data points the selection offers. The slots hold no logic of their own: each
 * change ends in updateMapping(), which leaves the decision about the map to the selection.
 * Destruction begins with a last round of answers, while the selection still exists.
 */
#include "net/modbus/ModbusTcpManager.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "net/modbus/ModbusTcpServerImpl.h"

namespace Net::Modbus {

using Data::Tree::NodeClass;

ModbusTcpManager::ModbusTcpManager(std::shared_ptr<Data::Tree::Node> modbusNode, ModbusStorage *storage,
    Data::Evt::EventManager *eventManager, ModbusTcp::Defaults defaults, ModbusMapFactory factory)
    : QObject(nullptr)
    , m_modbusNode(std::move(modbusNode))
    , m_storage(storage)
    , m_server(std::make_shared<ModbusTcpServerImpl>(storage, nullptr))
{
    // Without a Modbus node this is null too, and the endpoint object and the selection are
    // created all the same.
    const auto endpointNode
        = m_modbusNode ? m_modbusNode->getChild(Data::Tree::NodeKey(NodeClass::ModbusTcp, 0)) : nullptr;
    m_endpoint = std::make_unique<ModbusTcp>(endpointNode, m_server, eventManager, std::move(defaults));
    m_selection = std::make_unique<ModbusMapSelection>(m_modbusNode, NodeClass::ModbusTcp,
        Data::Tree::ParamClass::ModbusTcpOn, storage, m_server, m_server.get(), std::move(factory));

    // A point the selection does not have is null and is left unconnected.
    if (const auto &point = m_selection->modbusMapping())
        connect(point.get(), &Data::Tree::EnumParam::contentChanged, this, &ModbusTcpManager::onModbusMappingChanged);
    if (const auto &point = m_selection->motorManagementActive())
        connect(point.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &ModbusTcpManager::onMotorManagementActiveChanged);
    if (const auto &point = m_selection->hydroPadActive())
        connect(point.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &ModbusTcpManager::onHydroPadActiveChanged);
    if (const auto &point = m_selection->endpointSwitch())
        connect(point.get(), &Data::Tree::BoolParam::contentChanged, this, &ModbusTcpManager::onModbusTcpOnChanged);
    if (const auto &point = m_selection->startupDone())
        connect(point.get(), &Data::Tree::BoolParam::contentChanged, this, &ModbusTcpManager::onStartupDoneChanged);
    // The connections report later changes only, so the map for the present values has to be asked
    // for here; otherwise it would wait for the first change.
    m_selection->updateMapping();
}

ModbusTcpManager::~ModbusTcpManager()
{
    // Before the maps go: their reads are still answered from the image.
    m_server->answerWaitingRequests();
}

void ModbusTcpManager::onModbusMappingChanged()
{
    m_selection->updateMapping();
}

void ModbusTcpManager::onMotorManagementActiveChanged()
{
    m_selection->updateMapping();
}

void ModbusTcpManager::onHydroPadActiveChanged()
{
    m_selection->updateMapping();
}

void ModbusTcpManager::onModbusTcpOnChanged()
{
    m_selection->updateMapping();
}

void ModbusTcpManager::onStartupDoneChanged()
{
    m_selection->updateMapping();
}

} // namespace Net::Modbus
