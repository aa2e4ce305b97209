#pragma once

#include <QVector>
#include <QtGlobal>

namespace Net::GeniPro {

// The part of a GENIpro telegram the program handles: the two addresses and the APDUs. The
// interface module adds the start delimiter and the checksum, so neither appears here.
class GeniProTelegram
{
public:
    GeniProTelegram(quint8 destinationAddress, quint8 sourceAddress, const QVector<quint8> &data);
    virtual ~GeniProTelegram();
    GeniProTelegram(const GeniProTelegram &) = default;
    GeniProTelegram &operator=(const GeniProTelegram &) = default;

    quint8 destinationAddress() const { return m_destinationAddress; }
    quint8 sourceAddress() const { return m_sourceAddress; }
    // The APDUs back to back.
    QVector<quint8> data() const { return m_data; }
    void setData(const QVector<quint8> &data) { m_data = data; }
    // The telegram's length field: the APDU bytes plus the two address bytes.
    quint8 length() const { return quint8(m_data.size() + 2); }

private:
    quint8 m_destinationAddress;
    quint8 m_sourceAddress;
    QVector<quint8> m_data;
};

} // namespace Net::GeniPro
