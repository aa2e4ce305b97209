/*
 * Reads one bounded slice of a file, once openForReading has accepted it.
 */
#include "util/ReadFile.h"

#include "util/FileUtils.h"

#include <QFile>

namespace Util {

QByteArray readFile(const QString &path, qint64 offset, qint64 maxSize, QString *nonFile)
{
    QFile file(path);
    if (!openForReading(file, nonFile))
        return {};
    file.seek(offset);
    return file.read(maxSize);
}

} // namespace Util
