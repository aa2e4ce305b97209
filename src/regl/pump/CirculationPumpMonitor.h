#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "util/Disconnector.h"

#include <QObject>

#include <memory>

namespace Data {
class SqliteConnection;
}
namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class EnumParam;
class Node;
} // namespace Data::Tree
namespace Env::Act::Pump {
class TwinPump;
}
namespace Net::Modbus {
class ModbusGatewayPort;
}

namespace Regl {

// The supervision of one coil's pump changeover. Monitoring is requested by the operator and
// enabled only where the unit offers it; the monitor then owns the twin-pump driver that fits how
// the pump system is connected and which pump it is, and a twin pump without a driver otherwise.
// Any change of those settings replaces the driver: the old one is gone, values and connections,
// before the new one is built and connected to its device.
class CirculationPumpMonitor : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    CirculationPumpMonitor(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<Net::Modbus::ModbusGatewayPort> port,
        Data::Evt::EventManager *eventManager, Data::SqliteConnection *connection);
    ~CirculationPumpMonitor() override;

    // The twin pump's own warning.
    bool warningActive() const;
    void storeOperatingData();
    void resetOperatingData();
    void resetPumpHeadOperatingData(int pumpIndex);
    // Monitoring runs: only then are there operating data to reset.
    bool enabled() const;

    const Env::Act::Pump::TwinPump *twinPump() const { return m_twinPump.get(); }

signals:
    // The twin pump's warning changed, or the twin pump was replaced.
    void warningActiveChanged();

public slots:
    void onCirculationPumpMonitorAvailChanged();
    void onCirculationPumpMonitorOnChanged();
    void onTwinPumpConnectionTypeChanged();
    void onTwinPumpTypeChanged();
    void onCirculationPumpMonitorEnabledChanged();
    void onTwinPumpWarningActiveChanged();

private:
    void updateRequested();
    void updateEnabled();
    std::unique_ptr<Env::Act::Pump::TwinPump> createTwinPump() const;
    void installTwinPump();
    void recreateTwinPump();

    std::shared_ptr<Data::Tree::BoolProcessData> m_avail;
    std::shared_ptr<Data::Tree::BoolParam> m_on;
    std::shared_ptr<Data::Tree::EnumParam> m_connectionType;
    std::shared_ptr<Data::Tree::EnumParam> m_twinPumpType;
    std::shared_ptr<Data::Tree::BoolProcessData> m_requested;
    std::shared_ptr<Data::Tree::BoolProcessData> m_enabled;
    Data::SqliteConnection *m_connection;
    Util::Disconnector m_availConnection;
    Util::Disconnector m_onConnection;
    Util::Disconnector m_connectionTypeConnection;
    Util::Disconnector m_twinPumpTypeConnection;
    Util::Disconnector m_enabledConnection;
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> m_port;
    Data::Evt::EventManager *m_eventManager;
    std::unique_ptr<Env::Act::Pump::TwinPump> m_twinPump;
};

} // namespace Regl
