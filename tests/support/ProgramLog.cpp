/*
 * Turns a program's raw output into lines with a moment on the test's clock, and searches them.
 * append() cuts the output at newlines, takeLine() stores stamp and text, and lines() filters them
 * by mark. The waitFor functions repeat that filter until it finds enough or time runs out, while
 * between() first waits until caughtUp() holds for the end of its window.
 */
#include "support/ProgramLog.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <chrono>
#include <thread>

namespace TestSupport {

namespace {

// Takes the seconds, exactly three digits of milliseconds and the text. It must fit the pattern
// that addTo() sets, or lines count as unstamped.
const QRegularExpression stampedLine(QStringLiteral("^ *(\\d+)\\.(\\d{3}) (.*)$"));
// The stamp holds the milliseconds in 32 bits; the test's clock tells which lap they are in.
constexpr qint64 lapMs = qint64(1) << 32;

qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The stamp's milliseconds on the test's clock, in the lap nearest to now.
qint64 unwrapped(qint64 stampMs)
{
    const qint64 now = nowMs();
    // Just after a wrap, with now at lapMs + 5, a stamp of lapMs - 6 first lands at 2 * lapMs - 6.
    // That is over half a lap ahead, so one lap is taken off and the line lies 11 ms back.
    const qint64 candidate = now - now % lapMs + stampMs % lapMs;
    return candidate > now + lapMs / 2 ? candidate - lapMs : candidate;
}

ProgramLog::Match containing(const QString &fragment)
{
    return [fragment](const QString &line) { return line.contains(fragment); };
}

// The program logs it right after it has told systemd READY=1.
const QString readyLine = QStringLiteral("daemon is READY now");

} // namespace

void ProgramLog::addTo(QProcessEnvironment &environment)
{
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"),
        QStringLiteral("%{time boot} %{if-category}%{category}: %{endif}%{message}"));
}

ProgramLog::Match ProgramLog::matching(const QRegularExpression &expression)
{
    return [expression](const QString &line) { return expression.match(line).hasMatch(); };
}

ProgramLog::Mark ProgramLog::mark()
{
    const qint64 moment = nowMs();
    // lines() takes only stamps greater than the mark, so a line logged in the mark's own
    // millisecond would be missed.
    while (nowMs() <= moment)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    return { moment };
}

void ProgramLog::append(const QByteArray &output)
{
    // An empty piece must not renew m_grownAtMs, from which caughtUp() measures the silence.
    if (output.isEmpty())
        return;
    m_grownAtMs = nowMs();
    // A piece may end inside a line: "ab\ncd" yields "ab" and keeps "cd" until its newline comes.
    m_partial += output;
    int start = 0;
    for (int end = m_partial.indexOf('\n'); end >= 0; end = m_partial.indexOf('\n', start)) {
        takeLine(m_partial.mid(start, end - start));
        start = end + 1;
    }
    m_partial.remove(0, start);
}

void ProgramLog::takeLine(const QByteArray &raw)
{
    const QString text = QString::fromLocal8Bit(raw);
    // A stamp of 12.345 becomes 12 * 1000 + 345 = 12345 ms before it is unwrapped.
    const QRegularExpressionMatch stamped = stampedLine.match(text);
    // A line without a stamp (a message's further line, a child's output) goes with the line before.
    const Line line = stamped.hasMatch()
        ? Line { unwrapped(stamped.captured(1).toLongLong() * 1000 + stamped.captured(2).toLongLong()),
              stamped.captured(3) }
        : Line { m_lines.isEmpty() ? 0 : m_lines.last().ms, text };
    m_lines.append(line);
    m_text += line.text + QLatin1Char('\n');
}

void ProgramLog::clear()
{
    m_lines.clear();
    m_text.clear();
    m_partial.clear();
}

QStringList ProgramLog::lines(Mark since, const Match &match) const
{
    QStringList found;
    for (const Line &line : m_lines)
        if (line.ms > since.ms && match(line.text))
            found.append(line.text);
    return found;
}

QStringList ProgramLog::lines(Mark since, const QString &fragment) const
{
    return lines(since, containing(fragment));
}

int ProgramLog::count(const QString &fragment, Mark since) const
{
    return lines(since, fragment).size();
}

int ProgramLog::count(const Match &match, Mark since) const
{
    return lines(since, match).size();
}

QString ProgramLog::waitFor(const Match &match, Mark since, int timeoutMs)
{
    QString found;
    // qWaitFor() returns only a bool, so the check keeps the first match in found.
    const auto seen = [&] {
        const QStringList matching = lines(since, match);
        if (!matching.isEmpty())
            found = matching.first();
        return !matching.isEmpty();
    };
    return QTest::qWaitFor(seen, timeoutMs) ? found : QString();
}

QString ProgramLog::waitFor(const QString &fragment, Mark since, int timeoutMs)
{
    return waitFor(containing(fragment), since, timeoutMs);
}

bool ProgramLog::waitForCount(const Match &match, int count, Mark since, int timeoutMs)
{
    return QTest::qWaitFor([&] { return lines(since, match).size() >= count; }, timeoutMs);
}

bool ProgramLog::waitForCount(const QString &fragment, int count, Mark since, int timeoutMs)
{
    return waitForCount(containing(fragment), count, since, timeoutMs);
}

bool ProgramLog::waitForReady(int timeoutMs)
{
    return !waitFor(readyLine, {}, timeoutMs).isNull();
}

bool ProgramLog::caughtUp(Mark end) const
{
    // Strictly later, since more lines may follow with the very millisecond of end.
    if (!m_lines.isEmpty() && m_lines.last().ms > end.ms)
        return true;
    // The silence counts from the later of the last output and end. With output at 10000 and end
    // at 12000 the wait lasts until 15000, so a line logged close to end still has its time to
    // arrive.
    return nowMs() - std::max(m_grownAtMs, end.ms) >= settleMs;
}

QStringList ProgramLog::between(Mark start, Mark end, const Match &match)
{
    while (!caughtUp(end))
        QTest::qWait(50);
    QStringList found;
    // Start is excluded and end included, so two windows that share a mark never count a line
    // twice.
    for (const Line &line : m_lines)
        if (line.ms > start.ms && line.ms <= end.ms && match(line.text))
            found.append(line.text);
    return found;
}

QStringList ProgramLog::between(Mark start, Mark end, const QString &fragment)
{
    return between(start, end, containing(fragment));
}

} // namespace TestSupport
