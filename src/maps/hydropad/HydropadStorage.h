#pragma once

#include "maps/hydropad/BitRegisterEntry.h"
#include "maps/next/RegisterCoding.h"
#include "maps/next/RegisterTable.h"
#include "net/modbus/ModbusMap.h"

#include <QModbusDataUnit>

#include <memory>
#include <optional>
#include <vector>

class QModbusServer;

namespace Data::Tree {
class DataPoint;
class EnumParam;
class Node;
} // namespace Data::Tree

namespace Net::Modbus {
class ModbusStorage;
}

namespace Net::Modbus::Hydropad {

using Next::Float64RegisterEntry;
using Next::Int64RegisterEntry;
using Next::RegisterEntry;
using Next::RegisterTable;

class DataUnit;

// The register map of a unit that runs wetted pads without motor management, offered to a
// building-management system under the compatibility mapping: holding register 0 (the mapping),
// 14 settings from holding register 53248 and 35 status values from input register 53520, two of
// them status words whose bits carry Boolean data points. Values are always coded in the 16-bit
// format, in the unit system the menu shows (UnitSystem on Server/Locale).
//
// A master's write of the mapping replaces the map once its request has been answered, so this map
// carries out the whole write; a map retired while it handles a write stops at once. Main thread
// only.
class HydropadStorage : public ModbusMap
{
    Q_OBJECT

public:
    // Registers of each table of the image, from address 0.
    static constexpr int tableSize = 65534;

    // The generated tables (tables/modbus/hydropad), in load order.
    static const RegisterTable<RegisterEntry> HoldingRegistersBoolType;
    static const RegisterTable<RegisterEntry> HoldingRegistersEnumType;
    static const RegisterTable<Float64RegisterEntry> HoldingRegistersFloat64Type;
    static const RegisterTable<Int64RegisterEntry> HoldingRegistersInt64Type;
    static const RegisterTable<BitRegisterEntry> InputRegistersBoolType;
    static const RegisterTable<Float64RegisterEntry> InputRegistersFloat64Type;
    static const RegisterTable<Int64RegisterEntry> InputRegistersInt64Type;

    // mapNode: the endpoint's node (ModbusRtu or ModbusTcp); server: the endpoint's slave server,
    // which receives the register layout (may be empty: the map then stays empty); storage: the
    // endpoint's register image, not owned.
    HydropadStorage(std::shared_ptr<Data::Tree::Node> mapNode, std::shared_ptr<QModbusServer> server,
        ModbusStorage *storage);
    ~HydropadStorage() override;

    void retire() override;
    bool isRetired() const override;

    const std::vector<std::unique_ptr<DataUnit>> &dataUnits() const { return m_dataUnits; }
    // The first unit in load order of that register type starting at that address, or null.
    DataUnit *findUnit(QModbusDataUnit::RegisterType type, int address) const;

public slots:
    void dataWritten(QModbusDataUnit::RegisterType type, int address, int size) override;
    void unitSystemChanged();

private:
    void buildServerMap();
    void loadTables();
    template<typename Entry>
    void loadTable(QModbusDataUnit::RegisterType type, const RegisterTable<Entry> &table);
    std::shared_ptr<Data::Tree::DataPoint> createEntryDataPoint(const Data::Tree::NodeKeyRow *path, int length,
        Data::Tree::ParamClass::Id paramClass);
    void addUnit(std::unique_ptr<DataUnit> unit);
    void encodeUnit(DataUnit &unit);
    void encodeBit(DataUnit &unit);
    std::optional<Next::RegisterCoding::Registers> encodeFloat64(const DataUnit &unit) const;
    std::optional<Next::RegisterCoding::Registers> encodeInt64(const DataUnit &unit) const;
    bool isSiUnitSystem() const;
    Next::RegisterCoding::Format format() const;
    void publish(const DataUnit &unit, const quint16 *values);

    std::shared_ptr<Data::Tree::Node> m_mapNode;
    std::shared_ptr<QModbusServer> m_server;
    ModbusStorage *m_storage;
    std::shared_ptr<Data::Tree::EnumParam> m_unitSystem;
    std::vector<std::unique_ptr<DataUnit>> m_dataUnits;
    QMetaObject::Connection m_unitSystemConnection;
    bool m_retired = false;
};

} // namespace Net::Modbus::Hydropad
