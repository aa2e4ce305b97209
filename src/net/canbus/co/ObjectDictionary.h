#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <QtGlobal>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>

namespace Net::Canbus::Co {

// The object dictionary of one CANopen device: entries addressed by index and sub-index, each with
// its CiA 301 data type, its access from the bus and its value as little-endian bytes.
// The application reads and writes with the typed accessors (no access check, exact type only);
// the SDO server goes through read()/write(), which apply the access type and answer abort codes.
// Observers hear of every write of an object, from either side, after the value has changed.
class ObjectDictionary
{
public:
    enum class DataType : quint16 {
        Boolean = 0x01,
        Integer8 = 0x02,
        Integer16 = 0x03,
        Integer32 = 0x04,
        Unsigned8 = 0x05,
        Unsigned16 = 0x06,
        Unsigned32 = 0x07,
        Real32 = 0x08,
        VisibleString = 0x09,
        OctetString = 0x0A,
        Domain = 0x0F,
    };

    enum class Access { ReadOnly, WriteOnly, ReadWrite, Const };

    struct Entry
    {
        DataType type = DataType::Unsigned8;
        Access access = Access::ReadWrite;
        QByteArray value;
        bool pdoMappable = false;
    };

    using WriteObserver = std::function<void(quint16 index, quint8 subIndex)>;

    // Size in bytes of a fixed-size type, 0 for strings and domains.
    static int sizeOf(DataType type);
    // A known data type code (the ones above).
    static bool isDataType(quint16 code);

    ObjectDictionary() = default;
    ObjectDictionary(const ObjectDictionary &) = delete;
    ObjectDictionary &operator=(const ObjectDictionary &) = delete;
    ObjectDictionary(ObjectDictionary &&) = default;
    ObjectDictionary &operator=(ObjectDictionary &&) = default;

    // The node id of the device; 0 while none is known (an empty dictionary).
    quint8 nodeId() const { return m_nodeId; }
    void setNodeId(quint8 nodeId) { m_nodeId = nodeId; }

    bool isEmpty() const { return m_objects.empty(); }
    int objectCount() const { return static_cast<int>(m_objects.size()); }
    bool hasObject(quint16 index) const;
    bool hasEntry(quint16 index, quint8 subIndex) const;
    const Entry *entry(quint16 index, quint8 subIndex) const;

    // Adds or replaces an entry while the dictionary is built. A fixed-size value is padded or
    // cut to its type's size. Observers are not told.
    void insert(quint16 index, quint8 subIndex, Entry entry);

    // Typed access by the application; T is one of bool, qint8, qint16, qint32, quint8, quint16,
    // quint32, float and must match the entry's type exactly.
    template<typename T>
    std::optional<T> value(quint16 index, quint8 subIndex) const;
    template<typename T>
    bool setValue(quint16 index, quint8 subIndex, T value);

    // Visible strings as UTF-8 text.
    std::optional<QString> visibleString(quint16 index, quint8 subIndex) const;
    bool setVisibleString(quint16 index, quint8 subIndex, const QString &text);

    // Raw bytes of any entry (octet strings and domains in particular). A fixed-size entry takes
    // exactly its size.
    std::optional<QByteArray> bytes(quint16 index, quint8 subIndex) const;
    bool setBytes(quint16 index, quint8 subIndex, const QByteArray &bytes);

    // Access from the bus: 0 when done, otherwise the CiA 301 abort code.
    quint32 read(quint16 index, quint8 subIndex, QByteArray &out) const;
    quint32 write(quint16 index, quint8 subIndex, const QByteArray &bytes);

    // Called after every write of the object at index (any sub-index). Observers may add or
    // remove observers and write the dictionary.
    int addWriteObserver(quint16 index, WriteObserver observer);
    void removeWriteObserver(int id);

private:
    template<typename T>
    static constexpr DataType typeOf();

    Entry *findEntry(quint16 index, quint8 subIndex);
    void store(quint16 index, quint8 subIndex, Entry &entry, const QByteArray &bytes);

    struct Observer
    {
        quint16 index;
        std::shared_ptr<WriteObserver> call;
    };

    quint8 m_nodeId = 0;
    std::map<quint16, std::map<quint8, Entry>> m_objects;
    std::map<int, Observer> m_observers;
    int m_nextObserverId = 1;
};

template<typename T>
constexpr ObjectDictionary::DataType ObjectDictionary::typeOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return DataType::Boolean;
    else if constexpr (std::is_same_v<T, qint8>)
        return DataType::Integer8;
    else if constexpr (std::is_same_v<T, qint16>)
        return DataType::Integer16;
    else if constexpr (std::is_same_v<T, qint32>)
        return DataType::Integer32;
    else if constexpr (std::is_same_v<T, quint8>)
        return DataType::Unsigned8;
    else if constexpr (std::is_same_v<T, quint16>)
        return DataType::Unsigned16;
    else if constexpr (std::is_same_v<T, quint32>)
        return DataType::Unsigned32;
    else {
        static_assert(std::is_same_v<T, float>, "no CANopen basic type for T");
        return DataType::Real32;
    }
}

template<typename T>
std::optional<T> ObjectDictionary::value(quint16 index, quint8 subIndex) const
{
    const Entry *e = entry(index, subIndex);
    if (!e || e->type != typeOf<T>())
        return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) {
        return e->value.at(0) != 0;
    } else if constexpr (std::is_same_v<T, float>) {
        const quint32 bits = qFromLittleEndian<quint32>(e->value.constData());
        float result;
        std::memcpy(&result, &bits, sizeof result);
        return result;
    } else {
        return qFromLittleEndian<T>(e->value.constData());
    }
}

template<typename T>
bool ObjectDictionary::setValue(quint16 index, quint8 subIndex, T value)
{
    Entry *e = findEntry(index, subIndex);
    if (!e || e->type != typeOf<T>())
        return false;
    QByteArray bytes(static_cast<int>(sizeof(T)), '\0');
    if constexpr (std::is_same_v<T, bool>) {
        bytes[0] = value ? 1 : 0;
    } else if constexpr (std::is_same_v<T, float>) {
        quint32 bits;
        std::memcpy(&bits, &value, sizeof bits);
        qToLittleEndian(bits, bytes.data());
    } else {
        qToLittleEndian(value, bytes.data());
    }
    store(index, subIndex, *e, bytes);
    return true;
}

} // namespace Net::Canbus::Co
