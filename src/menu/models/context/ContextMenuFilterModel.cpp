#include "menu/models/context/ContextMenuFilterModel.h"

namespace Menu::Models {

namespace {
constexpr int contextMenuFilterVisibleRole = 258;
}

ContextMenuFilterModel::ContextMenuFilterModel(QAbstractItemModel *sourceModel, QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(sourceModel);
    setFilterRole(contextMenuFilterVisibleRole);
    setDynamicSortFilter(true);
    // The dialog listens to the filter only; a new entry resets the source.
    connect(sourceModel, &QAbstractItemModel::modelReset, this, &QAbstractItemModel::modelReset);
}

bool ContextMenuFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return sourceModel()->index(sourceRow, 0, sourceParent).data(filterRole()).toBool();
}

} // namespace Menu::Models
