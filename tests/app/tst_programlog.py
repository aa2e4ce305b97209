#!/usr/bin/python3
"""The program tests' reading of the log as a stream that lags (program_log.py), on a file that a
test writes as the program would: stamped lines that land after the moment they were logged."""

import os
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import program_log  # noqa: E402


def stamped(ms, text):
    """A line as the program writes it with program_log.PATTERN."""
    counted = ms % program_log.LAP_MS
    return '%6d.%03d %s\n' % (counted // 1000, counted % 1000, text)


class ProgramLogTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.folder.name, 'controller.log')
        open(self.path, 'w').close()
        self.log = program_log.ProgramLog(self.path)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, text):
        with open(self.path, 'a', encoding='utf-8') as log:
            log.write(text)

    def test_a_late_line_from_before_the_mark_is_not_since_it(self):
        before = program_log.now_ms()
        mark = program_log.mark()
        self.write(stamped(before, 'tavo.env.dev.IoController: I/O controller link lost'))
        self.write(stamped(program_log.now_ms(), 'tavo.data: after'))
        self.assertEqual(self.log.lines(mark), ['tavo.data: after'])
        self.assertEqual(len(self.log.lines()), 2)

    def test_a_line_without_stamp_and_a_partial_line(self):
        mark = program_log.mark()
        self.write(stamped(program_log.now_ms(), 'first') + 'its second line\n'
                   + stamped(program_log.now_ms(), 'cut')[:-1])
        self.assertEqual(self.log.lines(mark), ['first', 'its second line'])
        self.write(' short\n')
        self.assertEqual(self.log.lines(mark, 'cut'), ['cut short'])

    def test_stamps_in_the_lap_of_the_test_clock(self):
        """The stamp holds 32 bits of milliseconds: one logged just before the counter turned over
        is taken for a moment before one logged just after."""
        clock = program_log.now_ms
        program_log.now_ms = lambda: 3 * program_log.LAP_MS + 2
        try:
            self.write(stamped(3 * program_log.LAP_MS - 3, 'before') + stamped(3 * program_log.LAP_MS + 1, 'after'))
            self.assertEqual(self.log.stamp('before'), 3 * program_log.LAP_MS - 3)
            self.assertEqual(self.log.lines(program_log.Mark(3 * program_log.LAP_MS - 1)), ['after'])
        finally:
            program_log.now_ms = clock

    def test_between_waits_until_the_stream_has_caught_up(self):
        start = program_log.mark()
        end = program_log.mark()
        logged = end.ms

        def lagging_stream():
            time.sleep(0.5)
            self.write(stamped(logged, 'in the window') + stamped(program_log.now_ms(), 'after it'))
        writer = threading.Thread(target=lagging_stream)
        writer.start()
        self.assertEqual(self.log.between(start, end), ['in the window'])
        writer.join()

    def test_between_ends_on_a_still_stream(self):
        start = program_log.mark()
        self.write(stamped(program_log.now_ms(), 'the only line'))
        waited = time.monotonic()
        self.assertEqual(self.log.between(start), ['the only line'])
        self.assertGreaterEqual(time.monotonic() - waited, program_log.SETTLE_SECONDS - 0.1)

    def test_wait_for_gives_up_at_its_deadline(self):
        self.assertIsNone(self.log.wait_for('never', seconds=0.2))


if __name__ == '__main__':
    unittest.main()
