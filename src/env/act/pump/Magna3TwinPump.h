#pragma once

#include "env/act/pump/Magna3RegisterMap.h"
#include "env/act/pump/TwinPump.h"
#include "util/Disconnector.h"
#include "util/PassiveTimer.h"
#include "util/RepeatedLog.h"

#include <QModbusDevice>
#include <QTimer>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

class QModbusReply;

namespace Data::Evt {
class CirculationTwinPumpEventMonitor;
class EventManager;
} // namespace Data::Evt
namespace Data::Tree {
class TimeProcessData;
}
namespace Net::GeniPro {
class GeniProApduReader;
class GeniProModbusClient;
class GeniProReply;
} // namespace Net::GeniPro
namespace Net::Modbus {
class ModbusGatewayPort;
}

namespace Env::Act::Pump {

class Magna3PumpHead;
class Magna3TwinPumpSc;

// The twin pump of a coil that is a MAGNA3-D with its CIM interface module, a Modbus server at
// address 11 plus the coil behind a gateway port; the module also carries GENIpro telegrams. The
// driver only reads: it checks that the device is a paired MAGNA3-D twin pump, reads everything
// once, then reads in four sequences at least 1, 2, 10 and 60 s apart, a cycle starting 1 s
// after the previous one ended. It publishes the values on the twin pump and its two heads and
// raises the eight twin-pump events. Any fault leads through the chart's connectError back to a
// full connection 1 s later. Values keep their last contents while the connection is down. A
// fault that keeps the connection from being made (failed reads, a module not ready, the wrong
// device) is logged when it starts, with a reminder every five minutes, and once the connection
// made again has stood for the quiet interval; the tries themselves are debug traces.
class Magna3TwinPump : public TwinPump
{
public:
    static constexpr std::chrono::milliseconds connectedSequence1Interval { 1000 };
    static constexpr std::chrono::milliseconds connectedSequence2Interval { 2000 };
    static constexpr std::chrono::milliseconds connectedSequence3Interval { 10000 };
    static constexpr std::chrono::milliseconds connectedSequence4Interval { 60000 };
    static constexpr std::chrono::milliseconds cimInitErrorDelay { 30000 };

    Magna3TwinPump(std::shared_ptr<Data::Tree::Node> node, std::shared_ptr<Net::Modbus::ModbusGatewayPort> port,
        Data::Evt::EventManager *eventManager);
    ~Magna3TwinPump() override;

    bool warningActive() const override;
    // The pump counts its hours and starts itself: nothing to store or reset.
    void storeOperatingData() override { }
    void resetOperatingData() override { }
    // Starts the connection; while it is under way or up, a further call changes nothing.
    void connectDevice() override;
    void disconnectDevice() override;
    void resetPumpHeadOperatingData(int) override { }

    int serverAddress() const { return m_serverAddress; }

    // For tests: the three pauses of 1000 ms (repeated unit information, reconnection and the
    // idle time between cycles).
    void setPauseInterval(std::chrono::milliseconds interval);
    // For tests: the GENIpro client's poll of the pump's reply.
    void setGeniProPollInterval(std::chrono::milliseconds interval);

private:
    enum Event {
        ModbusDeviceError,
        MissingDevice,
        CimNotReady,
        WrongDeviceType,
        PumpHeadsNotPaired,
        CimFault,
        GeniProTunnelError,
        WrongTwinPumpMode,
        EventCount,
    };
    using Stopwatch = Util::PassiveTimer<std::chrono::milliseconds>;

    void connectChart();
    void createPumpHeads();
    void submit(const char *event);
    void setEventActive(Event event, bool active);
    // Sets the event and re-evaluates the warning summary.
    void reportEvent(Event event, bool active);

    void onUnconnectedChanged(bool active);
    void onConnectErrorChanged(bool active);
    void onConnectedChanged(bool active);
    void onConnectedIdleChanged(bool active);
    void onConnectingCheckModbusDeviceChanged(bool active);
    void onCheckSequenceChanged(Stopwatch &stopwatch, bool active);
    void onModbusReadChanged(int read, bool active);
    void onGeniProReadChanged(int read, bool active);
    void onModbusDeviceStateChanged(QModbusDevice::State state);
    void onModbusReplyFinished();
    void onGeniProReplyFinished();
    void onCimUnitInfoRetryTimeout();
    void onModbusRequestRetryTimeout();

    void failConnection();
    void sendModbusRequest(int read, int attempts);
    void retryModbusRequest();
    void processModbusReply(const QVector<quint16> &values);
    void sendGeniProRequest(int read);
    void processGeniProReply(Net::GeniPro::GeniProApduReader &reader);
    void checkSequence(Stopwatch &stopwatch);
    void updateCimFault(quint16 alarmCode);
    void reportDeviceMissing();
    void reportGeniProTunnelError();

    void processCimUnit(const QVector<quint16> &values);
    void processFeedbackSensor(const QVector<quint16> &values);
    void processStatusBits(const QVector<quint16> &values);
    void processHead(const QVector<quint16> &values);
    void processActualSetpoint(const QVector<quint16> &values);
    void processPower(const QVector<quint16> &values);
    void processOperationTime(const QVector<quint16> &values);
    void processEnergy(const QVector<quint16> &values);
    void processMediumTemp(const QVector<quint16> &values);
    void processPumpHead(int pumpIndex, const QVector<quint16> &values);
    void processTpMode(Net::GeniPro::GeniProApduReader &reader);
    void processSpeed(Net::GeniPro::GeniProApduReader &reader);
    // Product name, product number or serial number, by the read's number.
    void processIdentity(int read, Net::GeniPro::GeniProApduReader &reader);

    // Declared first, destroyed last: the chart's state handlers are cut in the destructor.
    std::unique_ptr<Magna3TwinPumpSc> m_chart;
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> m_port;
    std::unique_ptr<QModbusReply> m_modbusReply;
    int m_serverAddress;
    int m_modbusRequest = 0;
    int m_attempts = 0;
    std::unique_ptr<Net::GeniPro::GeniProModbusClient> m_geniProClient;
    std::unique_ptr<Net::GeniPro::GeniProReply> m_geniProReply;
    int m_geniProRequest = 0;
    std::array<quint16, 3> m_unitInformation { 0xFFFF, 0xFFFF, 0xFFFF };
    // No unit until the first sensor read: a setpoint read before it has no value.
    Magna3RegisterMap::SensorWords m_feedbackSensor { 0xFFFF, 0xFFFF, 0xFFFF };
    quint16 m_lastAlarmCode = 0;
    Stopwatch m_cimReadiness { cimInitErrorDelay };
    QTimer m_cimUnitInfoRetryTimer;
    QTimer m_retryConnectTimer;
    QTimer m_processRequestsTimer;
    QTimer m_modbusRequestRetryTimer;
    Util::RepeatedLog m_failureLog;
    std::array<Stopwatch, 4> m_sequenceStopwatches { Stopwatch(connectedSequence1Interval),
        Stopwatch(connectedSequence2Interval), Stopwatch(connectedSequence3Interval),
        Stopwatch(connectedSequence4Interval) };
    Util::Disconnector m_portStateConnection;
    std::array<std::unique_ptr<Data::Evt::CirculationTwinPumpEventMonitor>, EventCount> m_events;
    std::vector<std::unique_ptr<Magna3PumpHead>> m_heads;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_controlMode;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_operationMode;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_twinPumpMode;
    std::shared_ptr<Data::Tree::TimeProcessData> m_switchTime;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_alarmCode;
    std::shared_ptr<Data::Tree::Int64ProcessData> m_warningCode;
};

} // namespace Env::Act::Pump
