#pragma once

#include "net/genipro/GeniProApdu.h"

#include <QString>
#include <QVector>
#include <QtGlobal>

#include <optional>

namespace Net::GeniPro {

// Takes the APDU list of one reply apart, forward only: nextApdu with the class the request had,
// then one typed read per item in the order of the request's ids. A defect of the reply is an
// exception (GeniProApduReaderError, AcknowledgeCodeError, std::bad_optional_access for a read
// with no APDU open) for the one caller, which catches them around its reading of the reply.
class GeniProApduReader
{
public:
    explicit GeniProApduReader(const QVector<quint8> &data);
    // The open APDU points into this reader's list.
    GeniProApduReader(const GeniProApduReader &) = delete;
    GeniProApduReader &operator=(const GeniProApduReader &) = delete;

    // Moves past the open APDU and opens the next one, which must have the expected class
    // (reader errors 0, 1 and 2). An APDU the pump did not accept opens; its reads throw.
    void nextApdu(quint8 expectedClass);

    quint8 readUInt8() { return m_apdu.value().readUInt8(); }
    quint16 readUInt16() { return m_apdu.value().readUInt16(); }
    quint32 readUInt16Pair() { return m_apdu.value().readUInt16Pair(); }
    quint32 readUInt32() { return m_apdu.value().readUInt32(); }
    QString readString() const { return m_apdu.value().readString(); }

private:
    void takeLeadingByte();

    QVector<quint8> m_data;
    // A first byte with bit 7 set precedes the APDUs of some replies; it is taken once, unread.
    std::optional<quint8> m_leadingByte;
    // Wider than a byte so that a list past 255 bytes is read straight through, not wrapped.
    int m_position = 0;
    std::optional<GeniProApdu> m_apdu;
};

} // namespace Net::GeniPro
