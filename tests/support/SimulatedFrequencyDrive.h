#pragma once

#include "support/SimulatedEcFan.h"
#include "util/Clock.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace TestSupport {

// A frequency drive with the CiA 402 drive profile as a Modbus server: a bank of holding
// registers (function codes 0x03 and 0x06) whose status word follows the commands written to the
// control word, scripted faults, local mode, exceptions and silence, and a log of every request
// with the time of Util::Clock at which it came. Tests that use it link tavo_util.
class SimulatedFrequencyDrive
{
public:
    static constexpr quint8 serverAddress = 248;
    static constexpr quint16 identificationRegister = 3340;
    static constexpr quint16 statusRegister = 3201;
    static constexpr quint16 motorFrequencyRegister = 3202;
    static constexpr quint16 lastErrorRegister = 7121;
    static constexpr quint16 lastWarningRegister = 12890;
    static constexpr quint16 commandRegister = 8501;
    static constexpr quint16 referenceRegister = 8502;

    // Status words of the drive states, remote (bit 9 set).
    static constexpr quint16 switchOnDisabled = 0x0250;
    static constexpr quint16 readyToSwitchOn = 0x0221;
    static constexpr quint16 switchedOn = 0x0223;
    static constexpr quint16 operationEnabled = 0x0237;
    static constexpr quint16 fault = 0x0208;
    static constexpr quint16 warningBit = 0x0080;
    static constexpr quint16 remoteBit = 0x0200;

    struct Request
    {
        SimulatedEcFan::Request request;
        Util::Clock::TimePoint time;

        // "R 3201x1", "W 8501=32783".
        QString text() const;
    };

    // The identification as eight words of two characters each, zero-filled.
    void setIdentification(const QByteArray &text);
    void setHolding(quint16 address, quint16 value) { m_bank.setHolding(address, value); }
    quint16 holding(quint16 address) const { return m_bank.holding(address); }
    // A status word; local mode clears its remote bit.
    void setStatus(quint16 status);
    quint16 status() const { return m_bank.holding(statusRegister); }
    // Local mode: the remote bit stays clear, whatever the state.
    void setLocal(bool local);
    // Trips the drive with a fault code; a fault reset clears it unless it is persistent.
    void trip(quint16 code, bool persistent = false);
    void setWarning(quint16 code, bool active);
    // The drive stays ready to switch on when told to switch on.
    void setRefusesSwitchOn(bool refuses) { m_refusesSwitchOn = refuses; }
    SimulatedEcFan &bank() { return m_bank; }

    // The response PDU to a request PDU, or no value when the drive stays silent.
    std::optional<QByteArray> answer(const QByteArray &pdu);

    QList<Request> requests() const { return m_requests; }
    QStringList log(int from = 0) const;
    // Index of the first request from `from` on whose text is `text`, or -1.
    int indexOf(const QString &text, int from = 0) const;
    void clearLog() { m_requests.clear(); }

private:
    void applyCommand(quint16 command);
    void enterState(quint16 status);

    SimulatedEcFan m_bank;
    QList<Request> m_requests;
    bool m_local = false;
    bool m_faultPersistent = false;
    bool m_refusesSwitchOn = false;
};

} // namespace TestSupport
