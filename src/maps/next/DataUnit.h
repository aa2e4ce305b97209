#pragma once

#include <QMetaObject>
#include <QModbusDataUnit>

#include <memory>

namespace Data::Tree {
class DataPoint;
}

namespace Net::Modbus::Next {

class SourceRegistry;

// One entry of the current register map at run time: the bound data point, where its registers
// lie and its coding options. The values live in the map's register image only: a map holds
// thousands of units. Owned by the map.
class DataUnit
{
public:
    // The registers of a unit: their table, the first address and how many.
    struct Run
    {
        QModbusDataUnit::RegisterType type;
        int start;
        int count;
    };

    // A record of one data point in a fixed number of registers (Bool, Enum, Int64, String, Date,
    // Time); the run's count is the room the record reserves.
    DataUnit(std::shared_ptr<Data::Tree::DataPoint> dataPoint, Run run, int unsignedValue);
    // A Float64 record; the map sets both addresses afterwards.
    DataUnit(std::shared_ptr<Data::Tree::DataPoint> dataPoint, Run run, int unsignedValue, float scaleSi, float scaleIp,
        int twoRegisters16);
    // A node-type record. The unit refers to its registry, which must outlive it: the registries
    // are immutable and live for the whole run, and a hundred page selectors share one.
    DataUnit(std::shared_ptr<Data::Tree::DataPoint> dataPoint, Run run, const SourceRegistry &registry);
    virtual ~DataUnit();
    DataUnit(const DataUnit &) = delete;
    DataUnit &operator=(const DataUnit &) = delete;

    const std::shared_ptr<Data::Tree::DataPoint> &dataPoint() const { return m_dataPoint; }
    QModbusDataUnit::RegisterType registerType() const { return m_type; }
    int startAddress() const { return m_startAddress; }
    void setStartAddress(int address) { m_startAddress = address; }
    // The registers the value was last published in; the reserved ones before that.
    int registerCount() const { return m_registerCount; }
    void setRegisterCount(int count) { m_registerCount = count; }
    // The registry of a node-type record; an empty one for every other record.
    const SourceRegistry &registry() const { return *m_registry; }
    const QMetaObject::Connection &connection() const { return m_connection; }
    void setConnection(const QMetaObject::Connection &connection) { m_connection = connection; }
    float scaleSi() const { return m_scaleSi; }
    float scaleIp() const { return m_scaleIp; }
    bool isUnsigned() const { return m_unsignedValue != 0; }
    bool isTwoRegisters16() const { return m_twoRegisters16 != 0; }
    int address16() const { return m_address16; }
    void setAddress16(int address) { m_address16 = address; }
    int address32() const { return m_address32; }
    void setAddress32(int address) { m_address32 = address; }
    // The registers the record reserves: an Int64 unit of two registers, the room of a text.
    int reservedRegisters() const { return m_reservedRegisters; }

private:
    std::shared_ptr<Data::Tree::DataPoint> m_dataPoint;
    QModbusDataUnit::RegisterType m_type;
    int m_startAddress;
    int m_registerCount;
    float m_scaleSi = 1.0f;
    float m_scaleIp = 1.0f;
    const SourceRegistry *m_registry;
    QMetaObject::Connection m_connection;
    int m_unsignedValue = 0;
    int m_twoRegisters16 = 0;
    int m_address32 = -1;
    int m_address16 = -1;
    int m_reservedRegisters = 0;
};

} // namespace Net::Modbus::Next
