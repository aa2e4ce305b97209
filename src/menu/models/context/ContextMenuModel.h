#pragma once

#include "menu/models/context/ContextMenuFilterModel.h"
#include "menu/models/tree/MenuElement.h"

#include <QAbstractListModel>

#include <map>
#include <vector>

namespace Env {
class Environment;
}

namespace Menu::Models {

// The context actions of the selected menu entry: which apply, their names, and carrying one out.
// The only action with an effect adds or removes a sensor on a sensor-configuration page, through
// the environment, whose sensor manager then creates or drops the sensor and its menu pages.
class ContextMenuModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(Menu::Models::MenuElement menuElement READ menuElement WRITE setMenuElement NOTIFY menuElementChanged)
    Q_PROPERTY(Menu::Models::ContextMenuFilterModel *proxyModel READ proxyModel NOTIFY menuElementChanged)
    Q_PROPERTY(Env::Environment *environment READ environment WRITE setEnvironment NOTIFY environmentChanged)

public:
    enum class ActionId {
        ShowInFavorites = 0,
        FactoryDefault = 1,
        DeliveryDefault = 2,
        ShowChangelog = 3,
        ShowChart = 4,
        AddSensor = 5,
        RemoveSensor = 6,
        OpenEditor = 7,
        OpenMenu = 8,
    };
    Q_ENUM(ActionId)

    enum Roles {
        NameRole = Qt::UserRole,
        TextValueRole,
        VisibleRole,
        ActionIdRole,
    };

    explicit ContextMenuModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    MenuElement menuElement() const { return m_menuElement; }
    void setMenuElement(const MenuElement &element);
    ContextMenuFilterModel *proxyModel();
    Env::Environment *environment() const { return m_environment; }
    void setEnvironment(Env::Environment *environment);

public slots:
    int invokeAction(Menu::Models::ContextMenuModel::ActionId actionId, const QVariant &subidx);
    int invokeAction(Menu::Models::ContextMenuModel::ActionId actionId);

signals:
    void menuElementChanged(const Menu::Models::MenuElement &menuElement);
    void environmentChanged();

private:
    static QString actionText(ActionId actionId);
    bool isActionVisible(ActionId actionId) const;
    int changeSensorCount(ActionId actionId);

    static const std::vector<ActionId> m_action;
    static const std::map<ActionId, const char *> m_texts;

    MenuElement m_menuElement;
    ContextMenuFilterModel m_proxyModel;
    Env::Environment *m_environment = nullptr;
};

} // namespace Menu::Models
