#pragma once

#include <QSortFilterProxyModel>

namespace Menu::Models {

// The context actions that apply to the selected menu entry: the rows of the context menu model
// whose "visible" role is set.
class ContextMenuFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ContextMenuFilterModel(QAbstractItemModel *sourceModel, QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};

} // namespace Menu::Models
