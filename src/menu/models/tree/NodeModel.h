#pragma once

#include <QAbstractListModel>

#include <memory>
#include <vector>

namespace Data::Tree {
class Node;
}

namespace Menu::Locale {
class LocaleManager;
}

namespace Menu::Models {

// The nodes a node parameter may select: row 0 is the choice of no node, then every node of the
// tree below the root, depth-first. The nodes are taken from the tree once, when the model is made
// (an editor's list lives only while the editor is open): finding a row's node by walking the tree
// made opening a filtered list of a full tree cost one walk per row.
class NodeModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { NodeRole = Qt::UserRole + 1, NameRole, ValueRole };

    NodeModel(std::shared_ptr<Data::Tree::Node> root, Menu::Locale::LocaleManager *localeManager,
        QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void onLanguageChanged();
    const Data::Tree::Node *nodeAt(int row) const;

    // Keeps the nodes below alive.
    std::shared_ptr<Data::Tree::Node> m_root;
    std::vector<const Data::Tree::Node *> m_nodes;
};

} // namespace Menu::Models
