#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace Util {

// True when the folder exists or could be created with all missing parents.
bool ensureDir(QDir &folder);
bool ensureDir(const QString &path);
// True when the folder exists or could be created in its existing parent. A folder on a stick
// whose mount point has gone is not made again on the unit's own storage.
bool ensureDirInExistingParent(const QString &path);

// The first path "base.suffix", "base_0.suffix" … "base_<attempts-1>.suffix" in the folder that
// does not exist yet, not even as a link; empty when the folder is missing or every candidate is
// taken.
QString uniqueFilePath(const QString &folder, const QString &baseName, const QString &suffix, unsigned attempts);

// What stands at the path when it is neither a regular file (also through links) nor nothing: "a
// folder", "a FIFO", "a socket" or "a device"; empty otherwise. Told by stat alone: opening a FIFO
// blocks until a writer comes, and opening a device may act on it.
QString nonFileAt(const QString &path);
// What stands at the path itself when it is no regular file, a symbolic link not followed: "a link
// to a file", "a link to no file", "a link to a FIFO" … or what nonFileAt names; empty for a
// regular file or nothing. SQLite opens its journals through no link.
QString nonFileOrLinkAt(const QString &path);

// Opens the file for reading when nothing but a regular file stands at its name: what nonFileAt
// names there is never opened, and nonFile (when given) then tells what it is. False when the file
// is not open, nonFile staying empty for a file that could not be opened (missing, unreadable).
bool openForReading(QFile &file, QString *nonFile = nullptr);

} // namespace Util
