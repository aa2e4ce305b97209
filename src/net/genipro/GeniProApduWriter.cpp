/*
 * Writes each APDU as two header bytes followed by its data. The second header byte is rewritten
 * in place after every data byte, so an APDU needs no closing call.
 */
#include "net/genipro/GeniProApduWriter.h"

#include "net/genipro/GeniProApdu.h"

namespace Net::GeniPro {

namespace {

constexpr quint8 operationMask = 0x03;

} // namespace

void GeniProApduWriter::beginApdu(quint8 apduClass, quint8 operation)
{
    m_data.append(quint8(apduClass & GeniProApdu::classMask));
    m_dataCount = 0;
    m_operation = operation;
    m_headerIndex = m_data.size();
    m_apduOpen = true;
    m_data.append(secondHeaderByte());
}

void GeniProApduWriter::appendByte(quint8 byte)
{
    Q_ASSERT_X(m_apduOpen, "GeniProApduWriter::appendByte", "no APDU begun");
    if (!m_apduOpen)
        return;
    m_data.append(byte);
    ++m_dataCount;
    m_data[m_headerIndex] = secondHeaderByte();
}

void GeniProApduWriter::appendBytes(const quint8 *bytes, int count)
{
    m_data.reserve(m_data.size() + count);
    for (int i = 0; i < count; ++i)
        appendByte(bytes[i]);
}

quint8 GeniProApduWriter::secondHeaderByte() const
{
    // Operation 2 with three data bytes gives 0x83: 2 shifted to bits 6-7 is 0x80.
    return quint8(((m_operation & operationMask) << GeniProApdu::codeShift) | (m_dataCount & GeniProApdu::lengthMask));
}

} // namespace Net::GeniPro
