/*
 * Builds EEPROM images as byte arrays and writes them to disk.
 */
#include "support/EepromFiles.h"

#include <QFile>
#include <QtEndian>

namespace TestSupport::EepromFiles {

namespace {

constexpr int serialNumberOffset = 2052;
constexpr int fieldSize = 16;

void appendWord(QByteArray &bytes, quint16 word)
{
    char little[2];
    qToLittleEndian(word, little);
    bytes.append(little, 2);
}

} // namespace

QByteArray board(quint16 deviceType, std::optional<quint16> variant, quint16 year, quint16 week, quint16 serial,
    quint16 revision)
{
    QByteArray bytes(serialNumberOffset, '\0');
    // The words take bytes 2052 to 2061, which puts the variant at 2062.
    for (const quint16 word : { deviceType, year, week, serial, revision })
        appendWord(bytes, word);
    if (variant)
        appendWord(bytes, *variant);
    return bytes;
}

QByteArray module(const QByteArray &first, const QByteArray &second, const QByteArray &third)
{
    QByteArray bytes;
    // A text of 5 bytes gets 11 zeros; one of 16 or more is cut and has no terminator.
    for (const QByteArray &text : { first, second, third })
        bytes += text.left(fieldSize) + QByteArray(fieldSize - qMin(int(text.size()), fieldSize), '\0');
    return bytes;
}

bool write(const QString &path, const QByteArray &content)
{
    // Only null skips the file: an empty but non-null content still creates it, or truncates an
    // existing one.
    if (content.isNull())
        return true;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace TestSupport::EepromFiles
