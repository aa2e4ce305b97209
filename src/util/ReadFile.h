#pragma once

#include <QByteArray>
#include <QString>

namespace Util {

// At most maxSize bytes of a file from offset on; empty when the file cannot be opened or is no
// regular file (openForReading, which tells what stands there instead through nonFile).
QByteArray readFile(const QString &path, qint64 offset, qint64 maxSize, QString *nonFile = nullptr);

} // namespace Util
