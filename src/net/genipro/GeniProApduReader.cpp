#include "net/genipro/GeniProApduReader.h"

#include "net/genipro/GeniProApduReaderError.h"

#include <algorithm>

namespace Net::GeniPro {

namespace {

// Marks the leading byte of a reply; never set in the first byte of an APDU.
constexpr quint8 topBit = 0x80;

} // namespace

GeniProApduReader::GeniProApduReader(const QVector<quint8> &data)
    : m_data(data)
{
}

void GeniProApduReader::nextApdu(quint8 expectedClass)
{
    if (m_apdu) {
        m_position += m_apdu->dataLength() + GeniProApdu::headerSize;
        m_apdu.reset();
    }
    takeLeadingByte();

    const int bytesLeft = std::max(m_data.size() - m_position, 0);
    if (bytesLeft < GeniProApdu::headerSize)
        throw GeniProApduReaderError(GeniProApduReaderError::NoApdu);
    const quint8 *header = m_data.constData() + m_position;
    if (header[0] & topBit)
        throw GeniProApduReaderError(GeniProApduReaderError::NoApdu);
    if ((header[0] & GeniProApdu::classMask) != expectedClass)
        throw GeniProApduReaderError(GeniProApduReaderError::UnexpectedClass);
    const quint8 dataLength = header[1] & GeniProApdu::lengthMask;
    if (dataLength + GeniProApdu::headerSize > bytesLeft)
        throw GeniProApduReaderError(GeniProApduReaderError::ApduTruncated);
    m_apdu.emplace(expectedClass, quint8(header[1] >> GeniProApdu::codeShift), header, dataLength);
}

void GeniProApduReader::takeLeadingByte()
{
    if (m_leadingByte || m_position >= m_data.size() || !(m_data.at(m_position) & topBit))
        return;
    m_leadingByte = m_data.at(m_position);
    ++m_position;
}

} // namespace Net::GeniPro
