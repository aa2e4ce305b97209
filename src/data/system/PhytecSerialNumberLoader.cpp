/*
 * Turns the first 48 bytes of the module EEPROM's file into a PhytecSerialNumber. load() fetches
 * all fields in one block through readBlock(), cuts it into three and has readText() clean each
 * one.
 */
#include "data/system/PhytecSerialNumberLoader.h"

#include "config/Config.h"
#include "data/system/EepromFile.h"
#include "util/Logging.h"

#include <QChar>

namespace Data::System {

namespace {

constexpr qint64 FieldSize = 16;
constexpr qint64 FieldCount = 3;

} // namespace

PhytecSerialNumberLoader::PhytecSerialNumberLoader()
    : PhytecSerialNumberLoader(Config::moduleEepromFile())
{
}

PhytecSerialNumberLoader::PhytecSerialNumberLoader(const QString &eepromFile)
    : m_eepromFile(eepromFile)
{
}

PhytecSerialNumberLoader::~PhytecSerialNumberLoader() = default;

std::unique_ptr<PhytecSerialNumber> PhytecSerialNumberLoader::load() const
{
    const QByteArray block = readBlock(0, FieldSize * FieldCount);
    if (block.isEmpty()) {
        qCWarning(logCategoryDataSystem) << "could not load Phytec serial number from" << m_eepromFile;
        return nullptr;
    }
    // An erased field does not fail the load; it becomes an empty part, so only an unreadable or
    // short file gives null.
    auto serialNumber = std::make_unique<PhytecSerialNumber>(readText(block.mid(0, FieldSize)),
        readText(block.mid(FieldSize, FieldSize)), readText(block.mid(2 * FieldSize, FieldSize)));
    qCInfo(logCategoryDataSystem) << "Phytec serial number is:" << serialNumber->toString();
    return serialNumber;
}

QByteArray PhytecSerialNumberLoader::readBlock(qint64 offset, qint64 size) const
{
    const QByteArray block = readEepromFile(m_eepromFile, offset, size);
    // A partial block is dropped whole: 40 of 48 bytes count as nothing read.
    return block.size() < size ? QByteArray() : block;
}

QString PhytecSerialNumberLoader::readText(const QByteArray &field)
{
    const int end = field.indexOf('\0');
    QByteArray text = end < 0 ? field : field.left(end);
    // The erased test sees the text after the cut, so FF FF 00 counts as erased too.
    if (text.isEmpty() || isErased(text))
        return {};
    for (char &byte : text) {
        // The cast keeps bytes from 0x80 up positive, so 0xE9 is judged as U+00E9.
        if (!QChar(static_cast<uchar>(byte)).isPrint())
            byte = '?';
    }
    return QString::fromLatin1(text);
}

bool PhytecSerialNumberLoader::isErased(const QByteArray &field)
{
    for (const char byte : field) {
        if (static_cast<uchar>(byte) != 0xFF)
            return false;
    }
    return true;
}

} // namespace Data::System
