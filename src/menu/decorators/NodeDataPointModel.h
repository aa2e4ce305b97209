#pragma once

#include <QSortFilterProxyModel>
#include <QVariant>

#include <memory>

namespace Data::Tree {
class Node;
class NodeDataPoint;
} // namespace Data::Tree
namespace Menu {
class ConfigObserver;
}
namespace Menu::Locale {
class LocaleManager;
}
namespace Menu::Models {
class NodeModel;
}

namespace Data::Tree {

// The nodes a Node parameter may name in the menu: "Not selected" first, then the nodes of
// its interface whose feature is active and which the configured counts and input profiles allow.
// The list follows the fan, coil and fan group counts.
class NodeDataPointModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // The data point must outlive the model. Without its node only the first row is offered.
    NodeDataPointModel(NodeDataPoint *dataPoint, Menu::Locale::LocaleManager *localeManager, QObject *parent = nullptr);
    ~NodeDataPointModel() override;

    bool isSelectable(const Node &node) const;
    bool isFeatureActive(const Node &node) const;
    // The row naming the node of that entry id (a null value: the first row), or an invalid variant.
    Q_INVOKABLE QVariant findRow(const QVariant &value) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool isInputSelectable(const Node &node) const;
    bool isAnalogInputSrcSelectable(const Node &node, const Node *own) const;
    bool isSignalLockSelectable(const Node &node, const Node *own) const;
    bool isDigitalInput(const Node &node) const;
    bool isAnalogInput(const Node &node) const;
    bool isResistanceOrDigital(const Node &node) const;
    bool generalRule(const Node &node) const;
    bool isExtensionModulePresent() const;

    NodeDataPoint *m_dataPoint;
    Menu::Models::NodeModel *m_sourceModel;
    std::unique_ptr<Menu::ConfigObserver> m_observer;
};

} // namespace Data::Tree

Q_DECLARE_METATYPE(Data::Tree::NodeDataPointModel *)
