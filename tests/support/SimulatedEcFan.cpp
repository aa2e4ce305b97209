/*
 * Answers Modbus request PDUs from two in-memory register banks, the way a fan would. answer()
 * parses the bytes into a Request, asks takeFault() whether a scripted fault applies, logs the
 * request, and then reads from or writes to a bank. Since logging comes before any early return,
 * requests that got silence or an exception show up in log() too. The banks, fault list and log
 * keep their contents between calls, and writes go to the holding bank only.
 */
#include "support/SimulatedEcFan.h"

namespace TestSupport {

namespace {

quint16 wordAt(const QByteArray &data, int offset)
{
    // Data too short for the word reads as 0, so parse() accepts truncated requests.
    if (offset + 1 >= data.size())
        return 0;
    return quint16((quint8(data.at(offset)) << 8) | quint8(data.at(offset + 1)));
}

void appendWord(QByteArray &data, quint16 value)
{
    data.append(char(value >> 8));
    data.append(char(value & 0xFF));
}

QByteArray exceptionPdu(quint8 functionCode, quint8 code)
{
    QByteArray pdu(1, char(functionCode | 0x80));
    pdu.append(char(code));
    return pdu;
}

QString hex4(quint16 value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

// The PDU must not be empty; answer() checks that before calling.
SimulatedEcFan::Request parse(const QByteArray &pdu)
{
    SimulatedEcFan::Request request;
    request.functionCode = quint8(pdu.at(0));
    const QByteArray data = pdu.mid(1);
    request.start = wordAt(data, 0);
    switch (request.functionCode) {
    case 0x06:
        request.count = 1;
        request.values = { wordAt(data, 2) };
        break;
    case 0x10:
        request.count = wordAt(data, 2);
        // The values start after start address, count and one byte-count byte, hence offset 5.
        // Data D1 5C 00 03 06 00 01 FA 00 00 64 gives the words at 5, 7 and 9: 1, 64000 and 100.
        for (int i = 0; i < request.count; ++i)
            request.values << wordAt(data, 5 + 2 * i);
        break;
    default:
        request.count = wordAt(data, 2);
        break;
    }
    return request;
}

} // namespace

QString SimulatedEcFan::Request::text() const
{
    // The first of the four hex digits gives way to the letter D, so 0xD15C reads "D15C".
    const QString address = QLatin1Char('D') + hex4(start).mid(1);
    switch (functionCode) {
    case 0x03:
        return QStringLiteral("H %1x%2").arg(address).arg(count);
    case 0x04:
        return QStringLiteral("I %1x%2").arg(address).arg(count);
    case 0x06:
        return QStringLiteral("W6 %1=%2").arg(address).arg(values.value(0));
    case 0x10: {
        QStringList texts;
        for (const quint16 value : values)
            texts << QString::number(value);
        return QStringLiteral("W16 %1=[%2]").arg(address, texts.join(QLatin1Char(',')));
    }
    default:
        return QStringLiteral("FC%1 %2").arg(functionCode).arg(address);
    }
}

void SimulatedEcFan::identifyAsStandardFan()
{
    setHolding(0xD170, 1001);
    setHolding(0xD169, 2);
    setInput(0xD000, 5);
    setHolding(0xD119, 1400);
}

void SimulatedEcFan::addFault(quint8 functionCode, quint16 start, Fault fault, int times, quint8 exceptionCode)
{
    m_faults.append({ functionCode, start, fault, times, exceptionCode });
}

void SimulatedEcFan::clearFaults()
{
    m_faults.clear();
    m_silent = false;
}

std::optional<SimulatedEcFan::Fault> SimulatedEcFan::takeFault(const Request &request, quint8 *exceptionCode)
{
    // General silence wins over the scripted faults and does not use up their counts.
    if (m_silent)
        return Fault::Silence;
    for (ScriptedFault &fault : m_faults) {
        // The first matching entry in the order of adding wins. An entry counted down to 0 stays
        // in the list but is skipped, so a later entry for the same request can then take over.
        if (fault.functionCode != request.functionCode || fault.start != request.start || fault.times == 0)
            continue;
        // A negative count is never decremented, which makes the fault permanent.
        if (fault.times > 0)
            --fault.times;
        *exceptionCode = fault.exceptionCode;
        return fault.fault;
    }
    return std::nullopt;
}

std::optional<QByteArray> SimulatedEcFan::answer(const QByteArray &pdu)
{
    if (pdu.isEmpty())
        return QByteArray();
    Request request = parse(pdu);
    quint8 exceptionCode = 0;
    const auto fault = takeFault(request, &exceptionCode);
    // Without a fault the optional is empty and compares unequal to Silence, so the request counts
    // as answered.
    request.answered = fault != Fault::Silence;
    m_requests.append(request);
    if (fault == Fault::Silence)
        return std::nullopt;
    if (fault == Fault::Exception)
        return exceptionPdu(request.functionCode, exceptionCode);
    // Only the two read codes look at this; a write with this fault is carried out and answered
    // normally.
    const bool shortOne = fault == Fault::WrongCount;
    switch (request.functionCode) {
    case 0x03:
        return readAnswer(request, m_holding, shortOne);
    case 0x04:
        return readAnswer(request, m_input, shortOne);
    case 0x06:
    case 0x10: {
        for (int i = 0; i < request.values.size(); ++i)
            m_holding[quint16(request.start + i)] = request.values.at(i);
        // A single write is confirmed by repeating the whole request, a multiple write by start
        // address and count alone.
        if (request.functionCode == 0x06)
            return pdu;
        QByteArray echo(1, char(0x10));
        appendWord(echo, request.start);
        appendWord(echo, request.count);
        return echo;
    }
    default:
        return exceptionPdu(request.functionCode, 0x01);
    }
}

QByteArray SimulatedEcFan::readAnswer(const Request &request, const QHash<quint16, quint16> &bank, bool shortOne) const
{
    // A request for 3 registers yields 2 with a matching byte count of 4; a request for 1 yields
    // none.
    const int count = shortOne ? qMax(0, request.count - 1) : request.count;
    QByteArray answer(1, char(request.functionCode));
    answer.append(char(2 * count));
    for (int i = 0; i < count; ++i)
        appendWord(answer, bank.value(quint16(request.start + i)));
    return answer;
}

QStringList SimulatedEcFan::log(int from) const
{
    QStringList texts;
    for (int i = from; i < m_requests.size(); ++i)
        texts << m_requests.at(i).text();
    return texts;
}

} // namespace TestSupport
