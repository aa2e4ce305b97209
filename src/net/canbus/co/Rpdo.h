#pragma once

#include "net/canbus/co/Network.h"
#include "net/canbus/co/PdoMapping.h"

#include <QByteArray>

#include <functional>
#include <memory>

namespace Net::Canbus::Co {

class ObjectDictionary;

// One receive PDO of CiA 301, configured by objects 0x1400 + n - 1 (COB-ID) and 0x1600 + n - 1
// (mapping), which are read once when it is created. While enabled, each data frame on its COB-ID
// is unpacked into the mapped objects, then the indication follows with abort code 0. A mapped
// object that is missing, not mappable or of another length gives the indication with that abort
// code; a frame of another length than the mapping gives the error indication (0x8210 shorter,
// 0x8220 longer). In both cases nothing is written.
class Rpdo
{
public:
    static constexpr quint16 emergencyLengthShort = 0x8210;
    static constexpr quint16 emergencyLengthLong = 0x8220;
    static constexpr quint8 errorRegisterCommunication = 0x10;

    using Indication = std::function<void(Rpdo &rpdo, quint32 abortCode, const QByteArray &payload)>;
    using ErrorIndication = std::function<void(Rpdo &rpdo, quint16 emergencyCode, quint8 errorRegister)>;

    // Null when the dictionary has no receive PDO with this number or its COB-ID is switched off;
    // null with a warning when its mapping cannot be used (not byte-aligned, longer than 8 bytes).
    static std::unique_ptr<Rpdo> create(Network &network, ObjectDictionary &dictionary, int number);

    ~Rpdo();
    Rpdo(const Rpdo &) = delete;
    Rpdo &operator=(const Rpdo &) = delete;

    int number() const { return m_number; }
    quint32 cobId() const { return m_cobId; }
    const PdoMapping &mapping() const { return m_mapping; }

    // PDOs are exchanged only while the own node is operational; the stack follows its state.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    void setIndication(Indication indication) { m_indication = std::move(indication); }
    void setErrorIndication(ErrorIndication indication) { m_errorIndication = std::move(indication); }

private:
    Rpdo(Network &network, ObjectDictionary &dictionary, int number, quint32 cobId, PdoMapping mapping);
    void onFrame(const Frame &frame);

    Network &m_network;
    ObjectDictionary &m_dictionary;
    const int m_number;
    const quint32 m_cobId;
    const PdoMapping m_mapping;
    bool m_enabled = false;
    Indication m_indication;
    ErrorIndication m_errorIndication;
    Network::Handle m_receiver = 0;
};

} // namespace Net::Canbus::Co
