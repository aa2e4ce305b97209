#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace TestSupport {

// A temporary folder laid out like the unit, as the working folder of a program built on the
// relative configuration (tavo_startup, tavo_noqml, tavo_relative) or of the server object
// in-process: the default databases in usr/share/tavo/default, an empty var/lib/tavo with its
// spool, the developer build's timedatectl stand-in in bin and an empty dev for the serial lines.
// The stand-in records its calls in timedatectl.log, so the host's clock is never touched.
class UnitFolder
{
public:
    bool layOut();
    // Working databases made from the defaults, as the process entry leaves them for the server.
    bool copyDefaultsToWorking() const;

    // The folder, or a path in it.
    QString path(const QString &relative = {}) const;

    // The arguments of each call of the stand-in so far, in call order.
    QStringList timedatectlCalls() const;

private:
    QTemporaryDir m_dir;
};

} // namespace TestSupport
