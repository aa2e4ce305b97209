#pragma once

#include <QString>
#include <QTemporaryDir>

namespace Util {

// A copy of an empty skeleton database, readable and writable by its owner only, in a fresh
// temporary folder, named like its target: the caller fills filePath(), then copy() puts the
// finished file in place with the same permissions. The temporary folder and everything in it
// go with the object, whether a copy was made or not.
class SkeletonSaveFile
{
public:
    SkeletonSaveFile(const QString &targetPath, const QString &skeletonPath);
    virtual ~SkeletonSaveFile();
    SkeletonSaveFile(const SkeletonSaveFile &) = delete;
    SkeletonSaveFile &operator=(const SkeletonSaveFile &) = delete;

    bool isValid() const { return m_valid; }
    QString filePath() const { return m_filePath; }

    // Puts the filled copy at the target path; an existing target, a link of its name included, is
    // left unchanged and makes the copy fail. The file is written under a temporary name beside the target and renamed,
    // so the target never exists half-written.
    bool copy() const;
    // The same, but an existing target is replaced in one rename; a failure keeps it.
    bool replace() const;

private:
    bool copyBeside(bool overwrite) const;
    // Whether an entry, a link included, has the target's name; logs which.
    bool isNameTaken() const;

    QString m_targetPath;
    QTemporaryDir m_dir;
    QString m_filePath;
    bool m_valid = false;
};

} // namespace Util
