#pragma once

#include <QModbusDataUnit>

#include <vector>

namespace Net::Modbus::Next {

class DataUnit;

// The units of a map by register type and start address, for the lookup of every written register.
// A sorted array: a map binds thousands of units, and a tree node per unit would cost four times the
// memory. Units added out of order are sorted in at the next lookup, so loading a table costs one
// sort. The first unit added for an address is the one found.
class UnitIndex
{
public:
    void add(DataUnit &unit);
    void remove(QModbusDataUnit::RegisterType type, int address);
    void clear();
    // The unit starting at that address, or null.
    DataUnit *find(QModbusDataUnit::RegisterType type, int address) const;
    // The unit whose registers include that address, or null.
    DataUnit *covering(QModbusDataUnit::RegisterType type, int address) const;

private:
    struct Entry
    {
        int type;
        int address;
        DataUnit *unit;
    };
    using Entries = std::vector<Entry>;

    // The first entry not before (type, address), once the entries are in order.
    Entries::const_iterator lowerBound(QModbusDataUnit::RegisterType type, int address) const;
    void sort() const;

    mutable Entries m_entries;
    mutable bool m_sorted = true;
};

} // namespace Net::Modbus::Next
