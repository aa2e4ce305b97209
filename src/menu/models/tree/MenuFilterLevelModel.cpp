#include "menu/models/tree/MenuFilterLevelModel.h"

#include "menu/models/tree/MenuLevelModel.h"

namespace Menu::Models {

MenuFilterLevelModel::MenuFilterLevelModel(QAbstractItemModel *sourceModel, QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(sourceModel);
    setFilterRole(MenuLevelModel::VisibleRole);
    setDynamicSortFilter(true);
}

bool MenuFilterLevelModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return sourceModel()->index(sourceRow, 0, sourceParent).data(filterRole()).toBool();
}

} // namespace Menu::Models
