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

RepeatedLog::RepeatedLog(const QLoggingCategory &category, std::chrono::seconds reminderInterval)
    : m_category(category)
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
    const bool reachedLog = m_reachedLog;
    if (reachedLog)
        write(type, line);
    m_kinds.clear();
    m_unwritten = 0;
    m_reachedLog = false;
    return reachedLog;
}

void RepeatedLog::write(QtMsgType type, const QString &line)
{
    if (!m_category.isEnabled(type))
        return;
    m_reachedLog = true;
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
    return QStringLiteral("%1 (still failing: %2 tries in %3)")
        .arg(line)
        .arg(m_unwritten + 1)
        .arg(durationText(std::chrono::duration_cast<std::chrono::seconds>(now - m_lastWritten)));
}

} // namespace Util
