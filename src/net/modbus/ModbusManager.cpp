#include "net/modbus/ModbusManager.h"

namespace Net::Modbus {

ModbusManager::ModbusManager(std::shared_ptr<Data::Tree::Node> modbusNode,
    Env::Environment *environment, Data::Evt::EventManager *eventManager)
    : ModbusManager(std::move(modbusNode), environment, eventManager, Options())
{
}

ModbusManager::ModbusManager(std::shared_ptr<Data::Tree::Node> modbusNode,
    Env::Environment *environment, Data::Evt::EventManager *eventManager, Options options)
    : m_rtuManager(modbusNode, &m_storage, eventManager, options.rtu, options.maps)
    , m_tcpManager(modbusNode, &m_storage, eventManager, options.tcp, options.maps)
    , m_pageControl(options.pageControl ? options.pageControl(modbusNode, environment) : nullptr)
    , m_modbusVersion(options.modbusVersion ? options.modbusVersion(modbusNode) : nullptr)
    , m_watchdogWarning(modbusNode)
    , m_watchdogRegl(modbusNode)
{
}

ModbusManager::~ModbusManager() = default;

} // namespace Net::Modbus
