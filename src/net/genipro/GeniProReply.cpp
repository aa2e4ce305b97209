/*
 * Completes a reply by emitting finished when the flag goes from false to true; the telegram data
 * starts empty until setData fills it.
 */
#include "net/genipro/GeniProReply.h"

namespace Net::GeniPro {

GeniProReply::GeniProReply(quint8 destinationAddress, quint8 sourceAddress, QObject *parent)
    : QObject(parent)
    , GeniProTelegram(destinationAddress, sourceAddress, {})
{
}

GeniProReply::~GeniProReply() = default;

void GeniProReply::setFinished(bool done)
{
    const bool turnsTrue = done && !m_finished;
    m_finished = done;
    if (turnsTrue)
        emit finished();
}

} // namespace Net::GeniPro
