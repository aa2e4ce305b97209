/*
 * Attaches the menu list as the proxy's source on construction; reFilter makes the proxy evaluate
 * its rows again.
 */
#include "menu/models/MenuFilterProxyModel.h"

#include "menu/models/MenuStorageModel.h"

namespace Menu::Models {

MenuFilterProxyModel::MenuFilterProxyModel(MenuStorageModel *sourceModel)
{
    setSourceModel(sourceModel);
}

void MenuFilterProxyModel::reFilter()
{
    invalidateFilter();
}

} // namespace Menu::Models
