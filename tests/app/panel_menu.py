"""The operator panel of the running program, worked from a test as a service engineer does.

The keys and the encoder reach the program through the simulated I/O controller
(tests/env/dev/pymodbus_ioc.py): a key is held for one read of the keyboard region and released for
the next, so the program sees the press and the release whatever its polling phase. Where the menu
stands, the program's own log tells: start it with LOGGING_RULES in QT_LOGGING_RULES and with the
environment of program_log. The log lags, so what a key showed is asked for since a mark taken
before the key: a late line of the page before is never taken for the page that the key showed.
Where the menu stands now (a key may show nothing) the log tells once the program has logged a turn
of the encoder that it ignores, which changes nothing on any page: current_page() waits for that.
"""

import queue
import re
import threading
import time

import program_log

LOGGING_RULES = 'tavo.menu.qml*.debug=true'

UP, DOWN, ESCAPE, HOME, LEFT, RIGHT, OK = 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40
# Input registers of the keyboard region: the key bits and the encoder's counter.
KEYS_REGISTER = 2
ENCODER_REGISTER = 4
# The program drops larger jumps of the encoder's counter, and logs each.
MAX_ENCODER_STEPS = 9
IGNORED_TURN = 2 * MAX_ENCODER_STEPS
# The main menu's level, which the log names by its number; a level opened from a row goes by its name.
MAIN_LEVEL = '17'
# The region is read every 50 ms; a loaded machine may be much slower.
READ_SECONDS = 10
# A page may take its time on a loaded machine; the waits end as soon as it shows.
PAGE_SECONDS = 20
# The rows of a list, at most.
MAX_ROWS = 20

PAGE_PREFIX = 'Page qrc:/qml/pages/'
# A key dropped because it came within the half-second after its page or question showed.
TOO_EARLY = 'Too early for '
LEVEL_LINE = re.compile(r'\bLevel (\w+)$')
ENCODER_IGNORED = 'Rotary encoder ignored'
# What OK on a row of a menu list shows: a level, a page or an editor opened, or why none opened.
OPENED = ('Level ', 'Page qrc:/', 'Editor ')
OPENED_NOTHING = ('Shown as a value only', 'Reading mode: not edited', 'Level without entries:', 'No editor')
# A menu list's page names its level in the next line.
LIST_PAGE = 'MenuListPage.qml'
# What a key on a question or a page that guards its keys shows.
CONFIRMED = (TOO_EARLY, 'Dialog ', 'Level ', PAGE_PREFIX)


def opened_or_not(text):
    """Whether the line tells what OK on a row opened, or that it opened nothing."""
    return (any(mark in text for mark in OPENED + OPENED_NOTHING)
            and not (PAGE_PREFIX + LIST_PAGE in text))


class Panel:
    """The panel of the simulated I/O controller ioc (a Popen with stdin and stdout pipes, its
    first line read), whose standard output it reads from then on; the program's log is the file
    at log_path."""

    def __init__(self, ioc, log_path):
        self.ioc = ioc
        self.log = program_log.ProgramLog(log_path)
        self.encoder = 0
        self.taken = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.ioc.stdout:
            words = line.split()
            if len(words) == 2 and words[0] == b'taken':
                self.taken.put(int(words[1]))

    def _set(self, address, value):
        """True once the program has read the register's new value."""
        self.ioc.stdin.write(b'set %d %d\n' % (address, value & 0xFFFF))
        self.ioc.stdin.flush()
        deadline = time.monotonic() + READ_SECONDS
        while time.monotonic() < deadline:
            try:
                if self.taken.get(timeout=0.1) == address:
                    return True
            except queue.Empty:
                pass
        return False

    def press(self, keys, times=1):
        """False when the program stopped reading the panel. One more read after the release
        tells that the program has taken it."""
        for _ in range(times):
            if not (self._set(KEYS_REGISTER, keys) and self._set(KEYS_REGISTER, 0)):
                return False
        return self._set(KEYS_REGISTER, 0)

    def turn(self, steps):
        self.encoder += steps
        return self._set(ENCODER_REGISTER, self.encoder) and self._set(ENCODER_REGISTER, self.encoder)

    def settle(self):
        """Whether the program has logged an ignored turn of the encoder: what it logged before,
        the page that the last key changed a moment after its release included, is in the log."""
        since = program_log.mark()
        self.encoder += IGNORED_TURN
        return (self._set(ENCODER_REGISTER, self.encoder)
                and self.log.wait_for(ENCODER_IGNORED, since, PAGE_SECONDS) is not None)

    # What the log tells.

    def page(self, since=None):
        """The page shown last (since the mark), by its file name, or ''."""
        shown = self.log.lines(since, PAGE_PREFIX)
        if not shown:
            return ''
        text = shown[-1]
        start = text.index(PAGE_PREFIX) + len(PAGE_PREFIX)
        return text[start:text.find('.qml', start)]

    def current_page(self):
        """The page the program shows now, or '' when it does not read the panel."""
        return self.page() if self.settle() else ''

    def level(self, since=None):
        """The menu level shown last (since the mark), or ''."""
        levels = [found.group(1) for found in map(LEVEL_LINE.search, self.log.lines(since, 'Level ')) if found]
        return levels[-1] if levels else ''

    def wait_page(self, page, since=None):
        """Whether the page shown last (since the mark) is that one, waited for."""
        deadline = time.monotonic() + PAGE_SECONDS
        while self.page(since) != page and time.monotonic() < deadline:
            time.sleep(0.05)
        return self.page(since) == page

    def wait_level(self, level, since):
        """Whether the level shown last since the mark is that one, waited for."""
        deadline = time.monotonic() + PAGE_SECONDS
        while self.level(since) != level and time.monotonic() < deadline:
            time.sleep(0.05)
        return self.level(since) == level

    def shown(self, marks, since):
        """The first line since the mark that holds one of the marks, waited for; or None."""
        return self.log.wait_for(marks, since, PAGE_SECONDS)

    # Moving through the menu.

    def to_first_row(self):
        """A menu's list follows the encoder, so a few turns to the left take it to its first row."""
        for steps in range(MAX_ROWS, 0, -MAX_ENCODER_STEPS):
            if not self.turn(-min(steps, MAX_ENCODER_STEPS)):
                return False
        return True

    def open_main_menu(self):
        """OK on the home screen; the messages window may open there by itself (a unit with alarms),
        and Escape closes it first."""
        for _ in range(4):
            since = program_log.mark()
            if not (self.press(ESCAPE) and self.press(OK)):
                return False
            if self.level(since) == MAIN_LEVEL or self.wait_level(MAIN_LEVEL, since):
                return True
            if not (self.press(HOME) and (self.current_page() == 'MenuHome' or self.wait_page('MenuHome'))):
                return False
        return False

    def open_entry(self, opened):
        """From the top of the shown list, OK on each row until opened(since), asked once the row's
        outcome is in the log, tells that the row wanted has opened; the other rows' levels, pages
        and editors are left with Escape."""
        shown = self.level()
        if not self.to_first_row():
            return False
        for _ in range(MAX_ROWS):
            since = program_log.mark()
            if not self.press(OK):
                return False
            # What a row opens, or why it opens nothing, the log says.
            outcome = self.shown(opened_or_not, since)
            if outcome is None:
                return False
            if opened(since):
                return True
            opened_something = not any(mark in outcome for mark in OPENED_NOTHING)
            if opened_something and not self.back_to(shown):
                return False
            if not self.press(DOWN):
                return False
        return False

    def open_level(self, level, page=None):
        """OK on each row until that level (or, for a level with a page of its own, that page) shows."""
        return self.open_entry(lambda since: self.level(since) == level or (page and self.page(since) == page))

    def open_levels(self, *levels):
        return all(self.open_level(level) for level in levels)

    def back_to(self, level):
        """Escape until the list of that level shows again: a level may have opened a list of its
        instances on top of itself."""
        for _ in range(4):
            since = program_log.mark()
            if not self.press(ESCAPE):
                return False
            if self.shown('Level ', since) and self.level(since) == level:
                return True
        return False

    def confirm(self, keys=OK):
        """The keys pressed until the program takes them: a page or question that starts, stops,
        restarts or powers off the unit, restarts the program or replaces, resets or deletes
        settings drops a key pressed within half a second after it showed, and says so; a key
        taken shows the next dialog, list or page."""
        for _ in range(MAX_ROWS):
            since = program_log.mark()
            if not self.press(keys):
                return False
            outcome = self.shown(CONFIRMED, since)
            if outcome is None:
                return False
            if TOO_EARLY not in outcome:
                return True
        return False

    def answer_yes(self):
        """A question's dialog opens on its second answer; Left goes to the first."""
        return self.press(LEFT) and self.confirm()

    def answer_no(self):
        return self.confirm()

    def home(self):
        """Escape until the home screen shows."""
        for _ in range(8):
            if self.current_page() == 'MenuHome':
                return True
            if not self.press(ESCAPE):
                return False
        return self.wait_page('MenuHome')
