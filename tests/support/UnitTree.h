#pragma once

#include "support/TempDatabase.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace Data {
class SqliteConnection;
}
namespace Data::Tree {
class Node;
class PurePath;
} // namespace Data::Tree

namespace TestSupport {

// The unit's data tree on a temporary copy of the generated default node-parameter database, so
// that components meet the real schema (classes, persistence, defaults). Tests that use it link
// tavo_data.
class UnitTree
{
public:
    UnitTree();
    ~UnitTree();
    UnitTree(const UnitTree &) = delete;
    UnitTree &operator=(const UnitTree &) = delete;

    bool isValid() const { return bool(m_root); }
    QString filePath() const;
    std::shared_ptr<Data::Tree::Node> root() const { return m_root; }
    // The node at a catalogue path, created when missing.
    std::shared_ptr<Data::Tree::Node> node(const Data::Tree::PurePath &path) const;
    // The first column of the first row, read on the tree's own connection.
    QVariant queryValue(const QString &statement) const;

private:
    TempDatabase m_temp;
    std::unique_ptr<Data::SqliteConnection> m_connection;
    std::shared_ptr<Data::Tree::Node> m_root;
};

} // namespace TestSupport
