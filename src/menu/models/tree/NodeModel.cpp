/*
 * Serves a flattened tree to Qt views as rows with a node, a name and a value role. The
 * constructor walks the subtree into m_nodes, and the other methods share one offset: row r
 * belongs to m_nodes[r - 1]. Names are looked up on each read, so a language change needs only a
 * signal for that role.
 */
#include "menu/models/tree/NodeModel.h"

#include "data/tree/node/Node.h"
#include "menu/locale/LocaleManager.h"
#include "menu/texts/TextsNodeClass.h"
#include "menu/texts/TextsNodeInterface.h"
#include "util/Logging.h"

#include <utility>

namespace Menu::Models {

NodeModel::NodeModel(std::shared_ptr<Data::Tree::Node> root, Menu::Locale::LocaleManager *localeManager,
    QObject *parent)
    : QAbstractListModel(parent)
    , m_root(std::move(root))
{
    // A null root leaves m_nodes empty, and the model then has just row 0.
    if (m_root) {
        for (const Data::Tree::Node &node : std::as_const(*m_root).subtree())
            m_nodes.push_back(&node);
    }
    if (localeManager)
        connect(localeManager, &Menu::Locale::LocaleManager::languageChanged, this, &NodeModel::onLanguageChanged);
    qCDebug(logCategoryMenuModels) << "Entries in NodeModel:" << rowCount();
}

int NodeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return 1 + int(m_nodes.size());
}

QVariant NodeModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (index.row() == 0) {
        switch (role) {
        case NodeRole:
        case ValueRole:
            return QVariant::fromValue(nullptr);
        case NameRole:
            // The words the row shows once it is chosen.
            return Menu::Texts::TextsNodeInterface().getText(nullptr);
        default:
            return {};
        }
    }
    const Data::Tree::Node *node = nodeAt(index.row());
    if (!node)
        return {};
    switch (role) {
    case NodeRole:
        // The variant must hold a plain Node *, since a const pointer would be a different
        // metatype to readers of this role.
        return QVariant::fromValue(const_cast<Data::Tree::Node *>(node));
    case NameRole:
        return Texts::TextsNodeClass().getNodeLabel(*node);
    case ValueRole:
        return node->entryId();
    default:
        return {};
    }
}

QHash<int, QByteArray> NodeModel::roleNames() const
{
    return { { NodeRole, "node" }, { NameRole, "name" }, { ValueRole, "value" } };
}

void NodeModel::onLanguageChanged()
{
    // Row 0 exists even without nodes, so the range is never empty; with three nodes it runs from
    // 0 to 3.
    const int rows = rowCount();
    emit dataChanged(index(0), index(rows - 1), { NameRole });
}

const Data::Tree::Node *NodeModel::nodeAt(int row) const
{
    // With three nodes, row 3 reads m_nodes[2]; row 0 and row 4 give null.
    return row >= 1 && row <= int(m_nodes.size()) ? m_nodes[std::size_t(row - 1)] : nullptr;
}

} // namespace Menu::Models
