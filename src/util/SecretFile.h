#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Util {

// The first maxSize + 1 bytes of a file that holds a secret of the unit (one byte more than
// allowed, so that the caller sees a file too long). Empty when it is no regular file, cannot be
// read, or may be accessed by group or others; reason then tells why, for the caller's warning.
std::optional<QByteArray> readSecretFile(const QString &path, qint64 maxSize, const char **reason);

} // namespace Util
