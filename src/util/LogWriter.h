#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

class QByteArray;

namespace Util {

// Writes log lines to a stream from a thread of its own, so that a stream that takes nothing now
// (a reader that stopped reading, a stalled journal, a full pipe) never holds the thread that logs.
// The lines wait in a queue of at most capacityBytes; a line that finds it full is dropped and
// counted, and once the stream takes lines again one line says how many were dropped. What a
// stream that fails (its reader gone, a full disk) cannot take is dropped without a count.
class LogWriter
{
public:
    static constexpr std::size_t defaultCapacityBytes = 64 * 1024;
    // The time without a byte taken after which a flush gives up on the stream.
    static constexpr std::chrono::milliseconds defaultStallLimit { 1000 };

    LogWriter(int descriptor, std::size_t capacityBytes);
    // Lets the thread go without waiting for it, since it may be held in a write that never
    // returns; it ends once its write does.
    ~LogWriter();
    LogWriter(const LogWriter &) = delete;
    LogWriter &operator=(const LogWriter &) = delete;

    // Queues a whole line, its newline included; never waits on the stream.
    void append(const QByteArray &line);
    // Waits until every queued line is written, or until the stream has taken nothing for
    // stallLimit. True when every line was written or dropped by a failing stream.
    bool flush(std::chrono::milliseconds stallLimit);

    // Sends the process's log lines, formatted as Qt formats them, to standard error through a
    // writer of the process, and flushes it at the exit. Once per process, before anything logs
    // from a thread other than the main one.
    static void installForProcess();

private:
    struct Queue;
    // The line that tells how many lines a full queue dropped, formatted as any log line.
    static QByteArray droppedLinesNotice(std::size_t count);
    static void run(const std::shared_ptr<Queue> &queue);

    std::shared_ptr<Queue> m_queue;
};

} // namespace Util
