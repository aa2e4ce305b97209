/*
 * Gives QML a few operations on local files and keeps no state between calls. Apart from taking a
 * file name, which only parses the URL, they turn away a URL that is not local before looking at
 * the disk. Copying and removing check the path first, so that the warning can name the cause, and
 * then go by the result of the file call itself. Listing is stricter about links than these two.
 */
#include "util/QmlPath.h"

#include "util/FileUtils.h"
#include "util/Logging.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>

#include <sys/stat.h>

namespace Util {

namespace {

// A hard link is passed over as a symbolic one is: the set would also stand under another name.
bool hasOneName(const QString &path)
{
    struct stat status = {};
    // lstat looks at a link itself, not its target; a file that vanished since it was listed fails
    // here and is left out.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && status.st_nlink == 1;
}

} // namespace

QmlPath::QmlPath(QObject *parent)
    : QObject(parent)
{
}

QmlPath::~QmlPath() = default;

QString QmlPath::fileName(const QUrl &url) const
{
    return url.fileName(QUrl::FullyDecoded);
}

QString QmlPath::relativeFilePath(const QUrl &sourceUrl, const QUrl &targetUrl) const
{
    if (!sourceUrl.isLocalFile() || !targetUrl.isLocalFile())
        return {};
    // Both absolute: QDir leaves a relative target as it is.
    return QDir(QFileInfo(sourceUrl.toLocalFile()).absoluteFilePath())
        .relativeFilePath(QFileInfo(targetUrl.toLocalFile()).absoluteFilePath());
}

bool QmlPath::copyFileToDir(const QUrl &sourceFileUrl, const QUrl &targetDirUrl) const
{
    if (!sourceFileUrl.isLocalFile() || !targetDirUrl.isLocalFile())
        return false;
    const QString source = sourceFileUrl.toLocalFile();
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists()) {
        qCWarning(logCategoryUtilQmlPath) << "Cannot copy non-existent file:" << source;
        return false;
    }
    if (!sourceInfo.isFile()) {
        qCWarning(logCategoryUtilQmlPath) << "Attempting to copy a non-regular file:" << source;
        return false;
    }
    const QDir targetDir(targetDirUrl.toLocalFile());
    if (!ensureDirInExistingParent(targetDir.path())) {
        qCWarning(logCategoryUtilQmlPath) << "Could not create directory:" << targetDir;
        return false;
    }
    const QString target = targetDir.filePath(sourceInfo.fileName());
    // QFile::copy refuses an existing target, so copying a file into its own folder fails too.
    if (!QFile::copy(source, target)) {
        qCWarning(logCategoryUtilQmlPath) << "Could not copy" << source << "to" << target;
        return false;
    }
    return true;
}

bool QmlPath::removeFile(const QUrl &url) const
{
    if (!url.isLocalFile())
        return false;
    const QString path = url.toLocalFile();
    const QFileInfo info(path);
    // QFileInfo follows symbolic links: a dangling one counts as non-existent and stays, while one
    // to a regular file passes both checks and only the link is removed.
    if (!info.exists()) {
        qCWarning(logCategoryUtilQmlPath) << "Cannot remove non-existent file:" << path;
        return false;
    }
    if (!info.isFile()) {
        qCWarning(logCategoryUtilQmlPath) << "Attempting to remove a non-regular file:" << path;
        return false;
    }
    const bool removed = QFile::remove(path);
    if (!removed)
        qCWarning(logCategoryUtilQmlPath) << "Cannot remove file:" << path;
    return removed;
}

QList<QUrl> QmlPath::fileUrls(const QUrl &folderUrl, const QString &namePattern) const
{
    if (!folderUrl.isLocalFile())
        return {};
    QStringList paths;
    QDirIterator files(folderUrl.toLocalFile(), { namePattern }, QDir::Files | QDir::NoSymLinks,
        QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (hasOneName(path))
            paths << path;
    }
    // The iterator promises no order. Paths compare as text, so "set10" comes before "set9".
    paths.sort();
    QList<QUrl> urls;
    for (const QString &path : qAsConst(paths))
        urls << QUrl::fromLocalFile(path);
    return urls;
}

QObject *qmlPathSingletonProvider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    static QmlPath path;
    // The object is static and has no parent: an engine that took ownership would delete what was
    // never allocated with new.
    QQmlEngine::setObjectOwnership(&path, QQmlEngine::CppOwnership);
    return &path;
}

} // namespace Util
