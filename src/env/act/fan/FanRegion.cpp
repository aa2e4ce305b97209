/*
 * Keeps the books of one register region: when its refresh falls due, whether a transfer is
 * requested and how the last ones went. It runs no transfer itself; the outcome is reported to it
 * through countError() or registerSuccess().
 */
#include "env/act/fan/FanRegion.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace Env::Act::Fan {

FanRegion::FanRegion(int kind, const QString &name, const QModbusDataUnit &unit, int refreshMs, bool secret)
    : m_kind(kind)
    , m_name(name)
    , m_unit(unit)
    , m_refreshMs(refreshMs)
    , m_secret(secret)
    , m_timer(std::chrono::milliseconds(refreshMs))
    , m_lastSuccess(QDateTime::currentDateTime())
{
    if (refreshMs != 0)
        m_timer.start();
    // An input region is due at once and holds the filler, so values not read yet can be told from
    // real ones.
    if (kind == 0) {
        m_due = true;
        m_unit.setValues(QVector<quint16>(m_unit.valueCount(), fillValue));
    }
}

FanRegion::~FanRegion() = default;

QString FanRegion::valuesText() const
{
    if (m_secret)
        return QStringLiteral("<redacted>");
    QStringList texts;
    for (const quint16 value : m_unit.values())
        texts << QString::number(value);
    return QLatin1Char('[') + texts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

void FanRegion::setStatusFlag(bool requested)
{
    // Only the change to requested is announced; a repeated request stays silent.
    const bool isNew = requested && !m_requested;
    m_requested = requested;
    if (isNew)
        emit this->requested();
}

std::optional<qint64> FanRegion::msUntilDue(Util::Clock::TimePoint now) const
{
    if (m_refreshMs == 0 || m_timer.state() != Util::Timer<std::chrono::milliseconds>::Running)
        return std::nullopt;
    // Rounded up, so that a wait of this length does not end early: 0.3 ms left gives 1.
    const auto left = m_timer.startTime() + m_timer.duration() - now;
    return std::max<qint64>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

void FanRegion::countError()
{
    if (m_errorCount < std::numeric_limits<int>::max())
        ++m_errorCount;
    m_result = Error;
}

void FanRegion::registerSuccess()
{
    m_errorCount = 0;
    m_lastSuccess = QDateTime::currentDateTime();
    m_result = Ok;
}

} // namespace Env::Act::Fan
