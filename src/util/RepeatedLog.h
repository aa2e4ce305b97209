#pragma once

#include "util/Clock.h"

#include <QSet>
#include <QString>
#include <QtGlobal>

#include <chrono>

class QLoggingCategory;

namespace Util {

// The log of a condition that a retry loop meets again and again: a port that keeps cycling
// between its states, a peer that refuses frame after frame, a store that keeps failing. While
// the condition lasts, each kind of line is written the first time it comes and only counted
// after that (written at debug level); at most one reminder with the count goes out per reminder
// interval. The end of the condition is written only when something of it was, so that a retry
// loop's every try does not reach the log. Time comes from Util::Clock. Not thread-safe: one owner
// uses it.
class RepeatedLog
{
public:
    static constexpr std::chrono::minutes defaultReminderInterval { 5 };

    // The category must outlive the log (the categories of util/Logging.h live for the process).
    explicit RepeatedLog(const QLoggingCategory &category,
        std::chrono::seconds reminderInterval = defaultReminderInterval);

    // One try that meets the condition. The line is written when no line of its kind has come
    // since the condition began; the kind is the line itself unless given, so that lines that
    // differ only in the state they name count as the same try. True when something was written
    // (the line or a reminder).
    bool repeat(QtMsgType type, const QString &line);
    bool repeat(QtMsgType type, const QString &kind, const QString &line);
    // The condition is over: the line is written when a line of the condition reached the log
    // (a condition tried at debug level ends there too), and the next try starts a new
    // condition. True when it was written.
    bool end(QtMsgType type, const QString &line);
    bool isLasting() const { return !m_kinds.isEmpty(); }

private:
    void write(QtMsgType type, const QString &line);
    QString reminder(const QString &line, Clock::TimePoint now) const;

    const QLoggingCategory &m_category;
    std::chrono::seconds m_reminderInterval;
    // The kinds of line written while the condition lasts.
    QSet<QString> m_kinds;
    bool m_reachedLog = false;
    // Tries since the last line written, and when that was.
    int m_unwritten = 0;
    Clock::TimePoint m_lastWritten;
};

} // namespace Util
