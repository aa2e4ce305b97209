#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace Data {

// One controller per working data folder: an exclusive lock on the folder itself, held while the
// object lives (the whole process, across the passes of the restart loop), and on each database a
// pass works on. It lives with the open descriptors, not with a name in the folder, so no file
// removed by a cleanup or by hand, and no folder renamed with its databases moved into a new one,
// can let a second controller in; the kernel drops it with its process, so a killed controller does
// not block the next start. Programs started by the controller do not inherit it.
class DataFolderLock
{
public:
    enum class State {
        Held,
        HeldByAnother, // another controller runs on the folder or on one of its databases
        Unavailable, // the folder or a database could not be opened or locked; nothing guards it
    };

    explicit DataFolderLock(const QString &folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

    State state() const { return m_state; }

    // Locks the databases of a pass, each by a descriptor of its own, after dropping those of the
    // pass before: a restart may have replaced a file. HeldByAnother as soon as one is locked
    // elsewhere. Call it while no connection to them is open: closing any descriptor of a database
    // drops the locks that SQLite holds on it.
    State lockDatabases(const QStringList &files);
    // A database of the pass has been replaced by a new file of the same name (a damaged one set
    // aside): the lock moves to the new file, before any connection to it is opened. False when
    // another controller holds the new file; true too for a file that is not one of the pass's
    // databases.
    bool followReplacement(const QString &file);

private:
    struct LockedDatabase
    {
        QString path;
        int descriptor; // -1 until a file of its own takes the database's place
    };

    void unlockDatabases();

    int m_descriptor = -1;
    std::vector<LockedDatabase> m_databases;
    State m_state;
};

} // namespace Data
