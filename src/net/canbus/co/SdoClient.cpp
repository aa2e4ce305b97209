#include "net/canbus/co/SdoClient.h"

#include "net/canbus/co/AbortCode.h"
#include "net/canbus/co/CobId.h"
#include "net/canbus/co/ObjectDictionary.h"

#include <QtEndian>

#include <algorithm>

namespace Net::Canbus::Co {

namespace {

// Command specifiers in the top three bits of byte 0.
constexpr quint8 csDownloadSegment = 0; // request; as a response: upload segment
constexpr quint8 csDownloadSegmentResponse = 1;
constexpr quint8 csUploadInitiate = 2; // request and response
constexpr quint8 csDownloadInitiateResponse = 3;
constexpr quint8 csAbort = 4;

quint8 commandOf(const Frame &frame)
{
    return frame.at(0) >> 5;
}

Frame sdoFrame(quint32 id, quint8 command, quint16 index, quint8 subIndex, quint32 value = 0)
{
    return Frame(id,
        { command, static_cast<quint8>(index & 0xFF), static_cast<quint8>(index >> 8), subIndex,
            static_cast<quint8>(value & 0xFF), static_cast<quint8>((value >> 8) & 0xFF),
            static_cast<quint8>((value >> 16) & 0xFF), static_cast<quint8>(value >> 24) });
}

quint32 valueOf(const Frame &frame)
{
    return quint32(frame.at(4)) | quint32(frame.at(5)) << 8 | quint32(frame.at(6)) << 16 | quint32(frame.at(7)) << 24;
}

} // namespace

SdoClient::SdoClient(Network &network, ObjectDictionary &dictionary, quint8 number)
    : m_network(network)
    , m_dictionary(dictionary)
    , m_number(number)
{
}

SdoClient::~SdoClient()
{
    m_network.removeReceiver(m_receiver);
    m_network.cancelDeadline(m_deadline);
}

std::optional<SdoClient::CobIds> SdoClient::cobIds() const
{
    if (m_number < 1 || m_number > 128)
        return std::nullopt;
    const auto index = static_cast<quint16>(0x1280 + m_number - 1);
    const std::optional<quint32> request = m_dictionary.value<quint32>(index, 1);
    const std::optional<quint32> response = m_dictionary.value<quint32>(index, 2);
    if (!request || !response || (*request & cobIdInvalid) || (*response & cobIdInvalid))
        return std::nullopt;
    return CobIds { *request & cobIdMask, *response & cobIdMask };
}

bool SdoClient::exists() const
{
    return cobIds().has_value();
}

bool SdoClient::upload(quint16 index, quint8 subIndex, UploadConfirm confirm)
{
    if (!start(Phase::UploadInitiate, index, subIndex))
        return false;
    m_uploadConfirm = std::move(confirm);
    sendRequest(sdoFrame(m_requestId, csUploadInitiate << 5, index, subIndex));
    return true;
}

bool SdoClient::download(quint16 index, quint8 subIndex, const QByteArray &data, DownloadConfirm confirm)
{
    if (data.size() > maxSize || !start(Phase::DownloadInitiate, index, subIndex))
        return false;
    m_downloadConfirm = std::move(confirm);
    m_data = data;
    if (!data.isEmpty() && data.size() <= 4) {
        // Expedited, size indicated: n = number of bytes in 4..7 that carry no data.
        const auto command = static_cast<quint8>(0x23 | ((4 - data.size()) << 2));
        QByteArray payload(4, '\0');
        std::copy(data.cbegin(), data.cend(), payload.begin());
        m_offset = data.size();
        sendRequest(sdoFrame(m_requestId, command, index, subIndex, qFromLittleEndian<quint32>(payload.constData())));
    } else {
        sendRequest(sdoFrame(m_requestId, 0x21, index, subIndex, static_cast<quint32>(data.size())));
    }
    return true;
}

bool SdoClient::start(Phase phase, quint16 index, quint8 subIndex)
{
    if (m_phase != Phase::Idle)
        return false;
    const std::optional<CobIds> ids = cobIds();
    if (!ids)
        return false;
    m_phase = phase;
    m_index = index;
    m_subIndex = subIndex;
    m_requestId = ids->request;
    m_data.clear();
    m_offset = 0;
    m_toggle = false;
    m_lastSegmentSent = false;
    m_expectedSize.reset();
    m_receiver = m_network.addReceiver(ids->response, [this](const Frame &frame) { onFrame(frame); });
    return true;
}

void SdoClient::sendRequest(const Frame &frame)
{
    m_network.cancelDeadline(m_deadline);
    m_deadline = m_network.addDeadline(m_network.time() + m_timeout, [this] {
        m_deadline = 0;
        abortTransfer(AbortTimeout);
    });
    // The answer may arrive inside send(), so every state is set before. A refused frame is not
    // retried: the time-out ends the transfer.
    m_network.send(frame);
}

void SdoClient::onFrame(const Frame &frame)
{
    if (frame.isRemote() || m_phase == Phase::Idle)
        return;
    if (frame.size() != 8) {
        abortTransfer(AbortGeneral);
        return;
    }
    if (commandOf(frame) == csAbort) {
        finish(valueOf(frame));
        return;
    }
    switch (m_phase) {
    case Phase::DownloadInitiate:
        onDownloadInitiate(frame);
        break;
    case Phase::DownloadSegment:
        onDownloadSegment(frame);
        break;
    case Phase::UploadInitiate:
        onUploadInitiate(frame);
        break;
    case Phase::UploadSegment:
        onUploadSegment(frame);
        break;
    case Phase::Idle:
        break;
    }
}

bool SdoClient::matchesTransfer(const Frame &frame) const
{
    return (frame.at(1) | frame.at(2) << 8) == m_index && frame.at(3) == m_subIndex;
}

void SdoClient::onDownloadInitiate(const Frame &frame)
{
    if (commandOf(frame) != csDownloadInitiateResponse) {
        abortTransfer(AbortCommand);
        return;
    }
    if (!matchesTransfer(frame)) {
        abortTransfer(AbortGeneral);
        return;
    }
    if (m_offset == m_data.size() && !m_data.isEmpty()) {
        finish(AbortNone); // expedited
        return;
    }
    m_phase = Phase::DownloadSegment;
    sendDownloadSegment();
}

void SdoClient::sendDownloadSegment()
{
    const int chunk = std::min(7, m_data.size() - m_offset);
    const bool last = m_offset + chunk == m_data.size();
    QByteArray payload(8, '\0');
    payload[0] = static_cast<char>((m_toggle ? 0x10 : 0) | ((7 - chunk) << 1) | (last ? 1 : 0));
    std::copy_n(m_data.cbegin() + m_offset, chunk, payload.begin() + 1);
    m_offset += chunk;
    m_lastSegmentSent = last;
    sendRequest(Frame(m_requestId, payload));
}

void SdoClient::onDownloadSegment(const Frame &frame)
{
    if (commandOf(frame) != csDownloadSegmentResponse) {
        abortTransfer(AbortCommand);
        return;
    }
    if (((frame.at(0) & 0x10) != 0) != m_toggle) {
        abortTransfer(AbortToggle);
        return;
    }
    if (m_lastSegmentSent) {
        finish(AbortNone);
        return;
    }
    m_toggle = !m_toggle;
    sendDownloadSegment();
}

void SdoClient::onUploadInitiate(const Frame &frame)
{
    if (commandOf(frame) != csUploadInitiate) {
        abortTransfer(AbortCommand);
        return;
    }
    if (!matchesTransfer(frame)) {
        abortTransfer(AbortGeneral);
        return;
    }
    const quint8 command = frame.at(0);
    const bool expedited = command & 0x02;
    const bool sizeIndicated = command & 0x01;
    if (expedited) {
        const int size = sizeIndicated ? 4 - ((command >> 2) & 0x03) : 4;
        m_data = frame.payload().mid(4, size);
        finish(AbortNone);
        return;
    }
    if (sizeIndicated) {
        const quint32 size = valueOf(frame);
        if (size > maxSize) {
            abortTransfer(AbortNoMemory);
            return;
        }
        m_expectedSize = size;
    }
    m_phase = Phase::UploadSegment;
    sendRequest(sdoFrame(m_requestId, 0x60, 0, 0));
}

void SdoClient::onUploadSegment(const Frame &frame)
{
    if (commandOf(frame) != csDownloadSegment) {
        abortTransfer(AbortCommand);
        return;
    }
    const quint8 command = frame.at(0);
    if (((command & 0x10) != 0) != m_toggle) {
        abortTransfer(AbortToggle);
        return;
    }
    const int size = 7 - ((command >> 1) & 0x07);
    m_data.append(frame.payload().mid(1, size));
    if (m_data.size() > maxSize) {
        abortTransfer(AbortNoMemory);
        return;
    }
    if (m_expectedSize && static_cast<quint32>(m_data.size()) > *m_expectedSize) {
        abortTransfer(AbortTypeLengthHigh);
        return;
    }
    if (command & 0x01) {
        if (m_expectedSize && static_cast<quint32>(m_data.size()) < *m_expectedSize)
            abortTransfer(AbortTypeLengthLow);
        else
            finish(AbortNone);
        return;
    }
    m_toggle = !m_toggle;
    sendRequest(sdoFrame(m_requestId, static_cast<quint8>(0x60 | (m_toggle ? 0x10 : 0)), 0, 0));
}

void SdoClient::abortTransfer(quint32 code)
{
    m_network.send(sdoFrame(m_requestId, csAbort << 5, m_index, m_subIndex, code));
    finish(code);
}

void SdoClient::finish(quint32 code)
{
    const Phase phase = m_phase;
    const quint16 index = m_index;
    const quint8 subIndex = m_subIndex;
    const QByteArray data = code == AbortNone ? m_data : QByteArray();
    const UploadConfirm uploadConfirm = std::move(m_uploadConfirm);
    const DownloadConfirm downloadConfirm = std::move(m_downloadConfirm);
    m_uploadConfirm = nullptr;
    m_downloadConfirm = nullptr;
    m_network.removeReceiver(m_receiver);
    m_network.cancelDeadline(m_deadline);
    m_receiver = 0;
    m_deadline = 0;
    m_phase = Phase::Idle;
    m_data.clear();

    // Idle before the confirmation, which may start the next transfer.
    if (phase == Phase::UploadInitiate || phase == Phase::UploadSegment) {
        if (uploadConfirm)
            uploadConfirm(index, subIndex, code, data);
    } else if (downloadConfirm) {
        downloadConfirm(index, subIndex, code);
    }
}

} // namespace Net::Canbus::Co
