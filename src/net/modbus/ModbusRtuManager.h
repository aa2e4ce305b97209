#pragma once

#include "net/modbus/ModbusMapFactory.h"
#include "net/modbus/ModbusMapSelection.h"
#include "net/modbus/ModbusRtu.h"

#include <QObject>

#include <memory>

namespace Data::Evt {
class EventManager;
}

namespace Net::Modbus {

class ModbusStorage;
class ModbusRtuSerialSlaveImpl;

// The Modbus RTU endpoint of the slave side: creates the RTU server (serving from its own thread)
// and its endpoint object (ModbusRtu) on the node Server/Communication/Modbus/ModbusRtu, and keeps
// on the server the register map that ModbusMapping, the active features, ModbusRtuOn and
// StartupDone call for (ModbusMapSelection). The map is in place before the constructor returns.
class ModbusRtuManager : public QObject
{
    Q_OBJECT

public:
    ModbusRtuManager(std::shared_ptr<Data::Tree::Node> modbusNode, ModbusStorage *storage,
        Data::Evt::EventManager *eventManager, ModbusRtu::Hardware hardware, ModbusMapFactory factory);
    ~ModbusRtuManager() override;

    std::shared_ptr<ModbusRtuSerialSlaveImpl> server() const { return m_server; }
    ModbusRtu *endpoint() const { return m_endpoint.get(); }
    const ModbusMapSelection &mapSelection() const { return *m_selection; }

public slots:
    void onModbusMappingChanged();
    void onMotorManagementActiveChanged();
    void onHydroPadActiveChanged();
    void onModbusRtuOnChanged();
    void onStartupDoneChanged();

private:
    // Destroyed in reverse: the maps, the endpoint object, the server, the node.
    std::shared_ptr<Data::Tree::Node> m_modbusNode;
    ModbusStorage *m_storage;
    std::shared_ptr<ModbusRtuSerialSlaveImpl> m_server;
    std::unique_ptr<ModbusRtu> m_endpoint;
    std::unique_ptr<ModbusMapSelection> m_selection;
};

} // namespace Net::Modbus
