#pragma once

#include "net/canbus/canopen/DawEventMonitorSet.h"

#include "data/tree/node/TreeProcessor.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace Data {
class DataStore;
}

namespace Data::Tree {
class BoolProcessData;
}

namespace Net::Canbus {
class CanBusManager;
}

namespace Net::Canbus::Canopen {

class CanOpenNmt;
class CanOpenSdo;
class DawSprayPdo;
class DawSpraySdo;

// The spray-water device, CANopen node 15, switched by DawOn. Switched on, the NMT master is asked
// to boot it; each successful boot (re)creates the process-data side (setpoint, process value and
// fan control value every 2 s) and the configuration side (heat-exchanger type, refrigerant, unit
// system by SDO). A device that has not booted 10 s after switch-on, or whose guarding times out,
// has failed: DawWarningActive and the event "DAW not available." until the next boot. Switched
// off, the node is stopped and both sides are deleted.
class DawSpray : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    enum State { Off = 0, Failed = 1, Operational = 2 };

    static constexpr quint8 nodeId = 15;
    static constexpr std::chrono::milliseconds bootTimeout { 5000 };
    static constexpr std::chrono::milliseconds failureInterval { 10000 };

    DawSpray(Data::DataStore *dataStore, CanBusManager *canBusManager);
    ~DawSpray() override;

    int state() const { return m_state; }
    // Stores the state, writes DawWarningActive and updates the event.
    void setState(int state, bool warning);

    // Null while the device is not booted.
    DawSprayPdo *pdoSide() const { return m_pdo.get(); }
    DawSpraySdo *sdoSide() const { return m_sdoSide.get(); }

    // For tests: the failure check and the process-data period of the sides built afterwards.
    void setFailureInterval(std::chrono::milliseconds interval);
    void setPdoInterval(std::chrono::milliseconds interval) { m_pdoInterval = interval; }

public slots:
    void onDawOnChanged(const std::optional<bool> &on);
    // Counts only for node 15 and a boot without error.
    void nmtBootIndication(quint8 nodeId, int state, char errorStatus);
    void nodeGuardingIndication(quint8 nodeId, int reason);

private:
    void updateFailures();

    Data::DataStore *m_dataStore;
    CanOpenNmt *m_nmt;
    CanOpenSdo *m_sdo;
    int m_state = Off;
    std::shared_ptr<Data::Tree::BoolProcessData> m_warning;
    DawEventMonitorSet m_eventMonitors;
    QTimer m_failureTimer;
    std::unique_ptr<DawSprayPdo> m_pdo;
    std::unique_ptr<DawSpraySdo> m_sdoSide;
    std::chrono::milliseconds m_pdoInterval;
};

} // namespace Net::Canbus::Canopen
