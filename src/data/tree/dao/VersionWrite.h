#pragma once

#include "data/tree/dao/Savepoint.h"

#include <optional>

namespace Data {
class SqliteConnection;
}

namespace Data::Tree {

class VersionBatch;

// Keeps the statements of one stored version together. Alone, or inside a tree build, they run in
// a savepoint of their own, whose release commits a write of its own. Inside a version batch the
// batch keeps them: a failed statement fails the whole batch, which then rolls everything of it
// back, so a savepoint per version would only cost its statements. On a connection that does
// not keep its changes (Data::SqliteConnection::keepsChanges), a version that would be stored on
// its own or with a batch is refused, since it would be acknowledged and then lost; the versions
// of a build go with the build, so that the pass can run.
class VersionWrite
{
public:
    // The connection must outlive the write.
    explicit VersionWrite(Data::SqliteConnection &connection);
    virtual ~VersionWrite();
    VersionWrite(const VersionWrite &) = delete;
    VersionWrite &operator=(const VersionWrite &) = delete;

    // The version's statements may run: its savepoint is open, or its batch has not failed.
    bool isOpen() const;
    // Keeps the statements when kept is true and they can be kept, otherwise undoes them; reports
    // the outcome (a commit of its own: the file's storing state; in a batch: a failed batch).
    // True when the version is stored.
    bool finish(bool kept);

private:
    QString failure();

    Data::SqliteConnection &m_connection;
    VersionBatch *const m_batch;
    const bool m_refused;
    std::optional<Savepoint> m_savepoint;
};

} // namespace Data::Tree
