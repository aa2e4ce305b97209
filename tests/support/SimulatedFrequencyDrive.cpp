/*
 * Runs a drive's state machine on top of a SimulatedEcFan, which holds the registers, scripted
 * faults and PDU handling. answer() first refreshes the motor frequency, lets the bank respond,
 * logs the request with its time, and finally applies an accepted command write. The state lives
 * in the status register itself, so setters, commands and register reads share one value.
 */
#include "support/SimulatedFrequencyDrive.h"

namespace TestSupport {

namespace {

// Keeps the bits that tell the states apart and drops the warning, remote and 0x0010 bits: 0x0237
// becomes 0x0027 and 0x0223 becomes 0x0023. State constants must be masked the same way before
// comparing.
constexpr quint16 stateMask = 0x006F;
constexpr quint16 faultBit = 0x0008;

bool isFault(quint16 status)
{
    return (status & faultBit) != 0;
}

} // namespace

QString SimulatedFrequencyDrive::Request::text() const
{
    if (request.functionCode == 0x06)
        return QStringLiteral("W %1=%2").arg(request.start).arg(request.values.value(0));
    if (request.functionCode == 0x03)
        return QStringLiteral("R %1x%2").arg(request.start).arg(request.count);
    return QStringLiteral("FC%1 %2").arg(request.functionCode).arg(request.start);
}

void SimulatedFrequencyDrive::setIdentification(const QByteArray &text)
{
    // Text "ABC" gives 0x4142 and 0x4300 followed by six zero words; characters after the
    // sixteenth are ignored.
    for (int i = 0; i < 8; ++i) {
        const quint8 high = 2 * i < text.size() ? quint8(text.at(2 * i)) : 0;
        const quint8 low = 2 * i + 1 < text.size() ? quint8(text.at(2 * i + 1)) : 0;
        m_bank.setHolding(quint16(identificationRegister + i), quint16((high << 8) | low));
    }
}

void SimulatedFrequencyDrive::setStatus(quint16 status)
{
    m_bank.setHolding(statusRegister, m_local ? quint16(status & ~remoteBit) : status);
}

void SimulatedFrequencyDrive::setLocal(bool local)
{
    // Must be set before setStatus(), which reads it to decide whether the remote bit survives.
    m_local = local;
    setStatus(local ? status() : quint16(status() | remoteBit));
}

void SimulatedFrequencyDrive::trip(quint16 code, bool persistent)
{
    m_faultPersistent = persistent;
    m_bank.setHolding(lastErrorRegister, code);
    setStatus(quint16((status() & warningBit) | fault));
}

void SimulatedFrequencyDrive::setWarning(quint16 code, bool active)
{
    m_bank.setHolding(lastWarningRegister, code);
    setStatus(active ? quint16(status() | warningBit) : quint16(status() & ~warningBit));
}

void SimulatedFrequencyDrive::enterState(quint16 state)
{
    // A warning outlives state changes: 0x02A1 going to switched on becomes 0x02A3.
    setStatus(quint16((status() & warningBit) | state));
}

// The CiA 402 state machine, driven by the control word.
void SimulatedFrequencyDrive::applyCommand(quint16 command)
{
    const quint16 state = status() & stateMask;
    // In a fault only the reset bit 0x80 has an effect, and a persistent fault ignores that too.
    if (isFault(status())) {
        if ((command & 0x80) && !m_faultPersistent)
            enterState(switchOnDisabled);
        return;
    }
    // Tested before the 7 pattern, which 0x0F also matches. 32783 is 0x800F and enables operation
    // from switched on; from ready to switch on it changes nothing, because the switch-on step
    // cannot be skipped.
    if ((command & 0x0F) == 0x0F) {
        if (state == (switchedOn & stateMask) || state == (operationEnabled & stateMask))
            enterState(operationEnabled);
    } else if ((command & 7) == 7) {
        // Also leads from operation enabled back to switched on. A drive that refuses keeps its
        // present state.
        if (!m_refusesSwitchOn && state != (switchOnDisabled & stateMask))
            enterState(switchedOn);
    } else if ((command & 7) == 6) {
        enterState(readyToSwitchOn);
    } else {
        enterState(switchOnDisabled);
    }
}

std::optional<QByteArray> SimulatedFrequencyDrive::answer(const QByteArray &pdu)
{
    // The motor follows the reference while operation is enabled and stands still otherwise.
    const bool running = (status() & stateMask) == (operationEnabled & stateMask) && !isFault(status());
    // Computed before the bank answers, so a frequency read sees the current state, while a
    // command or reference written by this request shows from the next request on.
    m_bank.setHolding(motorFrequencyRegister, running ? m_bank.holding(referenceRegister) : 0);
    const int before = m_bank.requests().size();
    const auto response = m_bank.answer(pdu);
    // The bank logs nothing for an empty PDU, so the drive's log must not grow then either.
    if (m_bank.requests().size() > before)
        m_requests.append({ m_bank.requests().constLast(), Util::Clock::now() });
    // Silence, an empty response or an exception leaves the drive state untouched.
    const bool accepted = response && !response->isEmpty() && !(quint8(response->at(0)) & 0x80);
    if (accepted && !m_requests.isEmpty()) {
        const SimulatedEcFan::Request &request = m_requests.constLast().request;
        if (request.functionCode == 0x06 && request.start == commandRegister)
            applyCommand(request.values.value(0));
    }
    return response;
}

QStringList SimulatedFrequencyDrive::log(int from) const
{
    QStringList texts;
    for (int i = from; i < m_requests.size(); ++i)
        texts << m_requests.at(i).text();
    return texts;
}

int SimulatedFrequencyDrive::indexOf(const QString &text, int from) const
{
    for (int i = from; i < m_requests.size(); ++i) {
        if (m_requests.at(i).text() == text)
            return i;
    }
    return -1;
}

} // namespace TestSupport
