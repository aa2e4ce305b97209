#pragma once

#include "util/RepeatedLog.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <QHash>

#include <memory>
#include <optional>
#include <utility>

#include <sys/types.h>

class QSqlDriver;
struct sqlite3;

namespace Data {

class SqliteStatement;
class SqliteWriteQueue;

// A named SQLite connection with foreign keys switched on, also after Qt's driver opened it again.
// The name is the file path and a number of its own, so that two connections to one file never
// replace each other; the handle lives in Qt's registry of named connections and is used in the
// thread that opened it only.
class SqliteConnection
{
public:
    // How the file keeps its journal; SQLite stores the choice in the file itself.
    enum class Journal {
        AsStored, // as the file has it
        WriteAheadLog, // a working database: fewer syncs per commit, each still durable (synchronous FULL)
        SingleFile, // a file moved or exchanged as one file: rollback journal, nothing left beside it
    };

    // The files SQLite keeps beside a database (its path and one of these), each belonging to that
    // one file only; the logs go before the shared memory that indexes them.
    static constexpr const char *companionSuffixes[] = { "-wal", "-journal", "-shm" };
    // The paths of the files SQLite keeps beside the database at that path: beside the file that a
    // link there leads to, since SQLite follows it (beside the link itself when it leads nowhere).
    static QStringList companionPaths(const QString &databasePath);

    // Options go to the driver unchanged ("" for read and write, "QSQLITE_OPEN_READONLY").
    // Throws std::runtime_error("Database could not be opened") when the file cannot be opened,
    // or when it is no regular file (Util::nonFileAt) or a companion is a FIFO, a socket, a device
    // or a link, without opening it.
    explicit SqliteConnection(const QString &filePath, const QString &connectOptions = {},
        Journal journal = Journal::AsStored);
    virtual ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    QSqlDatabase database(bool open = true) const;
    QString connectionName() const { return m_connectionName; }
    QString filePath() const { return m_filePath; }

    // Switches the file's journal while no transaction is open. False, with one warning, when
    // the file keeps its old journal: a read-only file or folder, a damaged file, or a log whose
    // shared-memory file cannot be used. A file put into the write-ahead log goes back to the
    // rollback journal when the last of this process's connections to it closes, whichever that
    // is: at rest every database is one file, which a read-only folder still lets SQLite read.
    bool setJournal(Journal journal);

    // Writes to the same file that the caller does not wait for, on a connection and thread of
    // their own; made at the first call, finished before this connection closes.
    SqliteWriteQueue &writeQueue();
    // Returns once the queue (if one was made) has tried every write queued so far.
    void finishQueuedWrites();
    // Empty when SQLite finds the file sound and holding tables; otherwise what it found. SQLite
    // opens any file (cut short, overwritten, empty) and fails only at the first statement, so
    // a working file is checked here before the unit relies on it. A check that cannot read the
    // file now (no room for its shared memory, an I/O error) finds no damage: readFailure says why.
    QString damage() const;
    // Empty when SQLite reads the file; otherwise its reason.
    QString readFailure() const;
    // Empty unless the file is a sound database of another kind (another working file, or the
    // parameter-set skeleton that shares two tables with the node parameters, copied over it): it
    // lacks one of the tables that make its kind, which every file of that kind holds. Nothing is
    // found when SQLite cannot read the file now. Only the names of its tables count.
    QString otherKindThan(const QStringList &kindTables) const;
    // Creates the tables of the default at that path that the file lacks (an older file of its kind
    // may lack one that its default has gained since) as the default has them, with the default's
    // rows, in one transaction; created names them. Empty when the file holds every one of them
    // now, or when either file cannot be read (a default that is no regular file is not opened), or
    // when the default lacks one of the kind's tables (a default of another kind, an empty file:
    // no default of this file); otherwise what the file lacks and SQLite's reason (a read-only
    // file, a full disk), and the file is as it was.
    QString createMissingTables(const QString &defaultPath, const QStringList &kindTables, QStringList *created);
    // The statement of that text, prepared on this connection at its first use and kept for
    // reuse (with positional placeholders), so the caller builds the text once. A read is
    // finished (SqliteStatement::finish) as soon as its rows are taken: an open read holds a
    // snapshot of the write-ahead log and blocks its checkpoints. Null, with one warning, when
    // the text does not prepare. When the connection has been closed and opened meanwhile, the
    // statements are prepared anew.
    SqliteStatement *statement(const QString &text);

    // True while the connection has a transaction open (see Data::isInTransaction).
    bool isInTransaction() const;

    // Empty when SQLite can write the file; otherwise SQLite's reason (a read-only file or mount,
    // a folder that takes no journal, a full disk). Tries a write that it takes back.
    QString writeFailure() const;
    // Copies what SQLite reads from the file, its write-ahead log included, into a new file.
    bool copyInto(const QString &path) const;
    // False for a temporary copy that goes with the pass, and while the file is no longer at its
    // path (removed, moved away, or another file put in its place): a version write then refuses
    // to store a new value, which would be acknowledged and lost (Data::Tree::VersionWrite).
    bool keepsChanges() const;
    void setKeepsChanges(bool keepsChanges) { m_keepsChanges = keepsChanges; }
    // Whether the file opened is still the one at its path; says once when it is not, for all of
    // this process's connections to the file, and once when it is again. Every commit asks.
    bool isInPlace() const;

    // Whether storing in this file works, told by a write that stored something or failed to: one
    // warning with the cause when it starts to fail, one when it works again, however many writes
    // fail in between.
    void reportStoring(bool stored, const QString &cause = {});
    // A statement of a write failed: its error becomes the cause that the write reports through
    // reportStoring, instead of a line of its own at every write. Taken once.
    void noteWriteFailure(const QString &error) { m_writeFailure = error; }
    QString takeWriteFailure() { return std::exchange(m_writeFailure, QString()); }

private:
    struct FileIdentity
    {
        dev_t device;
        ino_t inode;
    };
    static std::optional<FileIdentity> identityAt(const QString &path);
    bool isAtItsPath() const;

    std::optional<QStringList> tableNames() const;
    QString copyTableInto(const QString &table, QSqlDatabase &target) const;
    bool applySettings() const;
    QString explained(const QString &failure) const;
    bool runPragma(const QString &statement) const;
    QString switchJournal(const QString &mode) const;
    bool canBeginWrite() const;
    void leaveWriteAheadLog();
    void dropStatements();
    void closeFile();

    QString m_filePath;
    QString m_canonicalPath;
    QString m_connectionName;
    bool m_logUntilClosed = false;
    bool m_keepsChanges = true;
    // Of the file opened at the path; none when it could not be told.
    std::optional<FileIdentity> m_identity;
    Util::RepeatedLog m_storingLog;
    QString m_writeFailure;
    // Finalised before the connection closes, on the handle they were prepared on.
    QHash<QString, std::shared_ptr<SqliteStatement>> m_statements;
    sqlite3 *m_statementsHandle = nullptr;
    // The driver of the named connection, registered as long as this object lives.
    QSqlDriver *m_driver = nullptr;
    std::unique_ptr<SqliteWriteQueue> m_writeQueue;
};

} // namespace Data
