#include "data/DataFolderLock.h"

#include "util/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Data {

namespace {

// The lock on one folder or file: its descriptor in *descriptor while held, -1 otherwise. The open
// cannot block: what stands in a database's place is looked at before (lockDatabases).
DataFolderLock::State lockExclusively(const QString &path, int openFlags, int *descriptor)
{
    *descriptor = ::open(QFile::encodeName(path).constData(), openFlags | O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (*descriptor < 0) {
        qCWarning(logCategoryData) << "Could not open" << path << "to lock it -" << std::strerror(errno)
                                   << "- nothing keeps a second controller off it";
        return DataFolderLock::State::Unavailable;
    }
    if (::flock(*descriptor, LOCK_EX | LOCK_NB) == 0)
        return DataFolderLock::State::Held;
    const int error = errno;
    ::close(*descriptor);
    *descriptor = -1;
    if (error == EWOULDBLOCK) {
        qCCritical(logCategoryData).noquote() << "another controller is running on" << path;
        return DataFolderLock::State::HeldByAnother;
    }
    qCWarning(logCategoryData) << "Could not lock" << path << "-" << std::strerror(error)
                               << "- nothing keeps a second controller off it";
    return DataFolderLock::State::Unavailable;
}

bool isSameFile(int descriptor, const QString &path)
{
    struct stat locked;
    struct stat named;
    return ::fstat(descriptor, &locked) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0
        && locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}

} // namespace

DataFolderLock::DataFolderLock(const QString &folder)
    : m_state(lockExclusively(QDir(folder).absolutePath(), O_DIRECTORY, &m_descriptor))
{
}

DataFolderLock::~DataFolderLock()
{
    unlockDatabases();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

DataFolderLock::State DataFolderLock::lockDatabases(const QStringList &files)
{
    unlockDatabases();
    State state = State::Held;
    for (const QString &file : files) {
        const QString path = QFileInfo(file).absoluteFilePath();
        // No regular file (a FIFO, whose open would wait for a writer, a device, a folder) is a
        // database: its check sets it aside, and the lock follows the copy that takes its place.
        if (!QFileInfo(path).isFile()) {
            m_databases.push_back({ path, -1 });
            continue;
        }
        int descriptor;
        const State fileState = lockExclusively(path, 0, &descriptor);
        if (fileState == State::HeldByAnother) {
            unlockDatabases();
            return fileState;
        }
        if (descriptor >= 0)
            m_databases.push_back({ path, descriptor });
        else
            state = fileState;
    }
    return state;
}

bool DataFolderLock::followReplacement(const QString &file)
{
    const QString path = QFileInfo(file).absoluteFilePath();
    const auto locked = std::find_if(m_databases.begin(), m_databases.end(),
        [&path](const LockedDatabase &database) { return database.path == path; });
    if (locked == m_databases.end() || (locked->descriptor >= 0 && isSameFile(locked->descriptor, path)))
        return true;
    int descriptor;
    const State state = lockExclusively(path, 0, &descriptor);
    if (state == State::HeldByAnother)
        return false;
    // No connection is open to the file set aside, so closing its descriptor drops nothing of SQLite's.
    if (locked->descriptor >= 0)
        ::close(locked->descriptor);
    if (descriptor >= 0)
        locked->descriptor = descriptor;
    else
        m_databases.erase(locked);
    return true;
}

void DataFolderLock::unlockDatabases()
{
    for (const LockedDatabase &database : m_databases) {
        if (database.descriptor >= 0)
            ::close(database.descriptor);
    }
    m_databases.clear();
}

} // namespace Data
