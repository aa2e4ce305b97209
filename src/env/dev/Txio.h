#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "env/dev/TxioTiming.h"
#include "net/canbus/canopen/CanOpenSdoFrame.h"

#include <QModbusDevice>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace Data::Evt {
class EventManager;
}
namespace Data::Tree {
class BoolParam;
class BoolProcessData;
class EnumProcessData;
class Node;
class StringProcessData;
} // namespace Data::Tree
namespace Net::Canbus {
class CanBusManager;
}
namespace Net::Canbus::Canopen {
class CanOpenGateway;
class CanOpenNmt;
class CanOpenSdo;
} // namespace Net::Canbus::Canopen
namespace Env::Io {
class SensorAlarmSummary;
}
namespace Net::Modbus {
class ModbusGatewayPort;
}

namespace Env::Dev {

class TxioEventMonitorSet;
class ZpeUio;

// One I/O communication module on the CAN bus. It makes the NMT master boot the module, follows
// its boot and heartbeat indications, reads its software version and serial number after each
// boot, puts its eight gateway ports into service and tells them whether the module is there,
// and raises the module's event while the module is used and has failed. Module 0 carries the
// extension module's universal I/O.
class Txio : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    enum State { Undefined = 0, Failure = 1, Operational = 2 };
    Q_ENUM(State)

    // The module's SDO objects; the same numbers as the SDO dispatcher's.
    enum SdoIdx : quint16 {
        TxioSoftwareVersion = 0x100A,
        TxioSerialNumber = 0x3001,
        TunnelObj = 0x2000,
        ZpePlugAndPlayId = 0x2111,
        ZpeSerialNumber = 0x2120,
        UioOperationalMode = 0x2200,
        UioAnalogOutputValue = 0x2230,
        UioDigitalOutputValue = 0x2240,
    };
    Q_ENUM(SdoIdx)

    using Timing = TxioTiming;

    static const std::map<quint8, int> m_devIdMapVrdRail;
    static const std::map<quint8, int> m_devIdMapVrdEc;

    Txio(std::shared_ptr<Data::Tree::Node> node, Net::Canbus::CanBusManager *canBusManager,
        std::shared_ptr<Net::Canbus::Canopen::CanOpenGateway> gateway, int index, Data::Evt::EventManager *eventManager,
        Io::SensorAlarmSummary *sensorAlarms, Timing timing = Timing {});
    ~Txio() override;

    int index() const { return m_index; }
    State state() const { return m_state; }
    bool used() const { return m_used; }
    void setUsed(bool used) { m_used = used; }
    // All 24 ports of the shared gateway; a module's own block is portBlock().
    const std::vector<std::shared_ptr<Net::Modbus::ModbusGatewayPort>> &gatewayPorts() const;
    // The first gateway port index of this module's eight.
    int portBlockStart() const;
    void applyFailures();
    int sdoClientNumber() const;
    bool isEcDevice() const;
    const std::map<quint8, int> &nodeIdMap() const;
    ZpeUio *zpeUio() const { return m_zpeUio.get(); }

    void process() override;

signals:
    void coState(Env::Dev::Txio::State state);

public slots:
    void heartBeatIndication(quint8 nodeId, int reason);
    void nmtBootIndication(quint8 nodeId, int nmtState, char errorStatus);
    void uploadResponse(quint8 clientNumber, Net::Canbus::Canopen::CanOpenSdoFrame frame);
    void setGatewayPortConnection();
    void updateFailures();
    void onStartupDoneChanged();
    void onGatewayPortError(QModbusDevice::Error error);
    void onGatewayPortStateChange(QModbusDevice::State state);

private:
    struct MetaEntry
    {
        quint16 index;
        quint8 subIndex;
        bool received = false;
        std::vector<quint8> data;
    };

    bool ownsNodeId(quint8 nodeId) const;
    void assignSlaves();
    void resetMetaInformation();
    void readNextMetaInformation();
    void decodeMetaInformation();
    void publishMetaInformation();
    void updatePortDeviceErrors(State state);
    void connectHeartbeat();

    int m_index;
    State m_state = Undefined;
    bool m_used = false;
    Timing m_timing;
    Net::Canbus::CanBusManager *m_canBusManager;
    Net::Canbus::Canopen::CanOpenNmt *m_nmt;
    Net::Canbus::Canopen::CanOpenSdo *m_sdo;
    quint32 m_slaveAssignment = 0;
    std::shared_ptr<Net::Canbus::Canopen::CanOpenGateway> m_gateway;
    std::shared_ptr<Data::Tree::StringProcessData> m_softwareVersion;
    std::shared_ptr<Data::Tree::StringProcessData> m_serialNumber;
    std::shared_ptr<Data::Tree::BoolParam> m_startupDone;
    std::shared_ptr<Data::Tree::EnumProcessData> m_deviceType;
    std::vector<MetaEntry> m_meta;
    QString m_softwareVersionText;
    std::vector<quint16> m_serialNumberParts;
    QTimer m_metaTimer;
    QTimer m_heartbeatTimer;
    QMetaObject::Connection m_heartbeatConnection;
    std::unique_ptr<TxioEventMonitorSet> m_eventMonitorSet;
    std::unique_ptr<ZpeUio> m_zpeUio;
};

} // namespace Env::Dev
