#pragma once

#include "maps/old/Storage.h"

namespace Data::Tree {
struct NodeKeyRow;
} // namespace Data::Tree

namespace Net::Modbus::Old {

// One row of the generated tables of the compatibility map: constant data without initialiser code.
// The static maps of Storage are built from the rows at program start.
struct TableRow
{
    // The register address or the bit number; unused in a path list.
    int key;
    Data::Tree::ParamClass::Id paramClass;
    // The node below the Server node; none in a bit list or a fan-fail map.
    const Data::Tree::NodeKeyRow *path;
    int pathLength;
    // The node class that selects a fan's node; fan-fail maps only.
    Data::Tree::NodeClass::Id nodeClass;
};

Storage::RegMap regMapOf(const TableRow *rows, int count);
Storage::BitList bitListOf(const TableRow *rows, int count);
Storage::BitPathMap bitPathMapOf(const TableRow *rows, int count);
Storage::FanFailMap fanFailMapOf(const TableRow *rows, int count);
Storage::PathList pathListOf(const TableRow *rows, int count);

} // namespace Net::Modbus::Old
