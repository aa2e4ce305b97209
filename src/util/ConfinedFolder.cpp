/*
 * Walks from a root folder down to a subfolder one name at a time, refusing symbolic links below
 * the root, and keeps a descriptor of the folder reached. Files are then opened or examined
 * relative to that descriptor, so renaming a folder on the path later does not lead them
 * elsewhere. The object owns the folder descriptor and closes it on destruction, while a
 * descriptor returned by openFile() is the caller's to close. Refusals leave their reason in
 * m_error.
 */
#include "util/ConfinedFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Util {

namespace {

int openIn(int parent, const QByteArray &name, int flags)
{
    int descriptor;
    do {
        // O_NOFOLLOW covers just the last component of a path, which is why open() passes single
        // names. O_CLOEXEC keeps the descriptor out of programs started with exec.
        descriptor = ::openat(parent, name.constData(), flags | O_NOFOLLOW | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

int openFolderIn(int parent, const QByteArray &name)
{
    return openIn(parent, name, O_RDONLY | O_DIRECTORY);
}

// Why an entry could not be opened: O_NOFOLLOW ends on a link with ELOOP, or with ENOTDIR when a
// folder is asked for.
QString failureOf(int parent, const QByteArray &name, int error)
{
    // The original error comes in as a parameter because this call may overwrite errno.
    struct stat status = {};
    if (::fstatat(parent, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode))
        return QStringLiteral("is a symbolic link");
    return QString::fromLocal8Bit(strerror(error));
}

} // namespace

ConfinedFolder::ConfinedFolder(const QString &root, const QString &folder, Missing missing)
{
    // A walk that fails halfway still holds the last folder it reached; left open, that parent
    // would pass for the requested folder.
    if (!open(root, folder, missing) && m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
}

ConfinedFolder::~ConfinedFolder()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

QString ConfinedFolder::path() const
{
    // This Linux path names the open descriptor itself, so it works just within this process and
    // while the object lives.
    return isValid() ? QStringLiteral("/proc/self/fd/%1").arg(m_descriptor) : QString();
}

bool ConfinedFolder::open(const QString &root, const QString &folder, Missing missing)
{
    const QString rootPath = QDir(root).absolutePath();
    const QString relative = QDir(rootPath).relativeFilePath(QDir::cleanPath(QDir(folder).absolutePath()));
    // For the root /data, the folder /data/a/../b gives "b" and passes, while /other gives
    // "../other" and is refused. A folder called "..b" is allowed, hence the test with the slash.
    if (relative == QLatin1String("..") || relative.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relative))
        return refuse(QStringLiteral("%1 lies outside %2").arg(folder, rootPath));
    m_descriptor = ::open(QFile::encodeName(rootPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0)
        return refuse(rootPath + QLatin1Char(' ') + QString::fromLocal8Bit(strerror(errno)));
    const QStringList names = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString reached = rootPath;
    for (int i = 0; i < names.size(); ++i) {
        // The relative path is "." when the folder is the root itself; the root's descriptor then
        // stays as the result.
        if (names[i] == QLatin1String("."))
            continue;
        reached += QLatin1Char('/') + names[i];
        const QByteArray name = QFile::encodeName(names[i]);
        int next = openFolderIn(m_descriptor, name);
        // Just the last name may be created, so a missing parent is still an error. The new folder
        // is opened by the same call as an existing one, and if mkdirat fails, its errno is the
        // one reported.
        if (next < 0 && errno == ENOENT && missing == Missing::Created && i == names.size() - 1
            && ::mkdirat(m_descriptor, name.constData(), 0777) == 0)
            next = openFolderIn(m_descriptor, name);
        if (next < 0)
            return refuse(reached + QLatin1Char(' ') + failureOf(m_descriptor, name, errno));
        ::close(m_descriptor);
        m_descriptor = next;
    }
    return true;
}

int ConfinedFolder::openFile(const QString &name)
{
    if (!isValid())
        return -1;
    const QByteArray encoded = QFile::encodeName(name);
    const int descriptor = openIn(m_descriptor, encoded, O_RDONLY);
    if (descriptor < 0) {
        refuse(name + QLatin1Char(' ') + failureOf(m_descriptor, encoded, errno));
        return -1;
    }
    struct stat status = {};
    // The status is taken from the open descriptor, not the name, so the checks apply to the very
    // file that is returned.
    if (::fstat(descriptor, &status) != 0 || !isSingleFile(name, status)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

bool ConfinedFolder::hasFile(const QString &name)
{
    struct stat status = {};
    if (!isValid() || ::fstatat(m_descriptor, QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return refuse(name + QStringLiteral(" cannot be found"));
    if (S_ISLNK(status.st_mode))
        return refuse(name + QStringLiteral(" is a symbolic link"));
    return isSingleFile(name, status);
}

// A hard link is a link too: the file has another name, which may stand anywhere on the medium.
bool ConfinedFolder::isSingleFile(const QString &name, const struct stat &status)
{
    if (!S_ISREG(status.st_mode))
        return refuse(name + QStringLiteral(" is no regular file"));
    return status.st_nlink == 1 || refuse(name + QStringLiteral(" is a hard link"));
}

bool ConfinedFolder::refuse(const QString &error)
{
    // Returning false lets callers record the reason and fail in one expression. A later success
    // does not clear the text, so it has meaning only after a failure.
    m_error = error;
    return false;
}

} // namespace Util
