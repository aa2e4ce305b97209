/*
 * Stores the addresses and APDU bytes as given, without checking them; the length is derived from
 * the data.
 */
#include "net/genipro/GeniProTelegram.h"

namespace Net::GeniPro {

GeniProTelegram::GeniProTelegram(quint8 destinationAddress, quint8 sourceAddress, const QVector<quint8> &data)
    : m_destinationAddress(destinationAddress)
    , m_sourceAddress(sourceAddress)
    , m_data(data)
{
}

GeniProTelegram::~GeniProTelegram() = default;

} // namespace Net::GeniPro
