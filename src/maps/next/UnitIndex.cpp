/*
 * Finds data units by register type and address with a binary search in one array. Adding only
 * appends and notes whether the order still holds; find, covering and remove go through
 * lowerBound, which sorts first when needed. The array does not own the units, so an entry must be
 * removed before its unit is destroyed.
 */
#include "maps/next/UnitIndex.h"

#include "maps/next/DataUnit.h"

#include <algorithm>
#include <tuple>

namespace Net::Modbus::Next {

namespace {

template<typename Entry>
bool keyBefore(const Entry &entry, int type, int address)
{
    return std::tie(entry.type, entry.address) < std::tie(type, address);
}

template<typename Entry>
bool sameKey(const Entry &a, const Entry &b)
{
    return a.type == b.type && a.address == b.address;
}

} // namespace

void UnitIndex::add(DataUnit &unit)
{
    const Entry entry { int(unit.registerType()), unit.startAddress(), &unit };
    // An equal key also marks the array unsorted, so that the next sort drops the duplicate.
    if (m_sorted && !m_entries.empty() && !keyBefore(m_entries.back(), entry.type, entry.address))
        m_sorted = false;
    m_entries.push_back(entry);
}

void UnitIndex::remove(QModbusDataUnit::RegisterType type, int address)
{
    const auto found = lowerBound(type, address);
    if (found != m_entries.cend() && found->type == int(type) && found->address == address)
        m_entries.erase(found);
}

void UnitIndex::clear()
{
    m_entries.clear();
    m_sorted = true;
}

DataUnit *UnitIndex::find(QModbusDataUnit::RegisterType type, int address) const
{
    const auto found = lowerBound(type, address);
    const bool match = found != m_entries.cend() && found->type == int(type) && found->address == address;
    return match ? found->unit : nullptr;
}

DataUnit *UnitIndex::covering(QModbusDataUnit::RegisterType type, int address) const
{
    // Units of one register type never overlap, so only the last one starting at or before the
    // address can cover it.
    auto found = lowerBound(type, address + 1);
    // The entry before the bound is the candidate: a unit at 100 with 3 registers covers 102 but
    // not 103.
    if (found == m_entries.cbegin())
        return nullptr;
    --found;
    // The step back may land on another register type.
    const bool covers = found->type == int(type) && address < found->address + found->unit->registerCount();
    return covers ? found->unit : nullptr;
}

UnitIndex::Entries::const_iterator UnitIndex::lowerBound(QModbusDataUnit::RegisterType type, int address) const
{
    sort();
    return std::lower_bound(m_entries.cbegin(), m_entries.cend(), int(type),
        [address](const Entry &entry, int entryType) { return keyBefore(entry, entryType, address); });
}

// Const, yet it rewrites the array, so a lookup counts as a write where threads share an index.
void UnitIndex::sort() const
{
    if (m_sorted)
        return;
    // Stable, so that of the units of one address the first added stays.
    std::stable_sort(m_entries.begin(), m_entries.end(),
        [](const Entry &a, const Entry &b) { return keyBefore(a, b.type, b.address); });
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end(), sameKey<Entry>), m_entries.end());
    m_sorted = true;
}

} // namespace Net::Modbus::Next
