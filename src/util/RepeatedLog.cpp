#include "util/RepeatedLog.h"

#include "util/ClockJumpNotifier.h"

#include <QAbstractEventDispatcher>
#include <QLoggingCategory>
#include <QTimer>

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

RepeatedLog::RepeatedLog(RepeatedLog &&other) noexcept
    : m_category(other.m_category)
    , m_writer(std::move(other.m_writer))
    , m_quietInterval(other.m_quietInterval)
    , m_reminderInterval(other.m_reminderInterval)
    , m_condition(std::move(other.m_condition))
    , m_quietTimer(std::move(other.m_quietTimer))
{
    // Only this log ends the condition now.
    other.m_condition = {};
    // The timer's slot must reach this log, not the one moved from.
    if (m_quietTimer) {
        m_quietTimer->disconnect(m_quietTimer.get());
        connectQuietTimer();
    }
}

RepeatedLog::~RepeatedLog()
{
    // An owner that goes within the quiet interval (a pass that ends) leaves no condition open.
    if (m_condition.endingSince)
        endAtOnce(m_condition.endType, endLine(m_condition.endLine));
}

bool RepeatedLog::repeat(QtMsgType type, const QString &line)
{
    return repeat(type, line, line);
}

bool RepeatedLog::repeat(QtMsgType type, const QString &kind, const QString &line)
{
    const Clock::TimePoint now = Clock::now();
    if (m_condition.endingSince && now - *m_condition.endingSince >= m_quietInterval) {
        // Over long ago, though no success came to say so since: written before the new one starts.
        endAtOnce(m_condition.endType, endLine(m_condition.endLine));
    } else if (m_condition.endingSince) {
        m_condition.endingSince.reset();
        ++m_condition.returns;
        stopQuietTimer();
    }
    if (!m_condition.kinds.contains(kind) && m_condition.kinds.size() < maxKinds) {
        m_condition.kinds.insert(kind);
        write(type, line);
    } else if (now - m_condition.lastWritten >= m_reminderInterval) {
        write(type, reminder(line, now));
    } else {
        // Every try stays visible to whom asked for the category's debug lines.
        write(QtDebugMsg, line);
        ++m_condition.unwritten;
        return false;
    }
    m_condition.unwritten = 0;
    m_condition.lastWritten = now;
    return true;
}

bool RepeatedLog::end(QtMsgType type, const QString &line)
{
    if (m_quietInterval == std::chrono::seconds::zero() || !m_condition.reachedLog)
        return endAtOnce(type, line);
    const Clock::TimePoint now = Clock::now();
    if (!m_condition.endingSince)
        m_condition.endingSince = now;
    m_condition.endType = type;
    m_condition.endLine = line;
    const Clock::TimePoint::duration left = m_quietInterval - (now - *m_condition.endingSince);
    if (left > Clock::TimePoint::duration::zero()) {
        awaitQuietEnd(left);
        return false;
    }
    return endAtOnce(type, endLine(line));
}

QString RepeatedLog::endLine(const QString &line) const
{
    return m_condition.returns > 0 ? QStringLiteral("%1 (%2)").arg(line, returnsText()) : line;
}

bool RepeatedLog::endAtOnce(QtMsgType type, const QString &line)
{
    const bool reachedLog = m_condition.reachedLog;
    if (reachedLog)
        write(type, line);
    m_condition = {};
    stopQuietTimer();
    return reachedLog;
}

void RepeatedLog::awaitQuietEnd(Clock::TimePoint::duration left)
{
    if (!m_quietTimer) {
        // No timer runs in a thread without an event loop; there the owner's next call ends it.
        if (!QAbstractEventDispatcher::instance())
            return;
        m_quietTimer = std::make_unique<QTimer>();
        m_quietTimer->setSingleShot(true);
        QTimer *timer = m_quietTimer.get();
        // A test that moves the manual clock on has the end looked at on the move.
        QObject::connect(
            &ClockJumpNotifier::instance(), &ClockJumpNotifier::jumped, timer,
            [timer] {
                if (timer->isActive())
                    timer->start(0);
            },
            Qt::QueuedConnection);
        connectQuietTimer();
    }
    if (!m_quietTimer->isActive())
        m_quietTimer->start(std::chrono::ceil<std::chrono::milliseconds>(left));
}

void RepeatedLog::connectQuietTimer()
{
    // Still too early (the timer is coarse, or the clock manual), end() waits on for the rest.
    QObject::connect(m_quietTimer.get(), &QTimer::timeout, m_quietTimer.get(), [this] {
        if (m_condition.endingSince)
            end(m_condition.endType, m_condition.endLine);
    });
}

void RepeatedLog::stopQuietTimer()
{
    if (m_quietTimer)
        m_quietTimer->stop();
}

void RepeatedLog::write(QtMsgType type, const QString &line)
{
    if (!m_category.isEnabled(type))
        return;
    m_condition.reachedLog = true;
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
    const QString count
        = QStringLiteral("still failing: %1 tries in %2")
              .arg(m_condition.unwritten + 1)
              .arg(durationText(std::chrono::duration_cast<std::chrono::seconds>(now - m_condition.lastWritten)));
    return QStringLiteral("%1 (%2)").arg(line,
        m_condition.returns > 0 ? count + QStringLiteral(", ") + returnsText() : count);
}

QString RepeatedLog::returnsText() const
{
    return QStringLiteral("back %1 times within %2 of working again")
        .arg(m_condition.returns)
        .arg(durationText(m_quietInterval));
}

} // namespace Util
