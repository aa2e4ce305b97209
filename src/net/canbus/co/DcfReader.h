#pragma once

#include "net/canbus/co/ObjectDictionary.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace Net::Canbus::Co {

// Reads a CiA 306 device configuration file into an object dictionary: the object lists, the object
// sections [iiii] and [iiiisubSS] (ObjectType VAR, ARRAY, RECORD; DataType, AccessType,
// DefaultValue, ParameterValue, PDOMapping, SubNumber) and [DeviceComissioning] NodeID.
// ParameterValue wins over DefaultValue; values may use $NODEID+n or n+$NODEID; numbers are
// decimal, 0x hexadecimal or 0 octal. Other sections and keys are ignored; CompactSubObj is
// refused. Every fault throws DcfError with the file, the line and the reason; what is no regular
// file at the path is never opened (a FIFO's open would wait for a writer) and fails at line 0.
class DcfReader
{
public:
    static ObjectDictionary readFile(const QString &path);
    static ObjectDictionary read(const QByteArray &text, const QString &fileName);

private:
    struct Key
    {
        QString value;
        int line = 0;
    };

    struct Section
    {
        QString name;
        int line = 0;
        std::map<QString, Key> keys; // by lower-case key name
        const Key *find(const char *key) const;
    };

    explicit DcfReader(const QString &fileName);

    void parse(const QByteArray &text);
    ObjectDictionary build();
    void checkObjectList(const Section &section, const ObjectDictionary &dictionary) const;
    void addObject(ObjectDictionary &dictionary, const Section &section, quint16 index,
        const std::vector<std::pair<quint8, const Section *>> &subs) const;
    ObjectDictionary::Entry entry(const Section &section) const;
    QByteArray value(const Section &section, ObjectDictionary::DataType type) const;
    qint64 integer(const Key &key, bool nodeIdAllowed) const;
    qint64 integer(const Section &section, const char *key, qint64 fallback) const;
    [[noreturn]] void fail(int line, const QString &reason) const;

    QString m_fileName;
    std::vector<Section> m_sections;
    std::optional<quint8> m_nodeId;
};

} // namespace Net::Canbus::Co
