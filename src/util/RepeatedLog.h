#pragma once

#include "util/Clock.h"

#include <QSet>
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QLoggingCategory;
class QTimer;

namespace Util {

// The log of a condition that a retry loop meets again and again: a port that keeps cycling
// between its states, a peer that refuses frame after frame, a store that keeps failing. While
// the condition lasts, each kind of line is written the first time it comes and only counted
// after that (written at debug level); at most one reminder with the count goes out per reminder
// interval. The end of the condition is written only when something of it was, so that a retry
// loop's every try does not reach the log. With a quiet interval, a condition that comes back within
// it after its end is the same condition: a link that drops and returns every few seconds gives one
// line when it starts, the reminders with the count, and one end line once it has stayed away for
// the quiet interval, also when its owner calls no more meanwhile (a timer of the owner's thread
// writes it). Time comes from Util::Clock. Not thread-safe: one owner uses it, and with a quiet
// interval in one thread, where its timer runs.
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
    RepeatedLog(RepeatedLog &&other) noexcept;
    // Writes an end line that the quiet interval still holds back.
    ~RepeatedLog();

    // One try that meets the condition. The line is written when no line of its kind has come
    // since the condition began; the kind is the line itself unless given, so that lines that
    // differ only in the state they name count as the same try. True when something was written
    // (the line or a reminder).
    bool repeat(QtMsgType type, const QString &line);
    bool repeat(QtMsgType type, const QString &kind, const QString &line);
    // The condition is over: the line is written when a line of the condition reached the log
    // (a condition tried at debug level ends there too), and the next try starts a new
    // condition. With a quiet interval, the end line comes once the quiet interval has passed since
    // the first end() without a try in between, from a later end() or from the log's timer in the
    // thread of that first end() (in a thread without an event loop only from a later call); until
    // then the condition still lasts. True when it was written.
    bool end(QtMsgType type, const QString &line);
    // The same at once, whatever the quiet interval: for a condition ended on purpose.
    bool endAtOnce(QtMsgType type, const QString &line);
    bool isLasting() const { return !m_condition.kinds.isEmpty(); }

    // The lines go to the writer instead of Qt's logging, for a log kept inside a message handler
    // (Qt does not hand a message logged there to the handler again). The category still says
    // which levels are written.
    using Writer = std::function<void(QtMsgType type, const QString &line)>;
    void setWriter(Writer writer) { m_writer = std::move(writer); }

private:
    struct Condition
    {
        // The kinds of line written while the condition lasts.
        QSet<QString> kinds;
        bool reachedLog = false;
        // Tries since the last line written, and when that was.
        int unwritten = 0;
        Clock::TimePoint lastWritten;
        // Since the first end() that the quiet interval holds back, with the end line it gave, and how
        // often the condition came back within the quiet interval.
        std::optional<Clock::TimePoint> endingSince;
        QtMsgType endType = QtInfoMsg;
        QString endLine;
        int returns = 0;
    };

    void write(QtMsgType type, const QString &line);
    QString reminder(const QString &line, Clock::TimePoint now) const;
    QString returnsText() const;
    QString endLine(const QString &line) const;
    // Wakes the log when the quiet interval of the held-back end has passed.
    void awaitQuietEnd(Clock::TimePoint::duration left);
    void connectQuietTimer();
    void stopQuietTimer();

    const QLoggingCategory &m_category;
    Writer m_writer;
    std::chrono::seconds m_quietInterval;
    std::chrono::seconds m_reminderInterval;
    Condition m_condition;
    // Made at the first end that the quiet interval holds back, in the thread of that call.
    std::unique_ptr<QTimer> m_quietTimer;
};

} // namespace Util
