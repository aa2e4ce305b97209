#include "net/canbus/co/Rpdo.h"

#include "net/canbus/co/AbortCode.h"
#include "net/canbus/co/ObjectDictionary.h"
#include "util/Logging.h"

namespace Net::Canbus::Co {

std::unique_ptr<Rpdo> Rpdo::create(Network &network, ObjectDictionary &dictionary, int number)
{
    if (number < 1 || number > 512)
        return nullptr;
    const std::optional<quint32> cobId = PdoMapping::cobId(dictionary, static_cast<quint16>(0x1400 + number - 1));
    if (!cobId)
        return nullptr;
    std::optional<PdoMapping> mapping = PdoMapping::read(dictionary, static_cast<quint16>(0x1600 + number - 1));
    if (!mapping) {
        qCWarning(logCategoryNetCanbus) << "RxPDO number:" << number
                                        << "has no usable mapping (byte-aligned, at most 8 bytes); it is not received";
        return nullptr;
    }
    return std::unique_ptr<Rpdo>(new Rpdo(network, dictionary, number, *cobId, std::move(*mapping)));
}

Rpdo::Rpdo(Network &network, ObjectDictionary &dictionary, int number, quint32 cobId, PdoMapping mapping)
    : m_network(network)
    , m_dictionary(dictionary)
    , m_number(number)
    , m_cobId(cobId)
    , m_mapping(std::move(mapping))
{
    m_receiver = m_network.addReceiver(m_cobId, [this](const Frame &frame) { onFrame(frame); });
}

Rpdo::~Rpdo()
{
    m_network.removeReceiver(m_receiver);
}

void Rpdo::onFrame(const Frame &frame)
{
    if (!m_enabled || frame.isRemote())
        return;
    if (frame.size() != m_mapping.size()) {
        if (m_errorIndication) {
            const ErrorIndication indication = m_errorIndication;
            indication(*this, frame.size() < m_mapping.size() ? emergencyLengthShort : emergencyLengthLong,
                errorRegisterCommunication);
        }
        return;
    }
    const QByteArray payload = frame.payload();
    const quint32 abortCode = m_mapping.check(m_dictionary);
    if (abortCode == AbortNone)
        m_mapping.unpack(m_dictionary, payload);
    if (m_indication) {
        const Indication indication = m_indication;
        indication(*this, abortCode, payload);
    }
}

} // namespace Net::Canbus::Co
