#pragma once

#include "net/modbus/ModbusStorage.h"
#include "util/Clock.h"
#include "util/RepeatedLog.h"

#include <QModbusDevice>
#include <QObject>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <memory>
#include <optional>

namespace Net::Modbus {

class ImageChangeQueue;
class ModbusRtuSerialSlaveThreadImpl;
class RegisterOverrides;

// The worker of the RTU thread: it owns the serial slave, carries out the calls of the main
// thread's server and answers each with a signal that echoes the call's id. It prepares the serial
// device for RS-485 before each connect. Lives in "RtuThread"; only queued signals reach it.
//
// A line that the endpoint wants open and that is not is tried again every reopen interval until
// it opens: one that fails under the open slave (its device went away: a USB adapter pulled, a
// driver reset) as well as one that does not open at the endpoint's connect (an adapter enumerated
// late). The loss is logged when it comes; a device that stands at the line's path but does not
// open, when it is found; a missing one only once it has been missing for the missing-line delay,
// so that a unit without the line stays quiet. The line's return is logged once it has stayed open
// for the quiet interval, with the count of its returns, and only after such a line.
class ModbusRtuSerialSlaveThread : public QObject
{
    Q_OBJECT

public:
    static constexpr int reopenIntervalMs = 1000;
    static constexpr std::chrono::seconds missingLineDelay { 60 };

    ModbusRtuSerialSlaveThread(std::shared_ptr<ImageChangeQueue> changes, int writeTimeoutMs, int pendingDropMs);
    ~ModbusRtuSerialSlaveThread() override;

signals:
    void initThreadReady();
    void getServerAddressReady(quint64 callId, int address);
    void setServerAddressReady(quint64 callId);
    void getConnectionParameterReady(quint64 callId, const QVariant &value);
    void setConnectionParameterReady(quint64 callId);
    // error: the library's reason when the device could not be opened.
    void connectDeviceReady(quint64 callId, bool connected, const QString &error);
    void disconnectDeviceReady(quint64 callId);
    void getStateReady(quint64 callId, QModbusDevice::State state);
    void triggerRequestRevceived();
    void writeDataRequestReceived(quint64 sequence, const QModbusDataUnit &unit);

public slots:
    // The first event of the thread: creates the serial slave, so it exists before any call.
    void initThread();
    void getServerAddress(quint64 callId);
    void setServerAddress(quint64 callId, int address);
    void getConnectionParameter(quint64 callId, int parameter);
    void setConnectionParameter(quint64 callId, int parameter, const QVariant &value);
    void connectDevice(quint64 callId);
    void disconnectDevice(quint64 callId);
    void getState(quint64 callId);
    void initServerMap(const QModbusDataUnitMap &map, const Net::Modbus::RegisterOverrides &overrides);
    void initServerOverrides(const Net::Modbus::RegisterOverrides &overrides);
    void writeFollowUpsDone();
    // Many units wait in the change queue: the copy takes them without waiting for a request.
    void applyImageChanges();
    void writeDataRequestFinished(quint64 sequence, int exceptionCode, bool followUps);
    void requestReceived();

private:
    QString deviceName() const;
    // The RS-485 set-up, then the library's own open, which decides.
    bool openDevice();
    void onSlaveError(QModbusDevice::Error error);
    void reopen();
    void lineOpened();
    // A try that did not open the line: logged by what stands at its path; the next comes in the
    // reopen interval.
    void lineNotOpen();

    const std::shared_ptr<ImageChangeQueue> m_changes;
    const int m_writeTimeoutMs;
    const int m_pendingDropMs;
    ModbusRtuSerialSlaveThreadImpl *m_slave = nullptr;
    // From the endpoint's connect until its disconnect, open or not.
    bool m_lineWanted = false;
    // The tries follow a loss of the open line, not a connect that found no line.
    bool m_lost = false;
    QTimer m_reopenTimer;
    // Since the first try that found no device at the line's path, and whether that has been said.
    std::optional<Util::Clock::TimePoint> m_missingSince;
    bool m_missingSaid = false;
    Util::RepeatedLog m_lineLog;
    // The RS-485 set-up's failures, which a device without RS-485 support meets at every open.
    Util::RepeatedLog m_setupLog;
};

} // namespace Net::Modbus
