/*
 * Builds CAN frames from raw bytes or Qt's frame type and turns them back into Qt frames and log
 * text. Both constructors and remote() cut the identifier to 29 bits and the length to 0 to 8, so
 * the other methods use m_size without checking it again. Bytes past m_size stay zero from the
 * array's initialiser.
 */
#include "net/canbus/co/Frame.h"

#include <QCanBusFrame>
#include <QDebug>

#include <algorithm>

namespace Net::Canbus::Co {

Frame::Frame(quint32 id, std::initializer_list<quint8> bytes)
    : m_id(id & maxId)
    , m_size(static_cast<int>(std::min<std::size_t>(bytes.size(), maxSize)))
{
    std::copy_n(bytes.begin(), m_size, m_data.begin());
}

Frame::Frame(quint32 id, const QByteArray &bytes)
    : m_id(id & maxId)
    , m_size(std::min(bytes.size(), maxSize))
{
    std::copy_n(bytes.constData(), m_size, m_data.begin());
}

Frame Frame::remote(quint32 id, int size)
{
    Frame frame;
    frame.m_id = id & maxId;
    frame.m_remote = true;
    frame.m_size = std::clamp(size, 0, maxSize);
    return frame;
}

QByteArray Frame::payload() const
{
    if (m_remote)
        return {};
    return QByteArray(reinterpret_cast<const char *>(m_data.data()), m_size);
}

bool Frame::fromCanBusFrame(const QCanBusFrame &in, Frame &out)
{
    const QByteArray bytes = in.payload();
    // A longer payload, as CAN FD allows, is refused before out is touched.
    if (bytes.size() > maxSize)
        return false;
    if (in.frameType() == QCanBusFrame::RemoteRequestFrame) {
        // A remote request carries its length in the DLC only; Qt keeps it as the payload size.
        out = remote(in.frameId(), bytes.size());
    } else {
        out = Frame(in.frameType() == QCanBusFrame::ErrorFrame ? 0 : in.frameId(), bytes);
    }
    return true;
}

QCanBusFrame Frame::toCanBusFrame() const
{
    QCanBusFrame frame(m_id, m_remote ? QByteArray(m_size, '\0') : payload());
    if (m_remote)
        frame.setFrameType(QCanBusFrame::RemoteRequestFrame);
    return frame;
}

QString Frame::toString() const
{
    // Three digits for a base identifier, eight above it: 0x7F prints as 0x07F, 0x800 as
    // 0x00000800.
    const QString id = QStringLiteral("0x")
        + QString::number(m_id, 16).toUpper().rightJustified(m_id > 0x7FF ? 8 : 3, QLatin1Char('0'));
    if (m_remote)
        return QStringLiteral("%1 RTR %2").arg(id).arg(m_size);
    return QStringLiteral("%1 [%2]").arg(id, QString::fromLatin1(payload().toHex(' ').toUpper()));
}

bool Frame::operator==(const Frame &other) const
{
    // Comparing the whole array is enough, since unused bytes are zero in both frames.
    return m_id == other.m_id && m_remote == other.m_remote && m_size == other.m_size && m_data == other.m_data;
}

QDebug operator<<(QDebug debug, const Frame &frame)
{
    const QDebugStateSaver saver(debug);
    debug.noquote() << frame.toString();
    return debug;
}

} // namespace Net::Canbus::Co
