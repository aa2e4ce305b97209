#pragma once

#include <QObject>

#include <memory>

namespace Data::Tree {
class Int64ProcessData;
class Node;
} // namespace Data::Tree

namespace Net::Modbus::Next {

// Publishes the version of the current register map, which a building-management system reads
// from input register 0, as the run-time value ModbusVersion on
// Server/Communication/Modbus/StandardMode. Written once at construction; the value stays in the
// data point after the object is gone.
class ModbusVersion : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 version = 16;

    // Any node of the tree: the settings node is found by its absolute path.
    explicit ModbusVersion(const std::shared_ptr<Data::Tree::Node> &node);
    ~ModbusVersion() override;

private:
    std::shared_ptr<Data::Tree::Int64ProcessData> m_version;
};

} // namespace Net::Modbus::Next
