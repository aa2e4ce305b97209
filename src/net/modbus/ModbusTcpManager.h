#pragma once

#include "net/modbus/ModbusMapFactory.h"
#include "net/modbus/ModbusMapSelection.h"
#include "net/modbus/ModbusTcp.h"

#include <QObject>

#include <memory>

namespace Data::Evt {
class EventManager;
}

namespace Net::Modbus {

class ModbusStorage;
class ModbusTcpServerImpl;

// The Modbus TCP endpoint of the slave side: creates the TCP server and its endpoint object
// (ModbusTcp) on the node Server/Communication/Modbus/ModbusTcp, and keeps on the server the
// register map that ModbusMapping, the active features, ModbusTcpOn and StartupDone call for
// (ModbusMapSelection). The map is in place before the constructor returns.
class ModbusTcpManager : public QObject
{
    Q_OBJECT

public:
    ModbusTcpManager(std::shared_ptr<Data::Tree::Node> modbusNode, ModbusStorage *storage,
        Data::Evt::EventManager *eventManager, ModbusTcp::Defaults defaults, ModbusMapFactory factory);
    ~ModbusTcpManager() override;

    std::shared_ptr<ModbusTcpServerImpl> server() const { return m_server; }
    ModbusTcp *endpoint() const { return m_endpoint.get(); }
    const ModbusMapSelection &mapSelection() const { return *m_selection; }

public slots:
    void onModbusMappingChanged();
    void onMotorManagementActiveChanged();
    void onHydroPadActiveChanged();
    void onModbusTcpOnChanged();
    void onStartupDoneChanged();

private:
    // Destroyed in reverse: the maps, the endpoint object, the server, the node.
    std::shared_ptr<Data::Tree::Node> m_modbusNode;
    ModbusStorage *m_storage;
    std::shared_ptr<ModbusTcpServerImpl> m_server;
    std::unique_ptr<ModbusTcp> m_endpoint;
    std::unique_ptr<ModbusMapSelection> m_selection;
};

} // namespace Net::Modbus
