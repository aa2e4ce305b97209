#pragma once

#include <QModbusDataUnit>
#include <QObject>

namespace Net::Modbus {

// A register map in force on an endpoint: it publishes its data points into the register image and
// decodes a master's changing writes. The Modbus managers create maps through their factory and
// replace them when the map choice changes.
class ModbusMap : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Called once before the map is deleted from the event loop: the map cuts its data-point
    // connections, publishes nothing more, and a dataWritten still running stops at its next step.
    virtual void retire() = 0;
    virtual bool isRetired() const = 0;

public slots:
    // A master changed size registers of the given table from address on; the values are in the
    // image's last written unit.
    virtual void dataWritten(QModbusDataUnit::RegisterType type, int address, int size) = 0;
};

} // namespace Net::Modbus
