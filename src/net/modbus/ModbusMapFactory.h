#pragma once

#include "net/modbus/ModbusMap.h"

#include <array>
#include <functional>
#include <memory>
#include <type_traits>

class QModbusServer;

namespace Data::Tree {
class Node;
}

namespace Net::Modbus {

class ModbusStorage;

// The kinds of register map an endpoint can carry.
enum class ModbusMapKind { Current, PadSystem, Compatibility };

// Creates the register maps of the endpoint managers: one entry per kind. A kind without an
// entry yields no map, and the endpoint then answers every request with an illegal data address.
//
// A map is constructed with the endpoint's node, the endpoint's server and the register image;
// its constructor installs its tables through the server's setMap and publishes its values.
class ModbusMapFactory
{
public:
    using Creator = std::function<std::unique_ptr<ModbusMap>(std::shared_ptr<Data::Tree::Node> endpointNode,
        std::shared_ptr<QModbusServer> server, ModbusStorage *storage)>;

    void setCreator(ModbusMapKind kind, Creator creator);

    // Registers a map class whose constructor takes (endpoint node, server, storage).
    template<typename Map>
    void add(ModbusMapKind kind)
    {
        static_assert(std::is_base_of_v<ModbusMap, Map>, "a register map derives from ModbusMap");
        setCreator(kind,
            [](std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<QModbusServer> server,
                ModbusStorage *storage) -> std::unique_ptr<ModbusMap> {
                return std::make_unique<Map>(std::move(node), std::move(server), storage);
            });
    }

    bool has(ModbusMapKind kind) const;

    // Empty when the kind has no entry.
    std::unique_ptr<ModbusMap> create(ModbusMapKind kind, std::shared_ptr<Data::Tree::Node> endpointNode,
        std::shared_ptr<QModbusServer> server, ModbusStorage *storage) const;

private:
    std::array<Creator, 3> m_creators;
};

} // namespace Net::Modbus
