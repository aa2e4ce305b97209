#pragma once

#include "data/tree/ParamClass.h"
#include "menu/models/tree/MenuElement.h"
#include "menu/models/tree/MenuLevel.h"

#include <cstddef>

namespace Data::Tree {
class PurePath;
}

namespace Menu::Models {

// The path of an entry's node for instance index i and inner index j. An extended path is built
// in scratch, which the caller keeps until the append has used it.
using MenuTreePathFunction = const Data::Tree::PurePath &(*)(int i, int j, Data::Tree::PurePath &scratch);

// One row of the menu tree: a sub-menu (path null, childLevel set) or a data point of the class
// at the path, appended to the page (level, firstSubidx + i) of every instance i < instanceCount
// (or of instance only), inner times with j = 0 … inner-1. Consecutive rows of one loop are
// written instance by instance, so that the nodes are created in the tree's build order.
struct MenuTreeEntry
{
    int loop;
    MenuLevel::Levels level;
    int instanceCount;
    int firstSubidx;
    int only;
    MenuLevel::Levels childLevel;
    Data::Tree::ParamClass::Id paramClassId;
    MenuTreePathFunction path;
    int inner;
    MenuElement::ElementFlags flags;
    bool create;
};

struct MenuTreeTable
{
    const MenuTreeEntry *entries = nullptr;
    std::size_t size = 0;

    const MenuTreeEntry *begin() const { return entries; }
    const MenuTreeEntry *end() const { return entries + size; }
};

// Calls append(entry, i, subidx, j) for every append the table stands for, in build order.
template<typename Append>
void forEachMenuTreeAppend(const MenuTreeTable &table, Append &&append)
{
    for (const MenuTreeEntry *loop = table.begin(); loop != table.end();) {
        const MenuTreeEntry *loopEnd = loop;
        while (loopEnd != table.end() && loopEnd->loop == loop->loop)
            ++loopEnd;
        for (int i = 0; i < loop->instanceCount; ++i) {
            for (const MenuTreeEntry *entry = loop; entry != loopEnd; ++entry) {
                if (entry->only >= 0 && entry->only != i)
                    continue;
                for (int j = 0; j < entry->inner; ++j)
                    append(*entry, i, entry->firstSubidx + i, j);
            }
        }
        loop = loopEnd;
    }
}

// The unit's menu tree, generated from the tables under tables/menu.
MenuTreeTable menuTreeTable();

} // namespace Menu::Models
