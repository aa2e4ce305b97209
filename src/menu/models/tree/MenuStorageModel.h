#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "menu/ConfigObserver.h"
#include "menu/models/home/HomeMenuManager.h"
#include "menu/models/messages/SystemMessagesManager.h"
#include "menu/models/tree/MenuLevel.h"
#include "menu/models/visibility/MenuVisibilityContext.h"
#include "menu/models/visibility/MenuVisibilityRules.h"

#include <QAbstractListModel>
#include <QPair>

#include <map>
#include <memory>

namespace Data::Tree {
class BoolProcessData;
class DataPoint;
class EnumParam;
class Node;
} // namespace Data::Tree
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

class MenuElement;
class MenuElementModel;
class MenuElementStorage;
class MenuLevelModel;
class MenuStorage;

// The menu page being shown, as the list QML reads: one row per element of the page at the current
// position (level, sub-index), with per row what kind of entry it is, whether the plant shows it and
// what it opens. It follows the page's own insertions and removals, publishes the position and the
// titles and sizes of any level, and keeps a list of instances for every indexed level and every
// sensor level from the start, so that entering one costs nothing.
class MenuStorageModel : public QAbstractListModel, public Data::Tree::TreeProcessor, private MenuVisibilityContext
{
    Q_OBJECT
    Q_PROPERTY(Menu::Models::MenuElementStorage *elements READ elements NOTIFY elementsChanged)
    Q_PROPERTY(Menu::Models::MenuStorage *storage READ storage CONSTANT)
    Q_PROPERTY(QVariantMap menuPosition READ menuPosition WRITE setMenuPosition NOTIFY menuPositionChanged)
    Q_PROPERTY(QString menuLabel READ menuLabel NOTIFY menuPositionChanged)
    Q_PROPERTY(Menu::ConfigObserver *configObserver READ configObserver CONSTANT)
    Q_PROPERTY(Menu::Models::HomeMenuManager *homeMenuManager READ homeMenuManager CONSTANT)
    Q_PROPERTY(Menu::Models::SystemMessagesManager *systemMessagesManager READ systemMessagesManager CONSTANT)

public:
    enum class Roles {
        ElementRole = Qt::UserRole,
        IsParamRole,
        IsProcessDataRole,
        IsMenuLevelRole,
        IsValidRole,
        IsVisibleRole,
        IsReadingModeRole,
        IsDataPointRole,
        MenuLevelModelRole,
        HasMenuElementsRole,
        HasQmlPageRole,
        QmlPageRole,
        HasTextValueRole,
    };
    Q_ENUM(Roles)

    using Position = QPair<MenuLevel::Levels, int>;

    MenuStorageModel(MenuStorage *menuStorage, Menu::Locale::LocaleManager *localeManager,
        std::shared_ptr<Data::Tree::Node> rootNode, Env::Environment *environment,
        Menu::SecurityManager *securityManager);
    ~MenuStorageModel() override;

    MenuElementStorage *elements() const { return m_elements; }
    MenuStorage *storage() const { return m_storage; }
    QVariantMap menuPosition() const;
    void setMenuPosition(const QVariantMap &position);
    QString menuLabel() const;
    Menu::ConfigObserver *configObserver() { return &m_configObserver; }
    Menu::SecurityManager *securityManager() const { return m_securityManager; }
    HomeMenuManager *homeMenuManager() { return &m_homeMenuManager; }
    SystemMessagesManager *systemMessagesManager() { return &m_systemMessagesManager; }

    bool isElementVisible(const MenuElement &element) const;

    static bool hasQmlPage(MenuLevel::Levels level);
    static QString qmlPage(MenuLevel::Levels level);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    QString getMenuLabel(Menu::Models::MenuLevel::Levels level, const QVariant &subidx = QVariant()) const;
    int getMenuSize(Menu::Models::MenuLevel::Levels level, const QVariant &subidx = QVariant()) const;
    // The editor's model of the entry; the one handed out before is destroyed.
    Menu::Models::MenuElementModel *menuElementModelCache(const Menu::Models::MenuElement &element);

signals:
    void menuChanged();
    void menuPositionChanged(const QVariantMap &position);
    void elementsChanged();

private slots:
    void onPreElementsCreated(Menu::Models::MenuLevel::Levels level, int subidx);
    void onPostElementsCreated(Menu::Models::MenuLevel::Levels level, int subidx);

private:
    // A level listed per coil, fan or device of which the plant has none.
    bool opensEmptyList(const MenuElement &element) const;
    bool showsNoInstance(MenuLevel::Levels level) const;
    void setElements(MenuElementStorage *elements);
    void connectElements();
    void createLevelModel(MenuLevel::Levels level);
    void createSensorLevelModels();
    QVariant levelModelData(MenuLevel::Levels level) const;
    QVariant roleData(const MenuElement &element, Roles role) const;

    MenuLevel::Levels currentLevel() const override { return m_menuPosition.first; }
    int currentSubidx() const override { return m_menuPosition.second; }
    const Menu::ConfigObserver &configObserver() const override { return m_configObserver; }
    bool protectionActive() const override;
    Data::Enum::PasswordProtectionSecurityLevel::Id securityLevel() const override;
    bool protectionUnlocked() const override;
    bool recoveryEnabled() const override;

    MenuElementStorage *m_elements = nullptr;
    MenuStorage *m_storage;
    Menu::Locale::LocaleManager *m_localeManager;
    Position m_menuPosition;
    std::map<MenuLevel::Levels, std::shared_ptr<MenuLevelModel>> m_levelModels;
    std::shared_ptr<Data::Tree::BoolProcessData> m_manualModeActive;
    std::shared_ptr<Data::Tree::EnumParam> m_operatingMode;
    Menu::ConfigObserver m_configObserver;
    Env::Environment *m_environment;
    Menu::SecurityManager *m_securityManager;
    HomeMenuManager m_homeMenuManager;
    std::unique_ptr<MenuElementModel> m_elementModelCache;
    SystemMessagesManager m_systemMessagesManager;
    MenuVisibilityRules m_visibilityRules;
};

} // namespace Menu::Models
