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
    const QString path = QDir(folder).filePath(QString::fromLatin1(fileName));
    const QByteArray encoded = QFile::encodeName(path);
    m_descriptor = ::open(encoded.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_descriptor < 0) // a read-only folder may still hold the file
        m_descriptor = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC);
    if (m_descriptor < 0) {
        qCWarning(logCategoryData) << "Could not open the lock file" << path << "-" << std::strerror(errno)
                                   << "- nothing keeps a second controller off this folder";
        return State::Unavailable;
    }
    if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0)
        return State::Held;
    const int error = errno;
    ::close(m_descriptor);
    m_descriptor = -1;
    if (error == EWOULDBLOCK) {
        qCCritical(logCategoryData).noquote() << "another controller is running on" << QDir(folder).absolutePath();
        return State::HeldByAnother;
    }
    qCWarning(logCategoryData) << "Could not lock" << path << "-" << std::strerror(error)
                               << "- nothing keeps a second controller off this folder";
    return State::Unavailable;
}

} // namespace Data
