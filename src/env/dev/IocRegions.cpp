/*
 * Builds the region objects from one constant table and deletes them at the end. A row's position
 * is also its identity: the role accessors in the header use fixed list indexes, so moving or
 * inserting a row means changing them too.
 */
#include "env/dev/IocRegions.h"

namespace Env::Dev {

namespace {

// One region's description; start is the first register address and count the number of registers,
// so the LED row with 96 and 6 covers 96 to 101.
struct RegionRow
{
    const char *name;
    IocRegion::Kind kind;
    QModbusDataUnit::RegisterType type;
    int start;
    int count;
    int periodMs;
};

// List order is the scheduler's order.
const RegionRow regionTable[IocRegions::regionCount] = {
    { "Event/DI/Keyboard (input)", IocRegion::EventInput, QModbusDataUnit::InputRegisters, 0, 5, 50 },
    { "LED (output)", IocRegion::Output, QModbusDataUnit::HoldingRegisters, 96, 6, 5000 },
    { "Analog Input Values (input)", IocRegion::Input, QModbusDataUnit::InputRegisters, 80, 20, 100 },
    { "Event Ack/DO (output)", IocRegion::Output, QModbusDataUnit::HoldingRegisters, 0, 3, 500 },
    { "Analog Outputs (output)", IocRegion::Output, QModbusDataUnit::HoldingRegisters, 112, 2, 500 },
    { "System control (input/output)", IocRegion::InputOutput, QModbusDataUnit::HoldingRegisters, 3, 5, 10000 },
    { "Dig. Input Ctrl (output)", IocRegion::Output, QModbusDataUnit::HoldingRegisters, 16, 5, 10000 },
    { "Dig. Input Threshold Level (output)", IocRegion::Output, QModbusDataUnit::HoldingRegisters, 32, 10, 10000 },
    { "Anal. Input operation Control (output)", IocRegion::Output, QModbusDataUnit::HoldingRegisters, 64, 5, 5000 },
    { "IO-Controller Meta Information", IocRegion::Input, QModbusDataUnit::InputRegisters, 150, 3, 150 },
    { "Digital Input Impulse Counter", IocRegion::Input, QModbusDataUnit::InputRegisters, 16, 10, 100 },
    { "Digital Input Impulse Frequency", IocRegion::Input, QModbusDataUnit::InputRegisters, 48, 10, 100 },
};

} // namespace

IocRegions::IocRegions()
{
    m_list.reserve(regionCount);
    // The table has regionCount entries by declaration: a surplus row does not compile, but a
    // lacking one would become a zeroed entry with no registers.
    for (const RegionRow &row : regionTable) {
        const QModbusDataUnit unit(row.type, row.start, quint16(row.count));
        // Created without a QObject parent, so the destructor here has to delete it.
        m_list.push_back(new IocRegion(row.kind, QString::fromLatin1(row.name), unit, row.periodMs));
    }
}

IocRegions::~IocRegions()
{
    while (!m_list.empty()) {
        // Taken off the list before deletion, so code reacting to the region's destruction never
        // finds a dangling pointer in it.
        IocRegion *region = m_list.front();
        m_list.erase(m_list.begin());
        delete region;
    }
}

} // namespace Env::Dev
