/*
 * Lays stored values over what ModbusStorage reads from a shared image, which stays unchanged.
 * They sit in a map ordered by type and then address, so a requested range is one contiguous run.
 * The reads let ModbusStorage fill the output first and then replace the overridden entries; the
 * write check builds the shown values the same way.
 */
#include "net/modbus/RegisterOverrides.h"

namespace Net::Modbus {

void RegisterOverrides::set(QModbusDataUnit::RegisterType type, quint16 address, quint16 value)
{
    m_values[{ int(type), address }] = value;
}

void RegisterOverrides::clear()
{
    m_values.clear();
}

bool RegisterOverrides::applyTo(QModbusDataUnit &unit) const
{
    const int type = int(unit.registerType());
    const int first = unit.startAddress();
    const int count = int(unit.valueCount());
    bool applied = false;
    // Starts at the first override at or after the range: for start 100 and count 4 it visits
    // those at 100 to 103 and stops at 104 or at the next type.
    for (auto it = m_values.lower_bound({ type, quint16(first) });
         it != m_values.end() && it->first.first == type && it->first.second < first + count; ++it) {
        unit.setValue(it->first.second - first, it->second);
        applied = true;
    }
    return applied;
}

bool RegisterOverrides::read(const QModbusDataUnitMap &image, QModbusDataUnit *newData) const
{
    if (!ModbusStorage::readData(image, newData))
        return false;
    applyTo(*newData);
    return true;
}

bool RegisterOverrides::readBits(const QModbusDataUnitMap &image, QModbusDataUnit::RegisterType type, int start,
    int count, quint8 *bytes) const
{
    if (!ModbusStorage::readBits(image, type, start, count, bytes))
        return false;
    for (auto it = m_values.lower_bound({ int(type), quint16(start) });
         it != m_values.end() && it->first.first == int(type) && it->first.second < start + count; ++it) {
        // Bits are packed from the least significant: with start 10, address 19 is bit 9, so
        // bytes[1] with mask 0x02. A nonzero value sets it; the neighbouring bits stay.
        const int bit = it->first.second - start;
        const quint8 mask = quint8(1U << (bit % 8));
        bytes[bit / 8] = quint8(it->second ? bytes[bit / 8] | mask : bytes[bit / 8] & ~mask);
    }
    return true;
}

bool RegisterOverrides::readRegisters(const QModbusDataUnitMap &image, QModbusDataUnit::RegisterType type, int start,
    int count, quint8 *bytes) const
{
    if (!ModbusStorage::readRegisters(image, type, start, count, bytes))
        return false;
    for (auto it = m_values.lower_bound({ int(type), quint16(start) });
         it != m_values.end() && it->first.first == int(type) && it->first.second < start + count; ++it) {
        // High byte first: with start 100, the value 0x1234 at address 102 gives bytes[4] = 0x12
        // and bytes[5] = 0x34.
        const int offset = 2 * (it->first.second - start);
        bytes[offset] = quint8(it->second >> 8);
        bytes[offset + 1] = quint8(it->second);
    }
    return true;
}

ModbusStorage::WriteCheck RegisterOverrides::checkWrite(const QModbusDataUnit *table, const QModbusDataUnit &unit) const
{
    const ModbusStorage::WriteCheck check = ModbusStorage::checkWrite(table, unit);
    // A write that does not fit must end here, before the table is dereferenced below.
    if (check == ModbusStorage::WriteCheck::NotFitting || m_values.empty())
        return check;
    // The shown values of the written range, compared by the image's own rule.
    QModbusDataUnit shown(unit.registerType(), unit.startAddress(), unit.valueCount());
    ModbusStorage::readData({ { unit.registerType(), *table } }, &shown);
    if (!applyTo(shown))
        return check;
    return ModbusStorage::checkWrite(&shown, unit);
}

} // namespace Net::Modbus
