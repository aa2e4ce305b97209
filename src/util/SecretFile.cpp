/*
 * Reads a bounded piece of a secret file, refusing whatever is not a regular file or grants rights
 * beyond its owner.
 */
#include "util/SecretFile.h"

#include <QFile>
#include <QFileInfo>

namespace Util {

namespace {

constexpr QFileDevice::Permissions foreignAccess = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

} // namespace

std::optional<QByteArray> readSecretFile(const QString &path, qint64 maxSize, const char **reason)
{
    // A missing path passes this test and fails at the open below; a FIFO is refused here, as
    // opening one would wait for a writer.
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        *reason = "is not a regular file:";
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = "cannot be read:";
        return std::nullopt;
    }
    // Asked of the opened file, so that the file checked is the file read.
    if (file.permissions() & foreignAccess) {
        *reason = "may be accessed by group or others (restrict it with chmod 600):";
        return std::nullopt;
    }
    // With maxSize 64, a longer file gives 65 bytes; an empty file gives an empty array, not
    // nullopt.
    return file.read(maxSize + 1);
}

} // namespace Util
