#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/ParamClass.h"
#include "net/modbus/ModbusMapFactory.h"

#include <QMetaObject>
#include <QModbusDataUnit>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class QModbusServer;

namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class EnumParam;
class Node;
} // namespace Data::Tree

namespace Net::Modbus {

class MapServer;
class ModbusStorage;

// Keeps on one endpoint's server exactly the register map that the parameters call for: the
// work shared by the RTU and the TCP manager. Every change of a watched value removes the map in
// force and builds the chosen one anew: at once for a change from elsewhere (the menu), and for
// one that a master's request made (writing ModbusMapping or the endpoint switch through the map)
// once that request has been answered, before the next one (RequestHandling::afterAnswer).
//
// A removed map is retired at once (no more writes, no more publishing) and deleted from the event
// loop, so that one removed from within its own dataWritten outlives its handler. Maps still
// waiting for that are deleted with this object, so no map outlives the register image.
//
// While no map is in force the server is told so (detachMap) and answers every request with an
// illegal data address instead of serving what the last map left in the shared image. A rebuild
// is one replacement to the server: it hears when the old map goes and when the new one has
// published its values.
class ModbusMapSelection
{
public:
    ModbusMapSelection(std::shared_ptr<Data::Tree::Node> modbusNode, Data::Tree::NodeClass::Id endpointClass,
        Data::Tree::ParamClass::Id endpointSwitchClass, ModbusStorage *storage, std::shared_ptr<QModbusServer> server,
        MapServer *mapServer, ModbusMapFactory factory);
    ~ModbusMapSelection();
    ModbusMapSelection(const ModbusMapSelection &) = delete;
    ModbusMapSelection &operator=(const ModbusMapSelection &) = delete;

    // The map an endpoint carries; empty for none. Serving: the endpoint switch is on or the
    // commissioning is not done yet.
    static std::optional<ModbusMapKind> choose(bool serving, std::optional<int> modbusMapping,
        bool motorManagementActive, bool hydroPadActive);

    void updateMapping();

    ModbusMap *map() const { return m_map.get(); }
    std::optional<ModbusMapKind> mapKind() const { return m_kind; }
    // Removed maps whose deletion is still pending.
    int retiredMapCount() const;

    // The watched data points, for the manager's connections; each may be empty.
    const std::shared_ptr<Data::Tree::EnumParam> &modbusMapping() const { return m_modbusMapping; }
    const std::shared_ptr<Data::Tree::BoolParam> &endpointSwitch() const { return m_endpointSwitch; }
    const std::shared_ptr<Data::Tree::BoolProcessData> &motorManagementActive() const
    {
        return m_motorManagementActive;
    }
    const std::shared_ptr<Data::Tree::BoolProcessData> &hydroPadActive() const { return m_hydroPadActive; }
    const std::shared_ptr<Data::Tree::BoolParam> &startupDone() const { return m_startupDone; }

private:
    std::shared_ptr<Data::Tree::Node> endpointNode() const;
    void rebuild();
    void removeMap();
    void buildMap(ModbusMapKind kind);
    // Hands a master's write to the map with every version it stores in one commit; when that
    // fails, the data points are back at their stored values and the server answers exception 04.
    void storeWrite(ModbusMap &map, QModbusDataUnit::RegisterType type, int address, int size);

    std::shared_ptr<Data::Tree::Node> m_modbusNode;
    Data::Tree::NodeClass::Id m_endpointClass;
    ModbusStorage *m_storage;
    std::shared_ptr<QModbusServer> m_server;
    // The same object as m_server.
    MapServer *m_mapServer;
    ModbusMapFactory m_factory;

    std::shared_ptr<Data::Tree::EnumParam> m_modbusMapping;
    std::shared_ptr<Data::Tree::BoolParam> m_endpointSwitch;
    std::shared_ptr<Data::Tree::BoolProcessData> m_motorManagementActive;
    std::shared_ptr<Data::Tree::BoolProcessData> m_hydroPadActive;
    std::shared_ptr<Data::Tree::BoolParam> m_startupDone;

    std::unique_ptr<ModbusMap> m_map;
    std::optional<ModbusMapKind> m_kind;
    QMetaObject::Connection m_dataWrittenConnection;
    std::vector<QPointer<ModbusMap>> m_retired;
    bool m_updating = false;
    bool m_updateAgain = false;
};

} // namespace Net::Modbus
