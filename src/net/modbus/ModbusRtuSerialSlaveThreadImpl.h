#pragma once

#include "net/modbus/ModbusStorage.h"
#include "net/modbus/RegisterOverrides.h"
#include "util/RepeatedLog.h"

#include <QElapsedTimer>
#include <QModbusRequest>
#include <QModbusResponse>
#include <QModbusRtuSerialSlave>
#include <QTimer>

#include <memory>

namespace Net::Modbus {

class ImageChangeQueue;

// The serial Modbus slave in the RTU thread. It answers the masters on the bus from its own copy of
// the register image, which follows the shared image through the units of an ImageChangeQueue: it
// applies them before it answers a request and whenever the main thread wakes it.
//
// A master's write that would change the copy is not stored here: it is handed to the main thread
// with a sequence number, and its reply is held back until the main thread reports it applied (or
// found it unchanged) - a normal reply - or not fitting its tables - exception 02 - or not stored -
// exception 04. Meanwhile the
// thread keeps serving the bus: reads from the copy, unchanged writes normally, changing writes
// with exception 06 (busy), so no write is acknowledged unless it was applied. Without a completion
// within the write timeout the master gets no reply; the late completion still ends the pending
// write, and after the drop time a lost one no longer blocks writes. A master that has sent another
// request meanwhile has given up on the write and gets no late reply.
//
// The reply is held back instead of waiting inside the request: the library's serial port does
// not report new data while its own data handler runs, so a waiting request would also hold back
// every other request on the bus.
//
// While the unit's settings are being replaced (Data::SettingsReplacement), every write is
// answered with exception 06 at once, and reads go on.
//
// The serial line's diagnostics are the library's, but for force listen-only mode (diagnostics
// sub-function 4): it is refused with exception 01 and the slave keeps serving.
class ModbusRtuSerialSlaveThreadImpl : public QModbusRtuSerialSlave
{
    Q_OBJECT

public:
    ModbusRtuSerialSlaveThreadImpl(std::shared_ptr<ImageChangeQueue> changes, int writeTimeoutMs, int pendingDropMs,
        QObject *parent = nullptr);
    ~ModbusRtuSerialSlaveThreadImpl() override;

    // setImage, setOverrides, clearPendingWrite and endFollowUps are the main thread's calls that
    // hold a barrier of the change queue: each first applies the units published before it was sent.

    // Replaces the copy with the tables of a map and the registers this endpoint shows with values
    // of its own over them; an empty map leaves no table, so that every request is answered with
    // exception 02.
    void setImage(const QModbusDataUnitMap &map, const RegisterOverrides &overrides);
    void setOverrides(const RegisterOverrides &overrides);

    // The main thread's completion of the write handed over under that sequence number: applied
    // (or found unchanged) with exceptionCode 0, else the exception to answer with (02 when it did
    // not fit the shared image, 04 when it could not be stored). With followUps the write has set
    // steps in motion that change what the copy serves (a map it replaces): from its reply until
    // endFollowUps, every request of the map's functions is answered with exception 06.
    void clearPendingWrite(quint64 sequence, int exceptionCode, bool followUps);
    void endFollowUps();
    // The units the shared image has taken so far, up to the next barrier.
    void applyImageChanges();
    bool isWritePending() const { return m_writePending; }
    // Waits until the replies sent so far have left the port, so that closing it (a changed address,
    // baud rate or framing) does not drop the reply to the write that changed it.
    void finishReplies();

signals:
    void requestReceived();
    void requestWriteData(quint64 sequence, const QModbusDataUnit &unit);

protected:
    bool writeData(const QModbusDataUnit &unit) override;
    bool readData(QModbusDataUnit *newData) const override;
    QModbusResponse processRequest(const QModbusPdu &request) override;

private:
    // The reply of a handed-over write, sent once the main thread has completed the write.
    struct HeldReply
    {
        bool active = false;
        quint64 sequence = 0;
        quint64 requestNumber = 0;
        bool broadcast = false;
        QModbusRequest request;
        QModbusResponse response;
        QElapsedTimer since;
    };

    void replyTimeout();
    // No write is on its way through the main thread any more.
    void endSlowWrites();
    // The reply to a completed write: the held one, but a read/write-multiple reads its registers
    // only now, from the copy that shows what the write became.
    QModbusResponse completedReply(int exceptionCode) const;
    void sendReply(const QModbusResponse &response);

    const std::shared_ptr<ImageChangeQueue> m_changes;
    const int m_writeTimeoutMs;
    const int m_pendingDropMs;
    QModbusDataUnitMap m_image;
    RegisterOverrides m_overrides;
    bool m_writePending = false;
    QElapsedTimer m_pendingSince;
    quint64 m_pendingSequence = 0;
    quint64 m_lastSequence = 0;
    // Counts requests, so that a held reply notices that the master has sent another one.
    quint64 m_requestNumber = 0;
    // What writeData made of the write of the request being processed.
    quint64 m_handedOver = 0;
    bool m_refusedBusy = false;
    bool m_awaitingFollowUps = false;
    HeldReply m_heldReply;
    // Writes that the main thread takes longer for than the master waits: logged when it starts and
    // once no request has found one on its way for the quiet interval, not at every request.
    Util::RepeatedLog m_slowWriteLog;
    QTimer m_replyTimer;
};

} // namespace Net::Modbus
