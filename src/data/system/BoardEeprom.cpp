/*
 * Reads two neighbouring fields from the board EEPROM file and decodes their little-endian words.
 * Each loader reads just its own byte range, gives up if fewer bytes arrive, and only then hands
 * them to its parser, which relies on that length check.
 */
#include "data/system/BoardEeprom.h"

#include "config/Config.h"
#include "data/system/EepromFile.h"
#include "util/Logging.h"

#include <QMetaEnum>
#include <QtEndian>

namespace Data::System {

namespace {

// Five words of two bytes each fill bytes 2052 to 2061, so the system variant follows directly at
// 2062.
constexpr qint64 SerialNumberOffset = 2052;
constexpr qint64 SerialNumberSize = 10;
constexpr qint64 SystemVariantOffset = 2062;
constexpr qint64 SystemVariantSize = 2;

// The index counts words, not bytes: index 4 reads bytes 8 and 9. Bytes 0x34 0x12 give 0x1234 on
// any host. The caller ensures that the bytes are there.
quint16 wordAt(const QByteArray &bytes, int index)
{
    return qFromLittleEndian<quint16>(bytes.constData() + 2 * index);
}

// The words stand as type, year, week, serial, revision; the type orders them differently.
std::unique_ptr<SerialNumber> parseDeviceSerialNumber(const QByteArray &bytes)
{
    return std::make_unique<SerialNumber>(wordAt(bytes, 0), wordAt(bytes, 4), wordAt(bytes, 1), wordAt(bytes, 2),
        wordAt(bytes, 3));
}

std::optional<Enum::SystemVariant::Id> parseSystemVariant(const QByteArray &bytes)
{
    // Widening the unsigned word to int keeps 0xFFFF as 65535, not -1, for the lookup. valueToKey
    // returns null for a number without an enumerator, so the cast below only sees known values.
    const int value = wordAt(bytes, 0);
    if (!QMetaEnum::fromType<Enum::SystemVariant::Id>().valueToKey(value))
        return std::nullopt;
    return static_cast<Enum::SystemVariant::Id>(value);
}

} // namespace

QString eepromFilePath()
{
    return Config::boardEepromFile();
}

std::unique_ptr<SerialNumber> loadDeviceSerialNumber(const QString &path)
{
    const QByteArray bytes = readEepromFile(path, SerialNumberOffset, SerialNumberSize);
    if (bytes.size() < SerialNumberSize)
        return nullptr;
    auto serialNumber = parseDeviceSerialNumber(bytes);
    qCInfo(logCategoryDataSystem) << "device serial number is:" << serialNumber->toString();
    return serialNumber;
}

std::optional<Enum::SystemVariant::Id> loadSystemVariant(const QString &path)
{
    const QByteArray bytes = readEepromFile(path, SystemVariantOffset, SystemVariantSize);
    if (bytes.size() < SystemVariantSize)
        return std::nullopt;
    const auto variant = parseSystemVariant(bytes);
    if (variant) {
        qCInfo(logCategoryDataSystem) << "system variant is:"
                                      << QMetaEnum::fromType<Enum::SystemVariant::Id>().valueToKey(*variant);
    } else {
        // Reached only when the word was read but names no variant; a short read has already
        // returned.
        qCWarning(logCategoryDataSystem) << "could not load system variant from" << path;
    }
    return variant;
}

} // namespace Data::System
