#include "menu/models/MenuStorageModel.h"

namespace Menu::Models {

MenuStorageModel::MenuStorageModel(MenuStorage * /*menuStorage*/, Menu::Locale::LocaleManager * /*localeManager*/,
    std::shared_ptr<Data::Tree::Node> /*rootNode*/, Env::Environment * /*environment*/,
    Menu::SecurityManager * /*securityManager*/)
{
}

int MenuStorageModel::rowCount(const QModelIndex & /*parent*/) const
{
    return 0;
}

QVariant MenuStorageModel::data(const QModelIndex & /*index*/, int /*role*/) const
{
    return {};
}

} // namespace Menu::Models
