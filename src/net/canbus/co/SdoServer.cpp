#include "net/canbus/co/SdoServer.h"

#include "net/canbus/co/AbortCode.h"
#include "net/canbus/co/CobId.h"
#include "net/canbus/co/ObjectDictionary.h"

#include <QtEndian>

namespace Net::Canbus::Co {

namespace {

constexpr quint16 serverParameter = 0x1200;

constexpr quint8 ccsDownloadInitiate = 1;
constexpr quint8 ccsUploadInitiate = 2;
constexpr quint8 ccsAbort = 4;

} // namespace

SdoServer::SdoServer(Network &network, ObjectDictionary &dictionary)
    : m_network(network)
    , m_dictionary(dictionary)
{
    const std::optional<quint32> request = dictionary.value<quint32>(serverParameter, 1);
    const std::optional<quint32> response = dictionary.value<quint32>(serverParameter, 2);
    if (!request || !response || (*request & cobIdInvalid) || (*response & cobIdInvalid))
        return;
    m_responseId = *response & cobIdMask;
    m_receiver = m_network.addReceiver(*request & cobIdMask, [this](const Frame &frame) { onFrame(frame); });
}

SdoServer::~SdoServer()
{
    m_network.removeReceiver(m_receiver);
}

void SdoServer::onFrame(const Frame &frame)
{
    if (frame.isRemote())
        return;
    const quint8 command = frame.at(0) >> 5;
    if (command == ccsAbort)
        return;
    if (frame.size() != 8)
        answer(ccsAbort << 5, frame, AbortGeneral);
    else if (command == ccsDownloadInitiate)
        download(frame);
    else if (command == ccsUploadInitiate)
        upload(frame);
    else
        answer(ccsAbort << 5, frame, AbortCommand);
}

void SdoServer::download(const Frame &frame)
{
    const quint8 command = frame.at(0);
    const quint16 index = static_cast<quint16>(frame.at(1) | frame.at(2) << 8);
    const quint8 subIndex = frame.at(3);
    if (!(command & 0x02)) {
        answer(ccsAbort << 5, frame, AbortNoAccess); // segmented transfers are not served
        return;
    }
    int size = 4;
    if (command & 0x01) {
        size = 4 - ((command >> 2) & 0x03);
    } else if (const ObjectDictionary::Entry *entry = m_dictionary.entry(index, subIndex)) {
        // Size not indicated: a fixed-size value takes what it needs of the four bytes.
        const int typeSize = ObjectDictionary::sizeOf(entry->type);
        if (typeSize > 0 && typeSize < 4)
            size = typeSize;
    }
    const quint32 code = m_dictionary.write(index, subIndex, frame.payload().mid(4, size));
    if (code != AbortNone)
        answer(ccsAbort << 5, frame, code);
    else
        answer(0x60, frame, 0);
}

void SdoServer::upload(const Frame &frame)
{
    const quint16 index = static_cast<quint16>(frame.at(1) | frame.at(2) << 8);
    QByteArray value;
    const quint32 code = m_dictionary.read(index, frame.at(3), value);
    if (code != AbortNone) {
        answer(ccsAbort << 5, frame, code);
        return;
    }
    if (value.isEmpty() || value.size() > 4) {
        answer(ccsAbort << 5, frame, AbortNoAccess); // would need a segmented transfer
        return;
    }
    const auto command = static_cast<quint8>(0x43 | ((4 - value.size()) << 2));
    answer(command, frame, qFromLittleEndian<quint32>(value.leftJustified(4, '\0').constData()));
}

void SdoServer::answer(quint8 command, const Frame &request, quint32 value)
{
    m_network.send(Frame(m_responseId,
        { command, request.at(1), request.at(2), request.at(3), static_cast<quint8>(value & 0xFF),
            static_cast<quint8>((value >> 8) & 0xFF), static_cast<quint8>((value >> 16) & 0xFF),
            static_cast<quint8>(value >> 24) }));
}

} // namespace Net::Canbus::Co
