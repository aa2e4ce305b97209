#pragma once

#include "net/modbus/ModbusStorage.h"

#include <map>
#include <utility>

namespace Net::Modbus {

// Registers that one endpoint shows with values of its own over the shared image: a register whose
// value differs per endpoint (the compatibility map's watchdog timeout) cannot live in the image
// both endpoints serve. Reads and the change check of a master's write see these values; the image
// itself never holds them. Plain value, copied into the RTU thread.
class RegisterOverrides
{
public:
    void set(QModbusDataUnit::RegisterType type, quint16 address, quint16 value);
    void clear();

    // ModbusStorage::readData with the overridden registers of the range in place.
    bool read(const QModbusDataUnitMap &image, QModbusDataUnit *newData) const;
    // ModbusStorage::readBits with the overridden values of the range in place.
    bool readBits(const QModbusDataUnitMap &image, QModbusDataUnit::RegisterType type, int start, int count,
        quint8 *bytes) const;
    // ModbusStorage::readRegisters with the overridden registers of the range in place.
    bool readRegisters(const QModbusDataUnitMap &image, QModbusDataUnit::RegisterType type, int start, int count,
        quint8 *bytes) const;
    // ModbusStorage::checkWrite against the values this endpoint shows.
    ModbusStorage::WriteCheck checkWrite(const QModbusDataUnit *table, const QModbusDataUnit &unit) const;

private:
    using Key = std::pair<int, quint16>;

    // Puts the overridden values into the unit's range; false when none lies in it.
    bool applyTo(QModbusDataUnit &unit) const;

    std::map<Key, quint16> m_values;
};

// A slave server that serves the shared image with RegisterOverrides of its own. A register map
// sets them for its own server and clears them when it is retired; the server clears them when its
// map is detached.
class OverridableServer
{
public:
    virtual void setRegisterOverride(QModbusDataUnit::RegisterType type, quint16 address, quint16 value) = 0;
    virtual void clearRegisterOverrides() = 0;

protected:
    ~OverridableServer() = default;
};

} // namespace Net::Modbus

Q_DECLARE_METATYPE(Net::Modbus::RegisterOverrides)
