#include "data/SqliteWriteQueue.h"

#include "data/DatabaseTransaction.h"
#include "data/SqliteConnection.h"
#include "util/Logging.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Data {

namespace {

// The queues alive in this process. A queue leaves it before its thread ends, under the same lock
// that finishWritesTo holds while it waits, so it never waits for a queue being destroyed.
std::mutex queuesMutex;
std::vector<SqliteWriteQueue *> queues;

} // namespace

SqliteWriteQueue::SqliteWriteQueue(QString filePath, std::chrono::milliseconds batchWindow)
    : m_filePath(std::move(filePath))
    , m_canonicalPath(QFileInfo(m_filePath).canonicalFilePath())
    , m_batchWindow(batchWindow)
    , m_thread([this]() { run(); })
{
    std::lock_guard<std::mutex> lock(queuesMutex);
    queues.push_back(this);
}

SqliteWriteQueue::~SqliteWriteQueue()
{
    {
        std::lock_guard<std::mutex> lock(queuesMutex);
        queues.erase(std::find(queues.begin(), queues.end(), this));
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void SqliteWriteQueue::enqueue(Write write)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queued.push_back(std::move(write));
        ++m_queuedCount;
    }
    m_changed.notify_all();
}

void SqliteWriteQueue::finish()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::uint64_t target = m_queuedCount;
    if (m_triedCount >= target)
        return;
    m_finishWanted = target;
    m_changed.notify_all();
    m_changed.wait(lock, [&]() { return m_triedCount >= target; });
}

void SqliteWriteQueue::finishWritesTo(const QString &filePath)
{
    const QString canonicalPath = QFileInfo(filePath).canonicalFilePath();
    if (canonicalPath.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(queuesMutex);
    for (SqliteWriteQueue *queue : queues) {
        if (queue->m_canonicalPath == canonicalPath)
            queue->finish();
    }
}

void SqliteWriteQueue::run()
{
    // What a failed batch left, tried again before the writes queued after it.
    std::deque<Write> batch;
    const auto open = [this]() -> std::unique_ptr<SqliteConnection> {
        // SQLite would make a missing file a new empty database, which holds none of the tables.
        if (!QFileInfo(m_filePath).isFile())
            return nullptr;
        try {
            return std::make_unique<SqliteConnection>(m_filePath);
        } catch (const std::runtime_error &) {
            // Logged below with the batch; opened again for the next one.
            return nullptr;
        }
    };
    // Opened at once, on the file its owner has open, which may be removed later.
    std::unique_ptr<SqliteConnection> connection = open();
    bool failureLogged = false;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&]() { return m_stopping || !m_queued.empty(); });
        if (m_queued.empty() && batch.empty())
            break;
        m_changed.wait_for(lock, m_batchWindow, [&]() { return m_stopping || m_finishWanted > m_triedCount; });
        const std::uint64_t taken = m_queuedCount;
        std::move(m_queued.begin(), m_queued.end(), std::back_inserter(batch));
        m_queued.clear();
        const bool last = m_stopping;
        lock.unlock();

        if (!connection)
            connection = open();
        const std::optional<QString> failure = connection
            ? commitBatch(*connection, batch)
            : QString::fromLatin1(
                QFileInfo(m_filePath).isFile() ? "the file cannot be opened" : "no file stands at its path");
        if (!failure) {
            batch.clear();
            if (failureLogged)
                qCWarning(logCategoryData).noquote().nospace() << "writes to " << m_filePath << " are stored again";
            failureLogged = false;
        } else if (!failureLogged || last) {
            qCWarning(logCategoryData).noquote().nospace()
                << "writes to " << m_filePath << " could not be stored; "
                << (last ? "they are lost" : "they are tried again with the next write") << ": " << *failure;
            failureLogged = true;
        }

        lock.lock();
        m_triedCount = taken;
        m_changed.notify_all();
        if (last)
            break;
    }
}

std::optional<QString> SqliteWriteQueue::commitBatch(SqliteConnection &connection, const std::deque<Write> &batch)
{
    QSqlDatabase database = connection.database();
    DatabaseTransaction transaction(database, DatabaseTransaction::CommitReport::Caller);
    for (const Write &write : batch) {
        if (!write(connection))
            return QStringLiteral("a write failed");
    }
    if (transaction.commit())
        return std::nullopt;
    return transaction.lastError();
}

} // namespace Data
