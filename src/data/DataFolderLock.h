#pragma once

#include <QString>

namespace Data {

// One controller per working data folder: an exclusive lock on the folder itself, held while the
// object lives (the whole process, across the passes of the restart loop). It lives with the
// folder's open descriptor, not with a name in it, so no file removed by a cleanup or by hand can
// let a second controller in; the kernel drops it with its process, so a killed controller does
// not block the next start. Programs started by the controller do not inherit it.
class DataFolderLock
{
public:
    enum class State {
        Held,
        HeldByAnother, // another controller runs on the folder
        Unavailable, // the folder could not be opened or locked; nothing guards it
    };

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
