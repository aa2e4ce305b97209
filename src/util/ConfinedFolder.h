#pragma once

#include <QString>

struct stat;

namespace Util {

// A folder below a root folder (a removable medium's mount point), opened step by step from the
// root, each folder by its name in the one before, refusing a symbolic link on the way and a path
// that leaves the root. The folder stays open while the object lives, and path() names it through
// that descriptor: what a caller reads or writes through it lands in the folder that was checked,
// even when a folder on the way is renamed or replaced by a link meanwhile.
class ConfinedFolder
{
public:
    enum class Missing { Refused, Created };

    // With Missing::Created the last folder is made when it is missing; its parent must exist.
    ConfinedFolder(const QString &root, const QString &folder, Missing missing = Missing::Refused);
    ~ConfinedFolder();
    ConfinedFolder(const ConfinedFolder &) = delete;
    ConfinedFolder &operator=(const ConfinedFolder &) = delete;

    bool isValid() const { return m_descriptor >= 0; }
    // Why the folder is not valid, for the log.
    QString errorString() const { return m_error; }
    // The folder for ordinary file calls ("/proc/self/fd/N"); empty when not valid.
    QString path() const;
    // Opens a regular file of the folder for reading, never through a link, symbolic or hard: a
    // descriptor that the caller closes, or -1 with the reason in errorString().
    int openFile(const QString &name);
    // Whether the folder holds a regular file of that name, not a link.
    bool hasFile(const QString &name);

private:
    bool open(const QString &root, const QString &folder, Missing missing);
    bool isSingleFile(const QString &name, const struct stat &status);
    bool refuse(const QString &error);

    int m_descriptor = -1;
    QString m_error;
};

} // namespace Util
