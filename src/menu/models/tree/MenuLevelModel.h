#pragma once

#include "data/tree/node/TreeProcessor.h"
#include "menu/models/tree/MenuLevel.h"

#include <QAbstractListModel>

#include <memory>
#include <vector>

class QDebug;

namespace Data::Tree {
class Int64Param;
class StringProcessData;
} // namespace Data::Tree
namespace Menu {
class ConfigObserver;
}

namespace Menu::Models {

class MenuFilterLevelModel;
class MenuStorage;

// The instances (coils, fans, sensors, I/O modules …) of one indexed level: one row per sub-index
// the menu storage holds for it, in ascending order, each with its title and whether the present
// plant uses that instance. Rows added to the storage at run time are appended.
class MenuLevelModel : public QAbstractListModel, public Data::Tree::TreeProcessor
{
    Q_OBJECT
    Q_PROPERTY(QString menuLabel READ menuLabel CONSTANT)
    Q_PROPERTY(Menu::Models::MenuFilterLevelModel *proxyModel READ proxyModel NOTIFY proxyModelChanged)

public:
    enum Roles {
        LevelRole = 257,
        SubidxRole = 258,
        NameRole = 259,
        VisibleRole = 260,
    };

    MenuLevelModel(MenuStorage *storage, MenuLevel::Levels level, std::shared_ptr<Data::Tree::Node> node,
        QObject *parent = nullptr);
    ~MenuLevelModel() override;

    MenuLevel::Levels level() const { return m_level; }
    QString menuLabel() const;
    MenuFilterLevelModel *proxyModel() const { return m_proxy; }
    // The plant has none of the coils, fans, sensors or devices listed, so the level is not
    // offered. A sensor level of the service menu is always offered: the first sensor is added on
    // its row; so is the I/O modules' level, whose page says that no module was found.
    bool showsNoInstance() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void proxyModelChanged();

private slots:
    void onConfigChanged();
    void onPreElementsCreated(Menu::Models::MenuLevel::Levels level, int subidx);
    void onPostElementsCreated(Menu::Models::MenuLevel::Levels level, int subidx);

private:
    // The sub-index of a row; empty for a row the storage does not hold.
    std::optional<int> subidxAt(int row) const;
    bool isSubidxVisible(int subidx) const;
    // The number of instances the plant uses, or empty for a level shown whole.
    std::optional<int> instanceLimit() const;
    // An I/O module is listed once it has reported its serial number: a module the unit's type
    // could carry but that never answered has nothing to show.
    void watchModuleSerialNumbers();
    bool isModuleFound(int module) const;

    MenuStorage *m_storage;
    MenuLevel::Levels m_level;
    Menu::ConfigObserver *m_configObserver;
    MenuFilterLevelModel *m_proxy;
    // The count of the sensors a sensor level lists; empty for other levels.
    std::shared_ptr<Data::Tree::Int64Param> m_sensorCount;
    // Per I/O module its serial number, for the modules' level only.
    std::vector<std::shared_ptr<Data::Tree::StringProcessData>> m_moduleSerialNumbers;
};

QDebug operator<<(QDebug debug, const MenuLevelModel &model);

} // namespace Menu::Models
