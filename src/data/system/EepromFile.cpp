/*
 * Reads a slice of an EEPROM's file through Util::readFile and logs a warning when the path holds
 * something other than a regular file.
 */
#include "data/system/EepromFile.h"

#include "util/FileFailureMemory.h"
#include "util/Logging.h"
#include "util/ReadFile.h"

namespace Data::System {

QByteArray readEepromFile(const QString &path, qint64 offset, qint64 size)
{
    QString nonFile;
    const QByteArray bytes = Util::readFile(path, offset, size, &nonFile);
    const QString failureKey = QStringLiteral("EEPROM ") + path;
    // noteFailure is asked only when nonFile is set, so other read failures add no warning here.
    if (!nonFile.isEmpty() && Util::FileFailureMemory::noteFailure(failureKey, Util::FileFailureMemory::stateOf(path)))
        qCWarning(logCategoryDataSystem).noquote() << "EEPROM file" << path << "is" << nonFile << "- it is not read";
    return bytes;
}

} // namespace Data::System
