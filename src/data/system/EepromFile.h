#pragma once

#include <QByteArray>
#include <QString>

namespace Data::System {

// At most size bytes of an EEPROM's file from offset on; empty when it cannot be read. What is no
// regular file at its path is an EEPROM the unit lacks: it is never opened, and a warning says what
// stands there, once while it stays as it is (the board's words are read one by one).
QByteArray readEepromFile(const QString &path, qint64 offset, qint64 size);

} // namespace Data::System
