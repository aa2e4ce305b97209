#pragma once

#include "data/enum/SystemVariant.h"
#include "data/system/SerialNumber.h"

#include <QString>

#include <memory>
#include <optional>

// Readers of the board EEPROM, where production stores the device serial number and the
// system variant as little-endian 16-bit words from byte 2052 on.
namespace Data::System {

// The board EEPROM of the configuration.
QString eepromFilePath();

// Null when the file cannot be read or ends before the five words: without a message, but for what
// is no regular file (readEepromFile).
std::unique_ptr<SerialNumber> loadDeviceSerialNumber(const QString &path);

// No value when the file ends before the word (silently) or the word names no variant
// (with a warning). An erased word, 0xFFFF, is DrunLegacy.
std::optional<Enum::SystemVariant::Id> loadSystemVariant(const QString &path);

} // namespace Data::System
