/*
 * Turns the mapping records of a PDO into a list of items and moves values between the dictionary
 * and a payload in that order. read builds the list and returns nothing for malformed records,
 * check tests it against the mapped entries, and unpack and pack use it for the transfer. The
 * items lie back to back in whole bytes.
 */
#include "net/canbus/co/PdoMapping.h"

#include "net/canbus/co/AbortCode.h"
#include "net/canbus/co/CobId.h"
#include "net/canbus/co/ObjectDictionary.h"

namespace Net::Canbus::Co {

namespace {

constexpr quint32 cobIdExtended = 0x20000000u;

} // namespace

std::optional<PdoMapping> PdoMapping::read(const ObjectDictionary &dictionary, quint16 mappingIndex)
{
    const std::optional<quint8> count = dictionary.value<quint8>(mappingIndex, 0);
    if (!count)
        return std::nullopt;
    PdoMapping mapping;
    for (quint8 k = 1; k <= *count; ++k) {
        const std::optional<quint32> entry = dictionary.value<quint32>(mappingIndex, k);
        if (!entry)
            return std::nullopt;
        // An entry of 0x60410010 means index 0x6041, sub-index 0 and 16 bits, kept as 2 bytes;
        // lengths that are not whole bytes are refused.
        const quint32 bits = *entry & 0xFF;
        if (bits == 0 || bits % 8 != 0)
            return std::nullopt;
        mapping.m_items.push_back(Item { static_cast<quint16>(*entry >> 16), static_cast<quint8>((*entry >> 8) & 0xFF),
            static_cast<int>(bits / 8) });
        mapping.m_size += static_cast<int>(bits / 8);
        // Each item adds at least one byte, so this limit also ends the loop for a count of 255,
        // where k would wrap to 0.
        if (mapping.m_size > Frame::maxSize)
            return std::nullopt;
    }
    return mapping;
}

std::optional<quint32> PdoMapping::cobId(const ObjectDictionary &dictionary, quint16 communicationIndex)
{
    const std::optional<quint32> value = dictionary.value<quint32>(communicationIndex, 1);
    if (!value || (*value & cobIdInvalid))
        return std::nullopt;
    return (*value & cobIdExtended) ? (*value & Frame::maxId) : (*value & 0x7FF);
}

quint32 PdoMapping::check(const ObjectDictionary &dictionary) const
{
    for (const Item &item : m_items) {
        const ObjectDictionary::Entry *entry = dictionary.entry(item.index, item.subIndex);
        if (!entry)
            return AbortNoObject;
        if (!entry->pdoMappable)
            return AbortNotMappable;
        const int size = ObjectDictionary::sizeOf(entry->type);
        // Strings and domains have no fixed size, so any mapped length passes.
        if (size != 0 && size != item.size)
            return AbortPdoLength;
    }
    return AbortNone;
}

void PdoMapping::unpack(ObjectDictionary &dictionary, const QByteArray &payload) const
{
    int offset = 0;
    for (const Item &item : m_items) {
        // A refused item, such as a fixed-size one beyond the end of a short payload, leaves its
        // entry unchanged while offset still advances. Observers run within this call, before the
        // following items are stored.
        dictionary.setBytes(item.index, item.subIndex, payload.mid(offset, item.size));
        offset += item.size;
    }
}

QByteArray PdoMapping::pack(const ObjectDictionary &dictionary) const
{
    QByteArray payload;
    for (const Item &item : m_items) {
        // A string or domain contributes its first bytes, padded with zeros.
        const QByteArray value = dictionary.bytes(item.index, item.subIndex).value_or(QByteArray());
        // A missing entry gives zeros, so the items after it keep their place.
        payload += value.leftJustified(item.size, '\0', true);
    }
    return payload;
}

} // namespace Net::Canbus::Co
