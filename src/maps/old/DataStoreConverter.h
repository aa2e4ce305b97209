#pragma once

#include "maps/old/MetaDataPoint.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace Data::Tree {
class DataPoint;
}

namespace Net::Modbus {
class ModbusDataPoint;
class ModbusStorage;
} // namespace Net::Modbus

namespace Net::Modbus::Old {

class ConvertStrategy;

// One register of the compatibility map bound to its data points through its strategy: it writes
// the register when made and whenever a record's data point (or, for float values, the unit
// system) changes, and hands a master's value to the strategy. The image changes only through
// setData, so a value that a data point refuses is never shown as taken.
class DataStoreConverter : public QObject
{
    Q_OBJECT

public:
    DataStoreConverter(const std::vector<MetaDataPoint> &points, std::shared_ptr<ConvertStrategy> converter,
        std::shared_ptr<ModbusDataPoint> modbusDataPoint, ModbusStorage *storage);
    ~DataStoreConverter() override;

    const std::shared_ptr<ModbusDataPoint> &modbusDataPoint() const { return m_modbusDataPoint; }
    const std::shared_ptr<ConvertStrategy> &converter() const { return m_converter; }
    quint16 registerAddress() const;

    // Applies a master's value through the strategy; nothing once stopped or without records, and
    // nothing for the value the register shows.
    void writeRegister(quint16 value);
    // Cuts every connection; the register keeps its last value and writes are dropped.
    void stop();

public slots:
    // Re-encodes the register into the image.
    void refresh();
    // The threshold value's meaning follows the threshold dependency.
    void updateThresholdValue();

private:
    void bindRecords();
    void bindSignal(QObject *sender);

    std::vector<MetaDataPoint> m_points;
    ModbusStorage *m_storage;
    std::shared_ptr<ModbusDataPoint> m_modbusDataPoint;
    std::shared_ptr<ConvertStrategy> m_converter;
    std::vector<QMetaObject::Connection> m_connections;
    bool m_stopped = false;
    // What the register shows since the last refresh.
    std::optional<quint16> m_shown;
};

} // namespace Net::Modbus::Old
