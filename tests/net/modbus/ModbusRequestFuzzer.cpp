/*
 * Generates request PDUs that mix valid values with ones at and beyond the limits. servedRequest()
 * chooses a function code, then a count, and an address that depends on the count, so that ranges
 * ending exactly at or just past the table come up often. Every choice goes through pick() on the
 * caller's engine, so the same seed and order of calls give the same requests.
 */
#include "ModbusRequestFuzzer.h"

#include <QtGlobal>

namespace TestSupport {

namespace {

void appendWord(QByteArray *out, int value)
{
    out->append(char(value >> 8 & 0xFF)).append(char(value & 0xFF));
}

} // namespace

ModbusRequestFuzzer::ModbusRequestFuzzer(std::mt19937 *random, int tableSize)
    : m_random(*random)
    , m_tableSize(tableSize)
{
}

int ModbusRequestFuzzer::pick(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

// With a table of 100 and a count of 10, case 1 gives 90, the last range that fits, and case 2
// gives 91, one register too far. A count above the table size wraps in case 2: 125 gives -24,
// sent as 65512.
quint16 ModbusRequestFuzzer::someAddress(int count)
{
    switch (pick(0, 5)) {
    case 0:
        return 0;
    case 1:
        return quint16(qMax(0, m_tableSize - count));
    case 2:
        return quint16(m_tableSize - count + 1);
    case 3:
        return quint16(pick(0xFFF0, 0xFFFF));
    default:
        return quint16(pick(0, m_tableSize - 1));
    }
}

// Three draws in seven give a count within 1 to max; the others aim at zero, the limit, one above
// it and the full 16-bit range.
int ModbusRequestFuzzer::someCount(int max)
{
    switch (pick(0, 6)) {
    case 0:
        return 0;
    case 1:
        return max;
    case 2:
        return max + 1;
    case 3:
        return pick(0, 0xFFFF);
    default:
        return pick(1, max);
    }
}

QByteArray ModbusRequestFuzzer::servedRequest()
{
    static const quint8 codes[] = { 1, 2, 3, 4, 5, 6, 15, 16 };
    const quint8 code = codes[pick(0, 7)];
    QByteArray pdu(1, char(code));
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4: {
        const int count = someCount(code <= 2 ? 2000 : 125);
        appendWord(&pdu, someAddress(count));
        appendWord(&pdu, count);
        break;
    }
    case 5:
        appendWord(&pdu, someAddress(1));
        // One value in four is arbitrary; the rest are the two legal coil values, 0xFF00 for on
        // and 0 for off.
        appendWord(&pdu, pick(0, 3) == 0 ? pick(0, 0xFFFF) : (pick(0, 1) ? 0xFF00 : 0));
        break;
    case 6:
        appendWord(&pdu, someAddress(1));
        appendWord(&pdu, pick(0, 0xFFFF));
        break;
    default: {
        const int count = someCount(code == 15 ? 1968 : 123);
        // Coils are packed eight to a byte, so 10 coils need 2 bytes, while 10 registers need 20.
        const int bytes = code == 15 ? (count + 7) / 8 : 2 * count;
        // Six bytes precede the data, so the cap keeps the PDU at 252 bytes. For larger counts the
        // byte count no longer matches the count.
        int byteCount = qBound(0, bytes, 246);
        if (pick(0, 5) == 0)
            byteCount = qBound(0, byteCount + pick(-2, 2), 246);
        appendWord(&pdu, someAddress(count));
        appendWord(&pdu, count);
        pdu.append(char(byteCount));
        for (int i = 0; i < byteCount; ++i)
            pdu.append(char(pick(0, 255)));
    }
    }
    // Now and then a PDU cut short or overlong.
    if (pick(0, 9) == 0)
        pdu.truncate(pick(1, pdu.size()));
    else if (pick(0, 9) == 0 && pdu.size() < 253)
        pdu.append(char(pick(0, 255)));
    return pdu;
}

QByteArray ModbusRequestFuzzer::randomPdu()
{
    QByteArray pdu(1, char(pick(0, 255)));
    // About half of the PDUs stay within 8 bytes after the function code; the others reach up to
    // the full 253 bytes.
    const int size = pick(0, pick(0, 1) ? 8 : 252);
    for (int i = 0; i < size; ++i)
        pdu.append(char(pick(0, 255)));
    return pdu;
}

} // namespace TestSupport
