/*
 * Offers the nodes of a tree as a flat list of choices, led by a row that stands for no choice.
 * data answers row 0 itself and fetches the other rows through nodeAt, which walks the subtree on
 * each call. A language change refreshes the names and leaves the rows as they are.
 */
#include "menu/models/NodeModel.h"

#include "data/tree/Node.h"
#include "menu/locale/LocaleManager.h"
#include "menu/texts/TextsNodeClass.h"
#include "util/Logging.h"

#include <iterator>
#include <utility>

namespace Menu::Models {

NodeModel::NodeModel(std::shared_ptr<Data::Tree::Node> root, Menu::Locale::LocaleManager *localeManager,
    QObject *parent)
    : QAbstractListModel(parent)
    , m_root(std::move(root))
{
    // Without a locale manager the model still works, but its names are not refreshed on a
    // language change.
    if (localeManager)
        connect(localeManager, &Menu::Locale::LocaleManager::languageChanged, this, &NodeModel::onLanguageChanged);
    qCDebug(logCategoryMenuModels) << "Entries in NodeModel:" << rowCount();
}

int NodeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // The extra 1 is the "no option" row, so a null root still gives one row and a subtree of 4
    // nodes gives 5.
    return 1 + (m_root ? int(m_root->subtreeSize()) : 0);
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
            return tr("No option selected");
        default:
            return {};
        }
    }
    const Data::Tree::Node *node = nodeAt(index.row());
    if (!node)
        return {};
    switch (role) {
    case NodeRole:
        // The const is cast away so that the variant holds a plain Node pointer, the type a reader
        // has to ask for.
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
    return {{NodeRole, "node"}, {NameRole, "name"}, {ValueRole, "value"}};
}

void NodeModel::onLanguageChanged()
{
    const int rows = rowCount();
    // rowCount is at least 1, so the last index is valid even without a root.
    emit dataChanged(index(0), index(rows - 1), {NameRole});
}

const Data::Tree::Node *NodeModel::nodeAt(int row) const
{
    if (!m_root)
        return nullptr;
    const auto nodes = std::as_const(*m_root).subtree();
    auto node = nodes.begin();
    // Row 1 is the first node, so the iterator advances by row - 1; row 0 must not get here.
    std::advance(node, row - 1);
    return &*node;
}

} // namespace Menu::Models
