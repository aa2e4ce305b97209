#pragma once

#include "maps/next/RegisterCoding.h"
#include "maps/next/RegisterTable.h"
#include "maps/next/UnitIndex.h"
#include "net/modbus/ModbusMap.h"

#include <QModbusDataUnit>
#include <QVector>

#include <memory>
#include <vector>

class QModbusServer;

namespace Data::Tree {
class DataPoint;
class EnumParam;
class Node;
class NodeParam;
} // namespace Data::Tree

namespace Net::Modbus {
class ModbusStorage;
}

namespace Net::Modbus::Next {

class DataUnit;

// The current register map of one Modbus endpoint. It lays out the register image (65534 registers
// of each type), binds every row of its tables and the registers of the 100 sensor pages to their
// data points, publishes each value into the image and decodes a master's writes, restoring the
// registers when a data point refuses a value. Float64 values follow the map's own data format and
// unit system (ModbusDataFormat and UnitSystem on Server/Communication/Modbus/StandardMode).
//
// A master's write of the mapping, the endpoint switches or the commissioning state replaces the
// map once its request has been answered, so this map carries out the whole write; a map retired
// while it handles a write stops at once. Main thread only.
class NextStorage : public ModbusMap
{
    Q_OBJECT

public:
    // The fifteen register tables, one per register type and data type.
    struct TableSet
    {
        RegisterTable<RegisterEntry> coils {};
        RegisterTable<RegisterEntry> discreteInputs {};
        RegisterTable<RegisterEntry> holdingRegistersDateType {};
        RegisterTable<RegisterEntry> holdingRegistersEnumType {};
        RegisterTable<Float64RegisterEntry> holdingRegistersFloat64Type {};
        RegisterTable<Int64RegisterEntry> holdingRegistersInt64Type {};
        RegisterTable<NodeRegisterEntry> holdingRegistersNodeType {};
        RegisterTable<StringRegisterEntry> holdingRegistersStringType {};
        RegisterTable<RegisterEntry> holdingRegistersTimeType {};
        RegisterTable<RegisterEntry> inputRegistersEnumType {};
        RegisterTable<Float64RegisterEntry> inputRegistersFloat64Type {};
        RegisterTable<Int64RegisterEntry> inputRegistersInt64Type {};
        RegisterTable<StringRegisterEntry> inputRegistersStringType {};
        RegisterTable<RegisterEntry> inputRegistersDateType {};
        RegisterTable<RegisterEntry> inputRegistersTimeType {};
    };

    struct RegisterPage
    {
        std::shared_ptr<Data::Tree::NodeParam> pageSrc;
        int baseAddress = 0;
    };

    static constexpr int tableSize = 65534;
    static constexpr int pageCount = 100;
    static constexpr int pageBase = 8192;
    static constexpr int pageSize = 24;

    // The generated tables (tables/modbus).
    static const RegisterTable<RegisterEntry> Coils;
    static const RegisterTable<RegisterEntry> DiscreteInputs;
    static const RegisterTable<RegisterEntry> HoldingRegistersDateType;
    static const RegisterTable<RegisterEntry> HoldingRegistersEnumType;
    static const RegisterTable<Float64RegisterEntry> HoldingRegistersFloat64Type;
    static const RegisterTable<Int64RegisterEntry> HoldingRegistersInt64Type;
    static const RegisterTable<NodeRegisterEntry> HoldingRegistersNodeType;
    static const RegisterTable<StringRegisterEntry> HoldingRegistersStringType;
    static const RegisterTable<RegisterEntry> HoldingRegistersTimeType;
    static const RegisterTable<RegisterEntry> InputRegistersDateType;
    static const RegisterTable<RegisterEntry> InputRegistersEnumType;
    static const RegisterTable<Float64RegisterEntry> InputRegistersFloat64Type;
    static const RegisterTable<Int64RegisterEntry> InputRegistersInt64Type;
    static const RegisterTable<StringRegisterEntry> InputRegistersStringType;
    static const RegisterTable<RegisterEntry> InputRegistersTimeType;
    static TableSet generatedTables();

    // mapNode: the endpoint's node (ModbusRtu or ModbusTcp); server: the endpoint's slave server,
    // which receives the register layout (may be empty: the map then stays empty); storage: the
    // endpoint's register image, not owned.
    NextStorage(std::shared_ptr<Data::Tree::Node> mapNode, std::shared_ptr<QModbusServer> server,
        ModbusStorage *storage, const TableSet &tables = generatedTables());
    ~NextStorage() override;

    void retire() override;
    bool isRetired() const override;

    const std::vector<std::unique_ptr<DataUnit>> &dataUnits() const { return m_dataUnits; }
    const std::vector<RegisterPage> &pages() const { return m_pages; }
    // The first unit of that register type starting at that address, or null.
    DataUnit *findUnit(QModbusDataUnit::RegisterType type, int address) const;
    // In force now: the 32-bit format once the units have moved to it (ModbusDataFormat holds 2),
    // SI only while UnitSystem holds 1.
    RegisterCoding::Format format() const;

public slots:
    void dataWritten(QModbusDataUnit::RegisterType type, int address, int size) override;
    void unitSystemChanged();
    void modbusDataFormatChanged();
    void removePage(int pageAddr);

private:
    void loadTables(const TableSet &tables);
    template<typename Entry>
    void loadTable(QModbusDataUnit::RegisterType type, const RegisterTable<Entry> &table);
    std::shared_ptr<Data::Tree::DataPoint> resolve(const Data::Tree::NodeKeyRow *path, int length,
        Data::Tree::ParamClass::Id paramClass);
    std::shared_ptr<Data::Tree::DataPoint> resolveOn(const std::shared_ptr<Data::Tree::Node> &node,
        Data::Tree::ParamClass::Id paramClass);
    void addUnit(std::unique_ptr<DataUnit> unit);
    void keepUnbound(QModbusDataUnit::RegisterType type, int address, quint16 value);
    // After units moved.
    void rebuildUnitIndex();
    void addFloat64Unit(QModbusDataUnit::RegisterType type, std::shared_ptr<Data::Tree::DataPoint> dataPoint,
        int address32, int address16, float scaleSi, float scaleIp, int twoRegisters16, int unsignedValue);
    void setUpPages();
    void rebuildPage(int index);
    void buildPage(const RegisterPage &page, const std::shared_ptr<Data::Tree::Node> &node);
    void encodeUnit(DataUnit &unit);
    void publish(const DataUnit &unit, const quint16 *values);
    void track(const QMetaObject::Connection &connection);
    bool dataFormatIs32Bit() const;

    std::shared_ptr<Data::Tree::Node> m_mapNode;
    std::shared_ptr<QModbusServer> m_server;
    ModbusStorage *m_storage;
    std::shared_ptr<Data::Tree::EnumParam> m_dataFormat;
    std::shared_ptr<Data::Tree::EnumParam> m_unitSystem;
    // The format the Float64 units are laid out in: a master's write of ModbusDataFormat moves them
    // with its commit, so the rest of that write is decoded in the layout that checked it.
    bool m_layoutIs32Bit = false;
    std::vector<std::unique_ptr<DataUnit>> m_dataUnits;
    // Every written register is looked up here, so a walk over all units would cost most of a write.
    UnitIndex m_unitIndex;
    std::vector<RegisterPage> m_pages;
    // Connections to the map parameters and the page sources; the units hold their own.
    std::vector<QMetaObject::Connection> m_connections;
    bool m_retired = false;
};

} // namespace Net::Modbus::Next
