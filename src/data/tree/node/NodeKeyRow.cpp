/*
 * Extends its own copy of the path, so the caller's stays unchanged; count 0 appends nothing.
 */
#include "data/tree/node/NodeKeyRow.h"

#include "data/tree/node/PurePath.h"

namespace Data::Tree {

PurePath extendedPath(PurePath path, const NodeKeyRow *rows, int count)
{
    for (int i = 0; i < count; ++i)
        path.append(NodeKey(rows[i].nodeClassId, rows[i].nodeSubidx));
    return path;
}

} // namespace Data::Tree
