/*
 * Lists an enum type's values as flat rows, each with its sub-index as value and a name looked up
 * when read.
 */
#include "menu/decorators/EnumTypeModel.h"

#include "data/tree/EnumType.h"
#include "menu/locale/LocaleManager.h"

namespace Data::Tree {

EnumTypeModel::EnumTypeModel(const EnumType *enumType, QObject *parent)
    : QAbstractListModel(parent)
    , m_enumType(enumType)
    , m_roleNames { { ValueRole, "value" }, { NameRole, "name" } }
{
}

EnumTypeModel::EnumTypeModel(const EnumType *enumType, Menu::Locale::LocaleManager *localeManager, QObject *parent)
    : EnumTypeModel(enumType, parent)
{
    // Without a locale manager the list still works but sends no language notice.
    if (localeManager) {
        connect(localeManager, &Menu::Locale::LocaleManager::languageChanged, this,
            [this] { emit dataChanged(QModelIndex(), QModelIndex(), { NameRole }); });
    }
}

int EnumTypeModel::rowCount(const QModelIndex &parent) const
{
    // The 0 covers two cases: a row as parent, which has no children, and a missing enum type.
    return parent.isValid() || !m_enumType ? 0 : m_enumType->count();
}

QVariant EnumTypeModel::data(const QModelIndex &index, int role) const
{
    // Also guards the pointer below: with no enum type rowCount is 0, so no index passes.
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return {};
    const int subidx = m_enumType->subidxAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case ValueRole:
        return subidx;
    case NameRole:
        return m_texts.getText(*m_enumType, subidx);
    default:
        return {};
    }
}

QHash<int, QByteArray> EnumTypeModel::roleNames() const
{
    return m_roleNames;
}

} // namespace Data::Tree
