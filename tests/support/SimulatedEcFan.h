#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace TestSupport {

// An EC fan as a Modbus server behind a gateway channel: two register banks (input and holding
// registers, addressed as the fan's documentation numbers them), the request codes 0x03, 0x04,
// 0x06 and 0x10, scripted faults and a log of every request it received. Unset registers read 0.
class SimulatedEcFan
{
public:
    enum class Fault {
        // Answers with an exception (the code given with the fault).
        Exception,
        // Does not answer; the gateway reports that the target failed to respond.
        Silence,
        // Answers a read with one register less than asked for.
        WrongCount,
    };

    struct Request
    {
        quint8 functionCode = 0;
        quint16 start = 0;
        quint16 count = 0;
        QVector<quint16> values;
        bool answered = true;

        // "H D170x1", "I D010x3", "W6 D001=32000", "W16 D15C=[1,64000,100]".
        QString text() const;
    };

    // A standard EC fan that identifies itself: motor type 1001, version 2, identification 5,
    // maximum speed 1400 rpm.
    void identifyAsStandardFan();
    void setHolding(quint16 address, quint16 value) { m_holding[address] = value; }
    quint16 holding(quint16 address) const { return m_holding.value(address); }
    void setInput(quint16 address, quint16 value) { m_input[address] = value; }

    // The next `times` requests with that function code and start address get the fault; a
    // negative count makes it permanent.
    void addFault(quint8 functionCode, quint16 start, Fault fault, int times = -1, quint8 exceptionCode = 0x02);
    // Every request gets the fault until the faults are cleared.
    void setSilent(bool silent) { m_silent = silent; }
    void clearFaults();

    // The response PDU to a request PDU, or no value when the fan stays silent.
    std::optional<QByteArray> answer(const QByteArray &pdu);

    QList<Request> requests() const { return m_requests; }
    // The texts of the requests, optionally only those from an index on.
    QStringList log(int from = 0) const;
    void clearLog() { m_requests.clear(); }

private:
    struct ScriptedFault
    {
        quint8 functionCode;
        quint16 start;
        Fault fault;
        int times;
        quint8 exceptionCode;
    };

    std::optional<Fault> takeFault(const Request &request, quint8 *exceptionCode);
    QByteArray readAnswer(const Request &request, const QHash<quint16, quint16> &bank, bool shortOne) const;

    QHash<quint16, quint16> m_holding;
    QHash<quint16, quint16> m_input;
    QList<ScriptedFault> m_faults;
    bool m_silent = false;
    QList<Request> m_requests;
};

} // namespace TestSupport
