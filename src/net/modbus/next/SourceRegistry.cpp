/*
 * Maps integer keys to tree paths and looks them up in both directions, then offers one shared
 * registry per kind of source. Each accessor holds its registry as a function-local static: it is
 * built on the first call, under the language's thread-safe initialisation, and later calls return
 * the same object. The references are const, so callers can look up entries but not insert any.
 */
#include "net/modbus/next/SourceRegistry.h"

namespace Net::Modbus::Next {

SourceRegistry::SourceRegistry(std::initializer_list<Map::value_type> entries)
    : m_entries(entries)
{
}

// The last path given for a key wins: after insert(3, a) and insert(3, b), path(3) points to b.
void SourceRegistry::insert(int key, const Data::Tree::PurePath &path)
{
    m_entries.insert_or_assign(key, path);
}

// The pointer leads into the map's own entry, so it must not outlive the registry. An unknown key
// gives null, which the caller has to check.
const Data::Tree::PurePath *SourceRegistry::path(int key) const
{
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

// Searches the entries one by one, since the map is ordered for lookup by key only. If two keys
// share a path, the first in the map's iteration order is returned.
std::optional<int> SourceRegistry::key(const Data::Tree::PurePath &path) const
{
    for (const auto &[key, candidate] : m_entries) {
        if (candidate == path)
            return key;
    }
    return std::nullopt;
}

const SourceRegistry &tempSensorRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &pressSensorRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &humiditySensorRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &conductivitySensorRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &tempSpSignalRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

// Separate from tempSpSignalRegistry(), so the same key may stand for another path here.
const SourceRegistry &tempSpSignalRegistry2()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &pressSpSignalRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &fanCvSignalRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &fanCvSignalRegistry2()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &tempSpOffsetSignalRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &pressSpOffsetSignalRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

// An object of its own, not a merged view of the single sensor registries: an entry in one of
// those doesn't appear here.
const SourceRegistry &allSensorRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &digitalInputSourceRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &digitalInputSourceRegistry2()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &analogInputSourceRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &digitalFanLockSourceRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &hrcReleaseSourceRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &hrcRequestSourceRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &digitalSignalSourceRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &analogSignalSourceRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

const SourceRegistry &wetBulbTempSourceRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

} // namespace Net::Modbus::Next
