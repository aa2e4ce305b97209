/*
 * Holds the arithmetic behind the codecs: static functions that turn register words into fan
 * values and back without any state, so they can be called in any order. Motor types are first
 * reduced to a protocol family, and the functions for vendor, setpoint source and warnings then
 * choose by that family.
 */
#include "env/act/fan/StdEcFanRegister.h"

#include <QStringList>

#include <cctype>
#include <utility>

namespace Env::Act::Fan {

namespace {

using BitMap = std::pair<quint16, int>;

// Sets the bit at position for each mask found in the word; bits without a table row are dropped.
// With the alarm table, 0x0208 holds the masks 0x0008 and 0x0200, whose positions 2 and 6 give
// 0x0044.
template<std::size_t N>
quint16 mapBits(quint16 word, const BitMap (&table)[N])
{
    quint16 set = 0;
    for (const auto &[mask, position] : table) {
        if (word & mask)
            set |= quint16(1U << position);
    }
    return set;
}

QChar serialChar(quint8 byte)
{
    // std::isalnum needs a value in the range of unsigned char, which the quint8 parameter
    // ensures.
    return std::isalnum(byte) ? QChar::fromLatin1(char(byte)) : QLatin1Char('?');
}

} // namespace

StdEcFanRegister::~StdEcFanRegister() = default;

quint16 StdEcFanRegister::protocolFamilyOf(quint16 motorType)
{
    static const quint16 families[] = { 1, 4, 0, 4, 2, 3 };
    // Type 3500 gives 3500 / 1000 - 1 = 2 and so family 0. A type below 1000 gives -1, which wraps
    // to 65535 and ends in the default family 4, as a type of 7000 or more does.
    const quint16 index = quint16(motorType / 1000 - 1);
    return index < std::size(families) ? families[index] : 4;
}

quint32 StdEcFanRegister::vendorIdFromProtocolFamily(quint16 family)
{
    switch (family) {
    case 0:
        return 3;
    case 1:
        return 1;
    case 2:
        return 5;
    case 3:
        return 6;
    default:
        return 0;
    }
}

bool StdEcFanRegister::isSpeedSetpointSourceAllowed(quint16 source, quint16 family)
{
    return source <= (family == 0 ? 3 : 1);
}

quint16 StdEcFanRegister::alarmsFromStatus(quint16 word)
{
    static const BitMap table[] = { { 0x0001, 0 }, { 0x0004, 1 }, { 0x0008, 2 }, { 0x0020, 3 }, { 0x0040, 4 },
        { 0x0080, 5 }, { 0x0200, 6 }, { 0x0800, 7 }, { 0x1000, 8 }, { 0x2000, 9 }, { 0x4000, 10 }, { 0x8000, 11 } };
    return mapBits(word, table);
}

quint16 StdEcFanRegister::warningsFromStatus(quint16 word)
{
    static const BitMap table[] = { { 0x0001, 0 }, { 0x0002, 1 }, { 0x0004, 2 }, { 0x0008, 3 }, { 0x0010, 4 },
        { 0x0020, 5 }, { 0x0040, 6 }, { 0x0080, 7 }, { 0x0200, 8 }, { 0x0400, 9 }, { 0x0800, 10 }, { 0x1000, 11 },
        { 0x4000, 12 }, { 0x8000, 13 } };
    return mapBits(word, table);
}

quint16 StdEcFanRegister::warningsFromStatusFamily1(quint16 word)
{
    static const BitMap table[] = { { 0x0004, 2 }, { 0x0080, 7 }, { 0x8000, 13 } };
    return mapBits(word, table);
}

quint16 StdEcFanRegister::warningsFor(quint16 word, quint16 family)
{
    if (family == 0 || family == 2)
        return warningsFromStatus(word);
    if (family == 1)
        return warningsFromStatusFamily1(word);
    // The remaining families have no warning table, so they report no warnings whatever the word
    // holds.
    return 0;
}

QString StdEcFanRegister::serialText(quint16 d1a2, quint16 d1a3, quint16 d1a4)
{
    if (d1a2 == 0 && d1a3 == 0 && d1a4 == 0)
        return {};
    // The two bytes of the last register are written as decimal numbers of two digits: 0x1507
    // gives "2107".
    QString text
        = QStringLiteral("%1%2").arg(d1a4 >> 8, 2, 10, QLatin1Char('0')).arg(d1a4 & 0xFF, 2, 10, QLatin1Char('0'));
    text += QStringLiteral("00");
    // The higher register comes first, and in each word the high byte: 0x4142 and 0x4300 give
    // "ABC?", as a byte that is no letter or digit becomes a question mark.
    for (const quint16 word : { d1a3, d1a2 }) {
        text += serialChar(quint8(word >> 8));
        text += serialChar(quint8(word & 0xFF));
    }
    return text;
}

QString StdEcFanRegister::altSerialText(quint16 d1a2, quint16 d1a3, quint16 d1a4)
{
    // The first register is the low word: 1 and 1 give 1 + 65536 = 65537. Unsigned 32-bit
    // arithmetic holds the largest pair without overflow.
    const quint32 number = quint32(d1a2) + 65536U * quint32(d1a3);
    return QStringLiteral("%1/%2").arg(number).arg(d1a4, 3, 10, QLatin1Char('0'));
}

quint16 StdEcFanRegister::distributionCrc(const QVector<quint16> &counters)
{
    // An empty list returns this start value unchanged.
    quint16 crc = 0xFFFF;
    const auto feed = [&crc](quint8 byte) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    };
    for (const quint16 counter : counters) {
        feed(quint8(counter & 0xFF));
        feed(quint8(counter >> 8));
    }
    return crc;
}

quint16 StdEcFanRegister::speedToRegister(float fraction)
{
    // Fractions from 0 to 1 give 0 to 64000 and so fit 16 bits; the decimals are cut off, not
    // rounded.
    const float scaled = fraction * fullSpeed;
    return scaled <= 0 ? 0 : quint16(quint32(scaled) & 0xFFFF);
}

quint16 StdEcFanRegister::failSafeDelayToRegister(std::chrono::milliseconds delay)
{
    // Adding 50 rounds to the nearest step of 100 ms: 1249 ms gives 12 and 1250 ms gives 13.
    return quint16(((delay.count() + 50) / 100) & 0xFFFF);
}

quint16 StdEcFanRegister::rampTimeToRegister(std::chrono::milliseconds time)
{
    // Rounds down to whole steps of 2.5 s, so 6 s gives 2.
    return quint16((time.count() / 2500) & 0xFFFF);
}

} // namespace Env::Act::Fan
