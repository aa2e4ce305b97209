#include "support/UnitFolder.h"

#include "BuildPaths.h"
#include "support/EepromFiles.h"

#include <QDir>
#include <QFile>

namespace TestSupport {

bool UnitFolder::layOut()
{
    if (!m_dir.isValid())
        return false;
    const QDir root(m_dir.path());
    for (const char *folder : { "var/lib/tavo/spool", "usr/share/tavo/default", "bin", "dev" }) {
        if (!root.mkpath(QString::fromLatin1(folder)))
            return false;
    }
    const QString standIn = QString::fromUtf8(BuildPaths::timedatectlStandIn);
    // QFile::copy() keeps the permissions, so the copy stays executable. It does not overwrite, so
    // a second layOut() returns false.
    if (!QFile::copy(standIn, path(QStringLiteral("bin/timedatectl"))))
        return false;
    const QDir defaults(QString::fromUtf8(BuildPaths::defaults));
    for (const QString &file : defaults.entryList({ QStringLiteral("*.sqlite3") }, QDir::Files)) {
        if (!QFile::copy(defaults.filePath(file), path(QStringLiteral("usr/share/tavo/default/") + file)))
            return false;
    }
    return true;
}

bool UnitFolder::copyDefaultsToWorking() const
{
    // Reads the unit's own defaults, not the build's, so changes a test made to them after
    // layOut() carry over.
    const QDir defaults(path(QStringLiteral("usr/share/tavo/default")));
    for (const QString &file : defaults.entryList({ QStringLiteral("*.sqlite3") }, QDir::Files)) {
        if (!QFile::copy(defaults.filePath(file), path(QStringLiteral("var/lib/tavo/") + file)))
            return false;
    }
    return true;
}

bool UnitFolder::writeBoardEeprom(quint16 deviceType, std::optional<quint16> variant) const
{
    const QString folder = QStringLiteral("sys/bus/i2c/devices/1-0050");
    // The folder must exist before the file can be written.
    return QDir(path()).mkpath(folder)
        && EepromFiles::write(path(folder + QStringLiteral("/eeprom")), EepromFiles::board(deviceType, variant));
}

QString UnitFolder::path(const QString &relative) const
{
    return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
}

QStringList UnitFolder::timedatectlCalls() const
{
    QFile log(path(QStringLiteral("timedatectl.log")));
    // No log yet reads the same as no calls.
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList calls;
    // Each line is the time of the call, then the arguments.
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // "1234 set-ntp true" gives "set-ntp true"; a call without arguments gives an empty entry.
    for (const QString &line : lines)
        calls << line.section(QLatin1Char(' '), 1);
    return calls;
}

} // namespace TestSupport
