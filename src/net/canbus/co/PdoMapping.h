#pragma once

#include "net/canbus/co/Frame.h"

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace Net::Canbus::Co {

class ObjectDictionary;

// The mapping of one PDO as its mapping object (0x1600 + n - 1 or 0x1A00 + n - 1) describes it:
// sub 0 the number of mapped objects, sub k the k-th as index << 16 | sub-index << 8 | bit length.
// Only byte-aligned mappings of at most 8 bytes are used; the mapped objects themselves are looked
// up when a PDO is packed or unpacked, so a missing one is a fault of that PDO, not of the mapping.
class PdoMapping
{
public:
    struct Item
    {
        quint16 index;
        quint8 subIndex;
        int size; // bytes
    };

    // Empty when the mapping object is missing or incomplete, not byte-aligned or too long.
    static std::optional<PdoMapping> read(const ObjectDictionary &dictionary, quint16 mappingIndex);

    // The CAN identifier of a PDO communication object (sub 1), empty when the object is missing
    // or the PDO is switched off (bit 31).
    static std::optional<quint32> cobId(const ObjectDictionary &dictionary, quint16 communicationIndex);

    const std::vector<Item> &items() const { return m_items; }
    // The length of the PDO in bytes.
    int size() const { return m_size; }

    // 0 when every mapped object exists, may be mapped and has the mapped length, else the abort code.
    quint32 check(const ObjectDictionary &dictionary) const;
    // Writes the bytes of a PDO of size() bytes into the mapped objects; check() first.
    void unpack(ObjectDictionary &dictionary, const QByteArray &payload) const;
    // The PDO's bytes from the mapped objects; check() first.
    QByteArray pack(const ObjectDictionary &dictionary) const;

private:
    std::vector<Item> m_items;
    int m_size = 0;
};

} // namespace Net::Canbus::Co
