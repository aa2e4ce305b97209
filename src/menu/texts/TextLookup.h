#pragma once

#include <map>

namespace Menu::Texts {

// The source text of a key, or nullptr when the table has none.
template<typename Key, typename Value>
const char *findSourceText(const std::map<Key, Value> &texts, const Key &key)
{
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : found->second;
}

} // namespace Menu::Texts
