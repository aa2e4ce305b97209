#pragma once

#include "config/Config.h"
#include "net/modbus/MapServer.h"
#include "net/modbus/ModbusTcpTransport.h"
#include "net/modbus/RegisterOverrides.h"

#include <QElapsedTimer>
#include <QModbusTcpServer>

#include <memory>

class QTimer;

namespace Net::Modbus {

class ModbusStorage;

// The unit's Modbus TCP slave. It keeps no register image of its own but serves the shared storage,
// hands a master's changing write to the register map through the storage's last written unit and
// dataWritten, and reports received requests to the communication watchdog at most every 500 ms.
//
// Qt's request processing answers the requests; the MBAP framing and the socket handling are our own
// transport (ModbusTcpTransport, ModbusTcpConnection), because Qt's server cuts frames by the
// function code instead of the length field (an unassigned function code is answered with function
// code 0x80 and the stream falls out of step), answers frames with a protocol id other than 0, stops
// answering after a length field of 0, has no connection bound, and costs two more turns of the event
// loop per request for its socket buffers. open() and close() therefore run the transport; the
// connection parameters, the server address, the states and the errors are Qt's as before. A
// connection observer installed with installConnectionObserver() is not consulted.
//
// Served function codes: 1, 2, 3, 4, 5, 6, 15, 16, 22 (mask write) and 23 (read/write multiple,
// carried out whole or not at all), as on the RTU slave. Every other one, including 0x2B/0x0E and
// the serial-line diagnostics, is answered with exception 01 (illegal function). While the unit's
// settings are being replaced (Data::SettingsReplacement) and once the server answers its last
// requests, a write is answered with exception 06 (server device busy).
class ModbusTcpServerImpl : public QModbusTcpServer, public OverridableServer, public MapServer
{
    Q_OBJECT

public:
    explicit ModbusTcpServerImpl(ModbusStorage *storage, QObject *parent = nullptr,
        int maxConnections = Config::modbusTcpMaxConnections());
    ~ModbusTcpServerImpl() override;

    // Called by a register map when it is built: its tables become the register image, and the
    // server serves the image from then on.
    bool setMap(const QModbusDataUnitMap &map) override;
    bool processesBroadcast() const override;

    // Called by the endpoint manager when it removes the map: until a map installs its tables again,
    // every read and write is answered with exception 02 (illegal data address). The shared image is
    // kept, as the other endpoint may still serve it; the overrides go.
    void detachMap() override;
    bool isMapAttached() const;

    void setRegisterOverride(QModbusDataUnit::RegisterType type, quint16 address, quint16 value) override;
    void clearRegisterOverrides() override;

    // Before the server goes with its pass, while its map still serves: answers what the masters
    // have sent and nobody has read yet, so that no master waits in vain for a request sent before
    // the close. From then on every write is answered with exception 06.
    void answerWaitingRequests();

    // The port actually listened on (useful with port 0), 0 while closed.
    quint16 listeningPort() const;
    int connectionCount() const;

signals:
    void triggerReceived();

protected:
    bool open() override;
    void close() override;
    bool writeData(const QModbusDataUnit &unit) override;
    bool readData(QModbusDataUnit *newData) const override;
    QModbusResponse processRequest(const QModbusPdu &request) override;
    QModbusResponse answerRead(const QModbusPdu &request) const;

private:
    bool handleRequest(quint8 unitId, const QModbusRequest &request, QModbusResponse *response);
    bool refusesWrites() const;

    ModbusStorage *m_storage;
    std::unique_ptr<QTimer> m_triggerWindow;
    ModbusTcpTransport m_transport;
    bool m_mapAttached = false;
    bool m_finishing = false;
    RegisterOverrides m_overrides;
    QElapsedTimer m_ignoredUnitReport;
};

} // namespace Net::Modbus
