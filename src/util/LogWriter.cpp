/*
 * Moves log output off the calling threads: append puts a line into a bounded queue and a
 * background thread writes the queue to a descriptor, so a stream that stalls costs lines instead
 * of time. Writer and thread share one Queue, whose mutex is released while bytes are written.
 * flush waits for the thread as long as the stream keeps taking something. installForProcess
 * routes Qt's messages through a single writer and has it flushed at exit and before a fatal
 * abort.
 */
#include "util/LogWriter.h"

#include "util/Logging.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <poll.h>
#include <unistd.h>

namespace Util {

// The state shared by the LogWriter and its thread. Each holds a shared pointer, so it lives until
// the later of the two is done with it.
struct LogWriter::Queue
{
    Queue(int stream, std::size_t capacity)
        : descriptor(stream)
        , capacityBytes(capacity)
    {
    }

    // Without the mutex: the stream may take its time.
    void writeAll(const QByteArray &batch)
    {
        const char *data = batch.constData();
        std::size_t left = std::size_t(batch.size());
        while (left > 0) {
            // May take only part of the batch; the loop goes on with the rest.
            const ssize_t written = ::write(descriptor, data, left);
            if (written > 0) {
                data += written;
                left -= std::size_t(written);
                // Each partial write counts as progress, so a slow stream that still moves does
                // not make flush give up.
                noteTaken();
            } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                // Another process may have made the stream non-blocking.
                pollfd writable { descriptor, POLLOUT, 0 };
                ::poll(&writable, 1, -1);
            } else if (written == 0 || errno != EINTR) {
                // Any other error ends the batch and its remaining bytes are lost; an interrupted
                // write (EINTR) is simply tried again.
                return;
            }
        }
    }

    void noteTaken()
    {
        {
            // flush reads lastTaken under the same mutex.
            const std::lock_guard lock(mutex);
            lastTaken = std::chrono::steady_clock::now();
        }
        progress.notify_all();
    }

    // Only written to; it is not closed here and must stay open while the thread may write.
    const int descriptor;
    const std::size_t capacityBytes;
    std::mutex mutex;
    std::condition_variable linesQueued;
    // A write took bytes, or a batch is done.
    std::condition_variable progress;
    QByteArray lines;
    // Lines refused since the last notice.
    std::size_t droppedLines = 0;
    // True while a batch has left the queue but is still being written; lines alone would look
    // empty by then.
    bool writing = false;
    bool stopping = false;
    std::chrono::steady_clock::time_point lastTaken;
};

LogWriter::LogWriter(int descriptor, std::size_t capacityBytes)
    : m_queue(std::make_shared<Queue>(descriptor, capacityBytes))
{
    // The thread gets its own copy of the shared pointer. It is detached, so nobody has to join a
    // thread that may be stuck in a write.
    std::thread(run, m_queue).detach();
}

LogWriter::~LogWriter()
{
    {
        const std::lock_guard lock(m_queue->mutex);
        // The thread still writes what is queued and then ends; the destructor does not wait for
        // that.
        m_queue->stopping = true;
    }
    m_queue->linesQueued.notify_one();
}

void LogWriter::append(const QByteArray &line)
{
    {
        const std::lock_guard lock(m_queue->mutex);
        // Filling the queue exactly is allowed: with a capacity of 100 and 90 bytes waiting, a
        // line of 10 is taken and one of 11 is dropped. A batch already handed to the thread is
        // not counted.
        if (std::size_t(m_queue->lines.size() + line.size()) > m_queue->capacityBytes) {
            ++m_queue->droppedLines;
            return;
        }
        m_queue->lines += line;
    }
    m_queue->linesQueued.notify_one();
}

// Returns true once nothing is queued or being written, also when a write error ended the last
// batch, and false when the stream took nothing for stallLimit.
bool LogWriter::flush(std::chrono::milliseconds stallLimit)
{
    Queue &queue = *m_queue;
    std::unique_lock lock(queue.mutex);
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    while (!queue.lines.isEmpty() || queue.writing) {
        // The limit runs from the start of the call or the last progress, whichever is later: with
        // 2 s, bytes taken after 1.5 s move the end to 3.5 s.
        const std::chrono::steady_clock::time_point giveUp = std::max(start, queue.lastTaken) + stallLimit;
        // After a timeout the limit is worked out again, as the thread may have made progress
        // before this one got the mutex back.
        if (queue.progress.wait_until(lock, giveUp) == std::cv_status::timeout
            && std::max(start, queue.lastTaken) + stallLimit <= std::chrono::steady_clock::now())
            return false;
    }
    return true;
}

void LogWriter::run(const std::shared_ptr<Queue> &queue)
{
    std::unique_lock lock(queue->mutex);
    for (;;) {
        queue->linesQueued.wait(lock, [&] { return !queue->lines.isEmpty() || queue->stopping; });
        // Empty here means that stopping woke the thread; lines still waiting are written first.
        if (queue->lines.isEmpty())
            return;
        QByteArray batch;
        // Takes all waiting lines at once and leaves an empty queue for append to fill during the
        // write.
        batch.swap(queue->lines);
        // The lines were dropped after every line of the batch, and the stream has just taken the
        // batch before it.
        if (queue->droppedLines > 0) {
            batch += droppedLinesNotice(queue->droppedLines);
            queue->droppedLines = 0;
        }
        // Set before the mutex is released, so flush cannot find the queue empty and take the
        // batch for written.
        queue->writing = true;
        lock.unlock();
        queue->writeAll(batch);
        lock.lock();
        queue->writing = false;
        queue->progress.notify_all();
    }
}

// Formatted directly with the process's message pattern instead of being logged, so the notice
// does not need room in the queue that was full.
QByteArray LogWriter::droppedLinesNotice(std::size_t count)
{
    const QMessageLogContext context(nullptr, 0, nullptr, logCategoryUtilLogWriter().categoryName());
    const QString text = QStringLiteral("%1 log lines were dropped while the log stream took none").arg(count);
    return (qFormatLogMessage(QtWarningMsg, context, text) + QLatin1Char('\n')).toLocal8Bit();
}

namespace {

// Never destroyed: at the exit its thread may still be held in a write.
LogWriter *processLogWriter = nullptr;

void queueLogMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Formatted in the logging thread, so a pattern that shows the time or the thread describes
    // the message and not the later write.
    const QString line = qFormatLogMessage(type, context, message);
    // As Qt's own handler: a pattern that leaves nothing writes nothing.
    if (line.isNull())
        return;
    processLogWriter->append((line + QLatin1Char('\n')).toLocal8Bit());
    // Qt aborts the process next: its reason is written first, if the stream takes it.
    if (type == QtFatalMsg)
        processLogWriter->flush(LogWriter::defaultStallLimit);
}

void flushLogAtExit()
{
    processLogWriter->flush(LogWriter::defaultStallLimit);
}

} // namespace

void LogWriter::installForProcess()
{
    // A second call changes nothing.
    if (processLogWriter)
        return;
    // Must come before the handler is installed, because queueLogMessage uses the pointer
    // unchecked.
    processLogWriter = new LogWriter(STDERR_FILENO, defaultCapacityBytes);
    qInstallMessageHandler(queueLogMessage);
    // The detached thread ends with the process, and lines still queued would go with it. Exit
    // handlers do not run on an abort, which is why a fatal message flushes for itself.
    std::atexit(flushLogAtExit);
}

} // namespace Util
