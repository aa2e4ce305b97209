/*
 * Serves a fixed flat list of the values false and true, looking up the name by parameter class at
 * the moment it is read.
 */
#include "menu/decorators/BoolTypeModel.h"

namespace Data::Tree {

BoolTypeModel::BoolTypeModel(ParamClass::Id paramClassId, QObject *parent)
    : QAbstractListModel(parent)
    , m_paramClassId(paramClassId)
{
}

int BoolTypeModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is one of the rows, and rows have no children in a flat list.
    return parent.isValid() ? 0 : 2;
}

QVariant BoolTypeModel::data(const QModelIndex &index, int role) const
{
    // Also turns away an invalid index, whose row is -1.
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return {};
    const bool value = index.row() != 0;
    switch (role) {
    case ValueRole:
        return value;
    case NameRole:
        return m_texts.getText(m_paramClassId, value);
    default:
        return {};
    }
}

QHash<int, QByteArray> BoolTypeModel::roleNames() const
{
    static const QHash<int, QByteArray> names { { ValueRole, "value" }, { NameRole, "name" } };
    return names;
}

void BoolTypeModel::onLanguageChanged()
{
    emit dataChanged(QModelIndex(), QModelIndex(), { NameRole });
}

} // namespace Data::Tree
