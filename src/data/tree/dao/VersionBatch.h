#pragma once

#include "data/tree/dao/Savepoint.h"

#include <QPointer>

#include <functional>
#include <vector>

namespace Data {
class SqliteConnection;
}

namespace Data::Tree {

// Keeps the parameter versions that one request stores (a master's register write) in one
// commit. While it is open on a connection, every version stored there becomes part of it: when
// one of them cannot be stored, or the commit fails, nothing of the request is stored and every
// parameter that took a new content in it goes back to the one before. A parameter's content is
// new at once, so that the rest of the request reads it, but its change is announced only once the
// commit has stored it, once however often the request changed it; a rolled-back request has
// announced nothing, so nothing follows a refused write. Process data changed while a batch is
// open belong to its request in the same way: new at once, announced with the commit, put back
// unannounced with a rollback. A batch opened while another one is open on the same connection
// becomes part of that one. A batch whose transaction cannot begin (a tree whose rows are not
// stored yet) still takes process data; it fails at its first version. Main thread only.
class VersionBatch
{
public:
    // The connection must outlive the batch.
    explicit VersionBatch(Data::SqliteConnection &connection);
    // Commits unless committed before.
    virtual ~VersionBatch();
    VersionBatch(const VersionBatch &) = delete;
    VersionBatch &operator=(const VersionBatch &) = delete;

    // The innermost batch open on that connection; null when there is none.
    static VersionBatch *openOn(const Data::SqliteConnection &connection);
    // The innermost batch open on any connection; null when there is none. Process data, which no
    // connection stores, hold their changes there.
    static VersionBatch *innermost();

    // A version of the batch could not be stored.
    void fail(const QString &cause);
    // A version of the batch is written, to be stored with the commit.
    void addVersion() { ++m_versions; }
    // Nothing of the batch will be stored: a version failed, or one came to a batch that could
    // not begin.
    bool hasFailed() const { return m_failed; }
    // A version may be written in the batch: it has begun and not failed.
    bool mayStore() const;
    // A change that the batch holds for the guard (a data point): undo takes it back unannounced,
    // newest first, when the batch is rolled back; announce tells it after a commit. Of the
    // announcements held for one guard only the first one runs, since it knows the content the
    // request started from. Neither runs once the guard is gone.
    void holdChange(const QObject *guard, std::function<void()> undo, std::function<void()> announce);

    // True when every version of the batch is stored; the changes are then announced in the order
    // they were first made (by an outer batch, with its own commit). Otherwise everything of it is
    // rolled back, the undos have run, nothing is announced and a disk that stays full has been
    // reported once for the connection. A batch that holds no version (every value of the request
    // refused, or not persistent) tells nothing about storing.
    bool commit();

private:
    struct Held
    {
        QPointer<const QObject> guard;
        std::function<void()> action;
    };

    void undoAll();
    void announceAll();
    // Keeps the announcement unless one is held for its guard already.
    void addAnnouncement(Held announcement);

    Data::SqliteConnection &m_connection;
    Savepoint m_savepoint;
    std::vector<Held> m_undos;
    std::vector<Held> m_announcements;
    QString m_failure;
    // The batch's transaction began; otherwise the savepoint's last error says why not.
    const bool m_begun;
    int m_versions = 0;
    bool m_failed = false;
    bool m_ended = false;
};

} // namespace Data::Tree
