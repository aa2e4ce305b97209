/*
 * Keeps the entries in nested maps and passes every change except insert through store, which sets
 * the value and then tells the observers of that index. The application's setters check type or
 * size but not the access; write, for the bus, checks access and size and answers with an abort
 * code. Every way in keeps a fixed-size value at exactly the size of its type, which lets the
 * typed getters decode it without a length check.
 */
#include "net/canbus/co/ObjectDictionary.h"

#include "net/canbus/co/AbortCode.h"

#include <vector>

namespace Net::Canbus::Co {

int ObjectDictionary::sizeOf(DataType type)
{
    switch (type) {
    case DataType::Boolean:
    case DataType::Integer8:
    case DataType::Unsigned8:
        return 1;
    case DataType::Integer16:
    case DataType::Unsigned16:
        return 2;
    case DataType::Integer32:
    case DataType::Unsigned32:
    case DataType::Real32:
        return 4;
    case DataType::VisibleString:
    case DataType::OctetString:
    case DataType::Domain:
        return 0;
    }
    // Reached only by a value outside the enumerators, such as a code cast without isDataType; it
    // counts as variable in length.
    return 0;
}

bool ObjectDictionary::isDataType(quint16 code)
{
    return (code >= 0x01 && code <= 0x0A) || code == 0x0F;
}

bool ObjectDictionary::hasObject(quint16 index) const
{
    return m_objects.count(index) != 0;
}

bool ObjectDictionary::hasEntry(quint16 index, quint8 subIndex) const
{
    return entry(index, subIndex) != nullptr;
}

const ObjectDictionary::Entry *ObjectDictionary::entry(quint16 index, quint8 subIndex) const
{
    const auto object = m_objects.find(index);
    if (object == m_objects.end())
        return nullptr;
    const auto sub = object->second.find(subIndex);
    return sub == object->second.end() ? nullptr : &sub->second;
}

ObjectDictionary::Entry *ObjectDictionary::findEntry(quint16 index, quint8 subIndex)
{
    return const_cast<Entry *>(std::as_const(*this).entry(index, subIndex));
}

void ObjectDictionary::insert(quint16 index, quint8 subIndex, Entry entry)
{
    const int size = sizeOf(entry.type);
    // Little-endian order makes padding keep the number and cutting drop its high bytes: an
    // Unsigned16 given the single byte 05 is stored as 05 00.
    if (size > 0)
        entry.value = entry.value.leftJustified(size, '\0', true);
    m_objects[index][subIndex] = std::move(entry);
}

std::optional<QString> ObjectDictionary::visibleString(quint16 index, quint8 subIndex) const
{
    const Entry *e = entry(index, subIndex);
    if (!e || e->type != DataType::VisibleString)
        return std::nullopt;
    return QString::fromUtf8(e->value);
}

bool ObjectDictionary::setVisibleString(quint16 index, quint8 subIndex, const QString &text)
{
    Entry *e = findEntry(index, subIndex);
    if (!e || e->type != DataType::VisibleString)
        return false;
    store(index, subIndex, *e, text.toUtf8());
    return true;
}

std::optional<QByteArray> ObjectDictionary::bytes(quint16 index, quint8 subIndex) const
{
    const Entry *e = entry(index, subIndex);
    if (!e)
        return std::nullopt;
    return e->value;
}

// Ignores the access type, so a ReadOnly entry can be changed this way; PdoMapping::unpack stores
// received values through it.
bool ObjectDictionary::setBytes(quint16 index, quint8 subIndex, const QByteArray &bytes)
{
    Entry *e = findEntry(index, subIndex);
    if (!e)
        return false;
    const int size = sizeOf(e->type);
    if (size > 0 && bytes.size() != size)
        return false;
    store(index, subIndex, *e, bytes);
    return true;
}

quint32 ObjectDictionary::read(quint16 index, quint8 subIndex, QByteArray &out) const
{
    const auto object = m_objects.find(index);
    if (object == m_objects.end())
        return AbortNoObject;
    const auto sub = object->second.find(subIndex);
    if (sub == object->second.end())
        return AbortNoSubIndex;
    if (sub->second.access == Access::WriteOnly)
        return AbortNoRead;
    // Set only on success; after an abort out keeps its former content.
    out = sub->second.value;
    return AbortNone;
}

quint32 ObjectDictionary::write(quint16 index, quint8 subIndex, const QByteArray &bytes)
{
    const auto object = m_objects.find(index);
    if (object == m_objects.end())
        return AbortNoObject;
    const auto sub = object->second.find(subIndex);
    if (sub == object->second.end())
        return AbortNoSubIndex;
    Entry &e = sub->second;
    if (e.access == Access::ReadOnly || e.access == Access::Const)
        return AbortNoWrite;
    // For an Unsigned16, three bytes answer AbortTypeLengthHigh and one byte AbortTypeLengthLow;
    // size 0 lets strings and domains take any length.
    const int size = sizeOf(e.type);
    if (size > 0 && bytes.size() > size)
        return AbortTypeLengthHigh;
    if (size > 0 && bytes.size() < size)
        return AbortTypeLengthLow;
    store(index, subIndex, e, bytes);
    return AbortNone;
}

void ObjectDictionary::store(quint16 index, quint8 subIndex, Entry &entry, const QByteArray &bytes)
{
    entry.value = bytes;
    // A snapshot, so that observers can add and remove observers while being told.
    std::vector<std::pair<int, std::shared_ptr<WriteObserver>>> due;
    for (const auto &[id, observer] : m_observers) {
        if (observer.index == index)
            due.emplace_back(id, observer.call);
    }
    // An observer removed by an earlier one is skipped, one added meanwhile waits for the next
    // write, and the shared pointer keeps a callable alive that removes itself while running.
    for (const auto &[id, call] : due) {
        if (m_observers.count(id))
            (*call)(index, subIndex);
    }
}

int ObjectDictionary::addWriteObserver(quint16 index, WriteObserver observer)
{
    // Ids only count up, so the check in store cannot mistake a new observer for a removed one.
    const int id = m_nextObserverId++;
    m_observers.emplace(id, Observer { index, std::make_shared<WriteObserver>(std::move(observer)) });
    return id;
}

void ObjectDictionary::removeWriteObserver(int id)
{
    m_observers.erase(id);
}

} // namespace Net::Canbus::Co
