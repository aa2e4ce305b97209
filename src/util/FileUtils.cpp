/*
 * Helpers for creating folders, finding free file names and telling what stands at a path before
 * it is opened. The checks build on each other: openForReading and nonFileOrLinkAt both rely on
 * nonFileAt, which looks through links. They describe the moment of the call and hold nothing open
 * or reserved, so a result should be used straight away.
 */
#include "util/FileUtils.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace Util {

bool ensureDir(QDir &folder)
{
    // The path "." is the folder itself, which mkpath creates along with its missing parents; it
    // also succeeds when the folder is already there.
    return folder.mkpath(QStringLiteral("."));
}

bool ensureDir(const QString &path)
{
    QDir folder(path);
    return ensureDir(folder);
}

bool ensureDirInExistingParent(const QString &path)
{
    // mkdir makes one level only and fails when the parent is missing. It also fails for a folder
    // that exists, hence the check before it.
    return QFileInfo(path).isDir() || QDir().mkdir(path);
}

namespace {

// A link counts as a taken name even when it leads nowhere: a file saved under its name would be
// written wherever it points.
bool isNameTaken(const QString &path)
{
    const QFileInfo entry(path);
    // exists() follows the link and is false for one that leads nowhere, so isSymLink() has to be
    // asked as well.
    return entry.exists() || entry.isSymLink();
}

} // namespace

// Tries the plain name first, then numbered ones: "log", "txt" and 2 attempts give log.txt,
// log_0.txt and log_1.txt, then an empty string. Nothing is created here, so a second call before
// the file exists returns the same path.
QString uniqueFilePath(const QString &folder, const QString &baseName, const QString &suffix, unsigned attempts)
{
    const QDir dir(folder);
    if (!QFileInfo(folder).isDir())
        return {};
    // The dot belongs to the suffix: without one, the names are "base", "base_0" and so on.
    const QString extension = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    QString candidate = dir.filePath(baseName + extension);
    if (!isNameTaken(candidate))
        return candidate;
    for (unsigned i = 0; i < attempts; ++i) {
        candidate = dir.filePath(QStringLiteral("%1_%2%3").arg(baseName).arg(i).arg(extension));
        if (!isNameTaken(candidate))
            return candidate;
    }
    return {};
}

QString nonFileAt(const QString &path)
{
    struct stat status;
    // A path that stat cannot reach gives the same empty answer as a regular file, so empty does
    // not mean that the file exists.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(status.st_mode))
        return QStringLiteral("a socket");
    // stat has resolved any link, so character and block devices are what remains.
    return QStringLiteral("a device");
}

QString nonFileOrLinkAt(const QString &path)
{
    struct stat status;
    // nonFileAt looks at the link's target, lstat below at the link itself; the two together give
    // texts such as "a link to a socket".
    const QString target = nonFileAt(path);
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return target;
    if (!target.isEmpty())
        return QStringLiteral("a link to ") + target;
    // An empty target text stands for a regular file or for nothing; exists(), which follows the
    // link, separates the two.
    return QFileInfo::exists(path) ? QStringLiteral("a link to a file") : QStringLiteral("a link to no file");
}

bool openForReading(QFile &file, QString *nonFile)
{
    const QString stranger = nonFileAt(file.fileName());
    // Written on every call, so a text left from an earlier call does not survive a success.
    if (nonFile)
        *nonFile = stranger;
    // The order matters: open() is not reached when something other than a regular file was found.
    return stranger.isEmpty() && file.open(QIODevice::ReadOnly);
}

} // namespace Util
