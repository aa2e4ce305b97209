#include "net/canbus/canopen/CanOpenSdo.h"

#include "net/canbus/canopen/CanOpen.h"
#include "net/canbus/canopen/Hex.h"
#include "net/canbus/co/Nmt.h"
#include "net/canbus/co/SdoClient.h"
#include "util/Logging.h"

#include <QByteArray>
#include <QPointer>

namespace Net::Canbus::Canopen {

CanOpenSdo::CanOpenSdo(CanOpen *canOpen, QObject *parent)
    : QObject(parent)
    , m_canOpen(canOpen)
    , m_nmt(&canOpen->nmt())
    , m_customSdo(this)
{
    qRegisterMetaType<CanOpenSdoFrame>();
    m_stepTimer.setSingleShot(true);
    m_stepTimer.setTimerType(Qt::PreciseTimer);
    m_stepTimer.setInterval(stepInterval);
    connect(&m_stepTimer, &QTimer::timeout, this, [this] { queuedSdoRequest(); });
}

CanOpenSdo::~CanOpenSdo() = default;

Co::SdoClient *CanOpenSdo::client(quint8 clientNumber) const
{
    Co::SdoClient *client = m_nmt->sdoClient(clientNumber);
    return client && client->exists() ? client : nullptr;
}

int CanOpenSdo::sdoDownloadRequest(quint8 clientNumber, CanOpenSdoFrame request)
{
    return this->request(clientNumber, Request { false, std::move(request) });
}

int CanOpenSdo::sdoUploadRequest(quint8 clientNumber, quint16 index, quint8 subIndex)
{
    CanOpenSdoFrame frame;
    frame.setIndex(index);
    frame.setSubIndex(subIndex);
    return request(clientNumber, Request { true, frame });
}

int CanOpenSdo::request(quint8 clientNumber, Request request)
{
    Co::SdoClient *sdoClient = client(clientNumber);
    if (!sdoClient) {
        qCWarning(logCategoryNetCanbus) << "SDO client:" << clientNumber << "does not exist";
        return -1;
    }
    std::deque<Request> &queue = m_queues[clientNumber];
    if (queue.empty() && sdoClient->isIdle()) {
        if (request.upload)
            qCDebug(logCategoryNetCanbus) << "Upload request is executed: SDO client number:" << clientNumber;
        else
            sdoClient->setTimeout(downloadTimeout);
        return start(sdoClient, clientNumber, request) ? 0 : -1;
    }
    qCDebug(logCategoryNetCanbus).noquote()
        << (request.upload ? "Upload" : "Download") << "request is not executed: SDO client number:" << clientNumber
        << "is blocked, SDO Index:Subindex:" << hex(request.frame.index()) << ":" << hex(request.frame.subIndex());
    request.frame.setNodeId(clientNumber);
    queue.push_back(std::move(request));
    armStep();
    return 0;
}

bool CanOpenSdo::start(Co::SdoClient *sdoClient, quint8 clientNumber, const Request &request)
{
    // The confirmation may come after this object is gone (the stack outlives it by a little).
    const QPointer<CanOpenSdo> self(this);
    const quint16 index = request.frame.index();
    const quint8 subIndex = request.frame.subIndex();
    if (request.upload) {
        return sdoClient->upload(index, subIndex,
            [self, clientNumber](quint16 answeredIndex, quint8 answeredSubIndex, quint32 abortCode,
                const QByteArray &data) {
                if (self)
                    onUpSegment(clientNumber, answeredIndex, answeredSubIndex, abortCode,
                        reinterpret_cast<const quint8 *>(data.constData()), static_cast<std::size_t>(data.size()),
                        self);
            });
    }
    const std::vector<quint8> &data = request.frame.data();
    const QByteArray bytes(reinterpret_cast<const char *>(data.data()), static_cast<int>(data.size()));
    return sdoClient->download(index, subIndex, bytes,
        [self, clientNumber](quint16 answeredIndex, quint8 answeredSubIndex, quint32 abortCode) {
            if (self)
                onDownload(clientNumber, answeredIndex, answeredSubIndex, abortCode, self);
        });
}

int CanOpenSdo::queuedSdoRequest()
{
    int result = 0;
    for (auto &[clientNumber, queue] : m_queues) {
        if (queue.empty())
            continue;
        Co::SdoClient *sdoClient = client(clientNumber);
        if (sdoClient && !sdoClient->isIdle())
            continue;
        const Request request = queue.front();
        queue.pop_front();
        if (sdoClient) {
            qCDebug(logCategoryNetCanbus).noquote()
                << (request.upload ? "Queued Upload" : "Queued Download")
                << "request is executed: SDO client number:" << clientNumber << "SDO index: " << request.frame.index();
            if (start(sdoClient, clientNumber, request))
                continue;
        }
        // Nobody may wait for ever: the request is answered as failed.
        result = -1;
        qCWarning(logCategoryNetCanbus).noquote()
            << "Queued SDO request dropped: SDO client number:" << clientNumber
            << (sdoClient ? "refused the transfer," : "does not exist,")
            << "SDO Index:Subindex:" << hex(request.frame.index()) << ":" << hex(request.frame.subIndex());
        CanOpenSdoFrame response;
        response.setIndex(request.frame.index());
        response.setSubIndex(request.frame.subIndex());
        response.setAbortCode(CanOpenSdoFrame::Error);
        if (request.upload)
            emit sdoUploadResponse(clientNumber, response);
        else
            emit sdoDownloadResponse(clientNumber, response);
    }
    if (queuedCount() > 0)
        armStep();
    return result;
}

int CanOpenSdo::queuedCount() const
{
    std::size_t count = 0;
    for (const auto &entry : m_queues)
        count += entry.second.size();
    return static_cast<int>(count);
}

void CanOpenSdo::armStep()
{
    if (!m_stepTimer.isActive())
        m_stepTimer.start();
}

void onDownload(quint8 clientNumber, quint16 index, quint8 subIndex, quint32 abortCode, CanOpenSdo *sdo)
{
    CanOpenSdoFrame frame;
    frame.setIndex(index);
    frame.setSubIndex(subIndex);
    if (abortCode != 0)
        frame.setRawAbortCode(abortCode);
    emit sdo->sdoDownloadResponse(clientNumber, frame);
}

void onUpSegment(quint8 clientNumber, quint16 index, quint8 subIndex, quint32 abortCode, const quint8 *data,
    std::size_t size, CanOpenSdo *sdo)
{
    CanOpenSdoFrame frame;
    frame.setIndex(index);
    frame.setSubIndex(subIndex);
    if (abortCode != 0)
        frame.setRawAbortCode(abortCode);
    else if (data)
        frame.setData(std::vector<quint8>(data, data + size));
    else
        frame.setAbortCode(CanOpenSdoFrame::Error);
    emit sdo->sdoUploadResponse(clientNumber, frame);
}

} // namespace Net::Canbus::Canopen
