#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace TestSupport {

// Contents of the unit's EEPROM files as production writes them.
namespace EepromFiles {

// The board EEPROM: zeros up to byte 2052, the device serial number as five little-endian words
// (type, year, week, serial, revision), then the system variant word when given. A variant
// makes the file 2064 bytes long; without one it ends after the serial number.
QByteArray board(quint16 deviceType, std::optional<quint16> variant, quint16 year = 21, quint16 week = 7,
    quint16 serial = 123, quint16 revision = 3);
// The module EEPROM: three 16-byte text fields.
QByteArray module(const QByteArray &first, const QByteArray &second, const QByteArray &third);

// Writes the file; a null content leaves it missing. False when it cannot be written.
bool write(const QString &path, const QByteArray &content);

} // namespace EepromFiles

} // namespace TestSupport
