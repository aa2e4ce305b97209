/*
 * Keeps the refresh schedule and the failure count of one register block. The single-shot timer
 * only raises the due flag; the flag then stays up until setRefreshDue lowers it, since restarting
 * the timer leaves it untouched.
 */
#include "env/act/vfd/FrequencyDriveRegion.h"

#include <QVector>

namespace Env::Act::Vfd {

FrequencyDriveRegion::FrequencyDriveRegion(RegionName::Id id, int firstRegister, quint16 words, qint64 refreshPeriod,
    QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_dataUnit(QModbusDataUnit::HoldingRegisters, firstRegister, QVector<quint16>(words, 0))
    , m_refreshPeriod(refreshPeriod)
{
    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, &FrequencyDriveRegion::refreshTimerExpired);
    startRefreshTimer();
}

FrequencyDriveRegion::~FrequencyDriveRegion() = default;

void FrequencyDriveRegion::setExecState(RegionExecState state, int exceptionCode)
{
    m_execState = state;
    m_exceptionCode = exceptionCode;
}

void FrequencyDriveRegion::countError()
{
    if (m_errorCount < errorLimit)
        ++m_errorCount;
}

void FrequencyDriveRegion::startRefreshTimer()
{
    if (m_refreshPeriod >= 1)
        m_refreshTimer.start(int(m_refreshPeriod));
}

qint64 FrequencyDriveRegion::msUntilRefresh() const
{
    if (m_refreshPeriod < 1)
        return -1;
    // A stopped timer counts as due even while the flag is down. With a running timer, a 1000 ms
    // period started 300 ms ago gives about 700.
    if (m_refreshDue || !m_refreshTimer.isActive())
        return 0;
    return m_refreshTimer.remainingTime();
}

void FrequencyDriveRegion::refreshTimerExpired()
{
    m_refreshDue = true;
}

} // namespace Env::Act::Vfd
