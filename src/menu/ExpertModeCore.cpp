#include "menu/ExpertModeCore.h"

#include <QTime>

namespace Menu {

ExpertModeCore::ExpertModeCore(QObject *parent)
    : QObject(parent)
    , m_timeoutTimer(this)
    , m_tickTimer(this)
{
    m_timeoutTimer.setObjectName(QStringLiteral("timeoutTimer"));
    m_timeoutTimer.setSingleShot(true);
    m_timeoutTimer.setInterval(timeoutMs);
    // The countdown on the panel follows it to the second; a coarse timer may stretch it.
    m_timeoutTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_timeoutTimer, &QTimer::timeout, this, &ExpertModeCore::onTimeoutExpired);
    m_tickTimer.setObjectName(QStringLiteral("tickTimer"));
    m_tickTimer.setSingleShot(false);
    m_tickTimer.setInterval(tickMs);
    connect(&m_tickTimer, &QTimer::timeout, this, &ExpertModeCore::onTimeoutTickExpired);
}

ExpertModeCore::~ExpertModeCore() = default;

void ExpertModeCore::setActive(bool on)
{
    if (on == m_active)
        return;
    m_active = on;
    if (on) {
        m_timeoutTimer.start(timeoutMs);
        m_tickTimer.start(tickMs);
    } else {
        m_timeoutTimer.stop();
        m_tickTimer.stop();
    }
    emit activeChanged(m_active);
    emit remainingTimeChanged();
}

QString ExpertModeCore::remainingTime() const
{
    if (!m_active)
        return QString();
    // The period is below an hour, so minutes and seconds say it all.
    return QTime(0, 0).addMSecs(qMax(0, m_timeoutTimer.remainingTime())).toString(QStringLiteral("mm:ss"));
}

void ExpertModeCore::onTimeoutExpired()
{
    setActive(false);
}

void ExpertModeCore::onTimeoutTickExpired()
{
    if (!m_active)
        m_tickTimer.stop();
    emit remainingTimeChanged();
}

} // namespace Menu
