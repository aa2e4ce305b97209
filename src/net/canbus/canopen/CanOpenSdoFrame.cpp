#include "net/canbus/canopen/CanOpenSdoFrame.h"

#include <QMetaEnum>

namespace Net::Canbus::Canopen {

CanOpenSdoFrame::CanOpenSdoFrame(quint16 index, quint8 subIndex, const std::vector<quint8> &data,
    SdoAbortCode abortCode)
    : m_index(index)
    , m_subIndex(subIndex)
    , m_data(data)
    , m_abortCode(abortCode)
{
}

void CanOpenSdoFrame::setRawAbortCode(quint32 abortCode)
{
    // Every code of the table fits an int, so a larger one is unknown as well.
    const QMetaEnum codes = QMetaEnum::fromType<SdoAbortCode>();
    const bool known = abortCode <= 0x7FFFFFFFu && codes.valueToKey(static_cast<int>(abortCode)) != nullptr;
    m_abortCode = known ? static_cast<SdoAbortCode>(abortCode) : Error;
}

QString CanOpenSdoFrame::abortCodeName(SdoAbortCode abortCode)
{
    return QString::fromLatin1(QMetaEnum::fromType<SdoAbortCode>().valueToKey(static_cast<int>(abortCode)));
}

} // namespace Net::Canbus::Canopen
