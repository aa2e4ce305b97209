/*
 * Uses up a file system's free space with one growing file, then shortens that file to free the
 * wanted amount.
 */
#include "support/FullFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace TestSupport {

bool fillFolder(const QString &folder, qint64 bytesLeft)
{
    const int fd = ::open(QFile::encodeName(QDir(folder).filePath(QStringLiteral("filler"))).constData(),
        O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    // Smaller and smaller writes, down to the last byte the file system takes.
    bool full = true;
    // A partial write still counts as progress; each size repeats until a write fails, and only
    // ENOSPC counts as full.
    for (const int size : { 1 << 16, 1 << 10, 1 }) {
        const QByteArray chunk(size, '\0');
        while (::write(fd, chunk.constData(), std::size_t(size)) > 0) { }
        full = full && errno == ENOSPC;
    }
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // A 10000-byte filler with 4096 bytes to give back is cut to 5904, never below zero.
    const bool given = size >= 0 && ::ftruncate(fd, qMax<off_t>(0, size - off_t(bytesLeft))) == 0;
    return ::close(fd) == 0 && full && given;
}

} // namespace TestSupport
