#pragma once

#include "net/canbus/canopen/CanOpenSdoFrame.h"
#include "net/canbus/canopen/TunnelResponse.h"
#include "util/RepeatedLog.h"

#include <QElapsedTimer>
#include <QModbusPdu>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <array>
#include <chrono>
#include <utility>
#include <vector>

namespace Net::Canbus::Canopen {

class CanOpenSdo;

// Carries the Modbus requests of the CANopen gateway's 24 ports to the I/O modules: gateway port p
// is channel p mod 8 + 1 (the sub-index of object 0x2000) of the module behind SDO client
// p div 8 + 1. A request is written to the object as [server address, function code, data...];
// 20 ms after the write was confirmed the reply is read from the same object. A one-byte reply is
// a status (1 time-out, 2 busy, 3 read error); a longer one is [status, server address, function
// code, data...]. The modules keep one request per channel, so each port has one exchange of its
// own and the exchanges of different ports overlap; the SDO queue carries the transfers of one
// module one after the other. A confirmation belongs to the port named by its client and
// sub-index and is ignored unless that port waits for it. Each accepted request ends in exactly
// one tunnelResponse: a module that stays busy is read again every 5 ms and given up with status 1
// 3 s after the write was confirmed. A port whose transfers keep failing is logged when it starts
// and once replies have come through again for the quiet interval, not at every exchange.
class CanOpenTunnel : public QObject
{
    Q_OBJECT

public:
    static constexpr int portCount = 24;
    static constexpr quint16 tunnelIndex = 0x2000;
    static constexpr std::chrono::milliseconds fetchDelay { 20 };
    static constexpr std::chrono::milliseconds busyDelay { 5 };
    static constexpr std::chrono::milliseconds busyLimit { 3000 };

    explicit CanOpenTunnel(CanOpenSdo *sdo, QObject *parent = nullptr);
    ~CanOpenTunnel() override;

    // Client number (1 to 3) and channel (1 to 8) of a gateway port.
    static std::pair<quint8, quint8> portNumMapVrd(quint8 port);

    // No exchange runs on the port (on any port, without one).
    bool isReady(quint8 port) const;
    bool isReady() const;
    // Starts the port's exchange: -1 while one runs on that port, for a port outside 0 to 23, a
    // request without data or when the queue refuses the write; otherwise the queue's result.
    int tunnelRequest(quint8 port, quint8 serverAddress, const QModbusRequest &request);

    // For tests: the waits before the first and before a repeated read, and how long a busy module
    // is read again.
    void setFetchDelay(std::chrono::milliseconds delay) { m_fetchDelay = delay; }
    void setBusyDelay(std::chrono::milliseconds delay) { m_busyDelay = delay; }
    void setBusyLimit(std::chrono::milliseconds limit) { m_busyLimit = limit; }

public slots:
    void downloadResponse(quint8 clientNumber, const Net::Canbus::Canopen::CanOpenSdoFrame &frame);
    void uploadResponse(quint8 clientNumber, const Net::Canbus::Canopen::CanOpenSdoFrame &frame);

signals:
    void tunnelResponse(Net::Canbus::Canopen::TunnelResponse response);

private:
    // The steps of one port's exchange; each waits for the confirmation of its transfer.
    enum class Phase { Idle, Writing, Waiting, Reading };

    struct Exchange
    {
        Phase phase = Phase::Idle;
        // The request's frame, kept while the queue works from it.
        CanOpenSdoFrame frame;
        // Until the next read of the reply.
        QTimer fetchTimer;
        QElapsedTimer sinceWrite;
    };

    // The port of a confirmation whose exchange is in the phase given, else -1.
    int waitingPort(quint8 clientNumber, const CanOpenSdoFrame &frame, Phase phase) const;
    void fetchTunnelResponse(quint8 port);
    // A response record of the port with the status given, the rest default.
    static TunnelResponse failure(quint8 port, quint8 status);
    void finish(quint8 port, TunnelResponse response);
    void warnFailure(quint8 port, const QString &line);

    // The queue dies with the CANopen manager; a gateway may keep the tunnel a little longer.
    QPointer<CanOpenSdo> m_sdo;
    std::array<Exchange, portCount> m_exchanges;
    // By port: its failing transfers.
    std::vector<Util::RepeatedLog> m_portLogs;
    std::chrono::milliseconds m_fetchDelay = fetchDelay;
    std::chrono::milliseconds m_busyDelay = busyDelay;
    std::chrono::milliseconds m_busyLimit = busyLimit;
};

} // namespace Net::Canbus::Canopen
