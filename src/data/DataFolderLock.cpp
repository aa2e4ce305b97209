#include "data/DataFolderLock.h"

#include "util/Logging.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Data {

DataFolderLock::DataFolderLock(const QString &folder)
    : m_state(lock(folder))
{
}

DataFolderLock::~DataFolderLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

DataFolderLock::State DataFolderLock::lock(const QString &folder)
{
    const QString path = QDir(folder).absolutePath();
    m_descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0) {
        qCWarning(logCategoryData) << "Could not open the folder" << path << "to lock it -" << std::strerror(errno)
                                   << "- nothing keeps a second controller off this folder";
        return State::Unavailable;
    }
    if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
        return State::Held;
    const int error = errno;
    ::close(m_descriptor);
    m_descriptor = -1;
    if (error == EWOULDBLOCK) {
        qCCritical(logCategoryData).noquote() << "another controller is running on" << path;
        return State::HeldByAnother;
    }
    qCWarning(logCategoryData) << "Could not lock" << path << "-" << std::strerror(error)
                               << "- nothing keeps a second controller off this folder";
    return State::Unavailable;
}

} // namespace Data
