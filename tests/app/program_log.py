"""The program's log as a test reads it: a stream that lags.

The program writes its log from a thread of its own, so a line reaches the file a moment after the
program has acted on it: after the Modbus answer that follows it, after the panel's next page. A
test started with environment() has every line stamped with the moment it was logged, on the
monotonic clock that the test shares with the program, and reads the file through ProgramLog:

- mark() takes a moment; a line logged after it is "since" the mark, wherever it lands in the file,
  so a late line from before the mark is never taken for one that came after it;
- wait_for() waits for a line the test expects, logged since a mark, with a deadline that a loaded
  machine meets;
- between() counts what was logged within a window once the stream has caught up with the window's
  end: a line logged after it has come, or the stream has been still for SETTLE_SECONDS.

The texts come without their stamps, as the program's lines read without them.
"""

import os
import re
import time

# Qt's format with the moment of logging in front: seconds and milliseconds of the monotonic clock.
PATTERN = '%{time boot} %{if-category}%{category}: %{endif}%{message}'
# A line on its way reaches the file within this time on a loaded machine.
DEADLINE_SECONDS = 30
# A stream that has taken nothing for this long holds no line logged before it went still.
SETTLE_SECONDS = 3
STAMP = re.compile(r'^ *(\d+)\.(\d{3}) (.*)$')
# The stamp holds the milliseconds in 32 bits; the test's clock tells which lap they are in.
LAP_MS = 1 << 32
DROPPED = 'log lines were dropped while the log stream took none'


def environment(variables):
    """The program's environment variables with the stamp on every line."""
    variables['QT_MESSAGE_PATTERN'] = PATTERN
    return variables


def now_ms():
    return int(time.monotonic() * 1000)


class Mark:
    """A moment of the monotonic clock, in milliseconds: a line stamped later was logged after it."""

    def __init__(self, ms):
        self.ms = ms

    def __repr__(self):
        return 'Mark(%d)' % self.ms


# Before every line: a window from here holds the whole log.
BEGINNING = Mark(-1)


def mark():
    """The moment now, returned once the clock has gone past it, so that whatever the test does
    next is logged with a later stamp."""
    moment = now_ms()
    while now_ms() <= moment:
        time.sleep(0.001)
    return Mark(moment)


def _matches(text, wanted):
    if callable(wanted):
        return wanted(text)
    if isinstance(wanted, str):
        return wanted in text
    return any(fragment in text for fragment in wanted)


class ProgramLog:
    """The log file at path, written by the program; reads what came since its last call."""

    def __init__(self, path):
        self.path = path
        self._read_bytes = 0
        self._partial = b''
        self._stamped = []  # (milliseconds, text) of each whole line
        self._grown_at = time.monotonic()

    def _unwrap(self, ms):
        """The stamp's milliseconds on the test's clock, in the lap nearest to now."""
        now = now_ms()
        candidate = now - now % LAP_MS + ms % LAP_MS
        return candidate - LAP_MS if candidate > now + LAP_MS // 2 else candidate

    def _read(self):
        try:
            with open(self.path, 'rb') as log:
                log.seek(self._read_bytes)
                added = log.read()
        except FileNotFoundError:
            return self._stamped
        if added:
            self._grown_at = time.monotonic()
        self._read_bytes += len(added)
        lines = (self._partial + added).split(b'\n')
        self._partial = lines.pop()
        for raw in lines:
            text = raw.decode(errors='replace')
            found = STAMP.match(text)
            if found:
                stamp = self._unwrap(int(found.group(1)) * 1000 + int(found.group(2)))
                self._stamped.append((stamp, found.group(3)))
            else:
                # A line without a stamp (a message's further line, a child's output) goes with the
                # line before it.
                stamp = self._stamped[-1][0] if self._stamped else 0
                self._stamped.append((stamp, text))
        return self._stamped

    def lines(self, since=None, wanted=None):
        """The texts logged since the mark (all of them without one) that contain wanted (a
        fragment, a tuple of fragments or a predicate); no waiting."""
        after = since.ms if since else -1
        return [text for stamp, text in self._read() if stamp > after and (wanted is None or _matches(text, wanted))]

    def stamp(self, wanted, since=None):
        """The moment the first line since the mark that contains wanted was logged, in milliseconds
        of the monotonic clock; None while there is none."""
        after = since.ms if since else -1
        found = [stamp for stamp, text in self._read() if stamp > after and _matches(text, wanted)]
        return found[0] if found else None

    def text(self):
        """The whole log so far."""
        return '\n'.join(text for _, text in self._read())

    def tail(self, count=40):
        return '\n'.join(text for _, text in self._read()[-count:])

    def wait_for(self, wanted, since=None, seconds=DEADLINE_SECONDS):
        """The first line logged since the mark that contains wanted, waited for until the
        deadline; None when none came."""
        deadline = time.monotonic() + seconds
        while True:
            found = self.lines(since, wanted)
            if found:
                return found[0]
            if time.monotonic() > deadline:
                return None
            time.sleep(0.05)

    def wait_count(self, wanted, count, since=None, seconds=DEADLINE_SECONDS):
        """Whether count lines that contain wanted were logged since the mark, waited for until the
        deadline (no more are waited out: between() counts a window that is closed)."""
        deadline = time.monotonic() + seconds
        while len(self.lines(since, wanted)) < count:
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)
        return True

    def caught_up(self, end):
        """Whether every line logged up to the mark end is in the file: a later one has come, or the
        stream has taken nothing for SETTLE_SECONDS since the end."""
        stamped = self._read()
        if stamped and stamped[-1][0] > end.ms:
            return True
        still_since = max(self._grown_at, end.ms / 1000.0)
        return time.monotonic() - still_since >= SETTLE_SECONDS

    def between(self, start, end=None, wanted=None):
        """The texts logged after the mark start and up to the mark end (now, without one) that
        contain wanted, once the stream has caught up with the end."""
        end = end or mark()
        while not self.caught_up(end):
            time.sleep(0.05)
        return [text for stamp, text in self._read() if start.ms < stamp <= end.ms
                and (wanted is None or _matches(text, wanted))]

    def dropped(self):
        """The lines the program says it dropped for a stream that took none: a test that misses a
        line says so, since its rules may log more than the stream takes."""
        return self.lines(wanted=DROPPED)

    def contains(self, wanted, since=None):
        return bool(self.lines(since, wanted))


def open_log(root, name='controller.log'):
    return ProgramLog(os.path.join(root, name))
