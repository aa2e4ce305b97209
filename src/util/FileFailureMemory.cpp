/*
 * Remembers, per key, the state in which a file last failed, so that a repeated failure can be
 * told from a new one. A caller takes a state string from stateOf, asks or notes with it, and
 * calls forget once the use works again. The table is shared by the whole process, and one mutex
 * guards each access to it.
 */
#include "util/FileFailureMemory.h"

#include <QFile>
#include <QHash>

#include <mutex>

#include <sys/stat.h>

namespace Util {

namespace {

// Held for every read and write of the table below. stateOf runs without it, so a slow file system
// does not hold up other threads.
std::mutex notedMutex;
QHash<QString, QString> noted;

QString nanoseconds(const timespec &time)
{
    // Widened to 64 bits before multiplying: 2 s and 5 ns give 2000000005.
    return QString::number(qint64(time.tv_sec) * 1000000000 + time.tv_nsec);
}

} // namespace

QString FileFailureMemory::stateOf(const QString &path)
{
    struct stat status
    {
    };
    // Follows links, so the state is that of the target. Any failure of stat counts as missing,
    // also a folder on the way that may not be searched.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("missing");
    // The inode tells a replaced file, size and modification time a written one, and the change
    // time and mode new rights. The mode is printed in octal, with the file type in it: 100644 for
    // a regular file with rights 644.
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(status.st_ino)
        .arg(status.st_size)
        .arg(nanoseconds(status.st_mtim), nanoseconds(status.st_ctim))
        .arg(status.st_mode, 0, 8);
}

bool FileFailureMemory::isNoted(const QString &key, const QString &state)
{
    std::lock_guard<std::mutex> lock(notedMutex);
    const auto found = noted.constFind(key);
    // A key that was never noted, or was forgotten, gives false.
    return found != noted.cend() && *found == state;
}

bool FileFailureMemory::noteFailure(const QString &key, const QString &state)
{
    // Looking up and storing happen under one lock: when two threads note the same new failure at
    // once, just one of them gets true.
    std::lock_guard<std::mutex> lock(notedMutex);
    const auto found = noted.find(key);
    if (found != noted.end() && *found == state)
        return false;
    // Replaces the earlier state, as one state is kept per key: failures in states A, B and A
    // again are new all three times.
    noted.insert(key, state);
    return true;
}

void FileFailureMemory::forget(const QString &key)
{
    std::lock_guard<std::mutex> lock(notedMutex);
    noted.remove(key);
}

} // namespace Util
