#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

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
    // The board EEPROM of a device of that type and, when given, system variant, where the
    // relative build reads it.
    bool writeBoardEeprom(quint16 deviceType, std::optional<quint16> variant) const;

    // The folder, or a path in it.
    QString path(const QString &relative = {}) const;

    // The arguments of each call of the stand-in so far, in call order.
    QStringList timedatectlCalls() const;

private:
    QTemporaryDir m_dir;
};

} // namespace TestSupport
