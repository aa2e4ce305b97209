#pragma once

#include <QAbstractListModel>

#include <memory>

namespace Data::Tree {
class Node;
}
namespace Env {
class Environment;
}
namespace Menu {
class SecurityManager;
}
namespace Menu::Locale {
class LocaleManager;
}

namespace Menu::Models {

class MenuStorage;

// The list of the current menu level. Stand-in until the menu model is built: the list is empty.
class MenuStorageModel : public QAbstractListModel
{
    Q_OBJECT

public:
    MenuStorageModel(MenuStorage *menuStorage, Menu::Locale::LocaleManager *localeManager,
        std::shared_ptr<Data::Tree::Node> rootNode, Env::Environment *environment,
        Menu::SecurityManager *securityManager);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

} // namespace Menu::Models
