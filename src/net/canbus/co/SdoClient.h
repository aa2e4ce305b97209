#pragma once

#include "net/canbus/co/Network.h"

#include <QByteArray>

#include <chrono>
#include <functional>
#include <optional>

namespace Net::Canbus::Co {

class ObjectDictionary;

// One client SDO of CiA 301, configured by object 0x1280 + number - 1 of the own dictionary
// (sub 1 COB-ID client to server, sub 2 COB-ID server to client). It carries one transfer at a
// time, expedited or segmented, of up to 4 KiB. Every started transfer ends in exactly one
// confirmation: 0 and the data, a server's abort code, or the code of the abort this client sent
// (time-out, toggle error, unexpected or malformed response, upload too large). A confirmation
// may start the next transfer. The COB-IDs are read when a transfer starts; frames on the
// response COB-ID are only listened to while a transfer runs.
class SdoClient
{
public:
    using UploadConfirm
        = std::function<void(quint16 index, quint8 subIndex, quint32 abortCode, const QByteArray &data)>;
    using DownloadConfirm = std::function<void(quint16 index, quint8 subIndex, quint32 abortCode)>;

    static constexpr int maxSize = 4096;
    static constexpr std::chrono::milliseconds defaultTimeout { 1000 };

    SdoClient(Network &network, ObjectDictionary &dictionary, quint8 number);
    ~SdoClient();
    SdoClient(const SdoClient &) = delete;
    SdoClient &operator=(const SdoClient &) = delete;

    quint8 number() const { return m_number; }
    // The dictionary has the client's object with valid COB-IDs.
    bool exists() const;
    bool isIdle() const { return m_phase == Phase::Idle; }

    // The time the client waits for each response of the server.
    std::chrono::milliseconds timeout() const { return m_timeout; }
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // False (and no confirmation) when the client is busy, does not exist or the data exceed
    // 4 KiB; otherwise the request frame is on its way.
    bool upload(quint16 index, quint8 subIndex, UploadConfirm confirm);
    bool download(quint16 index, quint8 subIndex, const QByteArray &data, DownloadConfirm confirm);

private:
    enum class Phase { Idle, DownloadInitiate, DownloadSegment, UploadInitiate, UploadSegment };

    struct CobIds
    {
        quint32 request;
        quint32 response;
    };

    std::optional<CobIds> cobIds() const;
    bool start(Phase phase, quint16 index, quint8 subIndex);
    void onFrame(const Frame &frame);
    void onDownloadInitiate(const Frame &frame);
    void onDownloadSegment(const Frame &frame);
    void onUploadInitiate(const Frame &frame);
    void onUploadSegment(const Frame &frame);
    bool matchesTransfer(const Frame &frame) const;
    void sendRequest(const Frame &frame);
    void sendDownloadSegment();
    void abortTransfer(quint32 code);
    void finish(quint32 code);

    Network &m_network;
    ObjectDictionary &m_dictionary;
    const quint8 m_number;
    std::chrono::milliseconds m_timeout = defaultTimeout;

    Phase m_phase = Phase::Idle;
    quint16 m_index = 0;
    quint8 m_subIndex = 0;
    quint32 m_requestId = 0;
    QByteArray m_data;
    int m_offset = 0;
    bool m_toggle = false;
    bool m_lastSegmentSent = false;
    std::optional<quint32> m_expectedSize;
    UploadConfirm m_uploadConfirm;
    DownloadConfirm m_downloadConfirm;
    Network::Handle m_receiver = 0;
    Network::Handle m_deadline = 0;
};

} // namespace Net::Canbus::Co
