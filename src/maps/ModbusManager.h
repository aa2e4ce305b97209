#pragma once

#include "maps/next/ModbusVersion.h"
#include "maps/next/PageControl.h"
#include "net/modbus/ModbusMapFactory.h"
#include "net/modbus/ModbusRtu.h"
#include "net/modbus/ModbusRtuManager.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/ModbusTcp.h"
#include "net/modbus/ModbusTcpManager.h"
#include "net/modbus/WatchdogRegl.h"
#include "net/modbus/WatchdogWarning.h"

#include <QObject>

#include <functional>
#include <memory>

namespace Data::Evt {
class EventManager;
}

namespace Env {
class Environment;
}

namespace Net::Modbus {

// The root of the slave side on the node Server/Communication/Modbus: the one register image,
// the RTU and the TCP endpoint with their maps, and the combined watchdog warning with the
// regulation's fallback. After construction it has no behaviour of its own; each part follows
// its data points by itself.
//
// The members are built in declaration order and destroyed in reverse, so every map and server
// is gone before the register image.
class ModbusManager
{
public:
    // The board's parts, the commissioning defaults and the maps; tests put their own in.
    struct Options
    {
        ModbusTcp::Defaults tcp;
        ModbusRtu::Hardware rtu;
        ModbusMapFactory maps = standardMaps();
        // The current map's page control and its interface version.
        std::function<std::unique_ptr<QObject>(std::shared_ptr<Data::Tree::Node>, Env::Environment *)> pageControl
            = [](std::shared_ptr<Data::Tree::Node> node, Env::Environment *environment) {
                  return std::make_unique<Next::PageControl>(std::move(node), environment);
              };
        std::function<std::unique_ptr<QObject>(std::shared_ptr<Data::Tree::Node>)> modbusVersion
            = [](std::shared_ptr<Data::Tree::Node> node) { return std::make_unique<Next::ModbusVersion>(node); };
    };

    // The environment is only handed to the page control; the event manager to the endpoints'
    // watchdogs.
    ModbusManager(std::shared_ptr<Data::Tree::Node> modbusNode, Env::Environment *environment,
        Data::Evt::EventManager *eventManager);
    ModbusManager(std::shared_ptr<Data::Tree::Node> modbusNode, Env::Environment *environment,
        Data::Evt::EventManager *eventManager, Options options);
    virtual ~ModbusManager();

    // The maps of the program, one line per kind that is built.
    static ModbusMapFactory standardMaps();
    ModbusManager(const ModbusManager &) = delete;
    ModbusManager &operator=(const ModbusManager &) = delete;

    ModbusStorage &storage() { return m_storage; }
    ModbusRtuManager &rtuManager() { return m_rtuManager; }
    ModbusTcpManager &tcpManager() { return m_tcpManager; }

private:
    ModbusStorage m_storage;
    ModbusRtuManager m_rtuManager;
    ModbusTcpManager m_tcpManager;
    std::unique_ptr<QObject> m_pageControl;
    std::unique_ptr<QObject> m_modbusVersion;
    WatchdogWarning m_watchdogWarning;
    WatchdogRegl m_watchdogRegl;
};

} // namespace Net::Modbus
