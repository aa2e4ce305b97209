#include "net/modbus/ModbusStorage.h"

namespace Net::Modbus {

namespace {

bool contains(const QModbusDataUnit &table, qint64 address)
{
    const qint64 first = table.startAddress();
    return first <= address && address <= first + qint64(table.valueCount()) - 1;
}

} // namespace

ModbusStorage::ModbusStorage()
{
    // The RTU thread receives setNewData through a queued connection.
    qRegisterMetaType<QModbusDataUnit>("QModbusDataUnit");
}

void ModbusStorage::setMap(const QModbusDataUnitMap &map)
{
    if (m_map.isSharedWith(map))
        return;
    m_map = map;
}

const QModbusDataUnitMap &ModbusStorage::map() const
{
    return m_map;
}

void ModbusStorage::setDataUnit(const QModbusDataUnit &unit)
{
    m_dataUnit = unit;
}

const QModbusDataUnit &ModbusStorage::dataUnit() const
{
    return m_dataUnit;
}

bool ModbusStorage::setData(const QModbusDataUnit &unit)
{
    // Announced before any check: the RTU copy applies the same rules to the same units.
    emit setNewData(unit);

    const auto it = m_map.find(unit.registerType());
    if (it == m_map.end() || !it->isValid())
        return false;
    QModbusDataUnit &table = *it;
    const qint64 start = unit.startAddress();
    const qint64 count = unit.valueCount();
    if (count <= 0 || !contains(table, start) || !contains(table, start + count - 1))
        return false;

    const int offset = int(start - table.startAddress());
    const int stored = table.values().size();
    bool changed = false;
    for (int i = 0; i < int(count); ++i) {
        const int index = offset + i;
        const quint16 newValue = unit.value(i);
        if (table.value(index) != newValue) {
            changed = true;
            if (index < stored)
                table.setValue(index, newValue);
        }
    }
    return changed;
}

bool ModbusStorage::setData(QModbusDataUnit::RegisterType type, quint16 address, quint16 value)
{
    return setData(QModbusDataUnit(type, address, QVector<quint16>{value}));
}

bool ModbusStorage::data(QModbusDataUnit::RegisterType type, quint16 address, quint16 *value) const
{
    if (!value)
        return false;
    const auto it = m_map.constFind(type);
    if (it == m_map.constEnd() || !it->isValid() || !contains(*it, address))
        return false;
    *value = it->value(address - it->startAddress());
    return true;
}

} // namespace Net::Modbus
