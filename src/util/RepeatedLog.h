#pragma once

#include "util/Clock.h"

#include <QSet>
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <optional>

class QLoggingCategory;

namespace Util {

// The log of a condition that a retry loop meets again and again: a port that keeps cycling
// between its states, a peer that refuses frame after frame, a store that keeps failing. While
// the condition lasts, each kind of line is written the first time it comes and only counted
// after that (written at debug level); at most one reminder with the count goes out per reminder
// interval. The end of the condition is written only when something of it was, so that a retry
// loop's every try does not reach the log. With a quiet interval, a condition that comes back within
// it after its end is the same condition: a link that drops and returns every few seconds gives one
// line when it starts, the reminders with the count, and one end line once it has stayed away for
// the quiet interval. Time comes from Util::Clock. Not thread-safe: one owner uses it.
class RepeatedLog
{
public:
    static constexpr std::chrono::minutes defaultReminderInterval { 5 };
    // How long a condition must stay away to be over (the TCP endpoint's bad traffic uses it too).
    static constexpr std::chrono::seconds defaultQuietInterval { 60 };

    // The category must outlive the log (the categories of util/Logging.h live for the process).
    // Without a quiet interval the end comes with the first end().
    explicit RepeatedLog(const QLoggingCategory &category,
        std::chrono::seconds quietInterval = std::chrono::seconds::zero(),
        std::chrono::seconds reminderInterval = defaultReminderInterval);

    // One try that meets the condition. The line is written when no line of its kind has come
    // since the condition began; the kind is the line itself unless given, so that lines that
    // differ only in the state they name count as the same try. True when something was written
    // (the line or a reminder).
    bool repeat(QtMsgType type, const QString &line);
    bool repeat(QtMsgType type, const QString &kind, const QString &line);
    // The condition is over: the line is written when a line of the condition reached the log
    // (a condition tried at debug level ends there too), and the next try starts a new
    // condition. With a quiet interval, the owner calls it at every success: the end line comes with
    // the first call once the quiet interval has passed since the first of them without a try
    // between; until then the condition still lasts. True when it was written.
    bool end(QtMsgType type, const QString &line);
    // The same at once, whatever the quiet interval: for a condition ended on purpose.
    bool endAtOnce(QtMsgType type, const QString &line);
    bool isLasting() const { return !m_kinds.isEmpty(); }

    // The lines go to the writer instead of Qt's logging, for a log kept inside a message handler
    // (Qt does not hand a message logged there to the handler again). The category still says
    // which levels are written.
    using Writer = std::function<void(QtMsgType type, const QString &line)>;
    void setWriter(Writer writer) { m_writer = std::move(writer); }

private:
    void write(QtMsgType type, const QString &line);
    QString reminder(const QString &line, Clock::TimePoint now) const;
    QString returnsText() const;
    QString endLine(const QString &line) const;

    const QLoggingCategory &m_category;
    Writer m_writer;
    std::chrono::seconds m_quietInterval;
    std::chrono::seconds m_reminderInterval;
    // The kinds of line written while the condition lasts.
    QSet<QString> m_kinds;
    bool m_reachedLog = false;
    // Tries since the last line written, and when that was.
    int m_unwritten = 0;
    Clock::TimePoint m_lastWritten;
    // Since the first end() that the quiet interval holds back, and how often the condition came back
    // within the quiet interval.
    std::optional<Clock::TimePoint> m_endingSince;
    QtMsgType m_endType = QtInfoMsg;
    QString m_endLine;
    int m_returns = 0;
};

} // namespace Util
