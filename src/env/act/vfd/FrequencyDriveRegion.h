#pragma once

#include "env/act/vfd/RegionName.h"

#include <QModbusDataUnit>
#include <QObject>
#include <QTimer>

namespace Env::Act::Vfd {

// One block of holding registers of a frequency drive: its words, its refresh period and timer,
// its request flags and the outcome of its last execution.
class FrequencyDriveRegion : public QObject
{
    Q_OBJECT

public:
    enum RegionExecState {
        Ok = 0,
        Error = 1,
        Executing = 2,
        NotExecuted = 3,
    };
    Q_ENUM(RegionExecState)

    // Exception code of an execution that failed without a Modbus exception.
    static constexpr int noException = 255;
    // Failed executions in a row after which a region is given up.
    static constexpr int errorLimit = 5;

    // A refresh period below 1 ms is no periodic refresh.
    FrequencyDriveRegion(RegionName::Id id, int firstRegister, quint16 words, qint64 refreshPeriod,
        QObject *parent = nullptr);
    ~FrequencyDriveRegion() override;

    RegionName::Id id() const { return m_id; }
    const QModbusDataUnit &dataUnit() const { return m_dataUnit; }
    QModbusDataUnit &dataUnit() { return m_dataUnit; }
    qint64 refreshPeriod() const { return m_refreshPeriod; }

    bool refreshDue() const { return m_refreshDue; }
    void setRefreshDue(bool due) { m_refreshDue = due; }
    bool writePending() const { return m_writePending; }
    void setWritePending(bool pending) { m_writePending = pending; }
    bool changed() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }

    RegionExecState execState() const { return m_execState; }
    int exceptionCode() const { return m_exceptionCode; }
    void setExecState(RegionExecState state, int exceptionCode);

    int errorCount() const { return m_errorCount; }
    bool errorLimitReached() const { return m_errorCount >= errorLimit; }
    void clearErrorCount() { m_errorCount = 0; }
    // One more failure in a row; the count stops at the limit.
    void countError();

    // Restarts the refresh timer of a region with a period.
    void startRefreshTimer();
    // Until the periodic refresh falls due: 0 when due, -1 without a periodic refresh.
    qint64 msUntilRefresh() const;

public slots:
    void refreshTimerExpired();

private:
    RegionName::Id m_id;
    QModbusDataUnit m_dataUnit;
    qint64 m_refreshPeriod;
    QTimer m_refreshTimer;
    bool m_refreshDue = false;
    bool m_writePending = false;
    bool m_changed = false;
    RegionExecState m_execState = NotExecuted;
    int m_exceptionCode = noException;
    int m_errorCount = 0;
};

} // namespace Env::Act::Vfd
