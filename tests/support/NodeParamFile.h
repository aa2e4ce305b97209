#pragma once

#include "data/tree/ParamClass.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace Data::Tree {
class PurePath;
}

namespace TestSupport {

// A node-parameter file as another program left it, read with SQL only: the node at a path of the
// catalogue and the newest stored value of one of its parameters.
class NodeParamFile
{
public:
    explicit NodeParamFile(const QString &file);

    // The node's entry id; none when the file holds no such node.
    std::optional<int> entryId(const Data::Tree::PurePath &path) const;
    // The newest version's value; invalid when none is stored. type names the value table:
    // "bool", "enum", "int64", "float64", "node", "string".
    QVariant value(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id, const QString &type) const;

private:
    QString m_file;
};

} // namespace TestSupport
