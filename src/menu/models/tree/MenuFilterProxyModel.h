#pragma once

#include "menu/models/tree/MenuStorageModel.h"

#include <QSortFilterProxyModel>

namespace Menu::Models {

// The menu list the display shows: the rows of the storage model whose filter role (visibility by
// default) is set, and of those the expert-mode entries only while expert mode is on. Inverting
// the filter shows what the visibility rules hide, for looking into why an entry is missing.
class MenuFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(Menu::Models::MenuStorageModel::Roles filterRole READ menuFilterRole WRITE setMenuFilterRole NOTIFY
            filterRoleChanged)
    Q_PROPERTY(bool filterInverse READ filterInverse WRITE setFilterInverse NOTIFY filterInverseChanged)

public:
    explicit MenuFilterProxyModel(MenuStorageModel *sourceModel);

    MenuStorageModel::Roles menuFilterRole() const { return m_filterRole; }
    void setMenuFilterRole(MenuStorageModel::Roles role);
    bool filterInverse() const { return m_filterInverse; }
    void setFilterInverse(bool inverse);

public slots:
    void reFilter();

signals:
    void filterRoleChanged(Menu::Models::MenuStorageModel::Roles role);
    void filterInverseChanged(bool inverse);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // The storage model's position, as the re-filter messages print it.
    QVariant positionForLog() const;

    MenuStorageModel *m_storageModel;
    MenuStorageModel::Roles m_filterRole = MenuStorageModel::Roles::IsVisibleRole;
    bool m_filterInverse = false;
};

} // namespace Menu::Models
