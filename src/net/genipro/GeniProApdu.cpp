#include "net/genipro/GeniProApdu.h"

#include "net/genipro/AcknowledgeCodeError.h"
#include "net/genipro/GeniProApduReaderError.h"

namespace Net::GeniPro {

namespace {

constexpr quint8 classUInt8 = 4;
constexpr quint8 classUInt16 = 11;
constexpr quint8 classUInt32 = 14;
constexpr quint8 classUInt32Extended = 15;
constexpr quint8 classString = 7;

} // namespace

GeniProApdu::GeniProApdu(quint8 apduClass, quint8 acknowledgeCode, const quint8 *header, quint8 dataLength)
    : m_class(apduClass)
    , m_acknowledgeCode(acknowledgeCode)
    , m_header(header)
    , m_dataLength(dataLength)
{
}

quint8 GeniProApdu::readUInt8()
{
    return quint8(readBigEndian(1, m_class == classUInt8));
}

quint16 GeniProApdu::readUInt16()
{
    return quint16(readBigEndian(2, m_class == classUInt16));
}

quint32 GeniProApdu::readUInt16Pair()
{
    return readBigEndian(4, m_class == classUInt16);
}

quint32 GeniProApdu::readUInt32()
{
    return readBigEndian(4, m_class == classUInt32 || m_class == classUInt32Extended);
}

QString GeniProApdu::readString() const
{
    checkAccepted();
    if (m_class != classString)
        throw GeniProApduReaderError(GeniProApduReaderError::WrongReadForClass);
    const quint8 *data = m_header + headerSize;
    QString text;
    for (int i = 0; i < m_dataLength && data[i] != 0; ++i)
        text.append(QChar::fromLatin1(char(data[i])));
    return text;
}

quint32 GeniProApdu::readBigEndian(int width, bool classAccepted)
{
    checkAccepted();
    if (m_dataLength - m_readIndex < width)
        throw GeniProApduReaderError(GeniProApduReaderError::NotEnoughData);
    if (!classAccepted)
        throw GeniProApduReaderError(GeniProApduReaderError::WrongReadForClass);
    const quint8 *data = m_header + headerSize + m_readIndex;
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | data[i];
    m_readIndex = quint8(m_readIndex + width);
    return value;
}

void GeniProApdu::checkAccepted() const
{
    if (m_acknowledgeCode != 0)
        throw AcknowledgeCodeError(m_acknowledgeCode);
}

} // namespace Net::GeniPro
