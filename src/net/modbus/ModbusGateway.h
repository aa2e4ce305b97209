#pragma once

#include "net/modbus/ModbusGatewayPort.h"
#include "util/RepeatedLog.h"

#include <QElapsedTimer>
#include <QModbusDevice>
#include <QModbusPdu>
#include <QObject>

#include <memory>
#include <vector>

class QModbusClient;
class QModbusReply;

namespace Net::Modbus {

// Eight gateway ports on the serial Modbus master of the on-board I/O controller. The field
// devices behind the ports are not addressed on the line: each port request is handed to the
// I/O controller with the write-forward function code (channel = port index) and its answer is
// fetched back with the read-forward function code, polled while the controller reports it as
// pending. The controller keeps one forwarded request per channel, so each port has one exchange
// in flight and the exchanges of different ports overlap on the line: a slow device holds up only
// its own port. Waiting ports are started round robin. The master is shared with the I/O
// controller's own polling.
class ModbusGateway : public QObject
{
    Q_OBJECT

public:
    static constexpr int portCount = 8;
    static constexpr QModbusPdu::FunctionCode writeForwardCode = QModbusPdu::FunctionCode(0x41);
    static constexpr QModbusPdu::FunctionCode readForwardCode = QModbusPdu::FunctionCode(0x42);

    // The master is not owned; every forwarding request goes to serverAddress on it. Registers
    // the answer lengths of the forwarding function codes with Qt (process-wide).
    ModbusGateway(QModbusClient *master, int serverAddress, QObject *parent = nullptr);
    ~ModbusGateway() override;

    // Port n (0 to 7), else empty.
    std::shared_ptr<ModbusGatewayPort> port(int n) const;
    // Recorded only; forwarding does not consult it.
    void setMasterState(QModbusDevice::State state) { m_masterState = state; }
    QModbusDevice::State masterState() const { return m_masterState; }

    // The data size of a forwarding answer for the serial master to delimit it; -1 while not
    // yet known. An exception answer to either code carries one byte.
    static int myCalculateDataSize(const QModbusResponse &pdu);

    // A secret request is logged without its data.
    void send_write_forward_req(quint8 channel, int serverAddress, const QModbusRequest &request, bool secret = false);
    void send_read_forward_req(quint8 channel);

public slots:
    void process_trigger();
    // Starts an exchange on every port that is free and has a request waiting.
    void pool_mb();

private slots:
    void write_fw_ready();
    void read_fw_ready();

private:
    enum ExchangeState {
        Idle = 0,
        WriteForwardInFlight = 1,
        ReadForwardInFlight = 2,
        Finished = 3,
    };

    // The exchange of one port.
    struct Exchange
    {
        int state = Idle;
        ModbusGatewayPort::QueueElement current;
        QElapsedTimer forwardTimer;
        quint8 handle = 0xFF;
        QModbusReply *writeForwardReply = nullptr;
        QModbusReply *readForwardReply = nullptr;
    };

    // The channel whose master reply this is, -1 for none.
    int channelOf(const QModbusReply *reply, QModbusReply *Exchange::*which) const;
    // The exception the gateway reports on behalf of a target that could not be reached.
    static QModbusResponse madeUpException(const Exchange &exchange);
    // Completes the current element's reply once; a reply its caller deleted is skipped.
    static void completeWithError(Exchange &exchange, QModbusDevice::Error error, const QString &text,
        const QModbusResponse *rawResult = nullptr);
    static void completeWithResponse(Exchange &exchange, const QModbusResponse &response);
    // Ends the channel's exchange; its port takes the next request after the delay.
    void finishExchange(quint8 channel, int delayMs);
    // The master's reply to a forwarding request; null when the master refused it or its line is
    // down.
    QModbusReply *sendForward(const QModbusRequest &forward);
    bool isMasterConnected() const;
    // The master refused a forwarding request: the element fails with the master's error, or as
    // not connected.
    void failRefusedRequest(quint8 channel);
    // A forwarding of the channel failed: logged once while the channel keeps failing, at debug
    // level while the master's line is down (its owner logs that).
    void warnFailure(quint8 channel, const char *failure, const QModbusResponse &answer);

    QModbusClient *m_master;
    int m_serverAddress;
    std::vector<std::shared_ptr<ModbusGatewayPort>> m_ports;
    QModbusDevice::State m_masterState = QModbusDevice::UnconnectedState;
    std::vector<Exchange> m_exchanges;
    // By channel: the forwardings that keep failing.
    std::vector<Util::RepeatedLog> m_failureLogs;
    // The port examined first by the next pool_mb.
    quint8 m_channel = 0;
};

} // namespace Net::Modbus
