/*
 * Drives the operator panel with keys and encoder turns sent through PanelKeys, and learns from
 * the program's log what they did. A step takes a mark, sends its input and then looks at the log
 * since that mark, so lines from before the input cannot pass for its result. The current page or
 * level is read after settle(), because the last line in the log may otherwise still lag behind
 * the panel. The larger walks, such as opening a row's entry or leaving a menu, are loops over
 * these steps with a fixed number of tries, and they give up as soon as an input fails.
 */
#include "support/ProgramPanel.h"

#include "env/dev/OperatorPanel.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace TestSupport {

namespace {

// The constants built from this prefix, nextStep included, rely on its being defined above them:
// within one source file they are initialised in order of definition.
const QString pagePrefix = QStringLiteral("Page qrc:/qml/pages/");
// A menu list's page names its level in the next line.
const QString listPage = pagePrefix + QStringLiteral("MenuListPage.qml");
const QString homePage = QStringLiteral("MenuHome");
// A menu page's level as it comes to the top of the stack.
const QRegularExpression levelLine(QStringLiteral("\\bLevel (\\w+)$"));
// The log line that settle() waits for after a turn of ignoredTurn steps.
const QString encoderIgnored = QStringLiteral("Rotary encoder ignored");
// The program drops a larger jump of the encoder's counter, and logs it.
constexpr int ignoredTurn = 2 * Env::Dev::OperatorPanel::maxEncoderSteps;
// The rows of a list, at most.
constexpr int maxRows = 20;

// Whether the line tells that OK on a row opened a level, a page or an editor.
bool opensSomething(const QString &line)
{
    // A list's page line does not count, since the level line that follows it does: openEntry()
    // then asks opened(since) when the level's name is already in the log. The level pattern ends
    // at the line's end, so "Level without entries:" is no opened level.
    return levelLine.match(line).hasMatch() || (line.contains(QLatin1String("Page qrc:/")) && !line.contains(listPage))
        || line.contains(QLatin1String("Editor "));
}

// Whether the line tells why OK on a row opened nothing.
bool opensNothing(const QString &line)
{
    const QStringList reasons { QStringLiteral("Shown as a value only"), QStringLiteral("Reading mode: not edited"),
        QStringLiteral("Level without entries:"), QStringLiteral("No editor") };
    return std::any_of(reasons.begin(), reasons.end(), [&](const QString &reason) { return line.contains(reason); });
}

} // namespace

const QString ProgramPanel::tooEarly = QStringLiteral("Too early for ");
const QStringList ProgramPanel::nextStep { QStringLiteral("Dialog "), QStringLiteral("Level "), pagePrefix };

ProgramPanel::ProgramPanel(FakeIoController &controller, ProgramLog &log)
    : m_keys(controller)
    , m_log(log)
{
}

bool ProgramPanel::press(quint16 keys, int times)
{
    return m_keys.press(keys, times);
}

bool ProgramPanel::turn(int steps)
{
    return m_keys.turnEncoder(steps);
}

bool ProgramPanel::hold(quint16 keys, const QString &takenLine)
{
    // The mark comes before the keys go down, so a matching line from an earlier hold does not end
    // this one.
    const Mark since = ProgramLog::mark();
    return m_keys.hold(keys, [&] { return m_log.count(takenLine, since) > 0; });
}

bool ProgramPanel::settle()
{
    // Taken before the turn, as the log may hold the same line from an earlier settle().
    const Mark since = ProgramLog::mark();
    return m_keys.turnEncoder(ignoredTurn) && !m_log.waitFor(encoderIgnored, since).isNull();
}

QString ProgramPanel::page(Mark since) const
{
    const QStringList shown = m_log.lines(since, pagePrefix);
    if (shown.isEmpty())
        return {};
    const QString &line = shown.last();
    // The name lies between the prefix and ".qml": "Page qrc:/qml/pages/MenuHome.qml" gives
    // "MenuHome".
    const int from = line.indexOf(pagePrefix) + pagePrefix.size();
    return line.mid(from, line.indexOf(QLatin1String(".qml"), from) - from);
}

QString ProgramPanel::currentPage()
{
    // Without a mark page() looks through the whole log, since the page that shows now may have
    // been logged long ago.
    return settle() ? page() : QString();
}

QString ProgramPanel::level(Mark since) const
{
    const QStringList shown = m_log.lines(since, ProgramLog::matching(levelLine));
    return shown.isEmpty() ? QString() : levelLine.match(shown.last()).captured(1);
}

QString ProgramPanel::currentLevel()
{
    return settle() ? level() : QString();
}

bool ProgramPanel::waitForPage(const QString &wanted, Mark since)
{
    // Compares the last page since the mark, so a page passed on the way neither ends the wait nor
    // spoils it.
    return QTest::qWaitFor([&] { return page(since) == wanted; }, ProgramLog::defaultWaitMs);
}

bool ProgramPanel::waitForLevel(const QString &wanted, Mark since)
{
    return QTest::qWaitFor([&] { return level(since) == wanted; }, ProgramLog::defaultWaitMs);
}

QString ProgramPanel::shown(const QStringList &fragments, Mark since)
{
    return m_log.waitFor(
        [&](const QString &line) {
            return std::any_of(fragments.begin(), fragments.end(),
                [&](const QString &fragment) { return line.contains(fragment); });
        },
        since);
}

bool ProgramPanel::pressFor(quint16 keys, const QString &wanted)
{
    const Mark since = ProgramLog::mark();
    return press(keys) && waitForPage(wanted, since);
}

bool ProgramPanel::toFirstRow()
{
    constexpr int stepsPerTurn = Env::Dev::OperatorPanel::maxEncoderSteps;
    // The way up is split into turns of at most the size the program accepts, as one jump over the
    // limit would be dropped whole. The turns add up to maxRows steps, which reaches the first row
    // from any row of a list that long.
    for (int steps = maxRows; steps > 0; steps -= stepsPerTurn) {
        if (!turn(-std::min(steps, stepsPerTurn)))
            return false;
    }
    return true;
}

bool ProgramPanel::openEntry(const Opened &opened)
{
    // The list's own level is kept, as backTo() needs it to return here after a wrong row. It also
    // settles the log before the first key.
    const QString list = currentLevel();
    if (list.isEmpty() || !toFirstRow())
        return false;
    for (int row = 0; row < maxRows; ++row) {
        const Mark since = ProgramLog::mark();
        if (!press(PanelKeys::Ok))
            return false;
        // What a row opens, or why it opens nothing, the log says.
        const QString outcome
            = m_log.waitFor([](const QString &line) { return opensSomething(line) || opensNothing(line); }, since);
        if (outcome.isNull())
            return false;
        if (opened(since))
            return true;
        // Escape is sent only after a row that opened something; on a row that opened nothing it
        // would leave the list itself.
        if (opensSomething(outcome) && !backTo(list))
            return false;
        if (!press(PanelKeys::Down))
            return false;
    }
    return false;
}

bool ProgramPanel::openLevel(const QString &wanted, const QString &wantedPage)
{
    // The check for an empty wantedPage matters: page(since) is empty too when a row showed no
    // page, and the two would compare equal on a wrong row.
    return openEntry(
        [&](Mark since) { return level(since) == wanted || (!wantedPage.isEmpty() && page(since) == wantedPage); });
}

bool ProgramPanel::backTo(const QString &wanted)
{
    for (int i = 0; i < 4; ++i) {
        const Mark since = ProgramLog::mark();
        if (!press(PanelKeys::Escape))
            return false;
        // Waits for a level line before comparing, and when none comes within the deadline, or
        // another level shows, the next round sends Escape again.
        if (!m_log.waitFor(ProgramLog::matching(levelLine), since).isNull() && level(since) == wanted)
            return true;
    }
    return false;
}

bool ProgramPanel::openMainMenu(const QString &mainLevel)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Mark since = ProgramLog::mark();
        if (!press(PanelKeys::Escape) || !press(PanelKeys::Ok) || !settle())
            return false;
        if (level(since) == mainLevel)
            return true;
        // Back to a known start for the next attempt: if Home does not lead to the home page,
        // further keys would land on an unknown page.
        if (!press(PanelKeys::Home) || currentPage() != homePage)
            return false;
    }
    return false;
}

bool ProgramPanel::home()
{
    for (int i = 0; i < 8; ++i) {
        const QString shown = currentPage();
        if (shown == homePage)
            return true;
        if (shown.isEmpty() || !press(PanelKeys::Escape))
            return false;
    }
    // The loop looks before each Escape, so the page after the eighth one is still to be checked.
    return currentPage() == homePage;
}

QString ProgramPanel::confirm(quint16 keys, const QStringList &outcomes)
{
    // The dropped key's line is watched along with the outcomes, so a key that came too early is
    // noticed at once instead of after the full wait.
    const QStringList watched = QStringList(outcomes) << tooEarly;
    for (int i = 0; i < maxRows; ++i) {
        const Mark since = ProgramLog::mark();
        if (!press(keys))
            return {};
        const QString outcome = shown(watched, since);
        // Only a dropped key is repeated. A null outcome holds no tooEarly text either and is
        // returned as it is, so a key that was taken but showed nothing is not pressed twice.
        if (!outcome.contains(tooEarly))
            return outcome;
    }
    return {};
}

QString ProgramPanel::answerYes()
{
    return press(PanelKeys::Left) ? confirm() : QString();
}

} // namespace TestSupport
