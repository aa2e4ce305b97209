#pragma once

#include <QByteArray>
#include <QString>

namespace Util {

// At most maxSize bytes of a file from offset on; empty when the file cannot be opened.
QByteArray readFile(const QString &path, qint64 offset, qint64 maxSize);

} // namespace Util
