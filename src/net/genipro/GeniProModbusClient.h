#pragma once

#include "net/genipro/GeniProReply.h"
#include "net/genipro/GeniProRequest.h"
#include "util/PassiveTimer.h"
#include "util/RepeatedLog.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>

class QModbusReply;

namespace Net::Modbus {
class ModbusGatewayPort;
}

namespace Net::GeniPro {

class GeniProModbusClientSc;

// Exchanges GENIpro telegrams with a pump through its CIM interface module, a Modbus server that
// carries one telegram byte per register: a request area of holding registers from 1000 and a
// reply area of input registers from 1069, each headed by a sequence number. Requests are queued
// and served one at a time in call order. An exchange reads the request sequence number, writes
// the telegram, submits it with the next sequence number, polls the reply sequence number every
// 200 ms until it matches and reads the reply. A Modbus request is sent up to four times, an
// exchange made up to four times; a reply that takes 1500 ms or more fails the exchange. The
// outcome arrives as the reply's Error code, never as an exception. The state chart sequences the
// steps; the reply time runs on the injectable clock. Failures are logged when they start (one
// line per kind), with a reminder every five minutes, and once the exchanges have succeeded again
// for the quiet interval; each try and retry is a debug trace.
class GeniProModbusClient : public QObject
{
    Q_OBJECT

public:
    GeniProModbusClient(std::shared_ptr<Net::Modbus::ModbusGatewayPort> port, int serverAddress,
        QObject *parent = nullptr);
    ~GeniProModbusClient() override;

    // Queues a request of these APDUs and returns its reply, owned by the caller, who may delete
    // it at any time. A list too long for the request area is refused: the reply finishes from
    // the event loop with ModbusError and nothing is written.
    GeniProReply *sendRequest(const QVector<quint8> &apdus);

    // For tests: the poll of the reply sequence number, 200 ms otherwise.
    void setPollInterval(std::chrono::milliseconds interval);

public slots:
    void onIdleChanged(bool active);
    void onProcessingGeniProRequestChanged(bool active);
    void onReceivingGeniProReplyChanged(bool active);
    void onReadGeniProRequestSeqNumChanged(bool active);
    void onWriteGeniProRequestContentChanged(bool active);
    void onSubmitGeniProRequestChanged(bool active);
    void onAwaitGeniProReplyChanged(bool active);
    void onReadGeniProReplySeqNumChanged(bool active);
    void onReadGeniProReplyContentChanged(bool active);

    void onModbusReplyFinished();
    void onGeniProReplyTimeout();
    void onModbusRequestRetryTimeout();

private:
    struct Task
    {
        GeniProRequest request;
        // Reads as null once the caller has deleted the reply.
        QPointer<GeniProReply> reply;
        int modbusAttempts;
        int modbusAttemptsLeft;
        int geniProAttempts;
        int geniProAttemptsLeft;
        Util::PassiveTimer<std::chrono::milliseconds> replyStopwatch;
    };

    void startStep(int step);
    void endStep();
    void sendStepRequest();
    QModbusReply *stepRequest();
    void onStepSucceeded(const QModbusReply &reply);
    void checkReplySequence(const QVector<quint16> &values);
    void checkReplyContent(const QVector<quint16> &values);
    void logResponseError(const QModbusReply &reply);
    void retryModbusRequest();
    void failGeniProRequest(GeniProReply::Error error);
    void releaseModbusReply();
    void submit(const char *event);

    std::deque<Task> m_tasks;
    std::unique_ptr<GeniProModbusClientSc> m_chart;
    std::shared_ptr<Net::Modbus::ModbusGatewayPort> m_port;
    QPointer<QModbusReply> m_modbusReply;
    int m_serverAddress;
    int m_step = 0;
    QTimer m_retryTimer;
    QTimer m_pollTimer;
    quint8 m_requestSeqNum = 0;
    quint8 m_replySeqNum = 0;
    std::optional<quint8> m_replyLength;
    Util::RepeatedLog m_failureLog;
};

} // namespace Net::GeniPro
