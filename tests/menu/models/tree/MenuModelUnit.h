#pragma once

#include "data/tree/Paths.h"
#include "data/tree/param/Int64Param.h"
#include "env/Environment.h"
#include "menu/SecurityManager.h"
#include "menu/models/tree/MenuFilterProxyModel.h"
#include "menu/models/tree/MenuStorage.h"
#include "menu/models/tree/MenuStorageModel.h"
#include "menu/models/tree/MenuTreeEntry.h"
#include "support/TempDatabase.h"
#include "support/UnitTree.h"

#include <QFile>

#include <memory>

namespace TestSupport {

// The map QML writes as the storage model's position.
inline QVariantMap menuPosition(::Menu::Models::MenuLevel::Levels level, int subidx)
{
    return { { QStringLiteral("level"), QVariant::fromValue(level) }, { QStringLiteral("subidx"), subidx } };
}

// The menu's models on the unit's tree with the real environment and security manager. The menu
// is the generated tree, or an empty one for the test to fill before the models are built.
struct MenuModelUnit
{
    enum class Menu { Empty, Generated };

    TestSupport::UnitTree tree;
    TestSupport::TempDatabase folder;
    std::unique_ptr<Env::Environment> environment;
    std::unique_ptr<::Menu::SecurityManager> security;
    std::unique_ptr<::Menu::Models::MenuStorage> menu;
    std::unique_ptr<::Menu::Models::MenuStorageModel> model;
    std::unique_ptr<::Menu::Models::MenuFilterProxyModel> proxy;

    explicit MenuModelUnit(Menu kind)
    {
        environment = std::make_unique<Env::Environment>(tree.node(Data::Tree::Paths::envSensors())->parent());
        QFile code(folder.path(QStringLiteral("code")));
        if (code.open(QIODevice::WriteOnly))
            code.write("1234\n");
        code.close();
        code.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        security = std::make_unique<::Menu::SecurityManager>(tree.node(Data::Tree::Paths::system()),
            tree.eventManager(), code.fileName());
        menu = kind == Menu::Generated ? std::make_unique<::Menu::Models::MenuStorage>(tree.root(), environment.get())
                                       : std::make_unique<::Menu::Models::MenuStorage>(tree.root(), environment.get(),
                                           ::Menu::Models::MenuTreeTable {});
    }

    // Built once the menu holds what the test needs at start.
    void buildModels()
    {
        model = std::make_unique<::Menu::Models::MenuStorageModel>(menu.get(), nullptr, tree.root(), environment.get(),
            security.get());
        proxy = std::make_unique<::Menu::Models::MenuFilterProxyModel>(model.get());
    }

    std::shared_ptr<Data::Tree::Int64Param> count(const Data::Tree::PurePath &path, Data::Tree::ParamClass::Id id) const
    {
        return tree.point<Data::Tree::Int64Param>(path, id);
    }
};

} // namespace TestSupport
