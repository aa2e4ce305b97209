#pragma once

#include "data/tree/node/PurePath.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

namespace Net::Modbus::Next {

// The fixed translation between the key of a node-type register and the absolute path of a node
// that may be selected, in ascending key order. Keys are 1 or more; 0 selects no node and is in no
// registry.
class SourceRegistry
{
public:
    using Map = std::map<int, Data::Tree::PurePath>;

    SourceRegistry() = default;
    SourceRegistry(std::initializer_list<Map::value_type> entries);

    void insert(int key, const Data::Tree::PurePath &path);
    // The path of a key, or null.
    const Data::Tree::PurePath *path(int key) const;
    // The smallest key of the path.
    std::optional<int> key(const Data::Tree::PurePath &path) const;

    bool isEmpty() const { return m_entries.empty(); }
    int size() const { return int(m_entries.size()); }
    Map::const_iterator begin() const { return m_entries.begin(); }
    Map::const_iterator end() const { return m_entries.end(); }

private:
    Map m_entries;
};

// The registry of a register that selects no node: it holds no key.
const SourceRegistry &emptySourceRegistry();

// The registries of the node-type registers, one instance each, built on first use. Each row of the
// node-type table names the registry of its parameter class; analogInputSourceRegistry also serves
// the source register of every sensor page. They are immutable and live for the whole run, so the
// data units refer to them instead of holding copies.
const SourceRegistry &tempSensorRegistry();
const SourceRegistry &pressSensorRegistry();
const SourceRegistry &humiditySensorRegistry();
const SourceRegistry &conductivitySensorRegistry();
const SourceRegistry &tempSpSignalRegistry();
const SourceRegistry &tempSpSignalRegistry2();
const SourceRegistry &pressSpSignalRegistry();
const SourceRegistry &fanCvSignalRegistry();
const SourceRegistry &fanCvSignalRegistry2();
const SourceRegistry &tempSpOffsetSignalRegistry();
const SourceRegistry &pressSpOffsetSignalRegistry();
const SourceRegistry &allSensorRegistry();
const SourceRegistry &digitalInputSourceRegistry();
const SourceRegistry &digitalInputSourceRegistry2();
const SourceRegistry &analogInputSourceRegistry();
const SourceRegistry &digitalFanLockSourceRegistry();
const SourceRegistry &hrcReleaseSourceRegistry();
const SourceRegistry &hrcRequestSourceRegistry();
const SourceRegistry &digitalSignalSourceRegistry();
const SourceRegistry &analogSignalSourceRegistry();
const SourceRegistry &wetBulbTempSourceRegistry();

} // namespace Net::Modbus::Next
