#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "util/Disconnector.h"

#include <QObject>

#include <memory>
#include <vector>

namespace Data {
class SqliteConnection;
}
namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolProcessData;
class Int64Param;
class Node;
} // namespace Data::Tree
namespace Net::Modbus {
class ModbusGatewayPort;
}

namespace Regl {

class CirculationPumpMonitor;

// The pump-changeover supervision of all coils: one monitor per coil, all rebuilt whenever the
// coil count changes, and one summary of their warnings for the system messages. It passes the
// operating data's store and resets on to the coils' twin pumps.
class CirculationPumpMonitorCore : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    CirculationPumpMonitorCore(std::shared_ptr<Data::Tree::Node> node,
        std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, Data::Evt::EventManager *eventManager,
        Data::SqliteConnection *connection);
    ~CirculationPumpMonitorCore() override;

    // Every coil's, in coil order; called before a software update is installed.
    void storeOperatingData();
    // A coil or head that has no monitor is refused with a warning. True when the data were reset:
    // a monitor that is switched off has none.
    bool resetTwinPumpData(int coilSubidx);
    bool resetPumpHeadData(int coilSubidx, int pumpHeadSubidx);
    // Whether the coil's monitor runs and so has data that a reset would clear.
    bool isMonitorOn(int coilSubidx) const;

    int monitorCount() const { return int(m_monitors.size()); }
    const CirculationPumpMonitor *monitor(int coilSubidx) const;

public slots:
    void onCoilCountChanged();
    void onMonitorWarningActiveChanged();

private:
    CirculationPumpMonitor *monitorForReset(int coilSubidx) const;
    int wantedMonitorCount() const;
    void rebuildMonitors();
    void updateOneMonitorWarningActive();

    std::shared_ptr<Data::Tree::Int64Param> m_coilCount;
    std::shared_ptr<Data::Tree::BoolProcessData> m_oneMonitorWarningActive;
    Data::SqliteConnection *m_connection;
    Util::Disconnector m_coilCountConnection;
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> m_port;
    Data::Evt::EventManager *m_eventManager;
    std::vector<std::unique_ptr<CirculationPumpMonitor>> m_monitors;
};

} // namespace Regl
