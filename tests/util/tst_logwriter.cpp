#include "util/LogWriter.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Numbered lines of one length, so that the tests know how many fit.
constexpr int lineBytes = 64;

QByteArray numberedLine(int number)
{
    QByteArray line = "line " + QByteArray::number(number).rightJustified(5, '0') + ' ';
    return line.leftJustified(lineBytes - 1, '.') + '\n';
}

// A pipe whose write end takes a page, or as much as the system leaves it, while nobody reads it.
struct SmallPipe
{
    SmallPipe()
    {
        if (::pipe2(ends, O_CLOEXEC) == 0) {
            ::fcntl(ends[1], F_SETPIPE_SZ, 4096);
            capacityBytes = ::fcntl(ends[1], F_GETPIPE_SZ);
        }
    }
    ~SmallPipe()
    {
        closeReadEnd();
        ::close(ends[1]);
    }
    void closeReadEnd()
    {
        if (ends[0] >= 0)
            ::close(ends[0]);
        ends[0] = -1;
    }
    // What the pipe gives until it has given a line that matches, or nothing for a while.
    QList<QByteArray> readUntil(const QRegularExpression &last)
    {
        QByteArray text;
        QDeadlineTimer deadline(10s);
        while (!deadline.hasExpired() && !last.match(QString::fromUtf8(text)).hasMatch()) {
            pollfd readable { ends[0], POLLIN, 0 };
            if (::poll(&readable, 1, 100) <= 0)
                continue;
            char buffer[1024];
            const ssize_t read = ::read(ends[0], buffer, sizeof buffer);
            if (read <= 0)
                break;
            text.append(buffer, int(read));
        }
        QList<QByteArray> lines = text.split('\n');
        lines.removeAll(QByteArray());
        return lines;
    }

    int ends[2] = { -1, -1 };
    int capacityBytes = -1;
};

const QRegularExpression droppedNotice(QStringLiteral("(\\d+) log lines were dropped while the log stream took none"));

} // namespace

class TestLogWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As in the controller: a closed stream fails the write instead of ending the process.
        std::signal(SIGPIPE, SIG_IGN);
    }

    // A stream that takes nothing fills the queue; the lines beyond it are dropped, never waited
    // for, and once the stream is read again one line says how many went, where they went.
    void stalledStreamDropsAndCounts()
    {
        SmallPipe pipe;
        QVERIFY(pipe.capacityBytes > 0);
        const int queueLines = 128;
        // Lines beyond what the pipe, a batch in its write and the queue hold together, whatever
        // the pipe's size: these must be dropped.
        const int beyondRoom = 144;
        const int total = pipe.capacityBytes / lineBytes + 2 * queueLines + beyondRoom;
        {
            Util::LogWriter writer(pipe.ends[1], queueLines * lineBytes);
            for (int number = 0; number < total; ++number)
                writer.append(numberedLine(number));
            QVERIFY(!writer.flush(50ms));

            const QList<QByteArray> lines = pipe.readUntil(droppedNotice);
            QVERIFY(!lines.isEmpty());
            QVERIFY2(droppedNotice.match(QString::fromUtf8(lines.last())).hasMatch(), lines.last());
            int expected = 0;
            for (const QByteArray &line : lines) {
                const QRegularExpressionMatch notice = droppedNotice.match(QString::fromUtf8(line));
                if (notice.hasMatch()) {
                    expected += notice.captured(1).toInt();
                    continue;
                }
                QCOMPARE(line + '\n', numberedLine(expected));
                ++expected;
            }
            QCOMPARE(expected, total);

            // The stream takes lines again: nothing more is dropped, and no second notice comes.
            writer.append(numberedLine(total));
            QVERIFY(writer.flush(10s));
            QCOMPARE(pipe.readUntil(QRegularExpression(QStringLiteral("line %1").arg(total, 5, 10, QLatin1Char('0')))),
                QList<QByteArray> { numberedLine(total).chopped(1) });
        }
    }

    // A stream whose reader is gone drops what it cannot take at once: a flush does not wait on it.
    void closedStreamIsNoStall()
    {
        SmallPipe pipe;
        pipe.closeReadEnd();
        Util::LogWriter writer(pipe.ends[1], 128 * lineBytes);
        for (int number = 0; number < 1000; ++number)
            writer.append(numberedLine(number));
        QVERIFY(writer.flush(10s));
    }

    // A slow stream that keeps taking lines is waited for, however long the whole queue takes.
    void flushWaitsWhileTheStreamTakes()
    {
        SmallPipe pipe;
        const int total = 256;
        Util::LogWriter writer(pipe.ends[1], total * lineBytes);
        for (int number = 0; number < total; ++number)
            writer.append(numberedLine(number));

        std::atomic<int> bytesRead = 0;
        std::thread reader([&] {
            char buffer[256];
            while (bytesRead < total * lineBytes) {
                const ssize_t read = ::read(pipe.ends[0], buffer, sizeof buffer);
                if (read <= 0)
                    return;
                bytesRead += int(read);
                std::this_thread::sleep_for(20ms);
            }
        });
        // The reader needs more than the limit for the whole queue, never that long between two reads.
        const bool written = writer.flush(1s);
        reader.join();
        QVERIFY(written);
        QCOMPARE(bytesRead.load(), total * lineBytes);
    }
};

QTEST_GUILESS_MAIN(TestLogWriter)
#include "tst_logwriter.moc"
