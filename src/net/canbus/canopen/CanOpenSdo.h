#pragma once

#include "net/canbus/canopen/CanOpenSdoFrame.h"
#include "net/canbus/canopen/CustomCanOpenSdo.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstddef>
#include <deque>
#include <map>

namespace Net::Canbus::Co {
class Nmt;
class SdoClient;
} // namespace Net::Canbus::Co

namespace Net::Canbus::Canopen {

class CanOpen;

// The one way in which the program reads (upload) and writes (download) objects of the CANopen
// slaves, through the client SDOs of the NMT master, addressed by client number. A client carries
// one transfer at a time. Each client has one first-in-first-out queue for both directions, so
// that a later write can never be overtaken by an earlier one: a request starts at once only when
// its client is idle and has nothing queued; otherwise it waits, and a 1 ms step starts the head
// of each queue as soon as its client is idle again (the NMT master's boots use the clients too,
// without telling us). Every transfer that was started ends in exactly one response signal.
class CanOpenSdo : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds downloadTimeout { 1000 };
    static constexpr std::chrono::milliseconds stepInterval { 1 };

    explicit CanOpenSdo(CanOpen *canOpen, QObject *parent = nullptr);
    ~CanOpenSdo() override;

    // 0 when the transfer was started or queued; -1 when the client does not exist or the stack
    // refused to start the transfer on an idle client (then nothing is queued and no response
    // follows).
    int sdoDownloadRequest(quint8 clientNumber, CanOpenSdoFrame request);
    int sdoUploadRequest(quint8 clientNumber, quint16 index, quint8 subIndex);

    // One step of the queues: starts the head of every queue whose client is idle. A queued
    // request that cannot be started is dropped with a warning and answered with abort Error.
    // 0, or -1 when a start was refused.
    int queuedSdoRequest();
    int queuedCount() const;

    CustomCanOpenSdo *customSdo() { return &m_customSdo; }

signals:
    void sdoUploadResponse(quint8 clientNumber, Net::Canbus::Canopen::CanOpenSdoFrame frame);
    void sdoDownloadResponse(quint8 clientNumber, Net::Canbus::Canopen::CanOpenSdoFrame frame);

private:
    struct Request
    {
        bool upload;
        CanOpenSdoFrame frame;
    };

    Co::SdoClient *client(quint8 clientNumber) const;
    int request(quint8 clientNumber, Request request);
    bool start(Co::SdoClient *client, quint8 clientNumber, const Request &request);
    void armStep();

    CanOpen *m_canOpen;
    Co::Nmt *m_nmt;
    CustomCanOpenSdo m_customSdo;
    std::map<quint8, std::deque<Request>> m_queues;
    QTimer m_stepTimer;
};

// The confirmations of the stack: every started transfer ends in one of them. A missing data
// pointer of a successful upload is reported as abort Error.
void onDownload(quint8 clientNumber, quint16 index, quint8 subIndex, quint32 abortCode, CanOpenSdo *sdo);
void onUpSegment(quint8 clientNumber, quint16 index, quint8 subIndex, quint32 abortCode, const quint8 *data,
    std::size_t size, CanOpenSdo *sdo);

} // namespace Net::Canbus::Canopen
