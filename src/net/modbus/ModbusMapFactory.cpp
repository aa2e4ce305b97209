#include "net/modbus/ModbusMapFactory.h"

#include "data/tree/node/Node.h"
#include "data/tree/node/TreeBuildTransaction.h"

#include <QModbusServer>

#include <optional>

namespace Net::Modbus {

void ModbusMapFactory::setCreator(ModbusMapKind kind, Creator creator)
{
    m_creators[std::size_t(kind)] = std::move(creator);
}

bool ModbusMapFactory::has(ModbusMapKind kind) const
{
    return bool(m_creators[std::size_t(kind)]);
}

std::unique_ptr<ModbusMap> ModbusMapFactory::create(ModbusMapKind kind, std::shared_ptr<Data::Tree::Node> endpointNode,
    std::shared_ptr<QModbusServer> server, ModbusStorage *storage) const
{
    const Creator &creator = m_creators[std::size_t(kind)];
    if (!creator)
        return nullptr;
    // A first build on a fresh database creates thousands of node and parameter rows: one
    // transaction for all of them instead of one commit each (seconds instead of a fraction).
    std::optional<Data::Tree::TreeBuildTransaction> transaction;
    if (endpointNode)
        transaction.emplace(endpointNode->connection());
    return creator(std::move(endpointNode), std::move(server), storage);
}

} // namespace Net::Modbus
