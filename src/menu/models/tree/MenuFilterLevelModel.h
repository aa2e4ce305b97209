#pragma once

#include <QSortFilterProxyModel>

namespace Menu::Models {

// The instances of an indexed level that the present plant uses: the rows of its level model whose
// "visible" role is set.
class MenuFilterLevelModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit MenuFilterLevelModel(QAbstractItemModel *sourceModel, QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};

} // namespace Menu::Models
