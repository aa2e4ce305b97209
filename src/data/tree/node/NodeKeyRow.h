#pragma once

#include "data/tree/NodeClass.h"

namespace Data::Tree {

class PurePath;

// A node key as constant data, for the generated tables: without constructors an array of rows is
// placed in read-only data and needs no initialiser code. The node keys are made from the rows when
// a table is read.
struct NodeKeyRow
{
    NodeClass::Id nodeClassId;
    int nodeSubidx;
};

// The path followed by the nodes that the rows name, one below the other.
PurePath extendedPath(PurePath path, const NodeKeyRow *rows, int count);

} // namespace Data::Tree
