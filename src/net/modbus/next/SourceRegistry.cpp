#include "net/modbus/next/SourceRegistry.h"

namespace Net::Modbus::Next {

SourceRegistry::SourceRegistry(std::initializer_list<Map::value_type> entries)
    : m_entries(entries)
{
}

void SourceRegistry::insert(int key, const Data::Tree::PurePath &path)
{
    m_entries.insert_or_assign(key, path);
}

const Data::Tree::PurePath *SourceRegistry::path(int key) const
{
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

std::optional<int> SourceRegistry::key(const Data::Tree::PurePath &path) const
{
    for (const auto &[key, candidate] : m_entries) {
        if (candidate == path)
            return key;
    }
    return std::nullopt;
}

const SourceRegistry &analogInputSourceRegistry()
{
    static const SourceRegistry registry;
    return registry;
}

} // namespace Net::Modbus::Next
