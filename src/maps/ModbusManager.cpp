/*
 * Assembles the Modbus parts around one register image and names the maps of the program. Both
 * endpoints receive a pointer to that image and the same map factory.
 */
#include "maps/ModbusManager.h"

#include "maps/hydropad/HydropadStorage.h"
#include "maps/next/NextStorage.h"
#include "maps/old/Storage.h"

namespace Net::Modbus {

ModbusManager::ModbusManager(std::shared_ptr<Data::Tree::Node> modbusNode, Env::Environment *environment,
    Data::Evt::EventManager *eventManager)
    : ModbusManager(std::move(modbusNode), environment, eventManager, Options())
{
}

// Each part takes its own share of the node, which is therefore copied and not moved. An empty
// pageControl or modbusVersion function in the options leaves that part out as a null pointer.
ModbusManager::ModbusManager(std::shared_ptr<Data::Tree::Node> modbusNode, Env::Environment *environment,
    Data::Evt::EventManager *eventManager, Options options)
    : m_rtuManager(modbusNode, &m_storage, eventManager, options.rtu, options.maps)
    , m_tcpManager(modbusNode, &m_storage, eventManager, options.tcp, options.maps)
    , m_pageControl(options.pageControl ? options.pageControl(modbusNode, environment) : nullptr)
    , m_modbusVersion(options.modbusVersion ? options.modbusVersion(modbusNode) : nullptr)
    , m_watchdogWarning(modbusNode)
    , m_watchdogRegl(modbusNode)
{
}

ModbusManager::~ModbusManager() = default;

ModbusMapFactory ModbusManager::standardMaps()
{
    ModbusMapFactory factory;
    factory.add<Next::NextStorage>(ModbusMapKind::Current);
    factory.add<Hydropad::HydropadStorage>(ModbusMapKind::PadSystem);
    factory.add<Old::Storage>(ModbusMapKind::Compatibility);
    return factory;
}

} // namespace Net::Modbus
