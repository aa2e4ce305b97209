#pragma once

#include "data/tree/ParamClass.h"
#include "data/tree/PurePath.h"
#include "menu/models/MenuElement.h"
#include "menu/models/MenuLevel.h"

#include <optional>
#include <vector>

namespace Menu::Models {

// One append of the menu tree: a sub-menu (childLevel set) or a data point of the class at the
// path, on the page (level, subidx).
struct MenuTreeEntry
{
    MenuLevel::Levels level;
    std::optional<MenuLevel::Levels> childLevel;
    Data::Tree::ParamClass::Id paramClassId;
    Data::Tree::PurePath path;
    std::optional<int> subidx;
    MenuElement::ElementFlags flags;
    bool create;
};

using MenuTreeTable = std::vector<MenuTreeEntry>;

// The unit's menu tree, in the order its pages and entries are appended.
const MenuTreeTable &menuTreeTable();

} // namespace Menu::Models
