#include "util/SkeletonSaveFile.h"

#include "util/FileUtils.h"
#include "util/Logging.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace Util {

namespace {

// Gives the file the name only when no entry has it, a link leading nowhere included. A file
// system without the exclusive rename takes a hard link instead, which fails alike.
bool renameExclusively(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(from.constData(), to.constData()) != 0)
        return false;
    ::unlink(from.constData());
    return true;
}

} // namespace

SkeletonSaveFile::SkeletonSaveFile(const QString &targetPath, const QString &skeletonPath)
    : m_targetPath(targetPath)
{
    if (!m_dir.isValid()) {
        qCWarning(logCategoryUtilSkeletonSaveFile) << "Could not create temporary directory";
        return;
    }
    m_filePath = m_dir.filePath(QFileInfo(targetPath).fileName());
    // A FIFO's open would wait for a writer: what is no file is a missing skeleton.
    if (!nonFileAt(skeletonPath).isEmpty() || !QFile::copy(skeletonPath, m_filePath)) {
        qCWarning(logCategoryUtilSkeletonSaveFile) << "Could not copy" << skeletonPath << "to" << m_filePath;
        return;
    }
    // The owner's alone: a set or a node-parameter database holds the unit's settings.
    if (!QFile::setPermissions(m_filePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qCWarning(logCategoryUtilSkeletonSaveFile) << "Could not set owner-only permissions for" << m_filePath;
        return;
    }
    m_valid = true;
}

SkeletonSaveFile::~SkeletonSaveFile() = default;

bool SkeletonSaveFile::copy() const
{
    return copyBeside(false);
}

bool SkeletonSaveFile::replace() const
{
    return copyBeside(true);
}

bool SkeletonSaveFile::copyBeside(bool overwrite) const
{
    if (!m_valid || (!overwrite && isNameTaken()))
        return false;
    QFile source(m_filePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // The temporary name does not end in the target's suffix, so folder watchers that count
    // finished files by suffix never see it.
    const QFileInfo target(m_targetPath);
    QTemporaryFile partial(
        target.absoluteDir().filePath(QLatin1Char('.') + target.fileName() + QStringLiteral(".XXXXXX")));
    if (!partial.open())
        return false;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        if (chunk.isEmpty() || partial.write(chunk) != chunk.size())
            return false;
    }
    // On disk before the rename, so a power loss cannot leave a renamed but empty file.
    if (!partial.flush() || ::fsync(partial.handle()) != 0)
        return false;
    partial.setPermissions(source.permissions());
    const QString partialPath = partial.fileName();
    partial.close();
    partial.setAutoRemove(false);
    // Both replace a name, never what a link of that name points to. QFile::rename is not used: it
    // falls back to copying into the target when the rename fails, and that follows a link.
    const QByteArray from = QFile::encodeName(partialPath);
    const QByteArray to = QFile::encodeName(m_targetPath);
    const bool renamed = overwrite ? std::rename(from.constData(), to.constData()) == 0 : renameExclusively(from, to);
    if (!renamed && errno == EEXIST)
        isNameTaken();
    if (!renamed)
        QFile::remove(partialPath);
    return renamed;
}

bool SkeletonSaveFile::isNameTaken() const
{
    const QFileInfo target(m_targetPath);
    if (target.isSymLink())
        qCWarning(logCategoryUtilSkeletonSaveFile)
            << m_targetPath << "is a symbolic link: nothing is written through it";
    else if (target.exists())
        qCWarning(logCategoryUtilSkeletonSaveFile) << m_targetPath << "exists already and is kept";
    else
        return false;
    return true;
}

} // namespace Util
