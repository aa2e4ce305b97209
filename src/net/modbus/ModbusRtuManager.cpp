#include "net/modbus/ModbusRtuManager.h"

#include "data/tree/node/Node.h"
#include "data/tree/param/BoolParam.h"
#include "data/tree/param/EnumParam.h"
#include "data/tree/process/BoolProcessData.h"
#include "net/modbus/ModbusRtuSerialSlaveImpl.h"

namespace Net::Modbus {

using Data::Tree::NodeClass;

ModbusRtuManager::ModbusRtuManager(std::shared_ptr<Data::Tree::Node> modbusNode, ModbusStorage *storage,
    Data::Evt::EventManager *eventManager, ModbusRtu::Hardware hardware, ModbusMapFactory factory)
    : QObject(nullptr)
    , m_modbusNode(std::move(modbusNode))
    , m_storage(storage)
    , m_server(std::make_shared<ModbusRtuSerialSlaveImpl>(storage, nullptr))
{
    const auto endpointNode
        = m_modbusNode ? m_modbusNode->getChild(Data::Tree::NodeKey(NodeClass::ModbusRtu, 0)) : nullptr;
    m_endpoint = std::make_unique<ModbusRtu>(endpointNode, m_server, eventManager, std::move(hardware));
    m_selection = std::make_unique<ModbusMapSelection>(m_modbusNode, NodeClass::ModbusRtu,
        Data::Tree::ParamClass::ModbusRtuOn, storage, m_server, m_server.get(), std::move(factory));

    if (const auto &point = m_selection->modbusMapping())
        connect(point.get(), &Data::Tree::EnumParam::contentChanged, this, &ModbusRtuManager::onModbusMappingChanged);
    if (const auto &point = m_selection->motorManagementActive())
        connect(point.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &ModbusRtuManager::onMotorManagementActiveChanged);
    if (const auto &point = m_selection->hydroPadActive())
        connect(point.get(), &Data::Tree::BoolProcessData::contentChanged, this,
            &ModbusRtuManager::onHydroPadActiveChanged);
    if (const auto &point = m_selection->endpointSwitch())
        connect(point.get(), &Data::Tree::BoolParam::contentChanged, this, &ModbusRtuManager::onModbusRtuOnChanged);
    if (const auto &point = m_selection->startupDone())
        connect(point.get(), &Data::Tree::BoolParam::contentChanged, this, &ModbusRtuManager::onStartupDoneChanged);
    m_selection->updateMapping();
}

ModbusRtuManager::~ModbusRtuManager() = default;

void ModbusRtuManager::onModbusMappingChanged()
{
    m_selection->updateMapping();
}

void ModbusRtuManager::onMotorManagementActiveChanged()
{
    m_selection->updateMapping();
}

void ModbusRtuManager::onHydroPadActiveChanged()
{
    m_selection->updateMapping();
}

void ModbusRtuManager::onModbusRtuOnChanged()
{
    m_selection->updateMapping();
}

void ModbusRtuManager::onStartupDoneChanged()
{
    m_selection->updateMapping();
}

} // namespace Net::Modbus
