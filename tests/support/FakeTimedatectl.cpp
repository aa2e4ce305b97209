/*
 * Puts a shell script named timedatectl into a temporary folder and makes that folder's bin the
 * whole PATH while the object lives. Script and object share only files there: the status and
 * sleep settings are written here and read by the script on each call, and the script appends to
 * the calls file, which is read back here. Settings can therefore change between calls without the
 * script being rewritten.
 */
#include "support/FakeTimedatectl.h"

#include <QDir>
#include <QFile>
#include <QtDebug>

namespace TestSupport {

namespace {

// Reads its settings from the folder it lives in; its own PATH reaches the shell tools only.
const char *script = R"sh(#!/bin/sh
PATH=/usr/bin:/bin
dir=$(dirname "$0")/..
line=""
for arg in "$@"; do line="$line[$arg]"; done
echo "start $line" >> "$dir/calls"
verb="$2"
if [ -s "$dir/sleep-$verb" ]; then sleep "$(cat "$dir/sleep-$verb")"; fi
if [ "$verb" = status ] && [ -f "$dir/status" ]; then cat "$dir/status"; fi
echo "end $line" >> "$dir/calls"
)sh";

// Replaces the old content; a short write counts as failure too.
bool writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "cannot write" << fileName << file.errorString();
        return false;
    }
    return file.write(content) == content.size();
}

} // namespace

FakeTimedatectl::FakeTimedatectl()
{
    // The folder goes into PATH, where a relative entry would depend on the caller's working
    // directory.
    if (!m_dir.isValid() || !m_dir.path().startsWith(QLatin1Char('/')))
        return;
    m_dir.setAutoRemove(true);
    if (!QDir().mkpath(path(QStringLiteral("bin"))) || !QDir().mkpath(path(QStringLiteral("off"))))
        return;
    const QString command = program();
    if (!writeFile(command, script))
        return;
    QFile::setPermissions(command, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The status verb has something to print before a test sets its own.
    setStatus(status(false));
    // PATH is changed last, so a constructor that returned early has left the environment alone
    // and m_valid stays false, which keeps the destructor from touching it.
    m_oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(path(QStringLiteral("bin"))));
    m_valid = true;
}

FakeTimedatectl::~FakeTimedatectl()
{
    if (m_valid)
        qputenv("PATH", m_oldPath);
}

QString FakeTimedatectl::program() const
{
    return path(QStringLiteral("bin/timedatectl"));
}

QString FakeTimedatectl::path(const QString &name) const
{
    return m_dir.filePath(name);
}

void FakeTimedatectl::setStatus(const QByteArray &output)
{
    writeFile(path(QStringLiteral("status")), output);
}

void FakeTimedatectl::setSleep(const QString &verb, double seconds)
{
    // Zero empties the file instead of removing it; the script sleeps only for a file with
    // content. 0.5 is stored as the text "0.5" and handed to sleep as it is.
    writeFile(path(QStringLiteral("sleep-") + verb), seconds > 0 ? QByteArray::number(seconds) : QByteArray());
}

QStringList FakeTimedatectl::calls() const
{
    QFile file(path(QStringLiteral("calls")));
    // The file appears with the first call, so no file means no calls.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList FakeTimedatectl::started() const
{
    QStringList result;
    for (const QString &line : calls()) {
        // Cuts the six characters of "start ": "start [--no-pager][status]" gives
        // "[--no-pager][status]".
        if (line.startsWith(QLatin1String("start ")))
            result << line.mid(6);
    }
    return result;
}

void FakeTimedatectl::clearCalls()
{
    QFile::remove(path(QStringLiteral("calls")));
}

void FakeTimedatectl::setInstalled(bool installed)
{
    // QFile::rename does not overwrite and fails without a source, so asking twice for the same
    // state changes nothing.
    const QString on = program();
    const QString off = path(QStringLiteral("off/timedatectl"));
    if (installed)
        QFile::rename(off, on);
    else
        QFile::rename(on, off);
}

QByteArray FakeTimedatectl::status(bool networkTimeOn)
{
    return QByteArray("      Local time: Fri 2024-05-10 10:00:00 CEST\n"
                      "  Universal time: Fri 2024-05-10 08:00:00 UTC\n"
                      "        RTC time: Fri 2024-05-10 08:00:00\n"
                      "       Time zone: Europe/Berlin (CEST, +0200)\n"
                      " Network time on: ")
        + (networkTimeOn ? "yes" : "no")
        + "\n"
          "NTP synchronized: no\n"
          " RTC in local TZ: no\n";
}

} // namespace TestSupport
