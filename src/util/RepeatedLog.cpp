#include "util/RepeatedLog.h"

#include <QLoggingCategory>

namespace Util {

namespace {

// Beyond this many kinds in one condition (lines that carry a changing value), a new kind counts
// as a repeat: the log stays bounded however the lines vary.
constexpr int maxKinds = 32;

QString durationText(std::chrono::seconds duration)
{
    if (duration < std::chrono::minutes(1))
        return QStringLiteral("%1 s").arg(duration.count());
    return QStringLiteral("%1 min").arg(std::chrono::duration_cast<std::chrono::minutes>(duration).count());
}

} // namespace

RepeatedLog::RepeatedLog(const QLoggingCategory &category, std::chrono::seconds quietInterval,
    std::chrono::seconds reminderInterval)
    : m_category(category)
    , m_quietInterval(quietInterval)
    , m_reminderInterval(reminderInterval)
{
}

bool RepeatedLog::repeat(QtMsgType type, const QString &line)
{
    return repeat(type, line, line);
}

bool RepeatedLog::repeat(QtMsgType type, const QString &kind, const QString &line)
{
    const Clock::TimePoint now = Clock::now();
    if (m_endingSince && now - *m_endingSince >= m_quietInterval) {
        // Over long ago, though no success came to say so since: written before the new one starts.
        endAtOnce(m_endType, endLine(m_endLine));
    } else if (m_endingSince) {
        m_endingSince.reset();
        ++m_returns;
    }
    if (!m_kinds.contains(kind) && m_kinds.size() < maxKinds) {
        m_kinds.insert(kind);
        write(type, line);
    } else if (now - m_lastWritten >= m_reminderInterval) {
        write(type, reminder(line, now));
    } else {
        // Every try stays visible to whom asked for the category's debug lines.
        write(QtDebugMsg, line);
        ++m_unwritten;
        return false;
    }
    m_unwritten = 0;
    m_lastWritten = now;
    return true;
}

bool RepeatedLog::end(QtMsgType type, const QString &line)
{
    if (m_quietInterval == std::chrono::seconds::zero() || !m_reachedLog)
        return endAtOnce(type, line);
    const Clock::TimePoint now = Clock::now();
    if (!m_endingSince)
        m_endingSince = now;
    m_endType = type;
    m_endLine = line;
    if (now - *m_endingSince < m_quietInterval)
        return false;
    return endAtOnce(type, endLine(line));
}

QString RepeatedLog::endLine(const QString &line) const
{
    return m_returns > 0 ? QStringLiteral("%1 (%2)").arg(line, returnsText()) : line;
}

bool RepeatedLog::endAtOnce(QtMsgType type, const QString &line)
{
    const bool reachedLog = m_reachedLog;
    if (reachedLog)
        write(type, line);
    m_kinds.clear();
    m_unwritten = 0;
    m_reachedLog = false;
    m_endingSince.reset();
    m_returns = 0;
    return reachedLog;
}

void RepeatedLog::write(QtMsgType type, const QString &line)
{
    if (!m_category.isEnabled(type))
        return;
    m_reachedLog = true;
    if (m_writer) {
        m_writer(type, line);
        return;
    }
    const QMessageLogger logger(nullptr, 0, nullptr, m_category.categoryName());
    switch (type) {
    case QtDebugMsg:
        logger.debug(m_category).noquote() << line;
        break;
    case QtInfoMsg:
        logger.info(m_category).noquote() << line;
        break;
    case QtWarningMsg:
        logger.warning(m_category).noquote() << line;
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        logger.critical(m_category).noquote() << line;
        break;
    }
}

// This try and the ones since the last line written.
QString RepeatedLog::reminder(const QString &line, Clock::TimePoint now) const
{
    const QString count = QStringLiteral("still failing: %1 tries in %2")
                              .arg(m_unwritten + 1)
                              .arg(durationText(std::chrono::duration_cast<std::chrono::seconds>(now - m_lastWritten)));
    return QStringLiteral("%1 (%2)").arg(line, m_returns > 0 ? count + QStringLiteral(", ") + returnsText() : count);
}

QString RepeatedLog::returnsText() const
{
    return QStringLiteral("back %1 times within %2 of working again").arg(m_returns).arg(durationText(m_quietInterval));
}

} // namespace Util
