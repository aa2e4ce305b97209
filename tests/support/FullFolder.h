#pragma once

#include <QString>
#include <QtGlobal>

namespace TestSupport {

// Writes the file "filler" into the folder until its file system has not a byte left, then gives
// back bytesLeft of it; false when the file system was not filled (another error than no room).
bool fillFolder(const QString &folder, qint64 bytesLeft = 0);

} // namespace TestSupport
