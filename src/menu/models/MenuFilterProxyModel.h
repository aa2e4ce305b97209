#pragma once

#include <QSortFilterProxyModel>

namespace Menu::Models {

class MenuStorageModel;

// The filtered menu list that the user interface shows. Stand-in until the menu model is built: it
// passes every row of its source.
class MenuFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit MenuFilterProxyModel(MenuStorageModel *sourceModel);

public slots:
    void reFilter();
};

} // namespace Menu::Models
