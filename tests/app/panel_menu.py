"""The operator panel of the running program, worked from a test as a service engineer does.

The keys and the encoder reach the program through the simulated I/O controller
(tests/env/dev/pymodbus_ioc.py): a key is held for one read of the keyboard region and released for
the next, so the program sees the press and the release whatever its polling phase. Where the menu
stands, the program's own log tells: start it with LOGGING_RULES in QT_LOGGING_RULES.
"""

import queue
import re
import threading
import time

LOGGING_RULES = 'tavo.menu.qml*.debug=true'

UP, DOWN, ESCAPE, HOME, LEFT, RIGHT, OK = 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40
# Input registers of the keyboard region: the key bits and the encoder's counter.
KEYS_REGISTER = 2
ENCODER_REGISTER = 4
# The program drops larger jumps of the encoder's counter.
MAX_ENCODER_STEPS = 9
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
LEVEL_LINE = re.compile(r'\bLevel (\w+)$', re.MULTILINE)


class Panel:
    """The panel of the simulated I/O controller ioc (a Popen with stdin and stdout pipes, its
    first line read), whose standard output it reads from then on; the program's log is the file
    at log_path."""

    def __init__(self, ioc, log_path):
        self.ioc = ioc
        self.log_path = log_path
        self.encoder = 0
        self.text = ''
        self.read_bytes = 0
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

    # What the log tells.

    def log(self):
        """The log so far: what came since the last call is read and added."""
        with open(self.log_path, 'rb') as log:
            log.seek(self.read_bytes)
            added = log.read()
        self.read_bytes += len(added)
        self.text += added.decode(errors='replace')
        return self.text

    def page(self):
        """The page shown last, by its file name, or ''."""
        text = self.log()
        at = text.rfind(PAGE_PREFIX)
        if at < 0:
            return ''
        start = at + len(PAGE_PREFIX)
        return text[start:text.find('.qml', start)]

    def level(self):
        """The menu level shown last, or ''."""
        levels = LEVEL_LINE.findall(self.log())
        return levels[-1] if levels else ''

    def wait_page(self, page):
        deadline = time.monotonic() + PAGE_SECONDS
        while self.page() != page and time.monotonic() < deadline:
            time.sleep(0.05)
        return self.page() == page

    def wait_level(self, level, size=0):
        """Whether the first level opened after the first size characters of the log is that one."""
        return self._logged_since(size, ('Level ',), PAGE_SECONDS) and self.level() == level

    def _logged_since(self, size, marks=('Level ', 'Page qrc:/', 'Editor '), seconds=3):
        """Whether one of the marks (by default: a level, page or editor opened) came after the
        first size characters of the log."""
        deadline = time.monotonic() + seconds
        while True:
            text = self.log()[size:]
            if any(mark in text for mark in marks):
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)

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
            size = len(self.log())
            if not (self.press(ESCAPE) and self.press(OK)):
                return False
            if self._logged_since(size, ('Level ',)) and self.level() == MAIN_LEVEL:
                return True
            if not (self.press(HOME) and self.wait_page('MenuHome')):
                return False
        return False

    def open_level(self, level, page=None):
        """From the top of the shown list, OK on each row until that level (or, for a level with a
        page of its own, that page) shows; the other rows' pages are left with Escape."""
        shown = self.level()
        if not self.to_first_row():
            return False
        for _ in range(MAX_ROWS):
            size = len(self.log())
            if not self.press(OK):
                return False
            # A row may open nothing; what shows then tells what it did.
            opened = self._logged_since(size)
            if self.level() == level or (page and self.page() == page):
                return True
            if opened and not self.back_to(shown):
                return False
            if not self.press(DOWN):
                return False
        return False

    def open_levels(self, *levels):
        return all(self.open_level(level) for level in levels)

    def back_to(self, level):
        """Escape until the list of that level shows again: a level may have opened a list of its
        instances on top of itself."""
        for _ in range(4):
            size = len(self.log())
            if not self.press(ESCAPE):
                return False
            if self._logged_since(size, ('Level ',)) and self.level() == level:
                return True
        return False

    def confirm(self, keys=OK):
        """The keys pressed until the program takes them: a page or question that starts, stops,
        restarts or powers off the unit, restarts the program or replaces, resets or deletes
        settings drops a key pressed within half a second after it showed, and says so; a key
        taken shows the next dialog, list or page."""
        for _ in range(MAX_ROWS):
            size = len(self.log())
            if not (self.press(keys)
                    and self._logged_since(size, (TOO_EARLY, 'Dialog ', 'Level ', PAGE_PREFIX), PAGE_SECONDS)):
                return False
            if TOO_EARLY not in self.log()[size:]:
                return True
        return False

    def answer_yes(self):
        """A question's dialog opens on its second answer; Left goes to the first."""
        return self.press(LEFT) and self.confirm()

    def answer_no(self):
        return self.confirm()

    def home(self):
        for _ in range(8):
            if self.page() == 'MenuHome':
                return True
            if not self.press(ESCAPE):
                return False
        return self.wait_page('MenuHome')
