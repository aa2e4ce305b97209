#pragma once

#include <QMetaType>
#include <QObject>
#include <QtGlobal>

#include <vector>

namespace Net::Canbus::Canopen {

// One SDO transfer as the requesters see it: the requester fills it for a request, the SDO queue
// fills it again when the transfer ends, and it travels by value in every response signal.
class CanOpenSdoFrame
{
    Q_GADGET

public:
    // The SDO abort codes of CiA 301; the keys appear in log output.
    enum SdoAbortCode : quint32 {
        NoError = 0x00000000,
        Toggle = 0x05030000,
        Timeout = 0x05040000,
        NoCs = 0x05040001,
        BlockSize = 0x05040002,
        BlockSequence = 0x05040003,
        BlockCrc = 0x05040004,
        NoMemory = 0x05040005,
        NoAccess = 0x06010000,
        NoRead = 0x06010001,
        NoWrite = 0x06010002,
        NoObj = 0x06020000,
        NoPdo = 0x06040041,
        PdoLength = 0x06040042,
        Parameter = 0x06040043,
        Incompatibility = 0x06040047,
        HardwereError = 0x06060000,
        TypeLength = 0x06070010,
        TypeLengthHigh = 0x06070012,
        TypeLengthLow = 0x06070013,
        NoSubindex = 0x06090011,
        ParameterValue = 0x06090030,
        ParameterHigh = 0x06090031,
        ParameterLow = 0x06090032,
        ParameterRange = 0x06090036,
        NoSdo = 0x060A0023,
        Error = 0x08000000,
        Data = 0x08000020,
        DataControl = 0x08000021,
        DataDevice = 0x08000022,
        NoObjectDictionary = 0x08000023,
        NoData = 0x08000024,
    };
    Q_ENUM(SdoAbortCode)

    // Index and sub-index 0, one data byte 0x00, no abort, node id 0.
    CanOpenSdoFrame() = default;
    CanOpenSdoFrame(quint16 index, quint8 subIndex, const std::vector<quint8> &data, SdoAbortCode abortCode = NoError);
    virtual ~CanOpenSdoFrame() = default;
    CanOpenSdoFrame(const CanOpenSdoFrame &) = default;
    CanOpenSdoFrame &operator=(const CanOpenSdoFrame &) = default;

    quint16 index() const { return m_index; }
    void setIndex(quint16 index) { m_index = index; }
    quint8 subIndex() const { return m_subIndex; }
    void setSubIndex(quint8 subIndex) { m_subIndex = subIndex; }
    // The SDO client number of a request waiting in the queue; 0 in responses.
    quint8 nodeId() const { return m_nodeId; }
    void setNodeId(quint8 nodeId) { m_nodeId = nodeId; }

    const std::vector<quint8> &data() const { return m_data; }
    std::vector<quint8> &data() { return m_data; }
    void setData(const std::vector<quint8> &data) { m_data = data; }

    SdoAbortCode abortCode() const { return m_abortCode; }
    void setAbortCode(SdoAbortCode abortCode) { m_abortCode = abortCode; }
    // A code from the stack: stored when it is one of SdoAbortCode, otherwise Error.
    void setRawAbortCode(quint32 abortCode);

    // The key of an abort code ("NoObj"), empty for a value outside the table.
    static QString abortCodeName(SdoAbortCode abortCode);

private:
    quint16 m_index = 0;
    quint8 m_subIndex = 0;
    std::vector<quint8> m_data { 0x00 };
    SdoAbortCode m_abortCode = NoError;
    quint8 m_nodeId = 0;
};

} // namespace Net::Canbus::Canopen

Q_DECLARE_METATYPE(Net::Canbus::Canopen::CanOpenSdoFrame)
