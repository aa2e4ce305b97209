#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QProcessEnvironment;
class QRegularExpression;

namespace TestSupport {

// The log of a program that a test started, read as a stream that lags: the program writes its
// log from a thread of its own, so a line comes a moment after the program has acted on it (after
// the Modbus answer that follows it, after the panel's next page). With addTo() in the program's
// environment every line is stamped with the moment it was logged, on the monotonic clock that the
// test shares with the program:
// - mark() takes a moment; a line logged after it is "since" the mark wherever it lands, so a late
//   line from before the mark is never taken for one that came after it;
// - waitFor() waits for a line the test expects, with a deadline that a loaded machine meets;
// - between() counts what was logged within a window once the stream has caught up with its end.
// The waits run the event loop, which brings the program's output. Texts come without their stamps.
// A moment of the monotonic clock in milliseconds; the default is before every line.
struct LogMark
{
    qint64 ms = -1;
};

class ProgramLog
{
public:
    using Mark = LogMark;
    using Match = std::function<bool(const QString &line)>;

    // A line on its way reaches the test within this time on a loaded machine.
    static constexpr int defaultWaitMs = 30000;
    // A stream that has taken nothing for this long holds no line logged before it went still.
    static constexpr int settleMs = 3000;

    // Qt's format with the moment of logging in front of every line.
    static void addTo(QProcessEnvironment &environment);
    // Lines that match the expression.
    static Match matching(const QRegularExpression &expression);
    // The moment now, returned once the clock has gone past it, so that whatever the test does
    // next is logged with a later stamp.
    static Mark mark();

    // Takes what the program wrote, in any pieces.
    void append(const QByteArray &output);
    void clear();

    // The whole log so far, without stamps.
    const QString &text() const { return m_text; }
    // The lines logged since the mark that contain the fragment (every line for an empty one).
    QStringList lines(Mark since = {}, const QString &fragment = {}) const;
    QStringList lines(Mark since, const Match &match) const;
    int count(const QString &fragment, Mark since = {}) const;
    int count(const Match &match, Mark since = {}) const;

    // The first line since the mark that contains the fragment, waited for; null when none came.
    QString waitFor(const QString &fragment, Mark since = {}, int timeoutMs = defaultWaitMs);
    QString waitFor(const Match &match, Mark since = {}, int timeoutMs = defaultWaitMs);
    // Whether count lines since the mark contain the fragment, waited for; more are not waited out.
    bool waitForCount(const QString &fragment, int count, Mark since = {}, int timeoutMs = defaultWaitMs);
    bool waitForCount(const Match &match, int count, Mark since = {}, int timeoutMs = defaultWaitMs);
    // Whether the line that the program logs right after READY=1 has come: every line of the start
    // is in the log then.
    bool waitForReady(int timeoutMs = defaultWaitMs);
    // The lines logged after start and up to end that contain the fragment, once every line logged
    // up to end has come: a later one has, or the stream has been still for settleMs.
    QStringList between(Mark start, Mark end, const QString &fragment = {});
    QStringList between(Mark start, Mark end, const Match &match);
    // The same up to now.
    QStringList between(Mark start, const QString &fragment = {}) { return between(start, mark(), fragment); }
    QStringList between(Mark start, const Match &match) { return between(start, mark(), match); }

private:
    struct Line
    {
        qint64 ms;
        QString text;
    };

    void takeLine(const QByteArray &raw);
    bool caughtUp(Mark end) const;

    QVector<Line> m_lines;
    QString m_text;
    QByteArray m_partial;
    qint64 m_grownAtMs = 0;
};

} // namespace TestSupport
