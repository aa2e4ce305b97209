#pragma once

#include "maps/next/NextStorage.h"
#include "net/modbus/ModbusStorage.h"

#include <QModbusDataUnit>
#include <QVector>

#include <cstring>

// What a master sees of the current map in the register image, and how its writes reach the map.
namespace NextMapAccess {

using Registers = QVector<quint16>;

// The count registers from address on; 0xDEAD where the image holds none.
inline Registers image(const Net::Modbus::ModbusStorage &storage, QModbusDataUnit::RegisterType type, int address,
    int count)
{
    Registers values;
    for (int i = 0; i < count; ++i) {
        quint16 value = 0xDEAD;
        storage.data(type, quint16(address + i), &value);
        values << value;
    }
    return values;
}

// As the endpoint does: the image keeps the write, then the map hears of it.
inline void write(Net::Modbus::ModbusStorage &storage, Net::Modbus::Next::NextStorage &map,
    QModbusDataUnit::RegisterType type, int address, const Registers &values)
{
    storage.setDataUnit(QModbusDataUnit(type, address, values));
    map.dataWritten(type, address, values.size());
}

// A value of the 32-bit format: single precision, high word first.
inline Registers float32Registers(double value)
{
    const float single = float(value);
    quint32 bits = 0;
    std::memcpy(&bits, &single, sizeof bits);
    return { quint16(bits >> 16), quint16(bits & 0xFFFF) };
}

} // namespace NextMapAccess
