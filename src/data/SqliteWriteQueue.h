#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace Data {

class SqliteConnection;

// Writes to one database file on a thread of its own with a connection of its own, so that a
// commit waiting for the disk holds up nobody who queued a write. The writes that arrive within
// the batch window share one transaction, in the order they were queued. A batch that fails is
// rolled back, logged once and tried again, in full, together with the next write queued.
class SqliteWriteQueue
{
public:
    // Runs statements on the queue's connection, without a transaction of its own; false when
    // one failed.
    using Write = std::function<bool(SqliteConnection &connection)>;

    static constexpr std::chrono::milliseconds defaultBatchWindow { 1000 };

    explicit SqliteWriteQueue(QString filePath, std::chrono::milliseconds batchWindow = defaultBatchWindow);
    // Commits what is queued (one more try after a failure), then closes its connection.
    ~SqliteWriteQueue();
    SqliteWriteQueue(const SqliteWriteQueue &) = delete;
    SqliteWriteQueue &operator=(const SqliteWriteQueue &) = delete;

    void enqueue(Write write);
    // Returns once every write queued so far was committed, or its batch has failed once more:
    // a reader of the file calls it first to see what was queued.
    void finish();
    // finish() on every queue of this process that writes to the file: for a reader that knows
    // only the file's path.
    static void finishWritesTo(const QString &filePath);

private:
    void run();
    // Empty when the batch is stored; otherwise why it is not.
    std::optional<QString> commitBatch(SqliteConnection &connection, const std::deque<Write> &batch);

    const QString m_filePath;
    const QString m_canonicalPath;
    const std::chrono::milliseconds m_batchWindow;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Write> m_queued;
    std::uint64_t m_queuedCount = 0;
    // Writes taken from the queue so far whose batch was tried at least once since they came.
    std::uint64_t m_triedCount = 0;
    std::uint64_t m_finishWanted = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Data
