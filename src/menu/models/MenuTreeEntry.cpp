#include "menu/models/MenuTreeEntry.h"

namespace Menu::Models {

// The generated tree is not built into the program yet: the menu holds only its run-time pages.
const MenuTreeTable &menuTreeTable()
{
    static const MenuTreeTable table;
    return table;
}

} // namespace Menu::Models
