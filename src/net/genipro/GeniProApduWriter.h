#pragma once

#include <QVector>
#include <QtGlobal>

namespace Net::GeniPro {

// Builds the APDU list of a request: for each class, beginApdu and then the item ids. The caller
// keeps an APDU at 63 data bytes or fewer (the length field has six bits; a 64th byte reads as 0)
// and splits a longer request.
class GeniProApduWriter
{
public:
    // The operation goes into bits 6-7 of the second header byte; 0 asks for values.
    void beginApdu(quint8 apduClass, quint8 operation);
    // Needs an open APDU; its length field follows every byte.
    void appendByte(quint8 byte);
    void appendBytes(const quint8 *bytes, int count);

    QVector<quint8> data() const { return m_data; }

private:
    quint8 secondHeaderByte() const;

    QVector<quint8> m_data;
    quint8 m_dataCount = 0;
    // Kept wider than a byte so that a list past 255 bytes never rewrites an earlier header.
    int m_headerIndex = 0;
    quint8 m_operation = 0;
    bool m_apduOpen = false;
};

} // namespace Net::GeniPro
