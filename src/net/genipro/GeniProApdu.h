#pragma once

#include <QString>
#include <QtGlobal>

namespace Net::GeniPro {

// One APDU of a reply, opened by GeniProApduReader over its own copy of the list. The typed reads
// take the data bytes in order, high byte first; each refuses an APDU the pump did not accept
// (AcknowledgeCodeError), too few unread bytes (reader error 4) and a read that does not suit the
// class (reader error 3), tested in that order.
class GeniProApdu
{
public:
    // Header: byte 0 holds the class in bits 0-4; byte 1 the data length in bits 0-5 and, in bits
    // 6-7, the operation of a request or the acknowledge code of a reply.
    static constexpr int headerSize = 2;
    static constexpr quint8 classMask = 0x1F;
    static constexpr quint8 lengthMask = 0x3F;
    static constexpr int codeShift = 6;

    // The header points into a list that holds the two header bytes and dataLength data bytes.
    GeniProApdu(quint8 apduClass, quint8 acknowledgeCode, const quint8 *header, quint8 dataLength);

    quint8 apduClass() const { return m_class; }
    quint8 acknowledgeCode() const { return m_acknowledgeCode; }
    quint8 dataLength() const { return m_dataLength; }

    // Class 4.
    quint8 readUInt8();
    // Class 11.
    quint16 readUInt16();
    // Class 11: two consecutive items, the first the high half.
    quint32 readUInt16Pair();
    // Class 14 or 15.
    quint32 readUInt32();
    // Class 7: every data byte up to the first zero, as Latin-1. Reads from the first data byte
    // every time and leaves the read index alone.
    QString readString() const;

private:
    quint32 readBigEndian(int width, bool classAccepted);
    void checkAccepted() const;

    quint8 m_class;
    quint8 m_acknowledgeCode;
    const quint8 *m_header;
    quint8 m_dataLength;
    quint8 m_readIndex = 0;
};

} // namespace Net::GeniPro
