#include "data/DataFolderLock.h"

#include "util/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Data {

namespace {

// The lock on one folder or file: its descriptor in *descriptor while held, -1 otherwise.
DataFolderLock::State lockExclusively(const QString &path, int openFlags, int *descriptor)
{
    *descriptor = ::open(QFile::encodeName(path).constData(), openFlags | O_RDONLY | O_CLOEXEC);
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
        int descriptor;
        const State fileState = lockExclusively(QFileInfo(file).absoluteFilePath(), 0, &descriptor);
        if (fileState == State::HeldByAnother) {
            unlockDatabases();
            return fileState;
        }
        if (descriptor >= 0)
            m_databaseDescriptors.push_back(descriptor);
        else
            state = fileState;
    }
    return state;
}

void DataFolderLock::unlockDatabases()
{
    for (int descriptor : m_databaseDescriptors)
        ::close(descriptor);
    m_databaseDescriptors.clear();
}

} // namespace Data
