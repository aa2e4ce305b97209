#pragma once

#include "net/modbus/MapServer.h"
#include "net/modbus/ModbusStorage.h"
#include "net/modbus/RegisterOverrides.h"

#include <QHash>
#include <QModbusDevice>
#include <QModbusServer>
#include <QThread>
#include <QVariant>

#include <memory>

class QEventLoop;
class QTimer;

namespace Net::Modbus {

class ImageChangeQueue;
class ModbusRtuSerialSlaveThread;

// The unit's Modbus RTU slave as the rest of the program sees it: an ordinary QModbusServer in the
// main thread. The serial work happens in the thread "RtuThread" (ModbusRtuSerialSlaveThread and
// its ModbusRtuSerialSlaveThreadImpl); this object opens no device itself.
//
// Configuration goes through synchronous calls (getServerAddress ... getState) that hand the work
// to the RTU thread and wait for the answer while the main thread's event loop keeps running. Each
// call carries an id that the RTU thread echoes, so a call only ever takes its own answer; after
// the call timeout it returns "no answer" (address -1, an invalid QVariant, false, unconnected),
// and the late answer is dropped.
//
// A master's write that changes the RTU copy arrives here: it is applied to the shared image's
// register map exactly like a TCP write (last written unit, dataWritten), and then completed towards
// the RTU thread, which only then replies (exception 04 when the map could not store it, 06 when the
// unit's settings are being replaced meanwhile). Request reports become the watchdog trigger, at
// most one per trigger window, and a request counter for the state LED.
//
// The slave serves the functions of the register map and the serial line's diagnostics, and
// answers every other one with exception 01, as the TCP endpoint does; a frame of a function the
// library cannot size ends where the bytes received so far end.
//
// The two threads exchange queued signals carrying copies, and the change queue: what the shared
// image takes (setNewData) is appended to it here, in this thread, and the RTU copy applies it
// before it answers a request. The calls that must find the copy as it was when they were sent
// (map, overrides, a write's completion) hold a barrier in the queue. A master's write reaches the
// copy whole (the queue is held while the map handles it), and a replaced map reaches it with all
// of its values: the copy serves the old map until the new one is complete, and after the answer
// to a write that replaces the map the RTU thread answers exception 06 until the new one is there.
class ModbusRtuSerialSlaveImpl : public QModbusServer, public OverridableServer, public MapServer
{
    Q_OBJECT

public:
    enum AsyncFuncState { invalid = -1, busy = 0, ready = 1, timeout = 2 };
    Q_ENUM(AsyncFuncState)

    explicit ModbusRtuSerialSlaveImpl(ModbusStorage *storage, QObject *parent = nullptr, int callTimeoutMs = 1000,
        int writeTimeoutMs = 900, int pendingDropMs = 10000, int triggerWindowMs = 500);
    ~ModbusRtuSerialSlaveImpl() override;

    // The synchronous calls; each hides the library function of the same name where there is one.
    int getServerAddress();
    void setServerAddress(int address);
    QVariant getConnectionParameter(int parameter);
    void setConnectionParameter(int parameter, const QVariant &value);
    // Prepares the device for RS-485, then opens it in the RTU thread.
    bool connectDevice();
    // Why the latest connectDevice failed (the library's reason, or a call that timed out).
    QString connectErrorString() const { return m_connectError; }
    void disconnectDevice();
    QModbusDevice::State getState();

    // The state of the latest call: busy while it waits, then ready or timeout.
    AsyncFuncState asyncFuncState() const { return m_asyncFuncState; }

    // Requests reported since the LED tick last reset the counter.
    int requestCount() const { return m_requestCount; }
    void setRequestCount(int count) { m_requestCount = count; }

    // Called by a register map when it is built: its tables become the shared image and the RTU
    // copy's layout.
    bool setMap(const QModbusDataUnitMap &map) override;

    // Called by the endpoint manager when it removes the map: the RTU copy gets no tables, so every
    // request is answered with exception 02. The shared image is kept for the other endpoint; the
    // overrides go.
    void detachMap() override;
    // Between the two, the map's tables, overrides and values are collected and reach the RTU copy
    // together at the end.
    void beginMapReplacement() override;
    void endMapReplacement() override;
    bool isMapAttached() const { return m_mapAttached; }

    // Kept here for the change check of a handed-over write and copied to the RTU thread, which
    // answers the reads.
    void setRegisterOverride(QModbusDataUnit::RegisterType type, quint16 address, quint16 value) override;
    void clearRegisterOverrides() override;

    // For diagnostics and tests: the worker living in the RTU thread and that thread.
    ModbusRtuSerialSlaveThread *worker() const { return m_worker; }
    QThread *rtuThread() { return &m_thread; }

signals:
    void triggerReceived();
    void initThread();
    void getServerAddressStart(quint64 callId);
    void setServerAddressStart(quint64 callId, int address);
    void getConnectionParameterStart(quint64 callId, int parameter);
    void setConnectionParameterStart(quint64 callId, int parameter, const QVariant &value);
    void connectDeviceStart(quint64 callId);
    void disconnectDeviceStart(quint64 callId);
    void getStateStart(quint64 callId);
    void initServerMap(const QModbusDataUnitMap &map, const Net::Modbus::RegisterOverrides &overrides);
    void initServerOverrides(const Net::Modbus::RegisterOverrides &overrides);
    // The steps a write's completion announced (followUps) have run.
    void writeFollowUpsDone();
    // exceptionCode: 0 for a normal answer, else the exception the write is answered with.
    // followUps: the write set steps in motion that run right after its answer (a map it replaces).
    void writeDataRequestFinished(quint64 sequence, int exceptionCode, bool followUps);
    void imageChangesWaiting();

public slots:
    void threadFinished();
    void initThreadFinished();
    void getServerAddressFinished(quint64 callId, int address);
    void setServerAddressFinished(quint64 callId);
    void getConnectionParameterFinished(quint64 callId, const QVariant &value);
    void setConnectionParameterFinished(quint64 callId);
    void connectDeviceFinished(quint64 callId, bool connected, const QString &error);
    void disconnectDeviceFinished(quint64 callId);
    void getStateFinished(quint64 callId, QModbusDevice::State state);
    void triggerRequestRevceived();
    void writeDataRequestReceived(quint64 sequence, const QModbusDataUnit &unit);

protected:
    bool open() override;
    void close() override;
    bool writeData(const QModbusDataUnit &unit) override;
    bool readData(QModbusDataUnit *newData) const override;

private:
    struct Call
    {
        QString name;
        QEventLoop *loop = nullptr;
        bool answered = false;
        QVariant answer;
    };

    // Runs one synchronous call; the answer, or an invalid QVariant when none came in time.
    template<typename Start>
    QVariant runCall(const QString &name, Start start);
    void answer(quint64 callId, const QVariant &value);
    // The map (none while detached) with the overrides, for the RTU copy to take as one.
    void sendImage();
    // The overrides alone; during a replacement they go with the map at its end.
    void sendOverrides();

    ModbusStorage *m_storage;
    const std::shared_ptr<ImageChangeQueue> m_changes;
    const int m_callTimeoutMs;
    int m_requestCount = 0;
    std::unique_ptr<QTimer> m_triggerWindow;
    ModbusRtuSerialSlaveThread *m_worker = nullptr;
    QThread m_thread;
    QString m_connectError;
    AsyncFuncState m_asyncFuncState = invalid;
    QString m_callName;
    quint64 m_lastCallId = 0;
    QHash<quint64, Call *> m_calls;
    bool m_mapAttached = false;
    bool m_replacingMap = false;
    // The map could not store the last write handed to it.
    bool m_writeRefused = false;
    RegisterOverrides m_overrides;
};

} // namespace Net::Modbus
