#include "util/ReadFile.h"

#include <QFile>

namespace Util {

QByteArray readFile(const QString &path, qint64 offset, qint64 maxSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    file.seek(offset);
    return file.read(maxSize);
}

} // namespace Util
