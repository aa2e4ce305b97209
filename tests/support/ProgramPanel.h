#pragma once

#include "support/PanelKeys.h"
#include "support/ProgramLog.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace TestSupport {

class FakeIoController;

// The operator panel of a running program, worked as a service engineer does: the keys and the
// encoder through the fake I/O controller, where the menu stands told by the program's log (start
// it with loggingRules). The log lags, so what a key showed is asked for since a mark taken before
// the key: a late line of the page before is never taken for the page the key showed. Where the
// menu stands now (a key may show nothing) the log tells once the program has logged a turn of the
// encoder that it ignores, which changes nothing on any page: settle() waits for that. The key log
// may be silent (while a digit entry shows), so nothing here counts on it. The waits end as soon as
// their line has come, within ProgramLog's deadline.
class ProgramPanel
{
public:
    using Mark = ProgramLog::Mark;
    // Whether the row wanted has opened, asked with the mark before OK on it.
    using Opened = std::function<bool(Mark since)>;

    // The rules under which the program logs its pages, levels, dialogs and editors.
    static constexpr char loggingRules[] = "tavo.menu.qml*.debug=true";
    // What a key taken on a question shows: the next dialog, list or page.
    static const QStringList nextStep;
    // The line of a key dropped because it came within the half-second after its page or question
    // showed.
    static const QString tooEarly;

    // The controller and the log must outlive the panel.
    ProgramPanel(FakeIoController &controller, ProgramLog &log);

    // False when the program stopped reading the panel.
    bool press(quint16 keys, int times = 1);
    bool turn(int steps);
    // The keys held until the log has the line since the hold began.
    bool hold(quint16 keys, const QString &takenLine);
    // Whether the program has logged an ignored turn of the encoder: what it logged before, the page
    // that the last key changed a moment after its release included, is in the log then.
    bool settle();

    // The page shown last (since the mark), by its file name; empty when none.
    QString page(Mark since = {}) const;
    // The page shown now, once settled; empty when the program does not read the panel.
    QString currentPage();
    // The menu level shown last (since the mark), as the log names it: a level opened from a row by
    // its name, the main menu by its number.
    QString level(Mark since = {}) const;
    QString currentLevel();
    // Whether the page shown last since the mark is that one, waited for.
    bool waitForPage(const QString &page, Mark since = {});
    bool waitForLevel(const QString &level, Mark since);
    // The first line since the mark that contains one of the fragments, waited for; null when none came.
    QString shown(const QStringList &fragments, Mark since);
    // The keys pressed, and the page they lead to waited for.
    bool pressFor(quint16 keys, const QString &page);

    // A list follows the encoder and stays at its first row, so a few turns to the left take it there.
    bool toFirstRow();
    // From the top of the shown list, OK on each row until opened(since), asked once the row's
    // outcome is in the log, tells that the row wanted has opened; the other rows' levels, pages and
    // editors are left with Escape.
    bool openEntry(const Opened &opened);
    // OK on each row until that level (or, for a level with a page of its own, that page) shows.
    bool openLevel(const QString &level, const QString &page = {});
    // Escape until the list of that level shows again: a level may have opened a list of its
    // instances on top of itself.
    bool backTo(const QString &level);
    // OK on the home screen until the main menu's level shows; the messages window may open there by
    // itself (a unit with alarms), and Escape closes it first.
    bool openMainMenu(const QString &mainLevel);
    // Escape until the home screen shows.
    bool home();

    // The keys pressed until the program takes them: a page or question that starts, stops,
    // restarts or powers off the unit, restarts the program or replaces, resets or deletes settings
    // drops a key pressed within half a second after it showed, and says so. The first line that
    // holds one of the outcomes the key taken showed; null when the program showed none.
    QString confirm(quint16 keys = PanelKeys::Ok, const QStringList &outcomes = nextStep);
    // A question's dialog opens on its second answer; Left goes to the first, and OK takes it.
    QString answerYes();

private:
    PanelKeys m_keys;
    ProgramLog &m_log;
};

} // namespace TestSupport
