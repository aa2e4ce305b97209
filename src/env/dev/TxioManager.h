#pragma once

#include "env/dev/Txio.h"

#include "data/tree/node/TreeProcessor.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Data {
class DataStore;
}
namespace Data::Tree {
class BoolProcessData;
class EnumProcessData;
} // namespace Data::Tree
namespace Env::Io {
class SensorAlarmSummary;
}
namespace Net::Canbus {
class CanBusManager;
}

namespace Env::Dev {

// The unit's I/O communication modules on the CAN bus: two on an EC unit, three otherwise, all
// talking through one shared CANopen gateway. It steps the modules, tells the fan and drive
// managers which module serves an interface, releases and closes the ports when those managers
// rebuild, and publishes whether a module in use has failed.
class TxioManager : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    // The universal I/O pins of module 0 register their alarm points with the summary (may be null).
    TxioManager(Data::DataStore *dataStore, Net::Canbus::CanBusManager *canBusManager,
        Io::SensorAlarmSummary *sensorAlarms, Txio::Timing timing = Txio::Timing {});
    ~TxioManager() override;

    void process() override;

    const std::vector<std::shared_ptr<Txio>> &txios() const { return m_txios; }
    // The module of a 1-based fan or drive interface number.
    unsigned moduleIndexForInterface(int interface) const;
    void releaseModules();
    void closeAllPorts();

private:
    bool isDeviceType(int deviceType) const;

    Data::DataStore *m_dataStore;
    std::vector<std::shared_ptr<Txio>> m_txios;
    std::shared_ptr<Data::Tree::EnumProcessData> m_deviceType;
    std::shared_ptr<Data::Tree::BoolProcessData> m_warning;
};

} // namespace Env::Dev
