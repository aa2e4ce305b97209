#include "maps/old/TableRow.h"

#include "data/tree/node/NodeKeyRow.h"

namespace Net::Modbus::Old {

namespace {

using Data::Tree::extendedPath;
using Data::Tree::NodeClass;
using Data::Tree::NodeKey;
using Data::Tree::PathItem;
using Data::Tree::PurePath;

PurePath serverPath(const TableRow &row)
{
    return extendedPath({ PathItem(PathItem::Root), NodeKey(NodeClass::Server, 0) }, row.path, row.pathLength);
}

} // namespace

Storage::RegMap regMapOf(const TableRow *rows, int count)
{
    Storage::RegMap map;
    for (const TableRow *row = rows; row != rows + count; ++row)
        map.emplace(quint16(row->key), std::make_pair(row->paramClass, serverPath(*row)));
    return map;
}

Storage::BitList bitListOf(const TableRow *rows, int count)
{
    Storage::BitList list;
    list.reserve(std::size_t(count));
    for (const TableRow *row = rows; row != rows + count; ++row)
        list.emplace_back(row->key, row->paramClass);
    return list;
}

Storage::BitPathMap bitPathMapOf(const TableRow *rows, int count)
{
    Storage::BitPathMap map;
    for (const TableRow *row = rows; row != rows + count; ++row)
        map.emplace(row->key, std::make_pair(serverPath(*row), row->paramClass));
    return map;
}

Storage::FanFailMap fanFailMapOf(const TableRow *rows, int count)
{
    Storage::FanFailMap map;
    for (const TableRow *row = rows; row != rows + count; ++row)
        map.emplace(row->key, std::make_pair(row->nodeClass, row->paramClass));
    return map;
}

Storage::PathList pathListOf(const TableRow *rows, int count)
{
    Storage::PathList list;
    list.reserve(std::size_t(count));
    for (const TableRow *row = rows; row != rows + count; ++row)
        list.emplace_back(row->paramClass, serverPath(*row));
    return list;
}

} // namespace Net::Modbus::Old
