#pragma once

#include "util/Timer.h"

#include <QDateTime>
#include <QModbusDataUnit>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

namespace Env::Act::Fan {

// One register region of an EC fan: a Modbus data unit with its refresh period and timer, its
// request flags and the outcome of its last request.
class FanRegion : public QObject
{
    Q_OBJECT

public:
    // What an input region holds until its first successful read.
    static constexpr quint16 fillValue = 0xAA55;

    enum Result {
        Ok = 0,
        Error = 1,
        Pending = 2,
    };

    // Kind 0 input registers, 1 holding registers. A refresh period of 0 is no periodic refresh.
    FanRegion(int kind, const QString &name, const QModbusDataUnit &unit, int refreshMs, bool secret = false);
    ~FanRegion() override;

    int kind() const { return m_kind; }
    QString name() const { return m_name; }
    bool isSecret() const { return m_secret; }
    const QModbusDataUnit &dataUnit() const { return m_unit; }
    QModbusDataUnit &dataUnit() { return m_unit; }
    int refreshMs() const { return m_refreshMs; }
    Util::Timer<std::chrono::milliseconds> &timer() { return m_timer; }
    const Util::Timer<std::chrono::milliseconds> &timer() const { return m_timer; }

    // The values for a log line; "<redacted>" for a secret region.
    QString valuesText() const;

    bool isDue() const { return m_due; }
    void setDue(bool due) { m_due = due; }
    bool isRequested() const { return m_requested; }
    // Asks for a transfer at the next chance; announces a new request.
    void setStatusFlag(bool requested);
    bool isDueOrRequested() const { return m_due || m_requested; }
    bool isChanged() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }

    int result() const { return m_result; }
    void setResult(int result) { m_result = result; }
    int errorCount() const { return m_errorCount; }
    // One more failed request in a row, saturating.
    void countError();
    // A successful request: error count 0, result ok, time of last success now.
    void registerSuccess();
    QDateTime lastSuccess() const { return m_lastSuccess; }

    // Milliseconds until the refresh period runs out (0 when it has), no value without a
    // running refresh timer.
    std::optional<qint64> msUntilDue(Util::Clock::TimePoint now) const;

signals:
    void InputUpdated();
    void requested();

private:
    int m_kind;
    QString m_name;
    QModbusDataUnit m_unit;
    int m_refreshMs;
    bool m_secret;
    Util::Timer<std::chrono::milliseconds> m_timer;
    bool m_due = false;
    bool m_requested = false;
    bool m_changed = false;
    int m_result = Ok;
    int m_errorCount = 0;
    QDateTime m_lastSuccess;
};

} // namespace Env::Act::Fan
