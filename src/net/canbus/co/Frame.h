#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <initializer_list>

class QCanBusFrame;
class QDebug;

namespace Net::Canbus::Co {

// One classic CAN frame as the CANopen layer sees it: an identifier of up to 29 bits, the
// remote-request flag and 0 to 8 data bytes. The layer does not tell base from extended format;
// the identifier alone decides (above 0x7FF means extended on the wire).
class Frame
{
public:
    static constexpr quint32 maxId = 0x1FFFFFFF;
    static constexpr int maxSize = 8;

    Frame() = default;
    // Data frame; bytes beyond the eighth are dropped, an identifier is cut to 29 bits.
    Frame(quint32 id, std::initializer_list<quint8> bytes);
    Frame(quint32 id, const QByteArray &bytes);
    static Frame remote(quint32 id, int size = 0);

    quint32 id() const { return m_id; }
    bool isRemote() const { return m_remote; }
    int size() const { return m_size; }
    // Byte i (0 to 7); bytes past size() read as 0.
    quint8 at(int i) const { return m_data[static_cast<std::size_t>(i)]; }
    QByteArray payload() const;

    // Conversion to and from Qt's frame. fromCanBusFrame() refuses (returns false) a frame with
    // more than 8 payload bytes; an error frame has identifier 0 as Qt reports it.
    static bool fromCanBusFrame(const QCanBusFrame &in, Frame &out);
    QCanBusFrame toCanBusFrame() const;

    // "0x630 [2B 17 10 00 30 75 00 00]", remote requests as "0x730 RTR 0".
    QString toString() const;

    bool operator==(const Frame &other) const;
    bool operator!=(const Frame &other) const { return !(*this == other); }

private:
    quint32 m_id = 0;
    bool m_remote = false;
    int m_size = 0;
    std::array<quint8, maxSize> m_data {};
};

QDebug operator<<(QDebug debug, const Frame &frame);

} // namespace Net::Canbus::Co
