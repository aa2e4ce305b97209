#pragma once

#include <QString>

namespace Data {

// One controller per working data folder: an exclusive lock on a file in the folder, held while
// the object lives (the whole process, across the passes of the restart loop). The lock, not the
// file, counts: a file left behind by a killed process does not block, since the kernel drops the
// lock with its process. Programs started by the controller do not inherit it.
class DataFolderLock
{
public:
    enum class State {
        Held,
        HeldByAnother, // another controller runs on the folder
        Unavailable, // the lock file could not be opened; nothing guards the folder
    };

    static constexpr const char *fileName = "tavo.lock";

    explicit DataFolderLock(const QString &folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock &) = delete;
    DataFolderLock &operator=(const DataFolderLock &) = delete;

    State state() const { return m_state; }

private:
    State lock(const QString &folder);

    int m_descriptor = -1;
    State m_state;
};

} // namespace Data
