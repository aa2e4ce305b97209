/*
 * Turns the text of a device description into an ObjectDictionary in two stages. parse() splits
 * the text into sections and keys and remembers line numbers; build() then interprets them, first
 * sorting the sections by name and afterwards creating entries through addObject(), entry() and
 * value(). The node id must be known before any value is converted, because integer() adds it for
 * $NODEID. The first fault ends the whole reading through fail(), so a caller gets either a
 * complete dictionary or a DcfError.
 */
#include "net/canbus/co/DcfReader.h"

#include "net/canbus/co/DcfError.h"
#include "util/FileUtils.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <limits>

namespace Net::Canbus::Co {

namespace {

using DataType = ObjectDictionary::DataType;
using Access = ObjectDictionary::Access;

constexpr int objectTypeVar = 7;
constexpr int objectTypeArray = 8;
constexpr int objectTypeRecord = 9;

// Exactly four hex digits make an object section, such as [1A00]; [1A00sub3] does not match and is
// left to subPattern().
const QRegularExpression &objectPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9A-F]{4})$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// One or two digits are accepted for the sub-index, so [1A00sub1] and [1A00sub01] are different
// names for the same sub-object. build() therefore checks for duplicates by number.
const QRegularExpression &subPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9A-F]{4})SUB([0-9A-F]{1,2})$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Limits for the integer branch of value(), both ends included. The default serves the types that
// have no case here, with the unsigned 32-bit range.
std::pair<qint64, qint64> rangeOf(DataType type)
{
    switch (type) {
    case DataType::Boolean:
        return { 0, 1 };
    case DataType::Integer8:
        return { std::numeric_limits<qint8>::min(), std::numeric_limits<qint8>::max() };
    case DataType::Integer16:
        return { std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max() };
    case DataType::Integer32:
        return { std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max() };
    case DataType::Unsigned8:
        return { 0, std::numeric_limits<quint8>::max() };
    case DataType::Unsigned16:
        return { 0, std::numeric_limits<quint16>::max() };
    default:
        return { 0, std::numeric_limits<quint32>::max() };
    }
}

// The width is a minimum and pads with zeros: hex(0x1A, 4) gives "0x001A". The prefix is added
// after toUpper(), so its x stays small.
QString hex(qint64 value, int width)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(width, QLatin1Char('0'));
}

} // namespace

// Lowers the name just as parse() does when storing, so lookups ignore case. The result is null
// for an absent key and otherwise points into the section, which must outlive it.
const DcfReader::Key *DcfReader::Section::find(const char *key) const
{
    const auto it = keys.find(QString::fromLatin1(key).toLower());
    return it == keys.end() ? nullptr : &it->second;
}

DcfReader::DcfReader(const QString &fileName)
    : m_fileName(fileName)
{
}

ObjectDictionary DcfReader::readFile(const QString &path)
{
    QFile file(path);
    QString nonFile;
    if (!Util::openForReading(file, &nonFile))
        throw DcfError(path, 0,
            nonFile.isEmpty() ? QStringLiteral("cannot be opened: %1").arg(file.errorString())
                              : QStringLiteral("is %1, not a file - it is not opened").arg(nonFile));
    return read(file.readAll(), path);
}

ObjectDictionary DcfReader::read(const QByteArray &text, const QString &fileName)
{
    DcfReader reader(fileName);
    reader.parse(text);
    return reader.build();
}

// Never returns. Callers depend on that: they test a pointer, call this on null and dereference
// the pointer right afterwards.
void DcfReader::fail(int line, const QString &reason) const
{
    throw DcfError(m_fileName, line, reason);
}

void DcfReader::parse(const QByteArray &text)
{
    QSet<QString> names;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        // Trimming also removes the carriage return of files with Windows line ends. Only a
        // leading semicolon starts a comment; one after a value stays part of the value.
        const QString line = QString::fromUtf8(lines.at(i)).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')))
                fail(lineNumber, QStringLiteral("section header without closing bracket"));
            const QString name = line.mid(1, line.size() - 2).trimmed();
            // Names are compared in lower case, so [1a00] after [1A00] is a duplicate. This is why
            // build() can store object sections by index without overwriting one.
            if (names.contains(name.toLower()))
                fail(lineNumber, QStringLiteral("duplicate section [%1]").arg(name));
            names.insert(name.toLower());
            m_sections.push_back(Section { name, lineNumber, {} });
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // Covers both a line without an equals sign (-1) and one with an empty key (0). Only the
        // first sign separates, so a value may contain more of them, and it may be empty.
        if (equals <= 0)
            fail(lineNumber, QStringLiteral("expected key=value"));
        if (m_sections.empty())
            fail(lineNumber, QStringLiteral("entry outside a section"));
        const QString key = line.left(equals).trimmed();
        auto &keys = m_sections.back().keys;
        if (keys.count(key.toLower()))
            fail(lineNumber, QStringLiteral("duplicate key %1").arg(key));
        keys.emplace(key.toLower(), Key { line.mid(equals + 1).trimmed(), lineNumber });
    }
}

ObjectDictionary DcfReader::build()
{
    // These lists and maps hold pointers into m_sections, which must not change while they are in
    // use.
    const Section *objectLists[3] = {};
    std::map<quint16, const Section *> objects;
    std::map<quint16, std::vector<std::pair<quint8, const Section *>>> subs;

    for (const Section &section : m_sections) {
        const QString name = section.name.toLower();
        // The single m is the spelling of the file format; with a corrected name the node id would
        // no longer be found.
        if (name == QLatin1String("devicecomissioning")) {
            if (const Key *nodeId = section.find("NodeID")) {
                const qint64 id = integer(*nodeId, false);
                // CANopen node ids run from 1 to 127.
                if (id < 1 || id > 127)
                    fail(nodeId->line, QStringLiteral("node id %1 out of range 1 to 127").arg(id));
                m_nodeId = static_cast<quint8>(id);
            }
        } else if (name == QLatin1String("mandatoryobjects")) {
            objectLists[0] = &section;
        } else if (name == QLatin1String("optionalobjects")) {
            objectLists[1] = &section;
        } else if (name == QLatin1String("manufacturerobjects")) {
            // A section that matches none of these names or patterns is ignored without a message.
            objectLists[2] = &section;
        } else if (const auto match = objectPattern().match(section.name); match.hasMatch()) {
            objects[static_cast<quint16>(match.captured(1).toUInt(nullptr, 16))] = &section;
        } else if (const auto subMatch = subPattern().match(section.name); subMatch.hasMatch()) {
            const auto index = static_cast<quint16>(subMatch.captured(1).toUInt(nullptr, 16));
            const auto subIndex = static_cast<quint8>(subMatch.captured(2).toUInt(nullptr, 16));
            subs[index].emplace_back(subIndex, &section);
        }
    }

    ObjectDictionary dictionary;
    // The first pass has seen every section by now, so the node id is known wherever its section
    // stands in the file.
    if (m_nodeId)
        dictionary.setNodeId(*m_nodeId);

    for (const auto &[index, subSections] : subs) {
        if (!objects.count(index)) {
            fail(subSections.front().second->line,
                QStringLiteral("sub-object without object section [%1]").arg(hex(index, 4).mid(2)));
        }
        // Each sub-object is compared with those before it, so the error points at the later one
        // of a pair.
        for (std::size_t i = 0; i < subSections.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (subSections[i].first == subSections[j].first)
                    fail(subSections[i].second->line, QStringLiteral("duplicate sub-object"));
            }
        }
    }
    for (const auto &[index, section] : objects) {
        const auto sub = subs.find(index);
        addObject(dictionary, *section, index,
            sub == subs.end() ? std::vector<std::pair<quint8, const Section *>> {} : sub->second);
    }
    // This has to follow the insertion of the objects, as the check asks the finished dictionary.
    // It works in one direction: an object section that no list names is still loaded.
    for (const Section *list : objectLists) {
        if (list)
            checkObjectList(*list, dictionary);
    }
    return dictionary;
}

void DcfReader::checkObjectList(const Section &section, const ObjectDictionary &dictionary) const
{
    // Without SupportedObjects the count is 0 and nothing is checked. With a count of 3 the keys
    // 1, 2 and 3 must exist; further keys are not looked at.
    const qint64 count = integer(section, "SupportedObjects", 0);
    for (qint64 n = 1; n <= count; ++n) {
        const Key *key = section.find(QByteArray::number(n).constData());
        if (!key)
            fail(section.line,
                QStringLiteral("[%1] lists %2 objects but has no entry %3").arg(section.name).arg(count).arg(n));
        const qint64 index = integer(*key, false);
        // The range is tested before the cast, since 0x11000 would otherwise shrink to 0x1000 and
        // could match another object.
        if (index < 0 || index > 0xFFFF || !dictionary.hasObject(static_cast<quint16>(index)))
            fail(key->line, QStringLiteral("object %1 is listed but has no section").arg(hex(index, 4)));
    }
}

void DcfReader::addObject(ObjectDictionary &dictionary, const Section &section, quint16 index,
    const std::vector<std::pair<quint8, const Section *>> &subs) const
{
    // CompactSubObj stands for sub-objects without sections of their own, so any value but 0 is
    // refused instead of loading an incomplete object.
    if (const Key *compact = section.find("CompactSubObj"); compact && integer(*compact, false) != 0)
        fail(compact->line, QStringLiteral("CompactSubObj is not supported"));

    // An object without ObjectType counts as a variable. It has no sub-sections, and its own
    // section describes the entry at sub-index 0.
    const qint64 objectType = integer(section, "ObjectType", objectTypeVar);
    if (objectType == objectTypeVar) {
        if (!subs.empty())
            fail(subs.front().second->line, QStringLiteral("sub-object of the variable [%1]").arg(section.name));
        dictionary.insert(index, 0, entry(section));
        return;
    }
    if (objectType != objectTypeArray && objectType != objectTypeRecord) {
        // find() cannot return null here: a missing key would have given the variable type, which
        // was handled above.
        fail(section.find("ObjectType")->line, QStringLiteral("unsupported object type %1").arg(hex(objectType, 1)));
    }
    const Key *subNumber = section.find("SubNumber");
    if (!subNumber)
        fail(section.line, QStringLiteral("missing SubNumber"));
    // SubNumber is the number of sub-sections, not the highest sub-index: sub0, sub1 and sub2 need
    // SubNumber 3, and so do sub0, sub1 and sub5.
    if (integer(*subNumber, false) != static_cast<qint64>(subs.size())) {
        fail(subNumber->line,
            QStringLiteral("SubNumber %1 but %2 sub-objects").arg(integer(*subNumber, false)).arg(subs.size()));
    }
    for (const auto &[subIndex, subSection] : subs)
        dictionary.insert(index, subIndex, entry(*subSection));
}

// Reads the attributes shared by variables and sub-objects. DataType and AccessType are required,
// PDOMapping defaults to 0. The type is settled before value() runs, because it decides how the
// text is converted and how many bytes result.
ObjectDictionary::Entry DcfReader::entry(const Section &section) const
{
    ObjectDictionary::Entry result;

    const Key *dataType = section.find("DataType");
    if (!dataType)
        fail(section.line, QStringLiteral("missing DataType"));
    const qint64 typeCode = integer(*dataType, false);
    // The bounds come first because the cast keeps only 16 bits: 0x10007 would pass as type
    // 0x0007.
    if (typeCode < 0 || typeCode > 0xFFFF || !ObjectDictionary::isDataType(static_cast<quint16>(typeCode)))
        fail(dataType->line, QStringLiteral("unknown data type %1").arg(hex(typeCode, 4)));
    result.type = static_cast<DataType>(typeCode);

    const Key *access = section.find("AccessType");
    if (!access)
        fail(section.line, QStringLiteral("missing AccessType"));
    const QString accessText = access->value.toLower();
    // The variants rwr and rww are stored as plain read-write, so the difference between them is
    // not kept.
    if (accessText == QLatin1String("ro"))
        result.access = Access::ReadOnly;
    else if (accessText == QLatin1String("wo"))
        result.access = Access::WriteOnly;
    else if (accessText == QLatin1String("rw") || accessText == QLatin1String("rwr")
        || accessText == QLatin1String("rww"))
        result.access = Access::ReadWrite;
    else if (accessText == QLatin1String("const"))
        result.access = Access::Const;
    else
        fail(access->line, QStringLiteral("unknown access type %1").arg(access->value));

    const qint64 mapping = integer(section, "PDOMapping", 0);
    if (mapping != 0 && mapping != 1)
        fail(section.find("PDOMapping")->line, QStringLiteral("PDOMapping must be 0 or 1"));
    result.pdoMappable = mapping == 1;

    result.value = value(section, result.type);
    return result;
}

// Converts the configured value to the bytes kept in the dictionary, numbers with the lowest byte
// first. ParameterValue wins over DefaultValue by being present, even if empty: an empty
// ParameterValue hides a default of 5 and gives a number of zero.
QByteArray DcfReader::value(const Section &section, DataType type) const
{
    const Key *key = section.find("ParameterValue");
    if (!key)
        key = section.find("DefaultValue");
    const int size = ObjectDictionary::sizeOf(type);
    // An empty text is a valid string, so only VisibleString goes on with it; other types get zero
    // bytes in their size.
    if (!key || (key->value.isEmpty() && type != DataType::VisibleString))
        return QByteArray(size, '\0');

    switch (type) {
    case DataType::VisibleString:
        return key->value.toUtf8();
    case DataType::OctetString:
    case DataType::Domain: {
        const QByteArray digits = key->value.toLatin1();
        static const QRegularExpression hexDigits(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
        // fromHex() skips characters it does not know, so the text is checked first. Digits must
        // come in pairs: "0A1B" gives two bytes, "0A1" is refused.
        if (!hexDigits.match(key->value).hasMatch())
            fail(key->line, QStringLiteral("bad octet string %1").arg(key->value));
        return QByteArray::fromHex(digits);
    }
    case DataType::Real32: {
        bool ok = false;
        const float number = key->value.toFloat(&ok);
        // toFloat() also accepts "inf" and "nan", which are refused here.
        if (!ok || !std::isfinite(number))
            fail(key->line, QStringLiteral("bad number %1").arg(key->value));
        quint32 bits;
        // Copying the bits avoids reading a float through an integer pointer. The number 1.0
        // becomes 0x3F800000 and is stored as 00 00 80 3F.
        std::memcpy(&bits, &number, sizeof bits);
        QByteArray bytes(4, '\0');
        qToLittleEndian(bits, bytes.data());
        return bytes;
    }
    default: {
        // This is the only place where $NODEID is allowed. The range check follows the addition:
        // $NODEID+0xF0 with node id 20 is 260 and does not fit Unsigned8.
        const qint64 number = integer(*key, true);
        const auto [low, high] = rangeOf(type);
        if (number < low || number > high)
            fail(key->line, QStringLiteral("value %1 out of range").arg(key->value));
        QByteArray bytes(size, '\0');
        // Negative numbers come out in two's complement: -2 as Integer16 is stored as FE FF.
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((static_cast<quint64>(number) >> (8 * i)) & 0xFF);
        return bytes;
    }
    }
}

// The fallback replaces only a missing key; a key that is present but empty or malformed still
// fails.
qint64 DcfReader::integer(const Section &section, const char *key, qint64 fallback) const
{
    const Key *found = section.find(key);
    return found ? integer(*found, false) : fallback;
}

// Takes the node id term off the text, reads sign and base from what is left, and adds the node id
// last. With node id 5, "$NODEID+0x180" gives 0x185.
qint64 DcfReader::integer(const Key &key, bool nodeIdAllowed) const
{
    QString text = key.value;
    qint64 offset = 0;
    // The term may stand before or after the number, with its plus sign. A bare $NODEID does not
    // match and is compared separately, then treated as 0 plus the node id.
    static const QRegularExpression nodeIdTerm(QStringLiteral("^\\$NODEID\\s*\\+\\s*|\\s*\\+\\s*\\$NODEID$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = nodeIdTerm.match(text);
    if (match.hasMatch() || text.compare(QLatin1String("$NODEID"), Qt::CaseInsensitive) == 0) {
        if (!nodeIdAllowed)
            fail(key.line, QStringLiteral("$NODEID is not allowed here"));
        if (!m_nodeId)
            fail(key.line, QStringLiteral("$NODEID used without [DeviceComissioning] NodeID"));
        offset = *m_nodeId;
        text = match.hasMatch() ? text.remove(match.capturedStart(), match.capturedLength()) : QStringLiteral("0");
    }

    bool negative = false;
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1Char('-'))) {
        negative = true;
        digits = digits.mid(1);
    }
    // The prefix selects the base as in C: "0x10" is 16, "010" is 8 and "10" is 10. A single "0"
    // stays decimal, as removing it would leave no digits; "08" fails as octal.
    int base = 10;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits = digits.mid(2);
    } else if (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))) {
        base = 8;
        digits = digits.mid(1);
    }
    // toLongLong() would accept a sign of its own, so "--5" or "0x-5" is excluded here, as is a
    // prefix without digits.
    bool ok = !digits.isEmpty() && !digits.startsWith(QLatin1Char('+')) && !digits.startsWith(QLatin1Char('-'));
    const qint64 number = ok ? digits.toLongLong(&ok, base) : 0;
    // The limit applies to the magnitude before sign and node id, so the sum below cannot overflow
    // 64 bits. Narrower limits are left to the callers.
    if (!ok || number > 0xFFFFFFFFLL)
        fail(key.line, QStringLiteral("bad number %1").arg(key.value));
    return (negative ? -number : number) + offset;
}

} // namespace Net::Canbus::Co
