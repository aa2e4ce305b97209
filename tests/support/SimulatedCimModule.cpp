/*
 * Plays a Modbus server that tunnels telegrams through registers, with a pump's own input
 * registers beside them. respond() takes a request PDU, lets handle() answer it by function code
 * and logs both. A write that starts at the first request register turns the stored telegram into
 * a pending reply, worked out at once from the item table. That reply stays out of sight until a
 * read of the reply area finds it due. The fault knobs act at different points on this path: some
 * refuse or silence the PDU, some shape the reply when it is submitted, others when it is shown.
 */
#include "support/SimulatedCimModule.h"

#include "support/FakeIoController.h"
#include "util/Clock.h"

#include <initializer_list>
#include <tuple>
#include <utility>

namespace TestSupport {

namespace {

// Modbus function codes, followed by the exception codes of the same protocol.
constexpr quint8 readHolding = 0x03;
constexpr quint8 readInput = 0x04;
constexpr quint8 writeSingle = 0x06;
constexpr quint8 writeMultiple = 0x10;

constexpr quint8 illegalFunction = 0x01;
constexpr quint8 illegalAddress = 0x02;
constexpr quint8 illegalValue = 0x03;
constexpr quint8 targetFailedToRespond = 0x0B;

// Registers after the sequence number, in both areas.
constexpr int lengthOffset = 1;
// Offsets count from the area's first register, so the destination is 1002 in a request and 1071
// in a reply.
constexpr int destinationOffset = 2;
constexpr int sourceOffset = 3;
constexpr int apduOffset = 4;

// A word that does not lie wholly within the bytes reads as 0. A read request cut short thus has a
// count of 0 and is refused as an illegal value.
quint16 wordAt(const QByteArray &bytes, int offset)
{
    if (offset + 1 >= bytes.size())
        return 0;
    return quint16((quint8(bytes.at(offset)) << 8) | quint8(bytes.at(offset + 1)));
}

void appendWord(QByteArray &bytes, quint16 word)
{
    bytes.append(char(word >> 8));
    bytes.append(char(word & 0xFF));
}

// An index outside the area is ignored, so the public setters can be given any address.
void setRegister(QVector<quint16> &area, int index, quint16 value)
{
    if (index >= 0 && index < area.size())
        area[index] = value;
}

QByteArray exception(quint8 code, quint8 exceptionCode)
{
    // The high bit marks a refusal: function 0x03 is answered with 0x83 and the exception code.
    QByteArray pdu(1, char(code | 0x80));
    pdu.append(char(exceptionCode));
    return pdu;
}

// Bytes that an item without a value answers with; classes not listed, text among them, give none.
int valueWidth(quint8 apduClass)
{
    switch (apduClass) {
    case 4:
        return 1;
    case 11:
        return 2;
    case 14:
    case 15:
        return 4;
    default:
        return 0;
    }
}

} // namespace

quint16 SimulatedCimModule::Pdu::start() const
{
    return wordAt(request, 1);
}

QString SimulatedCimModule::describe(const QByteArray &requestPdu)
{
    if (requestPdu.isEmpty())
        return {};
    const quint8 code = quint8(requestPdu.at(0));
    const QString prefix = QStringLiteral("%1 %2").arg(code, 2, 16, QLatin1Char('0')).arg(wordAt(requestPdu, 1));
    switch (code) {
    case readHolding:
    case readInput:
    case writeMultiple:
        return prefix + QStringLiteral("x%1").arg(wordAt(requestPdu, 3));
    case writeSingle:
        return prefix + QStringLiteral("=%1").arg(wordAt(requestPdu, 3));
    default:
        return QString::fromLatin1(requestPdu.toHex());
    }
}

SimulatedCimModule::SimulatedCimModule()
    : m_holding(areaSize, 0)
    , m_input(areaSize, 0)
{
    // This clock only stamps the log. The reply delay runs on Util::Clock.
    m_clock.start();
    scriptPump();
}

void SimulatedCimModule::scriptPump()
{
    // Each range from its first register, the values in order.
    const std::initializer_list<std::pair<int, QVector<quint16>>> ranges {
        { 29, { 38, 10, 0 } },
        { 200, { 0x0200, 0, 1, 2, 0, 0 } },
        { 219, { 0, 0, 10 } },
        { 300, { 1500, 123 } },
        { 307, { 5000 } },
        { 311, { 0, 150 } },
        { 326, { 0, 12345 } },
        { 331, { 0, 678 } },
        { 354, { 29315 } },
        { 400, { 0x0002, 0, 0, 1000, 0, 12, 0, 31315 } },
        { 410, { 0, 0, 0, 900, 0, 0, 0, 29815 } },
    };
    // The keys entered here decide which pump registers exist at all: setInputRegister() changes
    // the value of one of them but adds none.
    for (const auto &[first, values] : ranges) {
        for (int i = 0; i < values.size(); ++i)
            m_pumpInputs.insert(first + i, values.at(i));
    }
    const std::initializer_list<std::tuple<quint8, quint8, const char *>> items {
        { 4, 241, "01" },
        { 11, 123, "0000" },
        { 11, 124, "0064" },
        { 11, 143, "0000" },
        { 11, 144, "0050" },
        { 11, 131, "0af0" },
        { 11, 132, "1d4c" },
        { 11, 151, "0000" },
        { 11, 152, "0000" },
        { 14, 45, "00000af0" },
        { 14, 46, "00001d4c" },
        { 15, 106, "00000168" },
    };
    for (const auto &[apduClass, id, hex] : items)
        setItem(apduClass, id, QByteArray::fromHex(hex));
    setItem(7, 1, "MAGNA3 D 40-120 F");
    setItem(7, 8, "97924484");
    setItem(7, 9, "10000123");
}

void SimulatedCimModule::setItem(quint8 apduClass, quint8 id, const QByteArray &value)
{
    // Class and id share one key, the class in the high byte: class 11, id 123 is 0x0B7B.
    m_items.insert(quint16((apduClass << 8) | id), value);
}

void SimulatedCimModule::setHoldingRegister(int address, quint16 value)
{
    setRegister(m_holding, address - requestAreaStart, value);
}

void SimulatedCimModule::setInputRegister(int address, quint16 value)
{
    // Pump registers lie below the reply area, so an address belongs to one of the two at most.
    // Any other address is ignored.
    if (m_pumpInputs.contains(address))
        m_pumpInputs.insert(address, value);
    else
        setRegister(m_input, address - replyAreaStart, value);
}

void SimulatedCimModule::failRequests(quint8 functionCode, int count, quint8 exceptionCode)
{
    m_failingCode = functionCode;
    m_failuresLeft = count;
    m_exceptionCode = exceptionCode;
}

void SimulatedCimModule::setReplyAddresses(quint8 destination, quint8 source)
{
    m_replyDestination = destination;
    m_replySource = source;
}

QList<SimulatedCimModule::Pdu> SimulatedCimModule::pdus(quint8 functionCode, std::optional<quint16> start) const
{
    QList<Pdu> result;
    for (const Pdu &pdu : m_pdus) {
        if (pdu.functionCode() == functionCode && (!start || pdu.start() == *start))
            result.append(pdu);
    }
    return result;
}

QByteArray SimulatedCimModule::respond(quint8 serverAddress, const QByteArray &pdu)
{
    // An empty PDU is not logged either, since an entry's functionCode() reads its first byte.
    if (pdu.isEmpty())
        return {};
    Pdu entry;
    entry.msecs = m_clock.elapsed();
    entry.request = pdu;
    if (!m_silent && serverAddress == m_serverAddress)
        entry.response = handle(pdu);
    // Unanswered requests are logged too, so a test can count what was sent to a silent module or
    // to another address.
    m_pdus.append(entry);
    return entry.response;
}

void SimulatedCimModule::plugInto(FakeIoController &fake, quint8 channel)
{
    // The function keeps a pointer to this module, which must therefore outlive its use by the
    // controller. Requests on other channels are refused as by a gateway without a target, and do
    // not get into the log.
    fake.setDevice([this, channel](quint8 forwardChannel, quint8 address, const QByteArray &pdu) {
        if (forwardChannel != channel)
            return exception(quint8(pdu.at(0)), targetFailedToRespond);
        return respond(address, pdu);
    });
}

QByteArray SimulatedCimModule::handle(const QByteArray &pdu)
{
    const quint8 code = quint8(pdu.at(0));
    // Comes before any decoding, so a write that is made to fail stores nothing and submits
    // nothing. Requests with other function codes do not use up the count.
    if (m_failuresLeft > 0 && code == m_failingCode) {
        --m_failuresLeft;
        return exception(code, m_exceptionCode);
    }
    const quint16 start = wordAt(pdu, 1);
    switch (code) {
    case readHolding:
        return readRegisters(code, m_holding, requestAreaStart, start, wordAt(pdu, 3));
    case readInput:
        if (start < replyAreaStart)
            return readPumpRegisters(start, wordAt(pdu, 3));
        // Done before the registers are read, so that the read that finds the reply due gets its
        // telegram and its sequence number together.
        showReplyWhenDue();
        return readRegisters(code, m_input, replyAreaStart, start, wordAt(pdu, 3));
    case writeSingle:
        if (pdu.size() != 5)
            return exception(code, illegalValue);
        return writeRegisters(code, start, { wordAt(pdu, 3) }, pdu);
    case writeMultiple: {
        const quint16 count = wordAt(pdu, 3);
        // The byte count and the PDU's real length must both fit the register count: 2 registers
        // need a byte count of 4 and 10 bytes in all. The values can then be read without running
        // past the end.
        if (count < 1 || count > 123 || pdu.size() < 6 || quint8(pdu.at(5)) != 2 * count
            || pdu.size() != 6 + 2 * count) {
            return exception(code, illegalValue);
        }
        QVector<quint16> values;
        for (int i = 0; i < count; ++i)
            values.append(wordAt(pdu, 6 + 2 * i));
        // The answer to a multiple write is the request's first five bytes: function code, start
        // and count.
        return writeRegisters(code, start, values, pdu.left(5));
    }
    default:
        return exception(code, illegalFunction);
    }
}

QByteArray SimulatedCimModule::readRegisters(quint8 code, const QVector<quint16> &area, int areaStart, quint16 start,
    quint16 count)
{
    if (count < 1 || count > 125)
        return exception(code, illegalValue);
    // The sum is an int and cannot wrap. In the reply area 1137 with a count of 1 ends at 1138 and
    // passes; a count of 2 is refused.
    if (start < areaStart || start + count > areaStart + areaSize)
        return exception(code, illegalAddress);
    QByteArray response(1, char(code));
    response.append(char(2 * count));
    for (int i = 0; i < count; ++i)
        appendWord(response, area.at(start - areaStart + i));
    return response;
}

QByteArray SimulatedCimModule::readPumpRegisters(quint16 start, quint16 count) const
{
    if (count < 1 || count > 125)
        return exception(readInput, illegalValue);
    QByteArray response(1, char(readInput));
    response.append(char(2 * count));
    for (int address = start; address < start + count; ++address) {
        const auto found = m_pumpInputs.constFind(address);
        // One gap refuses the whole read: 300 with a count of 2 is answered, with a count of 3 it
        // is not, as 302 is not scripted.
        if (found == m_pumpInputs.constEnd())
            return exception(readInput, illegalAddress);
        appendWord(response, *found);
    }
    return response;
}

QByteArray SimulatedCimModule::writeRegisters(quint8 code, quint16 start, const QVector<quint16> &values,
    const QByteArray &echo)
{
    if (start < requestAreaStart || start + values.size() > requestAreaStart + areaSize)
        return exception(code, illegalAddress);
    for (int i = 0; i < values.size(); ++i)
        m_holding[start - requestAreaStart + i] = values.at(i);
    // All values are stored by now, so a single write of sequence number and telegram submits the
    // new telegram. Writes that start further up just store. The number is not compared with the
    // last one: writing the same again submits again.
    if (start == requestAreaStart)
        submitRequest();
    return echo;
}

void SimulatedCimModule::submitRequest()
{
    const int length = m_holding.at(lengthOffset);
    QByteArray requestApdus;
    // The length counts destination and source as well, hence the 2: a length of 5 takes the three
    // registers 1004 to 1006. The area's end bounds the loop if the length is too large.
    for (int i = apduOffset; i < apduOffset + length - 2 && i < areaSize; ++i)
        requestApdus.append(char(m_holding.at(i)));
    m_requests.append(requestApdus);

    const QByteArray apdus = replyApdus(requestApdus);
    QVector<quint16> telegram;
    // Destination and source change places, as the reply goes back to the sender, unless a knob
    // sets them.
    telegram << m_announcedLength.value_or(quint16(apdus.size() + 2))
             << m_replyDestination.value_or(quint8(m_holding.at(sourceOffset)))
             << m_replySource.value_or(quint8(m_holding.at(destinationOffset)));
    for (const char byte : apdus)
        telegram << quint8(byte);
    // There is room for one reply: a request submitted before the last reply was shown replaces
    // it. The due time is fixed here, so a delay set later affects later requests.
    m_pending = PendingReply { m_holding.at(0), telegram, Util::Clock::now() + m_replyDelay };
}

QByteArray SimulatedCimModule::replyApdus(const QByteArray &requestApdus) const
{
    QList<QByteArray> answers;
    // Each APDU has two bytes of header, the class in the low five bits of the first and the
    // number of bytes that follow in the low six of the second. 0B 02 7B 7C asks class 11 for
    // items 123 and 124 and with the scripted values gets 0B 04 00 00 00 64.
    for (int position = 0; position + 2 <= requestApdus.size();) {
        const quint8 apduClass = quint8(requestApdus.at(position)) & 0x1F;
        const int idCount = quint8(requestApdus.at(position + 1)) & 0x3F;
        const QByteArray ids = requestApdus.mid(position + 2, idCount);
        position += 2 + idCount;

        QByteArray answer(1, char(apduClass));
        const auto acknowledge = m_acknowledgeCodes.constFind(apduClass);
        if (acknowledge != m_acknowledgeCodes.constEnd()) {
            // The code sits in the top two bits above a length of 0: code 2 gives 0x80.
            answer.append(char(*acknowledge << 6));
        } else {
            QByteArray data;
            for (const char id : ids)
                data.append(itemValue(apduClass, quint8(id)));
            answer.append(char(data.size() & 0x3F));
            answer.append(data);
        }
        answers.append(answer);
    }
    if (m_lastApduMissing && !answers.isEmpty())
        answers.removeLast();
    return answers.join();
}

QByteArray SimulatedCimModule::itemValue(quint8 apduClass, quint8 id) const
{
    const auto found = m_items.constFind(quint16((apduClass << 8) | id));
    return found != m_items.constEnd() ? *found : QByteArray(valueWidth(apduClass), '\0');
}

void SimulatedCimModule::showReplyWhenDue()
{
    // A frozen sequence number leaves the reply pending, so it shows at the first read after the
    // knob is released. Until then the registers keep the previous reply.
    if (!m_pending || m_sequenceFrozen || Util::Clock::now() < m_pending->due)
        return;
    const QVector<quint16> &telegram = m_pending->telegram;
    for (int i = 0; i < telegram.size() && lengthOffset + i < areaSize; ++i)
        m_input[lengthOffset + i] = telegram.at(i);
    // Overrides go in after the telegram, or its bytes would replace them. The sequence number
    // comes last and so wins over an override of 1069.
    for (auto it = m_replyRegisterOverrides.constBegin(); it != m_replyRegisterOverrides.constEnd(); ++it)
        setInputRegister(it.key(), it.value());
    m_input[0] = m_pending->sequence;
    m_pending.reset();
}

} // namespace TestSupport
