#pragma once

#include "data/tree/NodeClass.h"
#include "data/tree/ParamClass.h"
#include "data/tree/node/TreeProcessor.h"
#include "menu/models/tree/MenuElement.h"
#include "menu/models/tree/MenuLevel.h"
#include "menu/models/tree/MenuTreeEntry.h"

#include <QObject>

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>

namespace Data::Tree {
class DataPoint;
class Node;
class NodeKey;
class PurePath;
} // namespace Data::Tree

namespace Env {
class Environment;
}

namespace Menu::Models {

class MenuElementStorage;

// The operator's whole menu as element lists, one per page (level, sub-index). Pages are created
// on the first append that names them and announced by a pair of signals; besides the tree built
// at construction, sensor pages and the condenser entries of the commissioning page are added at
// run time. Pages are never removed.
class MenuStorage : public QObject, public Data::Tree::TreeProcessor
{
    Q_OBJECT

public:
    using Flags = MenuElement::ElementFlags;
    using StoragePtr = std::shared_ptr<MenuElementStorage>;
    using SubidxMap = std::map<int, StoragePtr>;
    using LevelMap = std::map<MenuLevel::Levels, SubidxMap>;

    MenuStorage(std::shared_ptr<Data::Tree::Node> rootNode, Env::Environment *environment, QObject *parent = nullptr);
    MenuStorage(std::shared_ptr<Data::Tree::Node> rootNode, Env::Environment *environment, const MenuTreeTable &tree,
        QObject *parent = nullptr);
    ~MenuStorage() override;

    StoragePtr &elementStorage(MenuLevel::Levels level, int subidx);

    void appendMenuLevel(MenuLevel::Levels parent, MenuLevel::Levels child, std::optional<int> subidx = std::nullopt,
        Flags flags = {});
    void appendDataPoint(MenuLevel::Levels level, Data::Tree::ParamClass::Id paramClassId,
        const Data::Tree::PurePath &path, std::optional<int> subidx = std::nullopt, Flags flags = {},
        bool create = true);
    void appendDataPoint(MenuLevel::Levels level, Data::Tree::ParamClass::Id paramClassId, const Data::Tree::Node &node,
        std::optional<int> subidx = std::nullopt, Flags flags = {}, bool create = true);
    void appendDataPoint(MenuLevel::Levels level, const std::shared_ptr<Data::Tree::DataPoint> &dataPoint,
        std::optional<int> subidx = std::nullopt);
    void appendDataPoints(MenuLevel::Levels level, const Data::Tree::Node &node,
        std::optional<int> subidx = std::nullopt);
    void appendDataPoints(MenuLevel::Levels level, const Data::Tree::PurePath &path,
        std::optional<int> subidx = std::nullopt);
    void appendDataPoints(MenuLevel::Levels level, Data::Tree::NodeClass::Id childClassId, int childSubidx,
        const Data::Tree::Node &parent, std::optional<int> subidx = std::nullopt);
    void appendElement(MenuLevel::Levels level, const MenuElement &element, std::optional<int> subidx = std::nullopt);
    void appendElements(MenuLevel::Levels level, std::initializer_list<MenuElement> elements,
        std::optional<int> subidx = std::nullopt);

    const LevelMap &levelMap() const { return m_levels; }
    // Throws std::out_of_range for a level without page.
    const SubidxMap &levelStorages(MenuLevel::Levels level) const;
    int subidxCount(MenuLevel::Levels level) const;
    int elementCount() const;
    int elementCount(MenuLevel::Levels level) const;
    int elementCount(MenuLevel::Levels level, int subidx) const;
    bool isEmpty() const;
    bool isLevelEmpty(MenuLevel::Levels level) const;
    bool isStorageEmpty(MenuLevel::Levels level, int subidx) const;
    Q_INVOKABLE Menu::Models::MenuElementStorage *elementStorageObject(Menu::Models::MenuLevel::Levels level,
        int subidx) const;

    // The sensors node's count parameter of the sensors a sensor page (readings or configuration)
    // belongs to; empty for other levels.
    static std::optional<Data::Tree::ParamClass::Id> sensorCountClass(MenuLevel::Levels level);

    void connectSensorSignals();
    void syncSensors();
    void appendSensor(const Data::Tree::Node &sensor);

public slots:
    void onSensorAdded(const Data::Tree::NodeKey &nodeKey);
    void onSensorRemoved(const Data::Tree::NodeKey &nodeKey);
    void onStartupHeatxConfigDone();

signals:
    void preElementsCreated(MenuLevel::Levels level, int subidx);
    void postElementsCreated(MenuLevel::Levels level, int subidx);

private:
    void appendTree(const MenuTreeTable &tree);
    std::shared_ptr<Data::Tree::Node> sensorsNode() const;
    void appendCondenserEntries(int coil);

    LevelMap m_levels;
    Env::Environment *m_environment;
};

} // namespace Menu::Models
